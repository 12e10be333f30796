// Malformed subtitle files paired with a movie: added through the play list
// (which reads them at once), the movie played with "Show Subtitles" on. The
// program shows the reading's error or reads what it can, stays responsive
// while it plays, and the next movie's good subtitle file is shown. Files that
// cannot be subtitle files (too large, no regular file) are refused unread.

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>
#include <functional>

#include "RobustnessFixture.h"

namespace {

struct SubCase {
  const char* name;
  std::function<QByteArray()> bytes;  // the file "bad.sub"
  // The one box that adding it shows (a pattern); empty for none.
  const char* addError;
  // Entries read from it, and the first line on screen as its movie starts.
  std::size_t entries;
  QString shownAtStart;
};

void PrintTo(const SubCase& c, std::ostream* os) { *os << c.name; }

// Bytes that look like nothing: the same every run.
QByteArray Garbage(qsizetype size) {
  QByteArray bytes(size, '\0');
  uint32_t state = 7;
  for (char& b : bytes) {
    state = state * 134775813u + 1;
    b = static_cast<char>(state >> 24);
  }
  return bytes;
}

// One entry from the first frame on, its text a single 10 MB line.
QByteArray TenMegabyteLine() {
  QByteArray text = "{1}{100}";
  const QByteArray words = "a long line ";
  while (text.size() < 10 * 1024 * 1024) text += words;
  return text;
}

// 100 000 entries, 4 frames apart, the first at frame 1.
QByteArray HundredThousandEntries() {
  QByteArray text;
  text.reserve(100000 * 32);
  for (int i = 0; i < 100000; ++i) {
    const int start = 1 + 40 * i;
    text += '{' + QByteArray::number(start) + "}{" + QByteArray::number(start + 20) + "}Entry " +
            QByteArray::number(i + 1) + "\r\n";
  }
  return text;
}

const QByteArray kPrivetUtf8 = "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82";
const QByteArray kPrivet1251 = "\xcf\xf0\xe8\xe2\xe5\xf2";

const SubCase kSubCases[] = {
    {"Empty", [] { return QByteArray(); }, "", 0, {}},
    // Read as time-based: no empty line ever ends a block.
    {"BinaryGarbage", [] { return Garbage(64 * 1024); }, "", 0, {}},
    // Read as frame-based up to the first Ctrl-Z byte, which ends the file.
    {"BinaryGarbageAfterABrace", [] { return '{' + Garbage(64 * 1024); }, "", 1, {}},
    {"TenMegabytesOnOneLine", TenMegabyteLine, "", 1, "a long line a long line"},
    {"HundredThousandEntries", HundredThousandEntries, "", 100000, "Entry 1"},
    // Entries before the number stay.
    {"NumberBeyond32Bits",
     [] { return QByteArray("{1}{100}Before\r\n{99999999999}{100000000000}After\r\n"); },
     "^\"[^\"]+\", line 2: '99999999999' is not a valid integer value\\.$", 1, "Before"},
    // A CR ends a line; what follows it up to a line feed is the line end.
    {"CarriageReturnsOnly", [] { return QByteArray("{1}{100}First\r{110}{150}Second\r"); }, "", 1, "First"},
    // The box quotes the start of the number only (the time it takes is
    // measured by the subtitle bench).
    {"TenMillionDigitsAtTheStart",
     [] { return '{' + QByteArray(10'000'000, '9') + "}{100}After\r\n"; },
     "^\"[^\"]+\", line 1: '9{39}…' is not a valid integer value\\.$",
     0,
     {}},
    {"MixedEncodings", [] { return "{1}{100}" + kPrivetUtf8 + " / " + kPrivet1251 + "\r\n"; }, "", 1, {}},
    // The last block needs no empty line after it, nor a line end.
    {"LastBlockWithoutEmptyLine", [] { return QByteArray("1\r\n00:00:00,040 --> 00:00:05,000\r\nLast"); }, "",
     1, "Last"},
    // Position coordinates after the end time are no text.
    {"CoordinatesAfterTheEndTime",
     [] {
       return QByteArray("1\r\n00:00:00,040 --> 00:00:05,000  X1:010 X2:710 Y1:020 Y2:080\r\nPlaced\r\n\r\n");
     },
     "", 1, "Placed"},
    // A style tag reaches the screen as a style, never as letters.
    {"StyleTags", [] { return QByteArray("{1}{100}<i>Tagged</i> <font color=\"red\">text</font>\r\n"); }, "",
     1, QStringLiteral("\x01Tagged\x02 text")},
    {"Utf16WithByteOrderMark",
     [] {
       const QString text =
           QStringLiteral("{1}{100}") + QString::fromUtf8(kPrivetUtf8) + QStringLiteral("\r\n");
       return QByteArray("\xFF\xFE") +
              QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
     },
     "", 1, QString::fromUtf8(kPrivetUtf8)},
};

class SubtitleInput : public RobustnessTest, public testing::WithParamInterface<SubCase> {
 protected:
  std::size_t EntriesOf(const QString& file) const {
    std::size_t count = 0;
    for (const ListRecordSub* node = OpenForm->Subs.SubList().Head(); node; node = node->Next) {
      count += node->Data().SubFileName.toString() == file;
    }
    return count;
  }

  // Runs the program until `done` holds (or ms have passed); the longest time
  // that the event loop served nothing. A drawing or reading that blocks shows
  // here, however long it blocks, as long as it happens before `done`.
  static qint64 LongestStallUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, longest = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
      longest = std::max(longest, clock.elapsed() - last);
      last = clock.elapsed();
    });
    ticker.start(10);
    (void)QTest::qWaitFor(done, ms);
    return std::max(longest, clock.elapsed() - last);
  }
};

TEST_P(SubtitleInput, ReadsWhatItCanAndTheNextMovieShowsItsSubtitles) {
  const SubCase& c = GetParam();
  Put("m1_25fps.mpg", "bad.mpg");
  Put("m1_25fps.mpg", "good.mpg");
  ASSERT_TRUE(WriteFile(folder.filePath("bad.sub"), c.bytes()));
  ASSERT_TRUE(WriteFile(folder.filePath("good.sub"), "{1}{60}Good\r\n"));
  Add("bad.mpg");
  Add("good.mpg");
  Add("good.sub");
  ASSERT_TRUE(Boxes().isEmpty()) << BoxText();

  Add("bad.sub");
  if (*c.addError) {
    ASSERT_EQ(Boxes().size(), 1) << BoxText();
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.addError)).match(Boxes().first()).hasMatch())
        << BoxText();
  } else {
    EXPECT_TRUE(Boxes().isEmpty()) << BoxText();
  }
  const qsizetype boxes = Boxes().size();
  EXPECT_EQ(OpenForm->flbSubtitles->Items(), (QStringList{"bad.sub", "good.sub"}));
  EXPECT_EQ(EntriesOf("bad.sub"), c.entries);
  ASSERT_TRUE(MainForm->mnShowSub->isEnabled() && MainForm->mnShowSub->isChecked());

  // Its movie plays with it paired, and the program stays responsive.
  PressOk("bad.mpg");
  EXPECT_EQ(Boxes().size(), boxes) << BoxText();
  EXPECT_TRUE(IsPlaying(*MainForm->mpVideoPlayer));
  EXPECT_EQ(OpenForm->Subs.CurSubFile(), "bad.sub");
  if (!c.shownAtStart.isEmpty()) {
    EXPECT_TRUE(
        QTest::qWaitFor([&c] { return OpenForm->Subs.DataSub().Line1.startsWith(c.shownAtStart); }, 3000))
        << OpenForm->Subs.DataSub().Line1.left(80).toStdString();
  }
  // Half a second of it plays (the subtitle timer has run hundreds of times
  // by then, each with these entries), and nothing blocks meanwhile.
  TMediaPlayer& player = *MainForm->mpVideoPlayer;
  EXPECT_LT(LongestStallUntil([&player] { return player.Position() > 500; }, 5000), 1000);
  EXPECT_GT(player.Position(), 500);

  // The next movie, with a good file.
  PressOk("good.mpg");
  EXPECT_EQ(Boxes().size(), boxes) << BoxText();
  EXPECT_EQ(OpenForm->Subs.CurSubFile(), "good.sub");
  EXPECT_TRUE(QTest::qWaitFor([] { return OpenForm->Subs.DataSub().Line1 == "Good"; }, 3000))
      << OpenForm->Subs.DataSub().Line1.left(80).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, SubtitleInput, testing::ValuesIn(kSubCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
  const char* name;
  // Replaces the file "bad.sub" at `path`, after it was picked in the navigator.
  std::function<void(const QByteArray& path)> make;
  const char* message;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

auto Sparse(off_t size) {
  return [size](const QByteArray& path) {
    const int fd = ::open(path.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
  };
}

const RefusedCase kRefusedCases[] = {
    {"TwoGigabytes", Sparse(off_t{2} << 30),
     "\"bad.sub\" is not read: it holds 2048 MB, and a subtitle file may hold at most 512 MB."},
    {"OneByteOverTheLimit", Sparse((off_t{512} << 20) + 1),
     "\"bad.sub\" is not read: it holds 513 MB, and a subtitle file may hold at most 512 MB."},
    {"Fifo",
     [](const QByteArray& path) {
       ::unlink(path.constData());
       ASSERT_EQ(::mkfifo(path.constData(), 0644), 0);
     },
     "\"bad.sub\" is not a regular file."},
    {"DeviceBehindALink",
     [](const QByteArray& path) {
       ::unlink(path.constData());
       ASSERT_EQ(::symlink("/dev/zero", path.constData()), 0);
     },
     "\"bad.sub\" is not a regular file."},
};

class SubtitleRefused : public RobustnessTest, public testing::WithParamInterface<RefusedCase> {
 protected:
  // The bytes this process's threads have read through read() and the like,
  // from any file, pipe or device.
  static qint64 BytesReadByThisProcess() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return -1;
    for (QByteArray line = io.readLine(); !line.isEmpty(); line = io.readLine()) {
      if (line.startsWith("rchar:")) return line.mid(6).trimmed().toLongLong();
    }
    return -1;
  }
};

TEST_P(SubtitleRefused, AtOnceWithNothingReadOrListedAndTheNextFileIsRead) {
  const RefusedCase& c = GetParam();
  Put("m1_25fps.mpg", "bad.mpg");
  ASSERT_TRUE(WriteFile(folder.filePath("bad.sub"), "{1}{60}Never\r\n"));
  ASSERT_TRUE(WriteFile(folder.filePath("bad.txt"), "{1}{60}Good\r\n"));
  Add("bad.mpg");
  TFileListBox& navigator = *OpenForm->flbNavigator;
  navigator.SetItemIndex(static_cast<int>(navigator.Items().indexOf("bad.sub")));
  c.make(QFile::encodeName(folder.filePath("bad.sub")));
  ASSERT_FALSE(HasFailure());

  const qint64 readBefore = BytesReadByThisProcess();
  ASSERT_GE(readBefore, 0) << "/proc/self/io cannot be read";
  OpenForm->btAdd->click();
  // Reading the file would count its hundreds of megabytes; what else Add
  // reads (icons, the folder) is far below this.
  EXPECT_LT(BytesReadByThisProcess() - readBefore, qint64{64} << 20);
  EXPECT_EQ(Boxes(), QStringList{QString::fromUtf8(c.message)});
  EXPECT_TRUE(OpenForm->flbSubtitles->Items().isEmpty());
  EXPECT_EQ(OpenForm->Subs.SubList().Head(), nullptr);

  Add("bad.txt");
  EXPECT_EQ(Boxes().size(), 1) << BoxText();
  EXPECT_EQ(OpenForm->flbSubtitles->Items(), QStringList{"bad.txt"});
  ASSERT_NE(OpenForm->Subs.SubList().Head(), nullptr);
  EXPECT_EQ(OpenForm->Subs.SubList().Head()->Data().Line1.toString(), "Good");
}

INSTANTIATE_TEST_SUITE_P(Cases, SubtitleRefused, testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

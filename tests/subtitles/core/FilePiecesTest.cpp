// A file read piece by piece makes what the whole file makes: the same
// entries, last end frame and error, in the same encoding, wherever the
// pieces end.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <fstream>
#include <string>
#include <vector>

#include "SubTestSupport.h"
#include "subtitles/core/FrameSubReader.h"
#include "subtitles/core/SubFilePieces.h"
#include "subtitles/core/SubtitleStore.h"
#include "subtitles/core/TimeSubReader.h"

namespace {

struct TOutcome {
  std::vector<std::string> entries;  // head first
  int32_t lastEndFrame = 0;
  std::string error;
  bool operator==(const TOutcome&) const = default;
};

void PrintTo(const TOutcome& o, std::ostream* os) {
  *os << o.entries.size() << " entries, last end " << o.lastEndFrame << ", error \"" << o.error << "\"";
  for (const std::string& e : o.entries) *os << "\n  " << e;
}

const TLegacyCodePage kLegacy{"CP1252", true};

// Reads with the reader of the kind, from pieces when given, else from bytes whole.
TOutcome Read(bool timeBased, std::string_view bytes, TSubFilePieces* pieces) {
  const QString name = QStringLiteral("t.sub");
  const QByteArray utf8Name = name.toUtf8();
  TSubList list;
  list.BeginReading(name);
  int32_t lastEndFrame = 50000;
  TOutcome outcome;
  const TSubRate rate{40, 25};
  try {
    TSubTextDecoder whole;
    std::string converted;
    if (!pieces) {
      whole = TakeTextEncoding(bytes, kLegacy);
      if (whole.Converts()) {
        whole.ToUtf8(bytes, converted);
        bytes = converted;
      }
    }
    TSubReading reading{list, QUtf8StringView(utf8Name), lastEndFrame, pieces ? pieces->Decoder() : whole};
    TWholeSubBytes all(bytes);
    TSubPieces& source = pieces ? static_cast<TSubPieces&>(*pieces) : all;
    if (timeBased) {
      ReadTimeSubs(source, reading, rate);
    } else {
      ReadFrameSubs(source, reading);
    }
  } catch (const EZembaError& e) {
    outcome.error = e.message().toStdString();
  }
  for (const ListRecordSub* n = list.Head(); n; n = n->Next) {
    const DataRecordSub d = n->Record();
    outcome.entries.push_back(
        (d.StartFrame + u'|' + d.EndFrame + u'|' + d.Line1 + u'|' + d.Line2 + u'|' + d.Line3).toStdString());
  }
  outcome.lastEndFrame = lastEndFrame;
  return outcome;
}

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

}  // namespace

TEST(FilePieces, MakeWhatTheWholeFileMakes) {
  const std::string cyrillicUtf8 = "{10}{20}\xD0\x9A\xD1\x83\xD0\xB4\xD0\xB0|\xD1\x82\xD1\x8B\r\n";
  const std::string cyrillic1251 = "{30}{40}\xCA\xF3\xE4\xE0 \xF2\xFB \xE8\xE4\xB8\xF8\xFC?\r\n";
  const std::string timeBlock = "1\r\n00:00:01,000 --> 00:00:02,500\r\nOne line\r\n\r\n";
  const std::string timeUtf8 = "2\n0:0:3,0 --> 0:0:4,0\n\xD0\x94\xD0\xB0\n\n";
  std::vector<std::pair<std::string, std::string>> cases = {
      {"UTF-8, then one line in Windows-1251", Repeat(cyrillicUtf8, 40) + cyrillic1251 + cyrillicUtf8},
      {"ASCII, then Windows-1251 from far into the file",
       Repeat("{1}{2}Plain text|line\r\n", 200) + Repeat(cyrillic1251, 30)},
      {"UTF-8, Ctrl-Z, then a Windows-1251 byte", Repeat(cyrillicUtf8, 10) + "\x1A{5}{6}\xCA\n"},
      {"Ctrl-Z inside a line", "{1}{2}ab\r\n{3}{4}cd\x1A" + cyrillicUtf8},
      {"byte-order mark", "\xEF\xBB\xBF" + Repeat(cyrillicUtf8, 5) + "{7}{8}\xFF\n"},
      {"CR line ends that take bytes up to the next LF",
       "{1}{2}a\r{3}{4}b\r\r{5}{6}c\n{7}{8}d\r\n{9}{10}e\r"},
      {"a line longer than the pieces", "{1}{2}" + std::string(5000, 'x') + "|y\n{3}{4}z"},
      {"time-based blocks, a last block cut short",
       Repeat(timeBlock, 20) + Repeat(timeUtf8, 3) + "3\r\n0:0:5,0 --> 0:0:6,1"},
      {"time-based, a field beyond 32 bits far in",
       Repeat(timeBlock, 30) + "4\n99999999999:0:0,0 --> 0:0:1,0\nx\n\n"},
      {"ASCII, then Big5 lines with second bytes on \"|\" and \"\\\"",
       Repeat("{1}{2}Plain text|line\r\n", 30) +
           Repeat("{3}{4}\xA5L\xBB\xA1\xA5L\xA9\xFA\xA4\xD1\xB7|\xA6^\xA8\xD3\xA1"
                  "C|\xB3\\\xA6h\r\n",
                  20)},
      {"empty", ""},
  };
  const QDir corpus(QStringLiteral(SUBS_CORPUS_DIR));
  for (const QString& name : corpus.entryList(QDir::Files)) {
    QFile file(corpus.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    cases.emplace_back(name.toStdString(), bytes.toStdString());
  }

  SubFiles files;
  for (const auto& [label, bytes] : cases) {
    const QString path = files.Write(QStringLiteral("case.sub"), bytes);
    for (const bool timeBased : {false, true}) {
      const TOutcome whole = Read(timeBased, bytes, nullptr);
      for (const std::size_t pieceBytes : {1, 7, 100, 1 << 20}) {
        TSubFilePieces pieces(path, kLegacy, kMaxSubFileBytes, pieceBytes);
        EXPECT_EQ(Read(timeBased, bytes, &pieces), whole)
            << label << (timeBased ? ", time-based" : ", frame-based") << ", pieces of " << pieceBytes;
      }
    }
  }
}

// A UTF-16 file is turned into UTF-8 a megabyte at a time: a surrogate pair
// split between two of them stays one character, a surrogate alone reads as
// U+FFFD, and a failed reading names the line of the file. It makes what its
// text in UTF-8 makes.
TEST(FilePieces, Utf16IsReadAsItsTextInUtf8PieceByPiece) {
  // Lines of 1 000 characters up to two bytes before the first megabyte of
  // the text (after the byte-order mark), then a pair across that megabyte.
  std::string text =
      Repeat("{1}{2}" + std::string(993, 'x') + "\n", 524) + "{1}{2}" + std::string(280, 'x') + "\n";
  ASSERT_EQ(text.size() * 2, (std::size_t{1} << 20) - 2);
  std::u16string units;
  for (const char c : text) units += static_cast<char16_t>(c);
  units += u"{3}{4}\U0001F600|alone \xDC00 and \xD800 end\n{5}{6}\u0416\n{99999999999}{8}bad\n";
  const std::string expected = text + "{3}{4}\xF0\x9F\x98\x80|alone \xEF\xBF\xBD and \xEF\xBF\xBD end\n" +
                               "{5}{6}\xD0\x96\n{99999999999}{8}bad\n";
  SubFiles files;
  for (const bool bigEndian : {false, true}) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : units) {
      const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
      bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    const QString path = files.Write(QStringLiteral("utf16.sub"), bytes);
    const TOutcome asUtf8 = Read(false, expected, nullptr);
    ASSERT_EQ(asUtf8.error, "'99999999999' is not a valid integer value");
    for (const std::size_t pieceBytes : {7, 1 << 20}) {
      TSubFilePieces pieces(path, kLegacy, kMaxSubFileBytes, pieceBytes);
      EXPECT_EQ(Read(false, bytes, &pieces), asUtf8)
          << (bigEndian ? "big" : "little") << " endian, pieces of " << pieceBytes;
    }

    // The reading's error names the line of the file it stopped at.
    TSubtitleStore store;
    store.SetSubRate(40, 25);
    try {
      store.LoadSubFile(path, nullptr);
      ADD_FAILURE() << "the broken line was read";
    } catch (const EZembaError& e) {
      EXPECT_TRUE(e.message().contains(QStringLiteral(", line 528: "))) << e.message().toStdString();
    }
  }
}

namespace {

// Bytes this process has read from files so far.
long long BytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return -1;
}

}  // namespace

// A file that grows over the limit after it was opened: the reading is refused
// with the size message and taken back whole, a reading of another file before
// it stays, and no pass (the UTF-8 check ahead of the reading either) reads
// beyond the limit.
TEST(FilePieces, AFileGrowingOverTheLimitIsTakenBackWholeAndNotReadPastIt) {
  constexpr std::int64_t kLimit = std::int64_t{1} << 20;
  const std::string ascii = "{1}{2}Plain text|line\r\n";
  const std::string utf8 = "{3}{4}\xD0\x9A\xD1\x83\xD0\xB4\xD0\xB0\r\n";
  struct Row {
    const char* label;
    std::string firstLine;
    long long mostRead;  // by all passes together
  };
  // Reading the count itself adds a few hundred bytes: far less than a piece.
  constexpr long long kSlack = 1024;
  const Row rows[] = {{"ASCII: the reading alone", ascii, kLimit + 1 + kSlack},
                      {"UTF-8 in its first piece: the check reads ahead", utf8, 2 * (kLimit + 1) + kSlack}};
  SubFiles files;
  for (const Row& row : rows) {
    const QString path = files.Write(QStringLiteral("t.sub"), row.firstLine + Repeat(ascii, 1000));
    TSubList list;
    list.BeginReading(QStringLiteral("before.sub"));
    const uint32_t lengths[3] = {1, 0, 0};
    AddSubTexts(list, QUtf8StringView("before.sub"), "1", "2", "a", lengths);

    const long long readBefore = BytesReadSoFar();
    TSubFilePieces pieces(path, kLegacy, kLimit, 4096);
    {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::Append));
      const QByteArray more = QByteArray::fromStdString(Repeat(ascii, 1000));
      for (int i = 0; i < 150; ++i) file.write(more);  // 3.4 MB
    }
    const QByteArray name("t.sub");
    list.BeginReading(QString::fromLatin1(name));
    int32_t lastEndFrame = 0;
    TSubReading reading{list, QUtf8StringView(name), lastEndFrame, pieces.Decoder()};
    try {
      ReadFrameSubs(pieces, reading);
      ADD_FAILURE() << row.label << ": read whole";
    } catch (const ESubFileTooLarge& e) {
      EXPECT_EQ(e.message(),
                "\"t.sub\" is not read: it holds 2 MB, and a subtitle file may hold at most 1 MB")
          << row.label;
      list.DropReading();
    }
    EXPECT_LE(BytesReadSoFar() - readBefore, row.mostRead) << row.label;
    EXPECT_EQ(list.Size(), 1u) << row.label;
    EXPECT_EQ(list.LatestReading(QStringLiteral("t.sub")), 0u) << row.label;
    EXPECT_EQ(FileOrder(list, QStringLiteral("before.sub")), (std::vector<SubEntry>{{"1", "2", "a"}}))
        << row.label;
    EXPECT_NE(FindSub(list, QStringLiteral("before.sub"), QStringLiteral("1")), nullptr) << row.label;
    EXPECT_EQ(FindSub(list, QStringLiteral("t.sub"), QStringLiteral("1")), nullptr) << row.label;

    // The list goes on: a reading after it keeps its entries.
    list.BeginReading(QStringLiteral("after.sub"));
    AddSubTexts(list, QUtf8StringView("after.sub"), "5", "6", "b", lengths);
    EXPECT_EQ(list.Size(), 2u) << row.label;
    EXPECT_NE(FindSub(list, QStringLiteral("after.sub"), QStringLiteral("5")), nullptr) << row.label;
  }
}

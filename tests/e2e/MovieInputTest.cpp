// Movies that are missing, unreadable, broken or oddly named, picked in the
// navigator, added and played with "OK": each plays or shows one clear error
// box, the file stays as it was, and a good movie plays afterwards.

#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <functional>

#include "RobustnessFixture.h"

namespace {

struct MovieCase {
  const char* name;
  // The folders under the temporary folder and the file's name, as raw bytes.
  QByteArray file;
  // Makes the file; `path` is where it goes.
  std::function<void(const QByteArray& path)> make;
  // What happens to it between "Add" and "OK" (nothing when empty).
  std::function<void(const QString& path)> afterAdd;
  // The one box shown, "%1" standing for the movie's full path: one of these
  // texts; none when it plays.
  QStringList error;
  bool needsPermissions = false;
};

void PrintTo(const MovieCase& c, std::ostream* os) { *os << c.name; }

QByteArray ClipBytes(const char* clip) { return ReadFile(clips::Path(QString::fromLatin1(clip))); }

auto Clip(const char* clip) {
  return [clip](const QByteArray& path) { ASSERT_TRUE(WriteRaw(path, ClipBytes(clip))); };
}

// The first part of a clip, as a download that broke off leaves it.
auto CutClip(const char* clip, double part) {
  return [clip, part](const QByteArray& path) {
    const QByteArray bytes = ClipBytes(clip);
    ASSERT_TRUE(WriteRaw(path, bytes.left(static_cast<qsizetype>(bytes.size() * part))));
  };
}

const QStringList kNotFound = {QStringLiteral("Cannot open \"%1\": the file was not found.")};

const MovieCase kMovieCases[] = {
    {"MissingFile", "gone.mpg", Clip("m1_25fps.mpg"), [](const QString& path) { QFile::remove(path); },
     kNotFound},
    {"Unreadable",
     "locked.mpg",
     Clip("m1_25fps.mpg"),
     [](const QString& path) { QFile::setPermissions(path, {}); },
     {QStringLiteral("Cannot open \"%1\": the file cannot be read (permission denied).")},
     true},
    {"FolderNamedLikeAMovie",
     "folder.mpg",
     Clip("m1_25fps.mpg"),
     [](const QString& path) {
       QFile::remove(path);
       QDir().mkdir(path);
     },
     {QStringLiteral("Cannot open \"%1\": it is a folder, not a movie file.")}},
    {"EmptyFile",
     "empty.mpg",
     Clip("empty.mpg"),
     {},
     {QStringLiteral("Cannot open \"%1\": the file is empty.")}},
    {"RandomBytes",
     "random.mpg",
     Clip("random.mpg"),
     {},
     {QStringLiteral("Cannot open \"%1\": it is not a movie that can be played.")}},
    {"TruncatedMpeg", "cut.mpg", CutClip("m1_25fps.mpg", 0.5), {}, {}},
    {"TruncatedMp4",
     "cut.mpeg",
     CutClip("h264_720p.mp4", 0.5),
     {},
     {QStringLiteral("Cannot open \"%1\": it is not a movie that can be played.")}},
    {"SparseThreeGigabytes",
     "huge.mpg",
     [](const QByteArray& path) {
       const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
       ASSERT_GE(fd, 0);
       EXPECT_EQ(::ftruncate(fd, off_t{3} << 30), 0);
       ::close(fd);
     },
     {},
     // Refused at once, or when the engine gives up probing it.
     {QStringLiteral("Cannot open \"%1\": it is not a movie that can be played."),
      QStringLiteral("Cannot open \"%1\": reading it took too long; it is not a movie that can be played.")}},
    {"Fifo",
     "pipe.mpg",
     Clip("m1_25fps.mpg"),
     [](const QString& path) {
       QFile::remove(path);
       ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
     },
     {QStringLiteral("Cannot open \"%1\": it is not a regular file.")}},
    {"DeviceBehindALink",
     "zero.mpg",
     Clip("m1_25fps.mpg"),
     [](const QString& path) {
       QFile::remove(path);
       ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
     },
     {QStringLiteral("Cannot open \"%1\": it is not a regular file.")}},
    {"Blanks", " a  movie  .mpg", Clip("m1_25fps.mpg"), {}, {}},
    {"QuotesAndShellSigns", "it's \"quoted\" `x` $(id) \\n.mpg", Clip("m1_25fps.mpg"), {}, {}},
    {"Semicolons", "a;b; c;.mpg", Clip("m1_25fps.mpg"), {}, {}},
    {"LeadingDash", "--start=3 -v.mpg", Clip("m1_25fps.mpg"), {}, {}},
    {"UrlLikeName", "http:/example.com/x.mpg", Clip("m1_25fps.mpg"), {}, {}},
    {"NotUtf8Name",
     "bad\xff\xfe name.mpg",
     Clip("m1_25fps.mpg"),
     {},
     {QStringLiteral("Cannot open \"%1\": its name is not valid UTF-8; rename the file.")}},
};

class MovieInput : public RobustnessTest, public testing::WithParamInterface<MovieCase> {};

TEST_P(MovieInput, PlaysOrShowsOneClearErrorAndTheNextMoviePlays) {
  const MovieCase& c = GetParam();
  if (c.needsPermissions && !PermissionsBind()) GTEST_SKIP() << "the superuser reads every file";
  // Folders in the name are made first; the navigator then shows the last one.
  const QByteArray root = QFile::encodeName(folder.path());
  const qsizetype slash = c.file.lastIndexOf('/');
  const QByteArray dir = slash < 0 ? root : root + '/' + c.file.left(slash);
  ASSERT_TRUE(QDir().mkpath(QFile::decodeName(dir)));
  const QByteArray rawPath = dir + '/' + c.file.mid(slash + 1);
  c.make(rawPath);
  ASSERT_FALSE(HasFailure());

  TFileListBox& navigator = *OpenForm->flbNavigator;
  navigator.SetDirectory(QFile::decodeName(dir));
  ASSERT_EQ(navigator.Count(), 1) << navigator.Items().join('|').toStdString();
  const QString listed = navigator.Item(0);
  const QString path =
      navigator.FileName().isEmpty() ? QDir(navigator.Directory()).filePath(listed) : navigator.FileName();
  navigator.SetItemIndex(0);
  OpenForm->btAdd->click();
  ASSERT_EQ(OpenForm->flbVideoFiles->Items(), QStringList{listed});
  if (c.afterAdd) c.afterAdd(path);
  ASSERT_FALSE(HasFailure());
  struct stat before {};
  const bool existed = ::stat(rawPath.constData(), &before) == 0;

  QElapsedTimer timer;
  timer.start();
  PressOk(listed);
  EXPECT_LT(timer.elapsed(), 5000) << "the load took too long";

  TMediaPlayer& player = *MainForm->mpVideoPlayer;
  if (c.error.isEmpty()) {
    EXPECT_TRUE(Boxes().isEmpty()) << BoxText();
    EXPECT_EQ(player.FileName(), path);
    EXPECT_TRUE(IsPlaying(player));
    EXPECT_EQ(MainForm->lbResolution->text(), "320x240");
    // Played from its start: no part of the name was taken for an option.
    EXPECT_LT(player.Position(), 1000);
  } else {
    ASSERT_EQ(Boxes().size(), 1) << BoxText();
    QStringList expected;
    for (const QString& text : c.error) expected << QString(text).replace(QLatin1String("%1"), path);
    EXPECT_TRUE(expected.contains(Boxes().first())) << BoxText();
    // The load ended at the failure, and nothing is loaded but the entry
    // to go on from.
    EXPECT_EQ(MainForm->lbStatus->text(), "Stopped");
    EXPECT_EQ(player.EnabledButtons(), FailedLoadButtons);
    EXPECT_FALSE(player.IsOpen());
  }
  // The file on disk is as it was.
  struct stat after {};
  EXPECT_EQ(::stat(rawPath.constData(), &after) == 0, existed);
  if (existed) {
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  }
  ExpectAGoodMovieStillPlays();
}

INSTANTIATE_TEST_SUITE_P(Cases, MovieInput, testing::ValuesIn(kMovieCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Beside a file whose name is not valid UTF-8, another whose valid name looks
// the same once decoded: the navigator lists that name once, and it opens the
// file that really has it.
TEST_F(RobustnessTest, ANameThatIsNotUtf8NeverOpensTheFileItLooksLike) {
  const QByteArray root = QFile::encodeName(folder.path());
  ASSERT_TRUE(WriteRaw(root + "/bad\xff.mpg", ClipBytes("m1_25fps.mpg")));
  const QString lookalike =
      QStringLiteral("bad") + QChar(QChar::ReplacementCharacter) + QStringLiteral(".mpg");
  const QString path = Put("m2.mpeg", lookalike);
  OpenForm->flbNavigator->SetDirectory(folder.path());
  ASSERT_EQ(OpenForm->flbNavigator->Items(), QStringList{lookalike});
  Add(lookalike);
  PressOk(lookalike);
  EXPECT_TRUE(Boxes().isEmpty()) << BoxText();
  EXPECT_EQ(MainForm->mpVideoPlayer->FileName(), path);
  EXPECT_EQ(MainForm->lbResolution->text(), "720x576");
}

}  // namespace

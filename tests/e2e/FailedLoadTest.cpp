// A load that fails while another movie plays: by "OK", by Next, and by the
// automatic advance at its end. One box, the open's; no timer reports the
// missing movie afterwards; the read-outs show that nothing is loaded, Next
// goes on from the failed entry, and the automatic advance plays on past it
// without ever going round for ever. (The steps of a load and its way back
// from each failing step, while playing or paused, are tested over a fake
// player in tests/playlist/core.)

#include <sys/stat.h>

#include <QProgressBar>
#include <QToolButton>
#include <cstdio>
#include <functional>

#include "RobustnessFixture.h"
#include "windows/NormalScreen.h"
#include "windows/SubtitleLayer.h"

namespace {

struct BadFile {
  const char* name;
  // Replaces the listed file "b.mpg" at `path`.
  std::function<void(const QString& path)> make;
  // The reason in the box after `Cannot open "<path>": `.
  QString reason;
};

const BadFile kBadFiles[] = {
    {"RandomBytes",
     [](const QString& path) { ASSERT_TRUE(WriteFile(path, ReadFile(clips::Path("random.mpg")))); },
     "it is not a movie that can be played."},
    {"SubRipTextNamedMpg",
     [](const QString& path) {
       ASSERT_TRUE(WriteFile(path,
                             "1\n00:00:01,000 --> 00:00:02,000\nHello\n\n2\n00:00:03,000 --> "
                             "00:00:04,000\nAgain\n\n"));
     },
     {}},
    {"AviWithoutFrames",
     [](const QString& path) { ASSERT_TRUE(WriteFile(path, ReadFile(clips::Path("noframes.avi")))); },
     "it has no length."},
    {"Fifo",
     [](const QString& path) {
       QFile::remove(path);
       ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
     },
     "it is not a regular file."},
};

void PrintTo(const BadFile& bad, std::ostream* os) { *os << bad.name; }

// The engine refuses the random bytes and the text; the program refuses the
// pipe before the engine reads it, and the AVI that opens without a length
// after.
class FailedLoad : public RobustnessTest, public testing::WithParamInterface<BadFile> {};

TEST_P(FailedLoad, ShowsOneBoxLeavesNothingLoadedAndTheNextMoviePlays) {
  const BadFile& c = GetParam();
  // "a.mpg" plays with its subtitles shown; "b.mpg" comes after it.
  Put("m1_25fps.mpg", QStringLiteral("a.mpg"));
  const QString bad = Put("m1_25fps.mpg", QStringLiteral("b.mpg"));
  ASSERT_TRUE(WriteFile(folder.filePath("a.sub"), "{1}{200}Shown\r\n"));
  Add(QStringLiteral("a.mpg"));
  Add(QStringLiteral("b.mpg"));
  Add(QStringLiteral("a.sub"));
  c.make(bad);
  ASSERT_FALSE(HasFailure());
  PressOk(QStringLiteral("a.mpg"));
  TMediaPlayer& player = *MainForm->mpVideoPlayer;
  ASSERT_TRUE(IsPlaying(player)) << BoxText();
  ASSERT_TRUE(QTest::qWaitFor([] { return OpenForm->Subs.DataSub().Line1 == "Shown"; }, 3000));

  PressOk(QStringLiteral("b.mpg"));
  ASSERT_EQ(Boxes().size(), 1) << BoxText();
  const QString prefix = QStringLiteral("Cannot open \"%1\": ").arg(bad);
  EXPECT_TRUE(Boxes().first().startsWith(prefix)) << BoxText();
  if (!c.reason.isEmpty()) {
    EXPECT_EQ(Boxes().first(), prefix + c.reason);
  }

  // Nothing is loaded, and every read-out says so, as before the first movie;
  // only the list's own buttons stay, to go on from the failed entry.
  EXPECT_FALSE(player.IsOpen());
  EXPECT_EQ(player.EnabledButtons(), FailedLoadButtons);
  EXPECT_EQ(player.FileName(), bad);
  EXPECT_EQ(MainForm->lbStatus->text(), "Stopped");
  EXPECT_EQ(MainForm->lbCurrent->text(), "00:00:00");
  EXPECT_EQ(MainForm->lbTotal->text(), "00:00:00");
  EXPECT_EQ(MainForm->lbFrmsPerSec->text(), "0");
  EXPECT_EQ(MainForm->lbResolution->text(), "0");
  EXPECT_EQ(MainForm->pbProgress->value(), 0);
  // The old movie's subtitle is no longer on the video window.
  const TSubtitleLayer* layer = TSubtitleLayer::Of(NormalScreenForm);
  ASSERT_NE(layer, nullptr);
  EXPECT_TRUE(layer->IsEmpty());
  // The timers run on (the update tick every second) and report nothing;
  // Play has no movie to start.
  MainForm->mnPlay->trigger();
  WaitForUpdateTick();
  TickNow();
  EXPECT_EQ(Boxes().size(), 1) << BoxText();
  ExpectAGoodMovieStillPlays();
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedLoad, testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name) + "_OkWhilePlaying"; });

// "a.mpg" plays, "b.mpg" is random bytes, "c.mpg" plays; the bad entry is
// reached by Next (menu or button) or by the end of "a.mpg".
enum class Onward { NextMenu, NextButton, AutomaticAdvance };

class FailedLoadOnward : public RobustnessTest, public testing::WithParamInterface<Onward> {
 protected:
  void ListThree() {
    Put("m1_25fps.mpg", QStringLiteral("a.mpg"));
    bad = folder.filePath(QStringLiteral("b.mpg"));
    Put("m1_25fps.mpg", QStringLiteral("c.mpg"));
    ASSERT_TRUE(WriteFile(bad, "not a movie"));
    for (const char* name : {"a.mpg", "b.mpg", "c.mpg"}) Add(QString::fromLatin1(name));
    PressOk(QStringLiteral("a.mpg"));
    ASSERT_TRUE(IsPlaying(*MainForm->mpVideoPlayer)) << BoxText();
  }
  // Near its end; the state stays Playing, and the update tick advances.
  void RunToTheEnd() {
    MainForm->mpVideoPlayer->Seek(3500);
    MainForm->mpVideoPlayer->Play();
  }
  QString bad;
};

TEST_P(FailedLoadOnward, ShowsOneBoxAndTheMovieAfterTheBadOnePlays) {
  ListThree();
  TMediaPlayer& player = *MainForm->mpVideoPlayer;
  switch (GetParam()) {
    case Onward::NextMenu: MainForm->mnNext->trigger(); break;
    case Onward::NextButton: player.Button(btNext)->click(); break;
    case Onward::AutomaticAdvance:
      RunToTheEnd();
      // The list plays on by itself past the bad file.
      ASSERT_TRUE(QTest::qWaitFor([this] { return Playing() == "c.mpg"; }, 8000)) << BoxText();
      EXPECT_TRUE(IsPlaying(player));
      ASSERT_EQ(Boxes().size(), 1) << BoxText();
      EXPECT_TRUE(Boxes().first().startsWith(QStringLiteral("Cannot open \"%1\": ").arg(bad))) << BoxText();
      return;
  }
  ASSERT_EQ(Boxes().size(), 1) << BoxText();
  EXPECT_TRUE(Boxes().first().startsWith(QStringLiteral("Cannot open \"%1\": ").arg(bad))) << BoxText();
  EXPECT_FALSE(player.IsOpen());
  EXPECT_EQ(player.EnabledButtons(), FailedLoadButtons);
  EXPECT_EQ(MainForm->lbStatus->text(), "Stopped");
  // Play (Z) and the skips (L, R) have nothing to act on, and no tick
  // reports anything.
  MainForm->mnPlay->trigger();
  for (const Qt::Key key : {Qt::Key_Z, Qt::Key_L, Qt::Key_R}) Press(MainForm, key);
  WaitForUpdateTick();
  EXPECT_EQ(Boxes().size(), 1) << BoxText();
  EXPECT_EQ(player.EnabledButtons(), FailedLoadButtons);
  // Previous (B) and Next (V) go on from the failed entry.
  Press(MainForm, Qt::Key_B);
  EXPECT_EQ(Playing(), "a.mpg");
  EXPECT_TRUE(IsPlaying(player));
  Press(MainForm, Qt::Key_V);
  EXPECT_EQ(Boxes().size(), 2) << BoxText();
  Press(MainForm, Qt::Key_V);
  EXPECT_EQ(Playing(), "c.mpg");
  EXPECT_TRUE(IsPlaying(player));
  EXPECT_EQ(MainForm->lbResolution->text(), "320x240");
  EXPECT_EQ(Boxes().size(), 2) << BoxText();
}

const char* const kOnwardNames[] = {"NextMenu", "NextButton", "AutomaticAdvance"};

INSTANTIATE_TEST_SUITE_P(Cases, FailedLoadOnward,
                         testing::Values(Onward::NextMenu, Onward::NextButton, Onward::AutomaticAdvance),
                         [](const auto& info) {
                           return std::string(kOnwardNames[static_cast<int>(info.param)]);
                         });

// Every entry fails, the one that just ended included: one box each, and the
// advance stops after the round instead of trying again for ever.
TEST_F(FailedLoadOnward, TheAutomaticAdvanceStopsAfterARoundOfFailures) {
  ListThree();
  const QString c = folder.filePath(QStringLiteral("c.mpg"));
  ASSERT_TRUE(QFile::remove(c));
  ASSERT_TRUE(WriteFile(c, "not a movie either"));
  // A new file under the playing movie's name: the engine keeps the old one.
  const QString a = folder.filePath(QStringLiteral("a.mpg"));
  ASSERT_TRUE(WriteFile(a + ".new", "no movie"));
  ASSERT_EQ(::rename(QFile::encodeName(a + ".new").constData(), QFile::encodeName(a).constData()), 0);
  RunToTheEnd();
  ASSERT_TRUE(QTest::qWaitFor([this] { return Boxes().size() >= 3; }, 8000)) << BoxText();
  WaitForUpdateTick();
  TickNow();
  ASSERT_EQ(Boxes().size(), 3) << BoxText();
  for (const QString& name : {bad, c, a}) {
    EXPECT_EQ(Boxes().filter(QStringLiteral("Cannot open \"%1\": ").arg(name)).size(), 1) << BoxText();
  }
  TMediaPlayer& player = *MainForm->mpVideoPlayer;
  EXPECT_FALSE(player.IsOpen());
  EXPECT_EQ(player.EnabledButtons(), FailedLoadButtons);
  EXPECT_EQ(MainForm->lbStatus->text(), "Stopped");
}

}  // namespace

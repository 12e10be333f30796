// The update loop on the real engine: the automatic advance at the end of a
// movie, the normal window coming back, and a movie the engine drops. Its
// decisions in each state are tested without the engine
// (tests/app/core/PlayerCommandsTest.cpp).

#include <QElapsedTimer>
#include <iostream>

#include "PlaybackFixture.h"
#include "platform/ErrorBox.h"
#include "platform/MediaEngine.h"
#include "platform/MediaPlayer.h"
#include "platform/testing/EngineTestHooks.h"
#include "windows/NormalScreen.h"

namespace {

// Plays the loaded movie from shortly before its end until the end; near
// enough to the end that the play is short, far enough that it is reached by playing.
void PlayToTheEnd(TMediaPlayer& player) {
  player.Seek(player.Length() - 300);
  player.Play();
  ASSERT_TRUE(QTest::qWaitFor([&] { return player.IsOpen() && player.Position() == player.Length(); }, 5000));
}

// The list plays on by itself, in either display mode, and goes round. The
// first advance waits for the update loop's own timer; the others tick at once.
TEST_F(PlaybackTest, APlayListOfThreeClipsPlaysToTheEndInTimeAndFramesMode) {
  List({clips::Path("m1_25fps.mpg"), clips::Path("m4_23976.avi"), clips::Path("wmv2.asf")});
  Play(clips::Path("m1_25fps.mpg"));

  PlayToTheEnd(Player());
  QElapsedTimer sinceEnd;
  sinceEnd.start();
  ASSERT_TRUE(QTest::qWaitFor([this] { return Loaded() != "m1_25fps.mpg"; }, 2500));
  std::cout << "[ measured ] next movie started " << sinceEnd.elapsed() << " ms after the end\n";
  EXPECT_EQ(Loaded(), "m4_23976.avi");
  TickByHand();
  MainForm->mnDisModFrames->trigger();
  PlayToTheEnd(Player());
  Tick();
  EXPECT_EQ(Loaded(), "wmv2.asf");
  // The tick that advanced shows the new movie's mode.
  EXPECT_EQ(MainForm->lbStatus->text(), "Playing");
  PlayToTheEnd(Player());
  Tick();
  EXPECT_EQ(Loaded(), "m1_25fps.mpg");
  EXPECT_TRUE(IsPlaying(Player()));
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PlaybackTest, AtTheEndTheOnlyMovieStartsAgainAndAnEmptyListLeavesItStopped) {
  const QString movie = clips::Path("m1_25fps.mpg");
  List({movie});
  Play(movie);
  TickByHand();
  Tick();  // the first tick brings the video window up
  Player().Seek(Player().Length() - 300);
  Player().Play();
  ASSERT_TRUE(QTest::qWaitFor([this] { return Player().Position() == Player().Length(); }, 5000));
  // The next tick finds the end: loaded again and playing from its start.
  Tick();
  ASSERT_TRUE(QTest::qWaitFor([this] { return Player().Position() < 3000; }, 2500));
  EXPECT_EQ(Loaded(), "m1_25fps.mpg");
  EXPECT_EQ(Player().Mode(), TMPModes::mpPlaying);

  // "Clear All" empties the list: every tick finds the end and nothing follows.
  OpenForm->flbVideoFiles->Clear();
  Player().Seek(Player().Length() - 300);
  Player().Play();
  ASSERT_TRUE(QTest::qWaitFor([this] { return Player().Position() == Player().Length(); }, 5000));
  Tick();
  Tick();
  EXPECT_EQ(MainForm->lbStatus->text(), "Stopped");
  EXPECT_EQ(Player().Position(), Player().Length());
  EXPECT_TRUE(IsPlaying(Player()));
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PlaybackTest, TheNormalWindowComesBackAtTheNextTickUnlessFullScreen) {
  const QString movie = clips::Path("long120.mpg");
  List({movie});
  Play(movie);
  TickByHand();
  NormalScreenForm->close();
  Tick();
  EXPECT_TRUE(NormalScreenForm->isVisible());

  MainForm->mnFullScreen->trigger();
  NormalScreenForm->close();
  Tick();
  EXPECT_FALSE(NormalScreenForm->isVisible());
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PlaybackTest, AMovieDroppedByTheEngineIsReportedOnceAndNothingIsLoaded) {
  const QString movie = clips::Path("long120.mpg");
  List({movie});
  Play(movie);
  ASSERT_TRUE(QTest::qWaitFor([this] { return Player().Position() > 500; }, 5000));
  // The engine's end of the file reaches the main window through the player's signal.
  EngineTestHooks::DropMovie(Player().Engine());
  ASSERT_TRUE(QTest::qWaitFor([this] { return !errors.isEmpty(); }, 5000));
  ASSERT_EQ(errors.size(), 1) << Shown();
  EXPECT_TRUE(errors.first().contains(QStringLiteral("long120.mpg"))) << Shown();
  const std::string shown = Shown();
  EXPECT_FALSE(Player().IsOpen());
  EXPECT_EQ(Player().EnabledButtons(), NoMovieButtons);
  EXPECT_EQ(MainForm->lbStatus->text(), "Stopped");
  EXPECT_EQ(MainForm->lbResolution->text(), "0");
  // Nothing is loaded, so Play has nothing to start and no timer reports it.
  MainForm->mnPlay->trigger();
  WaitForUpdateTick();
  EXPECT_EQ(Shown(), shown);
  errors.clear();
  Play(movie);
}

}  // namespace

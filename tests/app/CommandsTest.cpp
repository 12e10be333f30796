// The playback commands from the menu, the player buttons and the progress
// bar on the real engine: each reaches the engine from where the user gives
// it. What each does in each state is tested without the engine
// (tests/app/core/PlayerCommandsTest.cpp).

#include <QPushButton>
#include <functional>

#include "PlaybackFixture.h"

namespace {

// Drives the main form's menu actions, player buttons and progress bar against a real engine, then
// compares the player's button set, mode and position with the labels and bar on the form. Tests
// that need a movie fill the play list first and then start one of its entries; the first test
// does neither, so the commands there must change nothing. Most tests end by requiring the shared
// error list to be empty, so a command that reports a problem fails even when the state looks
// right.
TEST_F(PlaybackTest, WithNoMovieNoCommandReachesThePlayer) {
  const auto click = [](Qt::MouseButton button) {
    return [button] { QTest::mouseClick(MainForm->pbProgress, button, {}, QPoint(136, 8)); };
  };
  // The button is captured by value because the returned function runs after this call has ended,
  // when a reference to the parameter would dangle.
  const auto press = [](TMPBtnType button) { return [button] { MainForm->mpVideoPlayer->Click(button); }; };
  const std::function<void()> commands[] = {
      [] { MainForm->mnPlay->trigger(); },
      [] { MainForm->mnPause->trigger(); },
      [] { MainForm->mnStop->trigger(); },
      [] { MainForm->mnNext->trigger(); },
      [] { MainForm->mnPrevious->trigger(); },
      [] { MainForm->mnBack5Sec->trigger(); },
      [] { MainForm->mnFwd5Sec->trigger(); },
      [] { MainForm->mnBack10Sec->trigger(); },
      [] { MainForm->mnFwd10Sec->trigger(); },
      click(Qt::LeftButton),
      click(Qt::RightButton),
      press(btPlay),
      press(btPause),
      press(btStop),
      press(btNext),
      press(btPrev),
      press(btEject),
  };
  // The commands run back to back and the state is checked once afterwards, so a failure shows
  // that something got through but not which command did.
  for (const auto& command : commands) command();
  EXPECT_EQ(Player().EnabledButtons(), NoMovieButtons);
  EXPECT_EQ(MainForm->lbStatus->text(), "Stopped");
  EXPECT_FALSE(Player().IsOpen());
  EXPECT_FALSE(OpenForm->isVisible());
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Every command once, from the menu, the buttons and the bar: the engine
// plays exactly when the state says Playing, and the status says what the
// command did.
TEST_F(PlaybackTest, TheCommandsDriveTheEngine) {
  const QString first = clips::Path("long120.mpg");
  const QString second = clips::Path("m1_25fps.mpg");
  List({first, second});
  Play(first);
  // The bar's maximum is the length (set by the read-outs) before it is pressed.
  MainForm->mnDisModTime->trigger();
  // The click and the expected position both derive from this one width, so the check holds
  // whatever size the bar has.
  const int width = MainForm->pbProgress->width();
  const auto barClick = [width] {
    QTest::mouseClick(MainForm->pbProgress, Qt::LeftButton, {}, QPoint(width / 2, 8));
  };
  const auto at = [](int32_t position) { return [position] { EXPECT_EQ(MainForm->CurPosition, position); }; };
  const auto loaded = [this](const char* name) { return [this, name] { EXPECT_EQ(Loaded(), name); }; };
  struct Step {
    const char* command;
    std::function<void()> run;
    TButtonSet state;
    const char* status;
    // The empty default lets the loop call check on every step; a std::function without a target
    // would throw when called.
    std::function<void()> check = [] {};
  };
  // The order matters, because each step starts from the state the one before it left. Stop puts
  // the position at 0, which is why the 10 second skip must land on 10000. The skip and the bar
  // click start playback but leave the label at "Stopped". Next moves from the first list entry to
  // the second, and Prev returns to the first.
  const Step steps[] = {
      {"Pause", [] { MainForm->mnPause->trigger(); }, ReadyButtons, "Paused"},
      {"Play button", [] { MainForm->mpVideoPlayer->Click(btPlay); }, PlayingButtons, "Playing"},
      {"Pause button", [] { MainForm->mpVideoPlayer->Click(btPause); }, ReadyButtons, "Paused"},
      {"Play", [] { MainForm->mnPlay->trigger(); }, PlayingButtons, "Playing"},
      {"Stop", [] { MainForm->mnStop->trigger(); }, ReadyButtons, "Stopped",
       [this] { EXPECT_EQ(Player().Position(), 0); }},
      {"Fwd 10 seconds", [] { MainForm->mnFwd10Sec->trigger(); }, PlayingButtons, "Stopped", at(10000)},
      {"Stop button", [] { MainForm->mpVideoPlayer->Click(btStop); }, ReadyButtons, "Stopped",
       [this] { EXPECT_EQ(Player().Position(), 0); }},
      {"left click on the bar", barClick, PlayingButtons, "Stopped",
       [this, width] {
         // Multiplying in 64 bits keeps pixel times length from overflowing, and the division
         // truncates. With a width of 301 and a length of 120000, the click at pixel 150 gives
         // 18000000 / 301 = 59800.
         const auto share = static_cast<int32_t>(int64_t{width / 2} * Player().Length() / width);
         EXPECT_EQ(MainForm->CurPosition, share);
         EXPECT_EQ(MainForm->pbProgress->value(), share);
       }},
      {"Next", [] { MainForm->mnNext->trigger(); }, PlayingButtons, "Loading", loaded("m1_25fps.mpg")},
      {"Prev button", [] { MainForm->mpVideoPlayer->Click(btPrev); }, PlayingButtons, "Loading",
       loaded("long120.mpg")},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.command);
    step.run();
    EXPECT_EQ(Player().EnabledButtons(), step.state);
    EXPECT_EQ(MainForm->lbStatus->text(), step.status);
    // Comparing the two conditions checks both directions: the engine plays when the buttons say
    // so, and does not play when they don't.
    EXPECT_EQ(Player().Mode() == TMPModes::mpPlaying, step.state == PlayingButtons);
    step.check();
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PlaybackTest, PauseThenPlayResumesWhereItPaused) {
  const QString movie = clips::Path("long120.mpg");
  List({movie});
  Play(movie);
  Player().Seek(20000);
  Player().Play();
  // Waiting until the position passes 20000 makes sure the pause interrupts running playback and
  // not a player still at its seek point.
  ASSERT_TRUE(QTest::qWaitFor([this] { return Player().Position() > 20000; }, 5000));

  MainForm->mnPause->trigger();
  EXPECT_EQ(MainForm->lbStatus->text(), "Paused");
  const int32_t paused = Player().Position();
  // The wait ends early with true if the position moves, so false means it stood still for the
  // full 300 ms.
  EXPECT_FALSE(QTest::qWaitFor([&] { return Player().Position() != paused; }, 300)) << Player().Position();

  MainForm->mnPlay->trigger();
  EXPECT_EQ(MainForm->lbStatus->text(), "Playing");
  EXPECT_TRUE(IsPlaying(Player()));
  EXPECT_GE(Player().Position(), paused);
  // Resuming at the right place is not enough; the position must also advance by more than 200 to
  // show that playback really runs.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Player().Position() > paused + 200; }, 5000));
}

TEST_F(PlaybackTest, StopResetsTheCurrentReadOutAndKeepsTheTotal) {
  const QString movie = clips::Path("long120.mpg");
  List({movie});
  struct Case {
    QAction* mode;
    std::function<void()> stop;
    const char* current;
    const char* total;
  };
  // Both ways to stop are tried in both display modes. The totals agree with each other: 2 minutes
  // are 120 seconds, and 3000 frames over that time make 25 per second.
  const Case cases[] = {
      {MainForm->mnDisModTime, [] { MainForm->mnStop->trigger(); }, "00:00:00", "00:02:00"},
      {MainForm->mnDisModFrames, [] { MainForm->mnStop->trigger(); }, "0", "3000"},
      {MainForm->mnDisModTime, [] { MainForm->mpVideoPlayer->Click(btStop); }, "00:00:00", "00:02:00"},
      {MainForm->mnDisModFrames, [] { MainForm->mpVideoPlayer->Click(btStop); }, "0", "3000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    Play(movie);
    // The display mode's command shows the total at once, and with it the
    // bar's maximum; then the current read-out shows a position inside the movie.
    c.mode->trigger();
    Player().Seek(30000);
    MainForm->ShowCurrent();
    Player().Play();
    // These two assertions make the later ones meaningful: if the bar or label already showed its
    // reset value, stopping would prove nothing. The bar reads 30000 in frame mode too, so its
    // scale does not follow the display mode.
    ASSERT_EQ(MainForm->pbProgress->value(), 30000);
    ASSERT_NE(MainForm->lbCurrent->text(), c.current);

    c.stop();
    EXPECT_EQ(Player().Position(), 0);
    EXPECT_NE(Player().Mode(), TMPModes::mpPlaying);
    EXPECT_EQ(MainForm->lbCurrent->text(), c.current);
    EXPECT_EQ(MainForm->pbProgress->value(), 0);
    EXPECT_EQ(MainForm->lbTotal->text(), c.total);
    EXPECT_EQ(MainForm->lbStatus->text(), "Stopped");
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PlaybackTest, SkipsMoveByTheirOffsetOrOnlyPlayOutsideTheMovie) {
  const QString movie = clips::Path("long120.mpg");
  List({movie});
  Play(movie);
  struct Case {
    QAction* command;
    int32_t from;
    int32_t to;
  };
  // Equal from and to values mark a refused skip: 3000 - 5000 falls before the start, and 115000 +
  // 10000 = 125000 lies past the end of a two minute movie.
  const Case cases[] = {
      {MainForm->mnBack5Sec, 20000, 15000},
      {MainForm->mnFwd5Sec, 20000, 25000},
      {MainForm->mnBack10Sec, 20000, 10000},
      {MainForm->mnFwd10Sec, 20000, 30000},
      // Outside the movie the player refuses the seek; playback goes on from where it stands.
      {MainForm->mnBack5Sec, 3000, 3000},
      {MainForm->mnFwd10Sec, 115000, 115000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command->text().toStdString() + " from " + std::to_string(c.from));
    // Each case sets its own starting position, so none depends on where the previous one left the
    // player.
    ReadyAt(c.from);
    c.command->trigger();
    EXPECT_EQ(MainForm->CurPosition, c.to);
    // An error code must be set exactly in the refused cases. A new case with equal from and to is
    // therefore expected to fail its seek.
    EXPECT_EQ(Player().Error() != 0, c.from == c.to);
    EXPECT_TRUE(IsPlaying(Player()));
    EXPECT_EQ(Player().Mode(), TMPModes::mpPlaying);
  }
  // The refused skips leave a code in the player but must add nothing to this list.
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PlaybackTest, NextAndPreviousButtonsLoadTheNeighboursAndEjectTogglesThePlayList) {
  const QString a = clips::Path("long120.mpg");
  const QString b = clips::Path("m1_25fps.mpg");
  const QString c = clips::Path("wmv2.asf");
  List({a, b, c});
  // Starting with the middle entry gives both directions a neighbour to load.
  Play(b);
  Player().Click(btNext);
  EXPECT_EQ(Loaded(), "wmv2.asf");
  Player().Click(btPrev);
  // The second press is needed because the first only returns from the last entry to the middle
  // one.
  Player().Click(btPrev);
  EXPECT_EQ(Loaded(), "long120.mpg");
  EXPECT_TRUE(IsPlaying(Player()));

  // The window and the check mark of its menu entry must change together on each press, first on
  // and then off.
  Player().Click(btEject);
  EXPECT_TRUE(OpenForm->isVisible());
  EXPECT_TRUE(MainForm->mnOpen->isChecked());
  Player().Click(btEject);
  EXPECT_FALSE(OpenForm->isVisible());
  EXPECT_FALSE(MainForm->mnOpen->isChecked());
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

}  // namespace

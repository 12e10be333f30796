// The playback commands from the menu, the player buttons and the progress
// bar: what each does in each state, and the named examples.

#include <QPushButton>
#include <functional>
#include <optional>

#include "PlaybackFixture.h"

namespace {

struct Outcome {
  TButtonSet state;
  std::optional<QString> status;  // none: the status stays as it was
};

// A command that does nothing leaves the state and the status as they were.
const std::optional<Outcome> kNothing;

TEST_F(PlaybackTest, EachCommandInEachState) {
  const QString first = clips::Path("long120.mpg");
  const QString second = clips::Path("m1_25fps.mpg");
  const auto click = [](Qt::MouseButton button) {
    return [button] { QTest::mouseClick(MainForm->pbProgress, button, {}, QPoint(136, 8)); };
  };
  const auto press = [](TMPBtnType button) { return [button] { MainForm->mpVideoPlayer->Click(button); }; };
  const Outcome playing{PlayingButtons, QStringLiteral("Playing")};
  const Outcome loading{PlayingButtons, QStringLiteral("Loading")};
  const Outcome moved{PlayingButtons, std::nullopt};
  struct Row {
    const char* command;
    std::function<void()> run;
    std::optional<Outcome> fromReady;
    std::optional<Outcome> fromPlaying;
  };
  const Row rows[] = {
      {"Play", [] { MainForm->mnPlay->trigger(); }, playing, kNothing},
      {"Pause", [] { MainForm->mnPause->trigger(); }, kNothing, Outcome{ReadyButtons, "Paused"}},
      {"Stop", [] { MainForm->mnStop->trigger(); }, kNothing, Outcome{ReadyButtons, "Stopped"}},
      {"Next", [] { MainForm->mnNext->trigger(); }, loading, loading},
      {"Previous", [] { MainForm->mnPrevious->trigger(); }, loading, loading},
      {"Back 5 seconds", [] { MainForm->mnBack5Sec->trigger(); }, moved, moved},
      {"Fwd 5 seconds", [] { MainForm->mnFwd5Sec->trigger(); }, moved, moved},
      {"Back 10 seconds", [] { MainForm->mnBack10Sec->trigger(); }, moved, moved},
      {"Fwd 10 seconds", [] { MainForm->mnFwd10Sec->trigger(); }, moved, moved},
      {"left click on the bar", click(Qt::LeftButton), moved, moved},
      {"right click on the bar", click(Qt::RightButton), kNothing, kNothing},
      {"Play button", press(btPlay), playing, kNothing},
      {"Pause button", press(btPause), kNothing, Outcome{ReadyButtons, "Paused"}},
      {"Stop button", press(btStop), kNothing, Outcome{ReadyButtons, "Stopped"}},
      {"Next button", press(btNext), loading, loading},
      {"Prev button", press(btPrev), loading, loading},
  };

  // No movie: nothing happens at all, and nothing reaches the player.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command);
    row.run();
    EXPECT_EQ(Player().EnabledButtons(), NoMovieButtons);
    EXPECT_EQ(MainForm->lbStatus->text(), "Stopped");
    EXPECT_FALSE(Player().IsOpen());
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

  List({first, second});
  for (const bool ready : {true, false}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.command) + (ready ? " from Ready" : " from Playing"));
      Play(first);
      if (ready) MainForm->mnPause->trigger();
      const TButtonSet before = Player().EnabledButtons();
      const TMPModes modeBefore = Player().Mode();
      MainForm->lbStatus->setText(QStringLiteral("before"));
      row.run();
      const std::optional<Outcome>& outcome = ready ? row.fromReady : row.fromPlaying;
      if (!outcome) {
        EXPECT_EQ(Player().EnabledButtons(), before);
        EXPECT_EQ(MainForm->lbStatus->text(), "before");
        EXPECT_EQ(Player().Mode(), modeBefore);
      } else {
        EXPECT_EQ(Player().EnabledButtons(), outcome->state);
        EXPECT_EQ(MainForm->lbStatus->text(), outcome->status.value_or("before"));
        // The player does what the state says.
        EXPECT_EQ(Player().Mode() == TMPModes::mpPlaying, outcome->state == PlayingButtons);
      }
      EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
      errors.clear();
    }
  }
}

TEST_F(PlaybackTest, PauseThenPlayResumesWhereItPaused) {
  const QString movie = clips::Path("long120.mpg");
  List({movie});
  Play(movie);
  ASSERT_TRUE(QTest::qWaitFor([this] { return Player().Position() >= 1000; }, 5000));

  MainForm->mnPause->trigger();
  EXPECT_EQ(MainForm->lbStatus->text(), "Paused");
  const int32_t paused = Player().Position();
  EXPECT_FALSE(QTest::qWaitFor([&] { return Player().Position() != paused; }, 300)) << Player().Position();

  MainForm->mnPlay->trigger();
  EXPECT_EQ(MainForm->lbStatus->text(), "Playing");
  EXPECT_TRUE(IsPlaying(Player()));
  EXPECT_GE(Player().Position(), paused);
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
  const Case cases[] = {
      {MainForm->mnDisModTime, [] { MainForm->mnStop->trigger(); }, "00:00:00", "00:02:00"},
      {MainForm->mnDisModFrames, [] { MainForm->mnStop->trigger(); }, "0", "3000"},
      {MainForm->mnDisModTime, [] { MainForm->mpVideoPlayer->Click(btStop); }, "00:00:00", "00:02:00"},
      {MainForm->mnDisModFrames, [] { MainForm->mpVideoPlayer->Click(btStop); }, "0", "3000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    Play(movie);
    c.mode->trigger();
    Player().Seek(30000);
    Player().Play();
    WaitForTick();
    ASSERT_GE(MainForm->pbProgress->value(), 30000);

    c.stop();
    EXPECT_EQ(Player().Position(), 0);
    EXPECT_NE(Player().Mode(), TMPModes::mpPlaying);
    EXPECT_EQ(MainForm->lbCurrent->text(), c.current);
    EXPECT_EQ(MainForm->pbProgress->value(), 0);
    EXPECT_EQ(MainForm->lbTotal->text(), c.total);
    EXPECT_EQ(MainForm->lbStatus->text(), "Stopped");
    // The read-outs stand still in the Ready state.
    WaitForUpdateTick();
    EXPECT_EQ(MainForm->lbCurrent->text(), c.current);
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PlaybackTest, LeftClickOnTheBarSeeksToItsShareOfTheLengthAndPlays) {
  const QString movie = LongMovie();
  List({movie});
  // At least the laid-out 272 pixels; wider with the read-out panel.
  const int width = MainForm->pbProgress->width();
  ASSERT_GE(width, 272);
  struct Case {
    bool fromReady;
    int x;
    int32_t target;
  };
  const int middle = width / 2;
  // The last one's product, about 271 x 9 000 000, does not fit 32 bits.
  const Case cases[] = {{false, middle, static_cast<int32_t>(int64_t{middle} * kLongMovieMs / width)},
                        {true, middle, static_cast<int32_t>(int64_t{middle} * kLongMovieMs / width)},
                        {true, width - 1, static_cast<int32_t>(int64_t{width - 1} * kLongMovieMs / width)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Play(movie);
    WaitForTick();  // the bar's maximum is the length from the first tick on
    if (c.fromReady) ReadyAt(1000);
    MainForm->lbStatus->setText(QStringLiteral("before"));
    QTest::mouseClick(MainForm->pbProgress, Qt::LeftButton, {}, QPoint(c.x, 8));
    EXPECT_EQ(MainForm->CurPosition, c.target);
    EXPECT_EQ(MainForm->pbProgress->value(), c.target);
    EXPECT_EQ(MainForm->lbStatus->text(), "before");
    EXPECT_TRUE(IsPlaying(Player()));
    EXPECT_EQ(Player().Mode(), TMPModes::mpPlaying);
  }

  // A right click does nothing.
  ReadyAt(2000);
  QTest::mouseClick(MainForm->pbProgress, Qt::RightButton, {}, QPoint(136, 8));
  EXPECT_EQ(Player().Position(), 2000);
  EXPECT_TRUE(IsReady(Player()));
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
    ReadyAt(c.from);
    c.command->trigger();
    EXPECT_EQ(MainForm->CurPosition, c.to);
    EXPECT_EQ(Player().Error() != 0, c.from == c.to);
    EXPECT_TRUE(IsPlaying(Player()));
    EXPECT_EQ(Player().Mode(), TMPModes::mpPlaying);
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PlaybackTest, NextAndPreviousButtonsLoadTheNeighboursAndEjectTogglesThePlayList) {
  const QString a = clips::Path("long120.mpg");
  const QString b = clips::Path("m1_25fps.mpg");
  const QString c = clips::Path("wmv2.asf");
  List({a, b, c});
  Play(b);
  Player().Click(btNext);
  EXPECT_EQ(Loaded(), "wmv2.asf");
  Player().Click(btPrev);
  Player().Click(btPrev);
  EXPECT_EQ(Loaded(), "long120.mpg");
  EXPECT_TRUE(IsPlaying(Player()));

  Player().Click(btEject);
  EXPECT_TRUE(OpenForm->isVisible());
  EXPECT_TRUE(MainForm->mnOpen->isChecked());
  Player().Click(btEject);
  EXPECT_FALSE(OpenForm->isVisible());
  EXPECT_FALSE(MainForm->mnOpen->isChecked());
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

}  // namespace

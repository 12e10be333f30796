// The player commands over a fake player and a fake window: what each command
// does in each player state, in which order it drives the player and the
// window, the update tick's refresh and advance at the end of a movie, and the
// round of failed loads after which the advance stops.

#include <gtest/gtest.h>

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

#include "app/core/PlayerCommands.h"
#include "platform/core/Errors.h"
#include "platform/core/PlayerState.h"
#include "support/FakePlayer.h"

namespace {

// A fake player that writes every command it is given into a trace.
class TracingPlayer : public FakePlayer {
 public:
  explicit TracingPlayer(QStringList& trace) : trace_(trace) {}

  void Open() override {
    Note(QStringLiteral("Open"));
    FakePlayer::Open();
  }
  void Close() override {
    Note(QStringLiteral("Close"));
    FakePlayer::Close();
  }
  void Play() override {
    Note(QStringLiteral("Play"));
    FakePlayer::Play();
  }
  void Pause() override {
    Note(QStringLiteral("Pause"));
    FakePlayer::Pause();
  }
  void Stop() override {
    Note(QStringLiteral("Stop"));
    FakePlayer::Stop();
  }
  void Seek(int32_t to) override {
    Note(QStringLiteral("Seek %1").arg(to));
    FakePlayer::Seek(to);
  }
  void Rewind() override {
    Note(QStringLiteral("Rewind"));
    FakePlayer::Rewind();
  }
  void SeekToEnd() override {
    Note(QStringLiteral("SeekToEnd"));
    FakePlayer::SeekToEnd();
  }
  void SetEnabledButtons(TButtonSet buttons) override {
    Note(QStringLiteral("buttons ") + ButtonSetName(buttons));
    FakePlayer::SetEnabledButtons(buttons);
  }

 private:
  void Note(const QString& call) { trace_ << call; }

  QStringList& trace_;
};

// The window around the player, writing into the same trace. Loading the
// list's next or previous movie does what the test sets up.
class FakeWindow : public IPlayerWindow {
 public:
  FakeWindow(QStringList& trace, FakePlayer& player) : trace_(trace), player_(player) {}

  int entries = 3;
  bool pictureHidden = false;
  std::function<void()> next = [] {};
  std::function<void()> previous = [] {};
  QStringList shownErrors;

  void SetStatus(const QString& text) override { trace_ << QStringLiteral("status ") + text; }
  void ResetCurrent() override { trace_ << QStringLiteral("reset current"); }
  void ShowCurrent() override { trace_ << QStringLiteral("show current"); }
  void SetBar(int32_t position) override { trace_ << QStringLiteral("bar %1").arg(position); }
  int32_t ShowPositionAndLength() override {
    trace_ << QStringLiteral("read-outs");
    return player_.Position();
  }
  void ShowNoMovie() override {
    trace_ << QStringLiteral("no movie");
    player_.FakePlayer::SetEnabledButtons(NoMovieButtons);
  }
  void Jumped() override { trace_ << QStringLiteral("jumped"); }
  void KeepNormalWindowShown() override {
    trace_ << QStringLiteral("normal window");
    pictureHidden = false;
  }
  bool PictureHidden() const override { return pictureHidden; }
  int ListEntries() const override { return entries; }
  void PlayNext() override {
    trace_ << QStringLiteral("next");
    next();
  }
  void PlayPrevious() override {
    trace_ << QStringLiteral("previous");
    previous();
  }
  void ToggleList() override { trace_ << QStringLiteral("toggle list"); }
  void ShowError(std::exception_ptr error) override {
    try {
      std::rethrow_exception(error);
    } catch (const EZembaError& e) {
      trace_ << QStringLiteral("error ") + e.message();
      shownErrors << e.message();
    }
  }

 private:
  QStringList& trace_;
  FakePlayer& player_;
};

constexpr int32_t kPosition = 20000;
constexpr int32_t kLength = 120000;

class PlayerCommandsTest : public testing::Test {
 protected:
  // The player in a state: open with a movie in Ready and Playing, nothing
  // open before the first movie and after a failed load.
  void Enter(TButtonSet state) {
    player.open = state == ReadyButtons || state == PlayingButtons;
    player.position = kPosition;
    player.lengthMs = kLength;
    player.FakePlayer::SetEnabledButtons(state);
    trace.clear();
  }

  // A load of the list that fails as the open of a bad file does: nothing
  // open, the entry kept to go on from, the open's error raised.
  std::function<void()> FailingLoad(const QString& name) {
    return [this, name] {
      player.open = false;
      player.FakePlayer::SetEnabledButtons(FailedLoadButtons);
      throw EMCIDeviceError(QStringLiteral("Cannot open \"%1\"").arg(name));
    };
  }
  std::function<void()> GoodLoad() {
    return [this] {
      player.open = true;
      player.position = 0;
      player.mode = TMPModes::mpPlaying;
      player.FakePlayer::SetEnabledButtons(PlayingButtons);
    };
  }

  QStringList trace;
  TracingPlayer player{trace};
  FakeWindow window{trace, player};
  TPlayerCommands commands{player, window};
};

const TButtonSet kStates[] = {NoMovieButtons, ReadyButtons, PlayingButtons, FailedLoadButtons};

TEST_F(PlayerCommandsTest, EachCommandInEachState) {
  using Command = std::function<void(TPlayerCommands&)>;
  const auto menu = [](TPlayerCommand command) { return [command](TPlayerCommands& c) { c.Run(command); }; };
  // The middle of the 272-pixel bar: half the length.
  const auto bar = [](Qt::MouseButton button) {
    return [button](TPlayerCommands& c) { c.BarPressed(button, 136, 272); };
  };
  const auto press = [](TMPBtnType button) {
    return [button](TPlayerCommands& c) { c.ButtonClicked(button); };
  };
  const auto skipTo = [](int32_t target) {
    return QStringList{QStringLiteral("Seek %1").arg(target), "show current", "Play", "buttons Playing",
                       "jumped"};
  };
  const QStringList nothing;
  const QStringList next{"buttons Ready", "status Loading", "next"};
  const QStringList previous{"buttons Ready", "status Loading", "previous"};
  const QStringList play{"Play", "buttons Playing", "status Playing"};
  const QStringList pause{"Pause", "buttons Ready", "status Paused"};
  const QStringList stop{"Rewind", "buttons Ready", "status Stopped", "reset current", "Seek 0"};
  const QStringList barJump{"Seek 60000", "bar 60000", "show current", "Play", "buttons Playing", "jumped"};
  // A button that its state leaves disabled cannot be pressed.
  const std::optional<QStringList> disabled;

  struct Row {
    const char* command;
    Command run;
    std::optional<TMPBtnType> button;  // a player button: after its own action
    // The trace in NoMovie, Ready, Playing and FailedLoad.
    std::optional<QStringList> traces[4];
  };
  const Row rows[] = {
      {"Play", menu(TPlayerCommand::Play), {}, {nothing, play, nothing, nothing}},
      {"Pause", menu(TPlayerCommand::Pause), {}, {nothing, nothing, pause, nothing}},
      {"Stop", menu(TPlayerCommand::Stop), {}, {nothing, nothing, stop, nothing}},
      {"Next", menu(TPlayerCommand::Next), {}, {nothing, next, next, next}},
      {"Previous", menu(TPlayerCommand::Previous), {}, {nothing, previous, previous, previous}},
      {"Back 5 seconds",
       menu(TPlayerCommand::Back5Sec),
       {},
       {nothing, skipTo(15000), skipTo(15000), nothing}},
      {"Fwd 5 seconds", menu(TPlayerCommand::Fwd5Sec), {}, {nothing, skipTo(25000), skipTo(25000), nothing}},
      {"Back 10 seconds",
       menu(TPlayerCommand::Back10Sec),
       {},
       {nothing, skipTo(10000), skipTo(10000), nothing}},
      {"Fwd 10 seconds",
       menu(TPlayerCommand::Fwd10Sec),
       {},
       {nothing, skipTo(30000), skipTo(30000), nothing}},
      {"left press on the bar", bar(Qt::LeftButton), {}, {nothing, barJump, barJump, nothing}},
      {"right press on the bar", bar(Qt::RightButton), {}, {nothing, nothing, nothing, nothing}},
      {"middle press on the bar", bar(Qt::MiddleButton), {}, {nothing, nothing, nothing, nothing}},
      {"Play button",
       press(btPlay),
       btPlay,
       {disabled, QStringList{"buttons Playing", "status Playing"}, disabled, disabled}},
      {"Pause button",
       press(btPause),
       btPause,
       {disabled, disabled, QStringList{"buttons Ready", "status Paused"}, disabled}},
      {"Stop button",
       press(btStop),
       btStop,
       {disabled, disabled,
        QStringList{"buttons Ready", "status Stopped", "Rewind", "reset current", "Seek 0"}, disabled}},
      {"Next button", press(btNext), btNext, {disabled, next, next, next}},
      {"Prev button", press(btPrev), btPrev, {disabled, previous, previous, previous}},
      {"Eject button",
       press(btEject),
       btEject,
       {disabled, QStringList{"toggle list"}, QStringList{"toggle list"}, QStringList{"toggle list"}}},
  };

  for (const Row& row : rows) {
    for (int s = 0; s < 4; ++s) {
      const TButtonSet state = kStates[s];
      SCOPED_TRACE(std::string(row.command) + " in " + ButtonSetName(state).toStdString());
      const std::optional<QStringList>& expected = row.traces[s];
      // The table agrees with the control: a button can be pressed exactly when enabled.
      if (row.button) {
        ASSERT_EQ(expected.has_value(), state.contains(*row.button));
      }
      if (!expected) continue;
      Enter(state);
      ASSERT_NO_THROW(row.run(commands));
      EXPECT_EQ(trace, *expected);
      // A command that does nothing leaves the state as it was.
      if (expected->isEmpty()) {
        EXPECT_EQ(player.EnabledButtons(), state);
      }
    }
  }
}

// "Loading" without a movie open (Next after a failed load, with the list
// emptied meanwhile) is Ready, but Play has nothing to start.
TEST_F(PlayerCommandsTest, PlayInReadyWithNothingOpenDoesNothing) {
  Enter(ReadyButtons);
  player.open = false;
  commands.Run(TPlayerCommand::Play);
  EXPECT_EQ(trace, QStringList());
  EXPECT_EQ(player.EnabledButtons(), ReadyButtons);
}

TEST_F(PlayerCommandsTest, TheBarSeeksToItsShareOfTheLengthBeyond32BitProducts) {
  struct Case {
    int x;
    int width;
    int32_t length;
    int32_t target;
  };
  // 271 x 9 000 000 does not fit 32 bits; the share is truncated.
  const Case cases[] = {{0, 272, kLength, 0},
                        {1, 272, kLength, 441},
                        {271, 272, 9000000, 8966911},
                        {271, 400, 9000000, 6097500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Enter(ReadyButtons);
    player.lengthMs = c.length;
    commands.BarPressed(Qt::LeftButton, c.x, c.width);
    EXPECT_EQ(trace.mid(0, 2),
              (QStringList{QStringLiteral("Seek %1").arg(c.target), QStringLiteral("bar %1").arg(c.target)}));
    EXPECT_EQ(player.position, c.target);
  }
}

TEST_F(PlayerCommandsTest, AJumpSeeksShowsAndPlaysInEitherState) {
  for (const TButtonSet state : {ReadyButtons, PlayingButtons}) {
    Enter(state);
    commands.JumpTo(41600);
    EXPECT_EQ(trace,
              (QStringList{"Seek 41600", "bar 41600", "show current", "Play", "buttons Playing", "jumped"}));
  }
}

// A skip past the 32-bit range wraps, and the player refuses the target.
TEST_F(PlayerCommandsTest, ASkipWrapsAt32Bits) {
  Enter(PlayingButtons);
  player.position = INT32_MAX - 1000;
  commands.Run(TPlayerCommand::Fwd5Sec);
  EXPECT_EQ(trace.first(), QStringLiteral("Seek %1").arg(INT32_MIN + 3999));
}

TEST_F(PlayerCommandsTest, TheEngineDroppingTheMovieShowsNoMovieAndRaisesItsMessage) {
  Enter(PlayingButtons);
  player.open = false;
  try {
    commands.MovieDropped(QStringLiteral("the file ended early"));
    ADD_FAILURE() << "nothing raised";
  } catch (const EMCIDeviceError& e) {
    EXPECT_EQ(e.message(), "the file ended early");
  }
  EXPECT_EQ(trace, QStringList{"no movie"});
  EXPECT_EQ(player.EnabledButtons(), NoMovieButtons);
}

TEST_F(PlayerCommandsTest, ATickOutsidePlayingDoesNothing) {
  for (const TButtonSet state : {NoMovieButtons, ReadyButtons, FailedLoadButtons}) {
    SCOPED_TRACE(ButtonSetName(state).toStdString());
    Enter(state);
    player.position = kLength;  // not even the end of the movie advances
    commands.Tick();
    EXPECT_EQ(trace, QStringList());
    EXPECT_EQ(player.EnabledButtons(), state);
  }
}

// A tick that finds no movie open (which nobody asked it to read) shows that
// nothing is loaded, raises nothing, and Play has nothing to start then.
TEST_F(PlayerCommandsTest, ATickThatFindsNoMovieShowsNoMovie) {
  Enter(PlayingButtons);
  player.open = false;
  ASSERT_NO_THROW(commands.Tick());
  EXPECT_EQ(trace, QStringList{"no movie"});
  EXPECT_EQ(player.EnabledButtons(), NoMovieButtons);
  trace.clear();
  commands.Tick();
  commands.Run(TPlayerCommand::Play);
  EXPECT_EQ(trace, QStringList());
}

TEST_F(PlayerCommandsTest, ATickShowsTheReadOutsAndThePlayersModeAsStatus) {
  struct Case {
    TMPModes mode;
    std::optional<QString> status;
  };
  const Case cases[] = {{TMPModes::mpPlaying, "Playing"}, {TMPModes::mpPaused, "Paused"},
                        {TMPModes::mpStopped, "Stopped"}, {TMPModes::mpSeeking, "Seeking"},
                        {TMPModes::mpRecording, {}},      {TMPModes::mpOpen, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status.value_or("none").toStdString());
    Enter(PlayingButtons);
    player.mode = c.mode;
    commands.Tick();
    QStringList expected{"read-outs"};
    if (c.status) expected << "status " + *c.status;
    expected << "normal window";
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(TickStatus(player), c.status);
    EXPECT_EQ(player.EnabledButtons(), PlayingButtons);
  }
  // Outside Playing the status stays as the command left it.
  Enter(ReadyButtons);
  player.mode = TMPModes::mpPaused;
  EXPECT_EQ(TickStatus(player), std::nullopt);
}

TEST_F(PlayerCommandsTest, ATickAtTheEndPlaysTheNextMovie) {
  Enter(PlayingButtons);
  player.position = kLength;
  window.next = GoodLoad();
  commands.Tick();
  EXPECT_EQ(trace, (QStringList{"read-outs", "next", "status Playing", "normal window"}));
  EXPECT_EQ(player.EnabledButtons(), PlayingButtons);

  // One position short of the end, nothing follows.
  Enter(PlayingButtons);
  player.position = kLength - 1;
  commands.Tick();
  EXPECT_FALSE(trace.contains("next"));
}

// A clip that ended before its window came up (shorter than one tick) shows
// its last picture for a tick before the next movie comes.
TEST_F(PlayerCommandsTest, AMovieThatEndedUnseenIsShownForOneTickFirst) {
  Enter(PlayingButtons);
  player.position = kLength;
  window.next = GoodLoad();
  window.pictureHidden = true;
  commands.Tick();
  EXPECT_EQ(trace, (QStringList{"read-outs", "status Stopped", "normal window"}));
  trace.clear();
  commands.Tick();
  EXPECT_EQ(trace, (QStringList{"read-outs", "next", "status Playing", "normal window"}));
}

// With the list emptied, the list loads nothing: the state stays Playing with
// the movie standing at its end, and every tick tries again.
TEST_F(PlayerCommandsTest, AtTheEndOfAnEmptyListEveryTickFindsTheEnd) {
  Enter(PlayingButtons);
  window.entries = 0;
  player.position = kLength;
  player.mode = TMPModes::mpPaused;
  for (int tick = 0; tick < 2; ++tick) {
    trace.clear();
    commands.Tick();
    EXPECT_EQ(trace, (QStringList{"read-outs", "next", "status Paused", "normal window"}));
    EXPECT_EQ(player.EnabledButtons(), PlayingButtons);
  }
}

// At the end of a movie the list plays on past movies that do not load,
// showing each failure once, and stops after a whole round of failures with
// the last failure raised.
TEST_F(PlayerCommandsTest, TheAdvancePlaysOnPastFailedLoadsForOneRound) {
  struct Case {
    const char* name;
    int entries;
    QStringList loads;  // the list's loads in turn: a name fails, "" plays
    QStringList shown;
    std::optional<QString> raised;
  };
  const Case cases[] = {
      {"the next plays", 3, {""}, {}, {}},
      {"one bad, then a good one", 3, {"b", ""}, {"Cannot open \"b\""}, {}},
      {"two bad, then the movie that ended",
       3,
       {"b", "c", ""},
       {"Cannot open \"b\"", "Cannot open \"c\""},
       {}},
      {"a round of bad ones",
       3,
       {"b", "c", "a"},
       {"Cannot open \"b\"", "Cannot open \"c\""},
       "Cannot open \"a\""},
      {"the only entry is bad", 1, {"a"}, {}, "Cannot open \"a\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(PlayingButtons);
    player.position = kLength;
    window.entries = c.entries;
    window.shownErrors.clear();
    std::deque<QString> loads(c.loads.begin(), c.loads.end());
    window.next = [&] {
      ASSERT_FALSE(loads.empty()) << "more loads than the case has";
      const QString name = loads.front();
      loads.pop_front();
      name.isEmpty() ? GoodLoad()() : FailingLoad(name)();
    };
    std::optional<QString> raised;
    try {
      commands.Tick();
    } catch (const EMCIDeviceError& e) {
      raised = e.message();
    }
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(window.shownErrors, c.shown);
    EXPECT_EQ(raised, c.raised);
    if (c.raised) {
      // The failed load has shown that nothing is loaded and keeps its
      // entry; the tick adds nothing to it.
      EXPECT_EQ(player.EnabledButtons(), FailedLoadButtons);
      EXPECT_EQ(trace.last(), "next");
      EXPECT_FALSE(trace.contains("no movie"));
    } else {
      EXPECT_EQ(player.EnabledButtons(), PlayingButtons);
      EXPECT_EQ(trace.mid(trace.size() - 2), (QStringList{"status Playing", "normal window"}));
    }
    // The next tick of a list that ended in failures does nothing.
    trace.clear();
    if (c.raised) {
      commands.Tick();
      EXPECT_EQ(trace, QStringList());
    }
  }
}

// A tick that cannot go on stops the movie where it stands and enters Ready,
// so that the error is reported once; with no movie left open, nothing is
// loaded. The error passes on.
TEST_F(PlayerCommandsTest, ATickThatFailsLeavesPlayingAndPassesTheErrorOn) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    QStringList tail;
    TButtonSet state;
  };
  const Case cases[] = {
      {"the length cannot be read",
       [this] { player.failAt = FakePlayer::FailAt::Length; },
       {"read-outs", "Stop", "buttons Ready", "status Stopped"},
       ReadyButtons},
      {"the next load fails with the movie still open",
       [this] {
         player.position = kLength;
         window.next = [] { throw EMCIDeviceError(QStringLiteral("Cannot open")); };
       },
       {"read-outs", "next", "Stop", "buttons Ready", "status Stopped"},
       ReadyButtons},
      {"the next load fails with nothing to load",
       [this] {
         player.position = kLength;
         window.next = [this] {
           player.open = false;
           player.FakePlayer::SetEnabledButtons(NoMovieButtons);
           throw EMCIDeviceError(QStringLiteral("Cannot open"));
         };
       },
       {"read-outs", "next", "no movie"},
       NoMovieButtons},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(PlayingButtons);
    player.failAt = FakePlayer::FailAt::Nothing;
    window.next = [] {};
    c.arrange();
    EXPECT_THROW(commands.Tick(), EMCIDeviceError);
    EXPECT_EQ(trace, c.tail);
    EXPECT_EQ(player.EnabledButtons(), c.state);
    trace.clear();
    ASSERT_NO_THROW(commands.Tick());
    EXPECT_EQ(trace, QStringList());
  }
}

}  // namespace

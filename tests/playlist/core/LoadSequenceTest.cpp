// The play list's load sequence over a fake player and fake windows: which
// entry "OK", Next and Previous load, the steps of a load in their order, and
// the way back when one of them fails.

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "platform/core/Errors.h"
#include "platform/core/PlayerState.h"
#include "platform/core/RunTimeRandom.h"
#include "playlist/core/LoadSequence.h"
#include "playlist/core/MovieList.h"
#include "support/FakePlayer.h"

namespace {

// The player's calls that change something go into the log the windows write.
class LoggingPlayer : public FakePlayer {
 public:
  explicit LoggingPlayer(QStringList& log) : log_(log) {}

  void SetFileName(const QString& name) override {
    log_ << "File:" + name;
    FakePlayer::SetFileName(name);
  }
  void Open() override {
    log_ << QStringLiteral("Open");
    FakePlayer::Open();
  }
  void Close() override {
    log_ << QStringLiteral("Close");
    FakePlayer::Close();
  }
  void Play() override {
    log_ << QStringLiteral("Play");
    FakePlayer::Play();
  }
  void SetEnabledButtons(TButtonSet buttons) override {
    log_ << "Buttons:" + ButtonSetName(buttons);
    FakePlayer::SetEnabledButtons(buttons);
  }

 private:
  QStringList& log_;
};

// The windows: a Video Files list, and every step logged. The step named in
// failAt raises. The read-outs read the movie, and "no movie" sets the
// buttons of no movie, as the real ones do.
class FakeWindows : public ILoadWindows {
 public:
  FakeWindows(QStringList& log, IMediaPlayer& player) : log_(log), player_(player) {}

  QStringList entries;
  int selected = -1;
  QString failAt;

  QStringList MovieEntries() const override { return entries; }
  int SelectedMovieEntry() const override { return selected; }
  void SelectMovieEntry(int index) override {
    log_ << "Select:" + entries.value(index);
    selected = index;
  }
  void SetStatusText(const QString& text) override { Step("Status:" + text); }
  void HidePlayList() override { Step(QStringLiteral("HidePlayList")); }
  void ShowFrmsPerSec() override {
    Step(QStringLiteral("ShowFrmsPerSec"));
    player_.FrameRate();
  }
  void ShowResolution() override {
    Step(QStringLiteral("ShowResolution"));
    player_.DisplayRect();
  }
  void ShowKbPerSec() override {
    Step(QStringLiteral("ShowKbPerSec"));
    player_.Length();
  }
  void ShowNoMovie() override {
    Step(QStringLiteral("ShowNoMovie"));
    player_.SetEnabledButtons(NoMovieButtons);
  }
  void ShowPicture() override { Step(QStringLiteral("ShowPicture")); }
  void SelectPairedSub() override { Step(QStringLiteral("SelectPairedSub")); }
  void ShowSubsAfterJump() override { Step(QStringLiteral("ShowSubsAfterJump")); }
  void ShowSubsAtPlaybackStart() override { Step(QStringLiteral("ShowSubsAtPlaybackStart")); }
  void SetVideoTitle(const QString& title) override { Step("Title:" + title); }

 private:
  void Step(const QString& name) {
    log_ << name;
    if (name == failAt) throw EMCIDeviceError(name + " failed");
  }

  QStringList& log_;
  IMediaPlayer& player_;
};

// "A.mpg", "b.mpg" and "c.mpg" listed, their movies in /films; "A.mpg" loaded.
class LoadSequenceTest : public testing::Test {
 protected:
  LoadSequenceTest() {
    List({"A.mpg", "b.mpg", "c.mpg"});
    Start(PlayingButtons, QStringLiteral("/films/A.mpg"));
  }

  void List(const QStringList& names) {
    windows.entries = names;
    for (const QString& name : names) AddMov(movies, {name.chopped(4), name, "/films/" + name});
  }

  // The player in a state with `loaded` open (none for an empty name), the
  // player and the windows failing nowhere, and the log empty.
  void Start(TButtonSet state, const QString& loaded) {
    player.FakePlayer::SetEnabledButtons(state);
    player.fileName = loaded;
    player.open = !loaded.isEmpty();
    player.failAt = FakePlayer::FailAt::Nothing;
    player.lengthMs = 60000;
    // As the real player, it opens no file without a name.
    player.unopenable = QStringList{QString()};
    windows.failAt.clear();
    log.clear();
  }

  TLoadSequence Sequence() { return TLoadSequence(player, windows, movies, random); }

  // The error the call lets go on; an empty text when none.
  static QString ErrorOf(const std::function<void()>& call) {
    try {
      call();
    } catch (const EZembaError& e) {
      return e.message();
    }
    return {};
  }

  // Next (Previous) and the name of the movie it leaves loaded.
  QString Next(bool shuffle = false) {
    Sequence().PlayNext(shuffle);
    return CurrentName();
  }
  QString Previous(bool shuffle = false) {
    Sequence().PlayPrevious(shuffle);
    return CurrentName();
  }
  QString CurrentName() const { return player.fileName.section('/', -1); }

  QStringList log;
  LoggingPlayer player{log};
  FakeWindows windows{log, player};
  TMovList movies;
  TRunTimeRandom random;
};

TEST_F(LoadSequenceTest, ALoadOpensShowsAndPlaysTheMovie) {
  // The subtitle at the start of playback is shown by the load only when the
  // state stays Playing; otherwise the change of state shows it.
  struct Case {
    TButtonSet state;
    QString loaded;
    QString atStart;
  };
  const Case cases[] = {{NoMovieButtons, {}, {}},
                        {ReadyButtons, "/films/A.mpg", {}},
                        {FailedLoadButtons, "/films/c.mpg", {}},
                        {PlayingButtons, "/films/A.mpg", "ShowSubsAtPlaybackStart "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ButtonSetName(c.state).toStdString());
    Start(c.state, c.loaded);
    windows.selected = 1;
    EXPECT_EQ(ErrorOf([&] { Sequence().PlaySelected(); }), QString());
    EXPECT_EQ(log.join(' '),
              "File:/films/b.mpg Status:Loading HidePlayList Open ShowFrmsPerSec "
              "ShowResolution ShowKbPerSec ShowPicture SelectPairedSub ShowSubsAfterJump Play "
              "Buttons:Playing " +
                  c.atStart + "Title:b.mpg");
    EXPECT_TRUE(player.IsOpen());
    EXPECT_EQ(player.EnabledButtons(), PlayingButtons);
    EXPECT_EQ(windows.selected, 1);
  }

  // Next neither hides the play list nor says "Loading": it selects the entry.
  Start(PlayingButtons, "/films/A.mpg");
  EXPECT_EQ(Next(), "b.mpg");
  EXPECT_EQ(log.join(' '),
            "Select:b.mpg File:/films/b.mpg Open ShowFrmsPerSec ShowResolution ShowKbPerSec "
            "ShowPicture SelectPairedSub ShowSubsAfterJump Play Buttons:Playing "
            "ShowSubsAtPlaybackStart Title:b.mpg");
}

TEST_F(LoadSequenceTest, AFailedStepEndsTheLoadClosesTheMovieAndLetsTheErrorGoOn) {
  struct Case {
    const char* step;
    std::function<void()> fail;
    QString error;
    QString steps;  // from the open on
  };
  const Case cases[] = {
      {"Open", [this] { player.unopenable << "/films/b.mpg"; }, "Cannot open the movie", "Open ShowNoMovie"},
      {"NoLength", [this] { player.lengthMs = 0; }, "Cannot open \"/films/b.mpg\": it has no length",
       "Open Close ShowNoMovie"},
      {"FrmsPerSec", [this] { windows.failAt = "ShowFrmsPerSec"; }, "ShowFrmsPerSec failed",
       "Open ShowFrmsPerSec Close ShowNoMovie"},
      {"Length", [this] { player.failAt = FakePlayer::FailAt::Length; }, "Length unknown",
       "Open ShowFrmsPerSec ShowResolution ShowKbPerSec Close ShowNoMovie"},
      {"Picture", [this] { windows.failAt = "ShowPicture"; }, "ShowPicture failed",
       "Open ShowFrmsPerSec ShowResolution ShowKbPerSec ShowPicture Close ShowNoMovie"},
      {"Pairing", [this] { windows.failAt = "SelectPairedSub"; }, "SelectPairedSub failed",
       "Open ShowFrmsPerSec ShowResolution ShowKbPerSec ShowPicture SelectPairedSub Close ShowNoMovie"},
      {"SubsAfterJump", [this] { windows.failAt = "ShowSubsAfterJump"; }, "ShowSubsAfterJump failed",
       "Open ShowFrmsPerSec ShowResolution ShowKbPerSec ShowPicture SelectPairedSub ShowSubsAfterJump Close "
       "ShowNoMovie"},
  };
  // By "OK" on the selected entry and by Next, while a movie plays or is paused.
  struct Way {
    const char* name;
    std::function<void(TLoadSequence&)> load;
    QString before;
  };
  const Way ways[] = {
      {"Ok", [](TLoadSequence& s) { s.PlaySelected(); }, "File:/films/b.mpg Status:Loading HidePlayList "},
      {"Next", [](TLoadSequence& s) { s.PlayNext(false); }, "Select:b.mpg File:/films/b.mpg "},
  };
  for (const Case& c : cases) {
    for (const Way& way : ways) {
      for (const TButtonSet state : {PlayingButtons, ReadyButtons}) {
        SCOPED_TRACE(c.step + std::string(" ") + way.name + " " + ButtonSetName(state).toStdString());
        Start(state, "/films/A.mpg");
        windows.selected = 1;
        c.fail();
        TLoadSequence sequence = Sequence();
        EXPECT_EQ(ErrorOf([&] { way.load(sequence); }), c.error);
        // No movie stays, but the failed entry stays the one to go on from.
        EXPECT_EQ(log.join(' '), way.before + c.steps + " Buttons:NoMovie Buttons:FailedLoad");
        EXPECT_FALSE(player.IsOpen());
        EXPECT_EQ(player.EnabledButtons(), FailedLoadButtons);
        EXPECT_EQ(player.FileName(), "/films/b.mpg");
        EXPECT_EQ(windows.selected, 1);
      }
    }
  }
}

// A load without a movie to load (nothing selected, or a loaded movie that is
// not listed) fails to open, and leaves the buttons of no movie.
TEST_F(LoadSequenceTest, NoEntryToLoadFailsToOpenAndLeavesNoEntryToGoOnFrom) {
  windows.selected = -1;
  EXPECT_EQ(ErrorOf([&] { Sequence().PlaySelected(); }), "Cannot open the movie");
  EXPECT_EQ(log.join(' '), "File: Status:Loading HidePlayList Open ShowNoMovie Buttons:NoMovie");
  EXPECT_EQ(player.EnabledButtons(), NoMovieButtons);

  Start(PlayingButtons, "/elsewhere/Other.mpg");
  EXPECT_EQ(ErrorOf([&] { Sequence().PlayPrevious(false); }), "Cannot open the movie");
  EXPECT_EQ(log.join(' '), "File: Open ShowNoMovie Buttons:NoMovie");
  EXPECT_EQ(player.EnabledButtons(), NoMovieButtons);
  EXPECT_EQ(windows.selected, -1);
}

TEST_F(LoadSequenceTest, AnEmptyListLoadsNothing) {
  windows.entries.clear();
  for (const bool shuffle : {false, true}) {
    Sequence().PlaySelected();
    Sequence().PlayNext(shuffle);
    Sequence().PlayPrevious(shuffle);
  }
  EXPECT_EQ(log, QStringList());
  EXPECT_EQ(random.State(), 0u);
}

TEST_F(LoadSequenceTest, NextAndPreviousGoFromTheLoadedMovieAndWrapAround) {
  EXPECT_EQ(Next(), "b.mpg");
  EXPECT_EQ(windows.selected, 1);
  EXPECT_EQ(Next(), "c.mpg");
  EXPECT_EQ(Next(), "A.mpg");
  EXPECT_EQ(Previous(), "c.mpg");
  EXPECT_EQ(windows.selected, 2);
  // An entry chosen without playing it does not change what comes next.
  windows.selected = 0;
  EXPECT_EQ(Previous(), "b.mpg");
  EXPECT_EQ(windows.selected, 1);
  EXPECT_EQ(random.State(), 0u);  // no draw without shuffle
}

TEST_F(LoadSequenceTest, NextAndPreviousGoOnFromAFailedEntry) {
  player.unopenable << "/films/b.mpg";
  EXPECT_EQ(ErrorOf([&] { Sequence().PlayNext(false); }), "Cannot open the movie");
  ASSERT_EQ(player.EnabledButtons(), FailedLoadButtons);
  EXPECT_EQ(Next(), "c.mpg");
  EXPECT_TRUE(IsPlaying(player));

  Start(PlayingButtons, "/films/A.mpg");
  player.unopenable << "/films/b.mpg";
  EXPECT_EQ(ErrorOf([&] { Sequence().PlayNext(false); }), "Cannot open the movie");
  EXPECT_EQ(Previous(), "A.mpg");
  EXPECT_TRUE(IsPlaying(player));
}

TEST_F(LoadSequenceTest, OneEntryPlaysAgainWithAndWithoutShuffle) {
  TMovList one;
  AddMov(one, {"only", "only.mpg", "/films/only.mpg"});
  windows.entries = {"only.mpg"};
  Start(PlayingButtons, "/films/only.mpg");
  for (const bool shuffle : {false, true}) {
    SCOPED_TRACE(shuffle);
    for (const auto& load : {&TLoadSequence::PlayNext, &TLoadSequence::PlayPrevious}) {
      log.clear();
      windows.selected = -1;
      TLoadSequence sequence(player, windows, one, random);
      (sequence.*load)(shuffle);
      EXPECT_EQ(log.mid(0, 3).join(' '), "Select:only.mpg File:/films/only.mpg Open");
      EXPECT_EQ(windows.selected, 0);
      EXPECT_TRUE(IsPlaying(player));
    }
  }
}

// The generator is never seeded: every run of the program draws the same
// entries, and the draws reach every one, the loaded movie included.
TEST_F(LoadSequenceTest, ShuffleReachesEveryEntryInTheSameOrderEveryRun) {
  const auto run = [this] {
    random = TRunTimeRandom();
    Start(PlayingButtons, "/films/A.mpg");
    QStringList picks;
    for (int i = 0; i < 10; ++i) {
      picks << (i % 3 == 2 ? Previous(true) : Next(true));
      EXPECT_EQ(windows.entries.value(windows.selected), picks.last());
    }
    return picks;
  };
  const QStringList picks = run();
  for (const char* name : {"A.mpg", "b.mpg", "c.mpg"}) {
    EXPECT_TRUE(picks.contains(name)) << picks.join(' ').toStdString();
  }
  EXPECT_EQ(run(), picks);
}

}  // namespace

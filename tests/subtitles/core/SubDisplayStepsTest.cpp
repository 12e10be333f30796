// The subtitle display's steps: when the fast ticks run, what each step does
// to the subtitle on screen and whether the screen is painted or wiped, over a
// fake player in each state; and a movie played through with both ticks.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/core/PlayerState.h"
#include "subtitles/core/SubDisplaySteps.h"
#include "subtitles/core/SubTiming.h"
#include "subtitles/core/SubtitleStore.h"
#include "support/FakePlayer.h"

// Found by the test framework beside the type it prints.
void PrintTo(TSubScreenChange change, std::ostream* os) {
  using enum TSubScreenChange;
  *os << (change == Paint ? "Paint" : change == Wipe ? "Wipe" : "Unchanged");
}

namespace {

using enum TSubScreenChange;

// A store with movie.sub read and paired with movie.mpg, and a player at 25
// fps (40 ms a frame) playing it.
class SubDisplaySteps : public testing::Test {
 protected:
  void Read(const QByteArray& bytes) {
    const QString path = dir_.filePath(QStringLiteral("movie.sub"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    subs.SetSubRate(40, 25);
    subs.LoadSubFile(path, nullptr);
    subs.SelectSubFile(QStringLiteral("movie.sub"));
    player.SetEnabledButtons(PlayingButtons);
  }

  void SetUp() override { Read("{100}{200}Entry\r\n"); }

  void At(int32_t frame) { player.position = frame * 40; }
  TSubDisplayState State(bool showSubChecked = true) { return {player, subs, showSubChecked, 40}; }
  QString OnScreen() { return subs.DataSub().Line1; }

  FakePlayer player;
  TSubtitleStore subs;

 private:
  QTemporaryDir dir_;
};

// The fast ticks run, and the show tick acts, only while a movie plays, is
// open and subtitles are shown. A movie the engine dropped still reads
// Playing for a moment: the ticks neither run nor read its position (the
// closed fake player would raise).
TEST_F(SubDisplaySteps, TheFastTicksRunOnlyWhileAnOpenMoviePlaysWithSubtitlesShown) {
  const struct {
    const char* name;
    TButtonSet state;
    bool open, checked, run;
  } cases[] = {
      {"playing", PlayingButtons, true, true, true},
      {"subtitles off", PlayingButtons, true, false, false},
      {"paused", ReadyButtons, true, true, false},
      {"no movie", NoMovieButtons, true, true, false},
      {"after a failed load", FailedLoadButtons, true, true, false},
      {"dropped by the engine", PlayingButtons, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    player.SetEnabledButtons(c.state);
    player.open = c.open;
    At(150);
    EmptySubOnScreen(subs);
    EXPECT_EQ(FastTicksRun(State(c.checked)), c.run);
    EXPECT_EQ(ShowTickStep(State(c.checked)), c.run ? Paint : Unchanged);
    EXPECT_EQ(OnScreen(), c.run ? "Entry" : "");
    // Lines on screen and nothing due: only a running tick takes them away.
    At(300);
    subs.DataSub().Line1 = QStringLiteral("Entry");
    EXPECT_EQ(HideTickStep(State(c.checked)), c.run ? Wipe : Unchanged);
    EXPECT_EQ(OnScreen(), c.run ? "" : "Entry");
  }
}

TEST_F(SubDisplaySteps, TheHideTickTakesAwayOnlyWhatIsOnScreenWhenNothingIsDue) {
  At(150);
  subs.DataSub().Line1 = QStringLiteral("Entry");
  EXPECT_EQ(HideTickStep(State()), Unchanged) << "due";
  EXPECT_EQ(OnScreen(), "Entry");
  At(300);
  EXPECT_EQ(HideTickStep(State(false)), Unchanged) << "subtitles off";
  EXPECT_EQ(OnScreen(), "Entry");
  EXPECT_EQ(HideTickStep(State()), Wipe);
  EXPECT_EQ(OnScreen(), "");
  EXPECT_EQ(HideTickStep(State()), Unchanged) << "nothing left on screen";
}

// The refresh tick, a new place of the picture and a new style paint the
// lines again while a movie is loaded (also paused or stopped, and whatever
// the engine did) and subtitles are shown; they never change the lines.
TEST_F(SubDisplaySteps, TheLinesArePaintedAgainWhileAMovieIsLoadedAndSubtitlesShown) {
  const struct {
    TButtonSet state;
    bool checked;
    TSubScreenChange change;
  } cases[] = {
      {PlayingButtons, true, Paint},      {ReadyButtons, true, Paint},
      {NoMovieButtons, true, Unchanged},  {FailedLoadButtons, true, Unchanged},
      {PlayingButtons, false, Unchanged}, {ReadyButtons, false, Unchanged},
  };
  subs.DataSub().Line1 = QStringLiteral("kept");
  for (const auto& c : cases) {
    player.SetEnabledButtons(c.state);
    EXPECT_EQ(RepaintStep(State(c.checked)), c.change) << c.state.mask() << " " << c.checked;
    EXPECT_EQ(OnScreen(), "kept");
  }
}

// A jump decides the screen from the entry that covers the frame itself, not
// five ahead, also while paused; it paints what it decided, nothing included.
// Without subtitles shown or without an open movie it leaves all as it was.
TEST_F(SubDisplaySteps, AJumpShowsTheEntryThatCoversThePositionAlsoWhilePaused) {
  const struct {
    const char* name;
    int32_t frame;
    TButtonSet state;
    bool open, checked;
    TSubScreenChange change;
    const char* shown;
  } cases[] = {
      {"into the entry", 150, PlayingButtons, true, true, Paint, "Entry"},
      {"into it, paused", 100, ReadyButtons, true, true, Paint, "Entry"},
      {"five frames before it", 95, ReadyButtons, true, true, Paint, ""},
      {"past it", 200, PlayingButtons, true, true, Paint, ""},
      {"subtitles off", 150, PlayingButtons, true, false, Unchanged, "stale"},
      {"no open movie", 150, ReadyButtons, false, true, Unchanged, "stale"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    player.SetEnabledButtons(c.state);
    player.open = c.open;
    At(c.frame);
    subs.DataSub().Line1 = QStringLiteral("stale");
    EXPECT_EQ(JumpStep(State(c.checked)), c.change);
    EXPECT_EQ(OnScreen(), c.shown);
  }
}

// Both ticks after each frame's report, as the timers fire on one wake-up:
// each entry is painted five frames before its start and wiped five frames
// before its end, once; an entry that starts inside another is painted over
// it, and the outer one comes back when it ends.
TEST_F(SubDisplaySteps, PlayedThroughEachChangeIsPaintedOrWipedOnceFiveFramesAhead) {
  Read("{100}{200}Outer\r\n{150}{170}Inner\r\n{300}{310}Short\r\n");
  std::vector<std::pair<int32_t, QString>> changes;  // the frame and the lines after it; "-" wiped
  for (int32_t frame = 0; frame <= 400; ++frame) {
    At(frame);
    for (const TSubScreenChange change : {ShowTickStep(State()), HideTickStep(State())}) {
      if (change == Paint) changes.emplace_back(frame, OnScreen());
      if (change == Wipe) changes.emplace_back(frame, QStringLiteral("-"));
    }
  }
  const std::vector<std::pair<int32_t, QString>> expected{{95, "Outer"}, {145, "Inner"}, {165, "Outer"},
                                                          {195, "-"},    {295, "Short"}, {305, "-"}};
  EXPECT_EQ(changes, expected);
}

}  // namespace

// When subtitles come and go: the five-frame look-ahead of the show and hide
// steps against a player that answers from fields, and their guards.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "app/PlayerState.h"
#include "logic/FakePlayer.h"
#include "subtitles/SubTiming.h"
#include "subtitles/SubtitleStore.h"

namespace {

// One line of a frame-based file.
std::string FrameLine(int start, int end, const char* text) {
  char line[96];
  std::snprintf(line, sizeof line, "{%d}{%d}%s\r\n", start, end, text);
  return line;
}

// A fake that records the destination rectangles it is given.
class RecordingPlayer : public FakePlayer {
 public:
  std::vector<QRect> rects;
  void SetDisplayRect(const QRect& rect) override { rects.push_back(rect); }
};

// A subtitle store with one file read and paired with movie.mpg.
class Paired {
 public:
  explicit Paired(const std::string& bytes, const char* name = "movie.sub") {
    const QString path = dir_.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    file.close();
    store.SetSubRate(40, 25);
    store.LoadSubFile(path, nullptr);
    TFileListState subs{{QString::fromLatin1(name)}, -1};
    store.SelectPairedSub({{QStringLiteral("movie.mpg")}, 0}, subs);
    EXPECT_EQ(store.CurSubFile(), QString::fromLatin1(name));
  }
  TSubtitleStore store;

 private:
  QTemporaryDir dir_;
};

// The lines shown by one show step at `position`, one text per drawing.
std::vector<QString> ShownAt(Paired& subs, int32_t position, double rate = 25, int32_t msPerFrame = 40) {
  FakePlayer player;
  player.position = position;
  player.frameRate = rate;
  std::vector<QString> drawn;
  ShowSubAt(player, msPerFrame, subs.store, [&] {
    const DataRecordSub& d = subs.store.DataSub();
    drawn.push_back(d.Line1 + "|" + d.Line2 + "|" + d.Line3);
  });
  return drawn;
}

TEST(SubTiming, AnEntryIsShownOneToFiveFramesBeforeItsStart) {
  // 3960 ms at 40 ms per frame is frame 99.
  const struct {
    int start;
    bool shown;
  } cases[] = {{99, false}, {100, true}, {102, true}, {104, true}, {105, false}};
  for (const auto& c : cases) {
    Paired subs(FrameLine(c.start, 300, "one|two|three"));
    const auto drawn = ShownAt(subs, 3960);
    if (c.shown) {
      EXPECT_EQ(drawn, (std::vector<QString>{"one|two|three"})) << c.start;
    } else {
      EXPECT_TRUE(drawn.empty()) << c.start;
      EXPECT_TRUE(subs.store.DataSub().Line1.isEmpty()) << c.start;
    }
  }
}

TEST(SubTiming, EveryStartInTheWindowIsDrawnAndTheLaterEntryOfTwoWithOneStartWins) {
  Paired subs("{100}{150}first\r\n{100}{160}second\r\n{103}{170}third\r\n");
  EXPECT_EQ(ShownAt(subs, 3960), (std::vector<QString>{"second||", "third||"}));
}

TEST(SubTiming, AStartWrittenWithLeadingZerosIsNeverShown) {
  Paired subs("{0100}{0200}zero\r\n");
  ASSERT_EQ(subs.store.Index().SubCount, 1);
  for (int32_t position = 3800; position <= 4100; position += 40) {
    EXPECT_TRUE(ShownAt(subs, position).empty()) << position;
  }
}

TEST(SubTiming, FramesAreCountedWithTheMovieExactRate) {
  // An hour into a 23.976 fps movie, whole milliseconds per frame (42) would
  // put the position 600 frames early.
  const int32_t position = 3600000;
  const int start = 86314;  // floor(3600000 * 24000 / 1001 / 1000) + 1
  Paired subs(FrameLine(start, start + 50, "late"));
  EXPECT_EQ(ShownAt(subs, position, 24000.0 / 1001, 42), (std::vector<QString>{"late||"}));
  // Without a rate from the player, whole milliseconds per frame count.
  EXPECT_TRUE(ShownAt(subs, position, 0, 42).empty());
  EXPECT_EQ(ShownAt(subs, (start - 1) * 42, 0, 42), (std::vector<QString>{"late||"}));
  // Neither known: no frame, nothing shown, nothing raised.
  EXPECT_TRUE(ShownAt(subs, position, 0, 0).empty());
}

TEST(SubTiming, AnEntryIsTakenAwayOneToFiveFramesBeforeItsEndWhileItIsOnScreen) {
  const QSize display(640, 360);
  const std::vector<QRect> wipe{QRect(1, 0, 640, 360), QRect(0, 0, 640, 360)};
  for (int end : {99, 100, 104, 105}) {
    Paired subs(FrameLine(50, end, "bye"));
    subs.store.DataSub().Line1 = QStringLiteral("bye");
    RecordingPlayer player;
    player.position = 3960;
    const bool inWindow = end >= 100 && end <= 104;
    EXPECT_EQ(HideSubAt(player, 40, subs.store, display, true), inWindow) << end;
    EXPECT_EQ(player.rects, inWindow ? wipe : std::vector<QRect>{}) << end;
    EXPECT_EQ(subs.store.DataSub().Line1.isEmpty(), inWindow) << end;
  }
}

TEST(SubTiming, NothingLeftOnScreenIsNotWipedAgain) {
  Paired subs("{50}{102}bye\r\n");
  RecordingPlayer player;
  player.position = 3960;
  // The lines are empty and nothing is painted: the end is found, no move.
  EXPECT_TRUE(HideSubAt(player, 40, subs.store, QSize(640, 360), false));
  EXPECT_TRUE(player.rects.empty());
  // Lines still set count as on screen.
  subs.store.DataSub().Line2 = QStringLiteral("left");
  EXPECT_TRUE(HideSubAt(player, 40, subs.store, QSize(640, 360), false));
  EXPECT_EQ(player.rects.size(), 2u);
}

TEST(SubTiming, GuardsFollowThePlayerStateAndShowSubtitles) {
  const struct {
    TButtonSet state;
    bool checked, showHide, refresh;
  } cases[] = {
      {PlayingButtons, true, true, true},   {ReadyButtons, true, false, true},
      {NoMovieButtons, true, false, false}, {PlayingButtons, false, false, false},
      {ReadyButtons, false, false, false},
  };
  for (const auto& c : cases) {
    FakePlayer player;
    player.SetEnabledButtons(c.state);
    EXPECT_EQ(ShowHideGuard(player, c.checked), c.showHide) << c.state.mask() << c.checked;
    EXPECT_EQ(RefreshGuard(player, c.checked), c.refresh) << c.state.mask() << c.checked;
  }
}

}  // namespace

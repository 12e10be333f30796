// When subtitles come and go: the five-frame look-ahead of the show and hide
// steps and the covering entry after a jump, against a player that answers
// from fields, and their guards; files of overlapping, nested, empty and
// reversed entries played through frame by frame.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/PlayerState.h"
#include "subtitles/core/SubList.h"
#include "subtitles/core/SubTiming.h"
#include "subtitles/core/SubtitleStore.h"
#include "support/FakePlayer.h"

namespace {

// One line of a frame-based file.
std::string FrameLine(int start, int end, const char* text) {
  char line[96];
  std::snprintf(line, sizeof line, "{%d}{%d}%s\r\n", start, end, text);
  return line;
}

// A subtitle store with one file read and selected as the movie's.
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
    store.SelectSubFile(QString::fromLatin1(name));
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
  if (ShowSubAt(player, msPerFrame, subs.store)) {
    const DataRecordSub& d = subs.store.DataSub();
    drawn.push_back(d.Line1 + "|" + d.Line2 + "|" + d.Line3);
  }
  return drawn;
}

TEST(SubTiming, AnEntryIsShownOneToFiveFramesBeforeItsStart) {
  // 3960 ms at 40 ms per frame is frame 99.
  const struct {
    int start;
    bool shown;
  } cases[] = {{98, true}, {100, true}, {102, true}, {104, true}, {105, false}};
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

TEST(SubTiming, OnlyTheEntryDueIsDrawnAndTheLaterEntryOfTwoWithOneStartWins) {
  Paired subs("{100}{150}first\r\n{100}{160}second\r\n{103}{170}third\r\n");
  EXPECT_EQ(ShownAt(subs, 3960), (std::vector<QString>{"third||"}));
  Paired same("{100}{150}first\r\n{100}{160}second\r\n");
  EXPECT_EQ(ShownAt(same, 3960), (std::vector<QString>{"second||"}));
  // Drawn once: the next step finds the same lines on screen.
  EXPECT_TRUE(ShownAt(same, 4000).empty());
}

TEST(SubTiming, AStartWrittenWithLeadingZerosIsNeverShown) {
  Paired subs("{0100}{0200}zero\r\n");
  ASSERT_EQ(subs.store.Index().SubCount, 1);
  for (int32_t position = 3800; position <= 4100; position += 40) {
    EXPECT_TRUE(ShownAt(subs, position).empty()) << position;
  }
  // Nor after a jump into it.
  FakePlayer player;
  player.position = 6000;
  ShowCoveringSub(player, 40, subs.store);
  EXPECT_TRUE(subs.store.DataSub().Line1.isEmpty());
}

TEST(SubTiming, FramesAreCountedWithTheMovieExactRate) {
  // An hour into a 23.976 fps movie, whole milliseconds per frame (42) would
  // put the position 600 frames early.
  const int32_t position = 3600000;
  const int start = 86314;  // floor(3600000 * 24000 / 1001 / 1000) + 1
  Paired subs(FrameLine(start, start + 50, "late"));
  EXPECT_EQ(ShownAt(subs, position, 24000.0 / 1001, 42), (std::vector<QString>{"late||"}));
  // Without a rate from the player, whole milliseconds per frame count.
  EmptySubOnScreen(subs.store);
  EXPECT_TRUE(ShownAt(subs, position, 0, 42).empty());
  EXPECT_EQ(ShownAt(subs, (start - 1) * 42, 0, 42), (std::vector<QString>{"late||"}));
  // Neither known: no frame, nothing shown, nothing raised.
  EmptySubOnScreen(subs.store);
  EXPECT_TRUE(ShownAt(subs, position, 0, 0).empty());
}

TEST(SubTiming, AnEntryIsTakenAwayOneToFiveFramesBeforeItsEnd) {
  for (int end : {99, 100, 104, 105}) {
    Paired subs(FrameLine(50, end, "bye"));
    subs.store.DataSub().Line1 = QStringLiteral("bye");
    FakePlayer player;
    player.position = 3960;
    const bool inWindow = end <= 104;
    EXPECT_EQ(HideSubAt(player, 40, subs.store), inWindow) << end;
    EXPECT_EQ(subs.store.DataSub().Line1.isEmpty(), inWindow) << end;
    // Once: with nothing on screen there is nothing more to take away.
    EXPECT_FALSE(HideSubAt(player, 40, subs.store)) << end;
  }
}

TEST(SubTiming, FramesComeFromTheExactPositionNotWholeMilliseconds) {
  // At 24000/1001 fps frame 36 starts at 1.5015 s. The engine's position of
  // that frame, rounded down to 1501 ms, would still count as frame 35, and
  // an entry starting at frame 41 would come one frame late (at s - 4).
  const double rate = 24000.0 / 1001;
  Paired subs(FrameLine(41, 60, "on time"));
  FakePlayer player;
  player.frameRate = rate;
  player.position = 1501;
  player.seconds = 36 * 1001 / 24000.0;
  EXPECT_EQ(SubFrameAt(player, 42), 36);
  EXPECT_TRUE(ShowSubAt(player, 42, subs.store));  // s - 5
  EXPECT_EQ(subs.store.DataSub().Line1, "on time");
}

TEST(SubTiming, AJumpShowsTheEntryThatCoversTheNewPosition) {
  // 0-50, 100-200 and 150-180 overlapping it, two starting at 300.
  Paired subs(
      "{0}{50}zero\r\n{100}{200}long\r\n{150}{180}inner\r\n{300}{400}first\r\n"
      "{300}{350}second\r\n");
  const struct {
    int frame;
    const char* shown;
  } cases[] = {{0, "zero"},   {49, "zero"},    {50, ""},        {99, ""},       {100, "long"},
               {149, "long"}, {150, "inner"},  {179, "inner"},  {180, "long"},  {199, "long"},
               {200, ""},     {300, "second"}, {349, "second"}, {350, "first"}, {400, ""}};
  for (const auto& c : cases) {
    FakePlayer player;
    player.position = c.frame * 40;
    subs.store.DataSub().Line1 = QStringLiteral("stale");
    ShowCoveringSub(player, 40, subs.store);
    EXPECT_EQ(subs.store.DataSub().Line1, QString::fromLatin1(c.shown)) << c.frame;
  }
}

// The covering rule by a plain walk over what was read: of the entries with
// start <= frame < end, the one that starts last; of two with one start, the
// one later in the file. A start not written as its plain number never counts.
QString CoveringByWalk(const TSubtitleStore& store, int32_t frame) {
  const ListRecordSub* best = nullptr;
  int32_t bestStart = 0;
  for (const ListRecordSub* node = store.SubList().Head(); node; node = node->Next) {  // newest first
    const QString startText = node->Data().StartFrame.toString();
    const int32_t start = startText.toInt();
    const int32_t end = node->Data().EndFrame.toString().toInt();
    if (startText != QString::number(start) || start > frame || frame >= end) continue;
    if (!best || start > bestStart) {
      best = node;
      bestStart = start;
    }
  }
  return best ? best->Data().Line1.toString() : QString();
}

// Played through frame by frame (and in steps of three, as a busy machine
// reports positions), the screen always shows the entry that covers the frame
// five ahead, and each change is drawn or wiped exactly once; a jump shows the
// entry that covers the frame itself.
TEST(SubTiming, OverlapsNestedEmptyAndReversedEntriesFollowTheCoveringRule) {
  const struct {
    const char* name;
    const char* file;
    int32_t frame;  // where playing shows `shown`, a check on the walk itself
    const char* shown;
  } files[] = {
      {"overlapping", "{420}{520}first\r\n{470}{560}second\r\n", 540, "second"},
      {"nested", "{300}{400}outer\r\n{350}{380}inner\r\n", 380, "outer"},
      {"nested to the end", "{300}{400}outer\r\n{350}{400}inner\r\n{420}{430}next\r\n", 395, ""},
      {"zero length", "{100}{100}never\r\n{200}{300}after\r\n", 97, ""},
      {"reversed", "{50}{60}before\r\n{600}{590}never\r\n{700}{800}next\r\n", 597, ""},
      {"two frames", "{100}{102}short\r\n{200}{201}one frame\r\n", 96, "short"},
      {"one start", "{100}{150}first\r\n{100}{160}second\r\n{103}{120}third\r\n", 120, "second"},
      {"leading zeros", "{0100}{0200}zeros\r\n{150}{250}plain\r\n", 120, ""},
      {"ordinary", "{0}{40}zero\r\n{100}{200}one\r\n{210}{300}two\r\n", 195, ""},
  };
  for (const auto& f : files) {
    for (const int32_t step : {1, 3}) {
      SCOPED_TRACE(testing::Message() << f.name << ", step " << step);
      Paired subs(f.file);
      FakePlayer player;
      int changes = 0;
      int expectedChanges = 0;
      QString before;
      for (int32_t frame = 0; frame <= 900; frame += step) {
        player.position = frame * 40;
        // The two ticks come in no fixed order.
        const auto show = [&] { changes += ShowSubAt(player, 40, subs.store); };
        const auto hide = [&] { changes += HideSubAt(player, 40, subs.store); };
        if (frame % 2) {
          show();
          hide();
        } else {
          hide();
          show();
        }
        const QString due = CoveringByWalk(subs.store, frame + kSubLookAhead);
        ASSERT_EQ(subs.store.DataSub().Line1, due) << "playing, frame " << frame;
        if (frame == f.frame) {
          EXPECT_EQ(due, QString::fromLatin1(f.shown));
        }
        expectedChanges += due != before;
        before = due;
      }
      EXPECT_EQ(changes, expectedChanges);
      for (int32_t frame = 0; frame <= 900; frame += step) {
        player.position = frame * 40;
        ShowCoveringSub(player, 40, subs.store);
        ASSERT_EQ(subs.store.DataSub().Line1, CoveringByWalk(subs.store, frame)) << "jumped to " << frame;
      }
    }
  }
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

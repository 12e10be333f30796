// The subtitle display over a window of its own: the two fast timers it arms
// and rests, the lines it paints into the layer in the style it is given and
// wipes from it, against a fake player; no engine and no other window.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "platform/core/PlayerState.h"
#include "subtitles/SubtitleDisplay.h"
#include "subtitles/core/SubtitleStore.h"
#include "support/FakePlayer.h"
#include "windows/SubtitleLayer.h"

namespace {

class SubDisplayWindow : public testing::Test {
 protected:
  SubDisplayWindow() : layer(&window, nullptr) {
    window.resize(480, 360);
    window.show();
    for (QTimer* timer : {&showTimer, &hideTimer}) timer->setInterval(1);
    // {0}{50} and {100}{200} at 25 fps.
    const QString path = dir_.filePath(QStringLiteral("movie.sub"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{0}{50}Zero\r\n{100}{200}Entry|second line\r\n");
    file.close();
    subs.SetSubRate(40, 25);
    subs.LoadSubFile(path, nullptr);
    subs.SelectSubFile(QStringLiteral("movie.sub"));
    player.SetEnabledButtons(PlayingButtons);
  }

  // The display as a window would make it now, at `frame`.
  TSubtitleDisplay Display(int32_t frame, bool showSubChecked = true) {
    player.position = frame * 40;
    return {.Player = player,
            .Subs = subs,
            .Layer = &layer,
            .ShowSubChecked = showSubChecked,
            .MsPerFrame = 40,
            .Style = [this] { return style; },
            .ShowTimer = showTimer,
            .HideTimer = hideTimer};
  }

  bool TimersRun() const {
    EXPECT_EQ(showTimer.isActive(), hideTimer.isActive());
    return showTimer.isActive() && hideTimer.isActive();
  }

  QWidget window;
  TSubtitleLayer layer;
  FakePlayer player;
  TSubtitleStore subs;
  QTimer showTimer, hideTimer;
  std::optional<TSubStyle> style = TSubStyle{QStringLiteral("Arial"), 20, Qt::white, Qt::black, false};

 private:
  QTemporaryDir dir_;
};

// Armed together while the guard passes; each fast tick rests its own timer
// until the next report arms it again, painting or not.
TEST_F(SubDisplayWindow, TheFastTimersRunTogetherOnlyWhileTheirGuardPasses) {
  Display(120).FollowShowHideGuard();
  EXPECT_TRUE(TimersRun());
  Display(120).ShowTick();
  EXPECT_FALSE(showTimer.isActive());
  EXPECT_TRUE(hideTimer.isActive());
  EXPECT_EQ(layer.Lines(), (QStringList{"Entry", "second line"}));
  Display(121).HideTick();
  EXPECT_FALSE(hideTimer.isActive());
  Display(121).FollowShowHideGuard();
  EXPECT_TRUE(TimersRun());
  Display(121, false).FollowShowHideGuard();
  EXPECT_FALSE(TimersRun()) << "subtitles off";
  player.SetEnabledButtons(ReadyButtons);
  Display(121).FollowShowHideGuard();
  EXPECT_FALSE(TimersRun()) << "paused";
  player.SetEnabledButtons(PlayingButtons);
  player.open = false;
  Display(121).RefreshTick();
  EXPECT_FALSE(TimersRun()) << "dropped by the engine";
  player.open = true;
  Display(121).RefreshTick();
  EXPECT_TRUE(TimersRun()) << "the refresh tick arms them too";
}

// Playback starts at frame 0 with an entry there: a show tick at once paints
// it, before the engine reports the next frame; paused, nothing is started.
TEST_F(SubDisplayWindow, AnEntryAtTheVeryStartIsShownWhenPlaybackStarts) {
  player.SetEnabledButtons(ReadyButtons);
  Display(0).AtPlaybackStart();
  EXPECT_TRUE(layer.IsEmpty());
  EXPECT_FALSE(TimersRun());
  player.SetEnabledButtons(PlayingButtons);
  Display(0).AtPlaybackStart();
  EXPECT_EQ(layer.Lines(), QStringList{"Zero"});
  EXPECT_FALSE(showTimer.isActive()) << "the tick rests until the next report";
  EXPECT_TRUE(hideTimer.isActive());
}

// A jump and "Show Subtitles" switched on decide the layer from the entry
// that covers the frame; switched off, the layer and the subtitle on screen
// are emptied at once and the timers stop.
TEST_F(SubDisplayWindow, AJumpAndTheCheckMarkDecideTheLayer) {
  player.SetEnabledButtons(ReadyButtons);
  Display(150).AfterJump();
  EXPECT_EQ(layer.Lines(), (QStringList{"Entry", "second line"})) << "into the entry, paused";
  Display(250).AfterJump();
  EXPECT_TRUE(layer.IsEmpty()) << "past it";
  Display(10).AfterJump();
  EXPECT_EQ(layer.Lines(), QStringList{"Zero"});

  player.SetEnabledButtons(PlayingButtons);
  Display(150).FollowShowHideGuard();
  Display(150, false).FollowShowSubCheck();
  EXPECT_TRUE(layer.IsEmpty());
  EXPECT_TRUE(subs.DataSub().Line1.isEmpty());
  EXPECT_FALSE(TimersRun());
  Display(150, false).AfterJump();
  EXPECT_TRUE(layer.IsEmpty()) << "a jump while subtitles are off";
  Display(150).FollowShowSubCheck();
  EXPECT_EQ(layer.Lines(), (QStringList{"Entry", "second line"}));
  EXPECT_TRUE(TimersRun());
}

// The lines are painted in the style given when they are painted; a repaint
// takes a new style; with no style and with no layer the subtitle on screen
// still follows the movie, and nothing is painted.
TEST_F(SubDisplayWindow, LinesArePaintedInTheStyleGivenAndOnlyWithOne) {
  Display(150).AfterJump();
  ASSERT_FALSE(layer.IsEmpty());
  EXPECT_EQ(layer.Picture().Color, QColor(Qt::white));
  EXPECT_EQ(layer.Picture().Band, QColor(Qt::black));
  style->Color = Qt::yellow;
  style->Transparent = true;
  Display(150).Repaint();
  EXPECT_EQ(layer.Picture().Color, QColor(Qt::yellow));
  EXPECT_FALSE(layer.Picture().Band.has_value());
  EXPECT_EQ(layer.Lines(), (QStringList{"Entry", "second line"}));

  layer.Clear();
  style.reset();
  Display(10).AfterJump();
  EXPECT_EQ(subs.DataSub().Line1, "Zero");
  EXPECT_TRUE(layer.IsEmpty()) << "no style";
  TSubtitleDisplay noLayer = Display(150);
  noLayer.Layer = nullptr;
  noLayer.Style = [] { return std::optional<TSubStyle>(TSubStyle{}); };
  noLayer.AfterJump();
  noLayer.FollowShowSubCheck();
  EXPECT_EQ(subs.DataSub().Line1, "Entry");
  EXPECT_TRUE(layer.IsEmpty()) << "no layer";
}

}  // namespace

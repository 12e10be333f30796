// Seeking: the frame that covers the target is shown, the position reads the
// target, the movie is left stopped, and targets outside the movie are refused.

#include <gtest/gtest.h>

#include <vector>

#include "PlayerFixture.h"
#include "platform/MediaEngine.h"
#include "support/Clips.h"

namespace {

class SeekTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    player_ = MakeTestPlayer().release();
    OpenClip(*player_, clips::Path(QStringLiteral("long120.mpg")));
  }
  static void TearDownTestSuite() { delete player_; }
  static TMediaPlayer* player_;
};
TMediaPlayer* SeekTest::player_ = nullptr;

// Seeks to each target and checks that the frame shown starts at or before
// the target (the first frame for a target before it) and lasts past it.
void ExpectExactLandings(TMediaPlayer& player, const std::vector<int>& targets) {
  const double frame = 1.0 / player.FrameRate();
  for (int target : targets) {
    SCOPED_TRACE(target);
    player.Seek(target);
    EXPECT_EQ(player.Error(), 0);
    EXPECT_EQ(player.Position(), target);
    EXPECT_EQ(player.Mode(), TMPModes::mpStopped);
    const double landed = player.Engine().EngineSeconds();
    const double wanted = target / 1000.0;
    if (player.Engine().EngineAtEnd()) {
      // The engine stands at its end, its clock at the sound's end: only the
      // last frame may take it there, where it holds that frame on screen.
      EXPECT_GT(wanted + frame + 1e-3, player.Length() / 1000.0);
      continue;
    }
    EXPECT_LT(landed - 1e-3, std::max(wanted, frame));
    EXPECT_GT(landed + frame + 1e-3, wanted);
  }
}

TEST_F(SeekTest, LandsOnTheFrameThatCoversTheTarget) {
  // Across the movie, in and between frames, forward and backward.
  ExpectExactLandings(*player_, {0, 39, 40, 1001, 33333, 61234, 119960, 45000, 12, 98765, 5000, 119000});
}

TEST(SeekLongKeyframeInterval, LandsExactlyWhereKeyframesAreFourSecondsApart) {
  auto player = MakeTestPlayer();
  OpenClip(*player, clips::Path(QStringLiteral("gop100.mpeg")));
  ExpectExactLandings(*player, {3960, 7999, 15000, 29000, 21040, 11111, 26680, 100});
}

TEST_F(SeekTest, TargetsOutsideTheMovieAreRefusedQuietly) {
  player_->Seek(20000);
  const int length = player_->Length();
  for (int target : {-1, -5000, length + 1, length + 10000}) {
    SCOPED_TRACE(target);
    EXPECT_NO_THROW(player_->Seek(target));
    EXPECT_NE(player_->Error(), 0);
    EXPECT_EQ(player_->Position(), 20000);
  }
  player_->Seek(length);
  EXPECT_EQ(player_->Error(), 0);
  EXPECT_EQ(player_->Position(), length);
}

TEST_F(SeekTest, SeekWhilePlayingLeavesTheMovieStopped) {
  player_->Seek(1000);
  player_->Play();
  EXPECT_EQ(player_->Mode(), TMPModes::mpPlaying);
  ASSERT_TRUE(WaitFor([] { return player_->Position() > 1200; }, 5000));
  player_->Seek(50000);
  EXPECT_EQ(player_->Mode(), TMPModes::mpStopped);
  EXPECT_EQ(player_->Position(), 50000);
  EXPECT_FALSE(WaitFor([] { return player_->Position() != 50000; }, 300)) << player_->Position();
}

TEST_F(SeekTest, FrameFormatSeeksByFrameNumber) {
  player_->SetTimeFormat(TMPTimeFormats::tfFrames);
  player_->Seek(250);
  EXPECT_EQ(player_->Position(), 250);
  player_->SetTimeFormat(TMPTimeFormats::tfMilliseconds);
  EXPECT_EQ(player_->Position(), 10000);
}

}  // namespace

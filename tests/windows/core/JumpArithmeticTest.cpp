// Where the jump dialogs send the player: typed times and frames to positions,
// with the 32-bit wrapping of the player's positions.

#include <gtest/gtest.h>

#include "support/FakePlayer.h"
#include "windows/core/JumpArithmetic.h"

namespace {

TEST(JumpArithmetic, TimeFieldsSumToMilliseconds) {
  struct Case {
    int32_t hours, minutes, seconds;
    int32_t position;
  };
  const Case cases[] = {
      {1, 2, 5, 3725000},
      {0, 90, 0, 5400000},
      {0, 0, 75, 75000},
      // Fields are not range-checked: a negative one enters the sum.
      {0, -1, 3725, 3665000},
      {-1, 0, 0, -3600000},
      // 4 294 968 s make 4 294 968 000 ms, which wraps to 704 ms.
      {0, 71582, 48, 704},
      // Each product wraps on its own before the sum.
      {2147483647, 0, 0, static_cast<int32_t>(uint32_t{2147483647} * 3600u * 1000u)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hours << ":" << c.minutes << ":" << c.seconds);
    EXPECT_EQ(PositionOfTime(c.hours, c.minutes, c.seconds), c.position);
  }
}

TEST(JumpArithmetic, FrameGoesToItsFirstMillisecond) {
  struct Case {
    double frameRate;
    int32_t msPerFrame;
    int32_t frame;
    int32_t position;
  };
  const Case cases[] = {
      {25, 40, 250, 10000},
      {25, 40, 0, 0},
      // 107 374 183 frames of 40 ms wrap to 24 ms.
      {25, 40, 107374183, 24},
      {25, 40, -1, -40},
      // 48 frames of 1001/24 ms: 2002 ms, where 42 whole ms a frame would give 2016.
      {24000.0 / 1001.0, 42, 48, 2002},
      // An unknown rate counts whole milliseconds per frame.
      {0, 42, 48, 2016},
      {0, 40, 107374183, 24},
      // A movie without frames has only frame 0; any other lies beyond the end.
      {0, 0, 0, 0},
      {0, 0, 1, -1},
      {25, 0, 250, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frame << " at " << c.frameRate << " fps, " << c.msPerFrame << " ms");
    FakePlayer player;
    player.frameRate = c.frameRate;
    EXPECT_EQ(PositionOfFrame(c.frame, player, c.msPerFrame), c.position);
  }
}

}  // namespace

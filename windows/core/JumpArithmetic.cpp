/*
 * Turns a typed time or frame number into a 32-bit position in milliseconds.
 */
#include "windows/core/JumpArithmetic.h"

#include "platform/core/FrameMath.h"
#include "platform/core/IntConvert.h"
#include "platform/core/MediaPlayerInterface.h"

int32_t PositionOfTime(int32_t hours, int32_t minutes, int32_t seconds) {
  // 597 hours make 2149200000 ms, beyond the 32-bit maximum, and wrap to -2145767296.
  return WrapMul32(WrapAdd32(WrapAdd32(WrapMul32(hours, 3600), WrapMul32(minutes, 60)), seconds), 1000);
}

int32_t PositionOfFrame(int32_t frame, const IMediaPlayer& player, int32_t msPerFrame) {
  if (msPerFrame == 0) return frame == 0 ? 0 : -1;
  const double rate = player.FrameRate();
  if (rate > 0) return static_cast<int32_t>(static_cast<uint32_t>(frames::MsOfFrame(frame, rate)));
  // With no known rate, frame 10 at 40 ms gives 400.
  return WrapMul32(frame, msPerFrame);
}

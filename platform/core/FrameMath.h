#pragma once
// Conversions between milliseconds and frame numbers with a movie's exact frame
// rate. A frame number is the index of the frame that covers a position; the
// position of a frame is the first whole millisecond inside it. For rates whose
// frames last whole milliseconds (25 fps: 40 ms) both agree with plain division.

#include <cmath>
#include <cstdint>

namespace frames {

// floor(ms * rate / 1000); the product is formed in double, which is exact for
// every 32-bit position at the rates movies use.
inline int64_t FrameOfMs(int64_t ms, double rate) {
  return static_cast<int64_t>(std::floor(static_cast<double>(ms) * rate / 1000.0 + 1e-9));
}

// The frame shown at `seconds` as the engine reports it (the frame's own time,
// which container time bases may round a little below frame / rate).
inline int64_t FrameOfSeconds(double seconds, double rate) {
  return static_cast<int64_t>(std::floor(seconds * rate + 1e-3));
}

// The first whole millisecond inside the frame: ceil(frame * 1000 / rate).
inline int64_t MsOfFrame(int64_t frame, double rate) {
  return static_cast<int64_t>(std::ceil(static_cast<double>(frame) * 1000.0 / rate - 1e-9));
}

}  // namespace frames

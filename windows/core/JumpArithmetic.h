#pragma once
// Where the jump dialogs send the main player: the position of the typed time
// or frame, in milliseconds, wrapped to 32 bits as the player's positions are.

#include <cstdint>

class IMediaPlayer;

// Hours, minutes and seconds as typed: none is range-checked, and the sum
// wraps in 32 bits.
int32_t PositionOfTime(int32_t hours, int32_t minutes, int32_t seconds);

// The first millisecond of a frame with the movie's exact frame rate; with an
// unknown rate, frames are whole milliseconds per frame. A movie without
// frames (msPerFrame 0) has only its start, at frame 0: any other frame gives
// -1, which the player refuses as any position beyond the end.
int32_t PositionOfFrame(int32_t frame, const IMediaPlayer& player, int32_t msPerFrame);

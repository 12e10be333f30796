#pragma once
// What the read-out panel shows, computed from a player: time texts, frame
// numbers, milliseconds per frame, frames per second, kilobytes per second and
// the status text. Widget-free; the main window writes the results into its
// labels. A movie without frames (no picture, or frames that cannot be
// counted) has MsPerFrame 0: its frame numbers and its frame rate read 0.

#include <QString>
#include <cstdint>
#include <optional>

#include "platform/core/MediaTypes.h"

class IMediaPlayer;

namespace readouts {

enum class Which { Position = 0, Length = 1 };
enum class Piece { Hours = 0, Minutes = 1, Seconds = 2, Whole = 3 };

// Milliseconds as "HH:MM:SS" or one of its fields. Seconds are truncated, never
// rounded up; hours are "0" followed by the number ("00", "09", "010", "0100").
QString TimeTextOfMs(int32_t ms, Piece piece);

}  // namespace readouts

// The player's position or length (in milliseconds) as time text.
QString TimeText(const IMediaPlayer& player, readouts::Which which, readouts::Piece piece);

// The frame numbers of the player's position and length, with the movie's exact
// frame rate. `msPerFrame` is the main window's MsPerFrame: 0 (a movie without
// frames) gives frame 0; a movie whose frame rate is unknown (0) is counted in
// whole milliseconds per frame, position div msPerFrame.
int64_t FrameNumberOfMs(int32_t ms, double frameRate, int32_t msPerFrame);
// The number of frames: the exact length (not cut to whole milliseconds) times
// the frame rate, truncated.
int64_t TotalFrameNumber(const IMediaPlayer& player, int32_t msPerFrame);
// The frame number of a position `ms` of the player; at the end it is the
// number of frames, as the position then equals the length.
int64_t CurrentFrameNumber(const IMediaPlayer& player, int32_t ms, int32_t msPerFrame);
QString CurrentFrameText(const IMediaPlayer& player, int32_t msPerFrame);
QString TotalFramesText(const IMediaPlayer& player, int32_t msPerFrame);

// Whole milliseconds per frame: the length in milliseconds over the length in
// frames, rounded to nearest with halves to even (62.5 -> 62, 41.5 -> 42).
// Switches the player to frames for one length query and always back to
// milliseconds. A frame count of 0 (no picture) gives 0.
int32_t CalcMsPerFrame(IMediaPlayer& player);

// Rounds to nearest, an exact half going to the even neighbour; EInvalidOp when
// the result does not fit 32 bits (or is not a number).
int32_t RoundHalfEven32(double value);

// The "Frames/Sec" figure: (length div msPerFrame) div (length div 1000); for
// a movie shorter than one second 1000 div msPerFrame, and 0 without frames.
int32_t FramesPerSecond(const IMediaPlayer& player, int32_t msPerFrame);
QString FramesPerSecondText(const IMediaPlayer& player, int32_t msPerFrame);

// Size in bytes of a file, the name expanded against the current folder; 0
// when there is no such file (a folder counts as size 0).
int64_t FileSizeOf(const QString& fileName);

// Kilobytes per second of the player's file: ceil(size / 1024) over the length
// in milliseconds, times 1000, truncated; 0 for a length of 0.
int64_t KbPerSecond(const IMediaPlayer& player);
QString KbPerSecText(const IMediaPlayer& player);

// The status text for a player mode, or none when the label keeps its text
// (recording, open and any other mode).
std::optional<QString> StatusTextForMode(TMPModes mode);
// The same for the player's current mode.
std::optional<QString> StatusText(const IMediaPlayer& player);

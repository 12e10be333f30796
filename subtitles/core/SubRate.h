#pragma once
// How times of a time-based subtitle file become frame numbers: with the frame
// rate of the movie that the file belongs to, measured when the file is read.

#include <QString>
#include <cstdint>
#include <functional>

class IMediaPlayer;

struct TSubRate {
  // SubMsPerFrame: whole milliseconds per frame of the movie; 0 until first set.
  int32_t MsPerFrame = 0;
  // The movie's exact frame rate, which frames are counted with; when it is
  // unknown (0), the rate that MsPerFrame gives.
  double FrameRate = 0;

  // The frame that covers a position: floor(ms * rate / 1000). Raises
  // EDivByZero while MsPerFrame is 0.
  int32_t FrameOfMs(int32_t ms) const;
};

// The components that a movie's frame duration is measured with.
struct TSubRateSources {
  // The path of the movie a subtitle file belongs to (given the file's name),
  // or an empty text when the play list holds no such movie.
  std::function<QString(const QString& subFileName)> MovieOf;
  const IMediaPlayer& MainPlayer;  // the main window's player
  IMediaPlayer& HelpPlayer;        // a measuring player, opened only here
  int32_t MsPerFrame;              // the main window's frame duration
};

// Sets rate for the movie that sources.MovieOf names. The movie playing on the main
// player gives the main window's figures; another movie is opened on the help
// player, its length read in frames and in milliseconds, and the milliseconds
// per frame rounded with halves to even; the help player is closed afterwards
// in every case. Without such a movie, rate stays as it is. A length of 0
// frames raises EZeroDivide (EInvalidOp when both lengths are 0); the help
// player's errors pass through.
void CalcSubMsPerFrame(TSubRate& rate, const QString& subFileName, const TSubRateSources& sources);

// Milliseconds per frame of a rate, rounded with halves to even (tools that
// take a frame rate instead of a movie).
int32_t MsPerFrameOfRate(double frameRate);

/*
 * Works out how long a movie's frames last and turns times into frame numbers with it.
 * CalcSubMsPerFrame fills a TSubRate, from the main player's figures or from lengths measured on
 * the help player. FrameOfMs then needs its MsPerFrame to be nonzero.
 */
#include "subtitles/core/SubRate.h"

#include <cmath>

#include "platform/core/Errors.h"
#include "platform/core/FrameMath.h"
#include "platform/core/MediaPlayerInterface.h"

namespace {

// Rounds to the nearest integer with halves to the even neighbour.
int32_t RoundHalfEven(double value) {
  return static_cast<int32_t>(std::nearbyint(value));  // default rounding mode: to even
}

struct TLengths {
  int32_t Frames = 0;
  int32_t Ms = 0;
  double Rate = 0;
};

TLengths MeasureOnHelpPlayer(IMediaPlayer& player, const QString& path) {
  TLengths lengths;
  try {
    player.SetFileName(path);
    player.Open();
    // Length() answers in the time format set last, so each format must be set before its reading.
    player.SetTimeFormat(TMPTimeFormats::tfFrames);
    lengths.Frames = player.Length();
    player.SetTimeFormat(TMPTimeFormats::tfMilliseconds);
    lengths.Ms = player.Length();
    lengths.Rate = player.FrameRate();
  } catch (...) {
    // The first error is the one reported; closing is only tidying up.
    try {
      if (player.IsOpen()) player.Close();
    } catch (...) {
    }
    throw;
  }
  player.Close();
  return lengths;
}

}  // namespace

int32_t TSubRate::FrameOfMs(int32_t ms) const {
  if (MsPerFrame == 0) throw EDivByZero();
  const double rate = FrameRate > 0 ? FrameRate : 1000.0 / MsPerFrame;
  return static_cast<int32_t>(frames::FrameOfMs(ms, rate));
}

void CalcSubMsPerFrame(TSubRate& rate, const QString& subFileName, const TSubRateSources& sources) {
  const QString moviePath = sources.MovieOf(subFileName);
  if (moviePath.isEmpty()) return;
  if (sources.MainPlayer.FileName() == moviePath) {
    rate.MsPerFrame = sources.MsPerFrame;
    // A closed player gives 0, which makes FrameOfMs fall back on MsPerFrame.
    rate.FrameRate = sources.MainPlayer.IsOpen() ? sources.MainPlayer.FrameRate() : 0;
    return;
  }
  const TLengths lengths = MeasureOnHelpPlayer(sources.HelpPlayer, moviePath);
  if (lengths.Frames == 0) {
    if (lengths.Ms == 0) throw EInvalidOp();
    throw EZeroDivide();
  }
  // For example, 100000 ms over 2400 frames is 41.67, stored as 42; the player's rate is kept
  // beside it, since 42 alone would give about 23.81 frames per second.
  rate.MsPerFrame = RoundHalfEven(static_cast<double>(lengths.Ms) / lengths.Frames);
  rate.FrameRate = lengths.Rate;
}

int32_t MsPerFrameOfRate(double frameRate) {
  if (frameRate == 0) throw EZeroDivide();
  return RoundHalfEven(1000.0 / frameRate);
}

/*
 * Turns what a player reports into the figures and texts of the read-out panel. The caller gets
 * the milliseconds per frame from CalcMsPerFrame and hands it to the frame functions, where 0
 * means no frames and is answered before anything is divided by it. Lengths and positions are
 * taken as milliseconds, so the player has to stand in that time format; CalcMsPerFrame alone
 * leaves it, for one query, and returns to it.
 */
#include "app/core/ReadOuts.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <limits>

#include "platform/core/Errors.h"
#include "platform/core/FrameMath.h"
#include "platform/core/IntConvert.h"
#include "platform/core/MediaPlayerInterface.h"

namespace readouts {

namespace {

// Minutes and seconds: two digits, "0" put before a single digit.
QString TwoDigitField(int32_t value) {
  return value < 10 ? QStringLiteral("0") + QString::number(value) : QString::number(value);
}

}  // namespace

// 3725000 ms gives t = 3725, then m = 62 and s = 5, then h = 1 and m = 2: "01:02:05".
QString TimeTextOfMs(int32_t ms, Piece piece) {
  const int32_t t = ms / 1000;  // truncated toward zero
  int32_t h = 0, m = 0, s = t;
  if (t >= 60) {
    m = t / 60;
    s = t - 60 * m;
    if (m >= 60) {
      h = m / 60;
      m = m - 60 * h;
    }
  }
  const QString hours = QStringLiteral("0") + QString::number(h);
  switch (piece) {
    case Piece::Hours: return hours;
    case Piece::Minutes: return TwoDigitField(m);
    case Piece::Seconds: return TwoDigitField(s);
    case Piece::Whole: break;
  }
  return hours + u':' + TwoDigitField(m) + u':' + TwoDigitField(s);
}

}  // namespace readouts

QString TimeText(const IMediaPlayer& player, readouts::Which which, readouts::Piece piece) {
  const int32_t v = which == readouts::Which::Position ? player.Position() : player.Length();
  return readouts::TimeTextOfMs(v, piece);
}

int64_t FrameNumberOfMs(int32_t ms, double frameRate, int32_t msPerFrame) {
  if (msPerFrame == 0) return 0;  // a movie without frames
  // The exact rate is preferred because whole milliseconds per frame drift: at 30 frames a second
  // they round to 33, and 60000 ms would count 1818 frames instead of 1800.
  if (frameRate > 0) return frames::FrameOfMs(ms, frameRate);
  return Div32(ms, msPerFrame);
}

int64_t TotalFrameNumber(const IMediaPlayer& player, int32_t msPerFrame) {
  if (msPerFrame == 0) return 0;
  const double rate = player.FrameRate();
  if (rate > 0) return frames::FrameOfSeconds(player.LengthSeconds(), rate);
  return Div32(player.Length(), msPerFrame);
}

int64_t CurrentFrameNumber(const IMediaPlayer& player, int32_t ms, int32_t msPerFrame) {
  // A position holds whole milliseconds only, so converting the end position could fall a frame
  // short of the total; taking the total keeps both read-outs equal there.
  if (ms >= player.Length()) return TotalFrameNumber(player, msPerFrame);
  return FrameNumberOfMs(ms, player.FrameRate(), msPerFrame);
}

QString CurrentFrameText(const IMediaPlayer& player, int32_t msPerFrame) {
  return QString::number(CurrentFrameNumber(player, player.Position(), msPerFrame));
}

QString TotalFramesText(const IMediaPlayer& player, int32_t msPerFrame) {
  return QString::number(TotalFrameNumber(player, msPerFrame));
}

int32_t RoundHalfEven32(double value) {
  // NaN would pass both range comparisons below and reach the cast, where the result is undefined.
  if (!std::isfinite(value)) throw EInvalidOp();
  double whole = std::floor(value);
  const double fraction = value - whole;
  // Since floor rounds downward, negative halves work too: -2.5 gives whole = -3 and fraction =
  // 0.5, and the odd -3 moves up to -2.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  // Checked after rounding, as rounding can itself leave the range: 2147483647.5 becomes
  // 2147483648 and raises.
  if (whole < std::numeric_limits<int32_t>::min() || whole > std::numeric_limits<int32_t>::max()) {
    throw EInvalidOp();
  }
  return static_cast<int32_t>(whole);
}

int32_t CalcMsPerFrame(IMediaPlayer& player) {
  // The player stays in milliseconds outside this one query, also when it raises.
  struct BackToMilliseconds {
    IMediaPlayer& p;
    ~BackToMilliseconds() { p.SetTimeFormat(TMPTimeFormats::tfMilliseconds); }
  };
  int32_t frameCount = 0;
  {
    // Constructed before the switch, so a raise from either call below still restores the format;
    // the block ends here so that the next length is read in milliseconds.
    BackToMilliseconds restore{player};
    player.SetTimeFormat(TMPTimeFormats::tfFrames);
    frameCount = player.Length();
  }
  if (frameCount == 0) return 0;  // no picture, or one whose frames cannot be counted
  const int32_t lengthMs = player.Length();
  return RoundHalfEven32(static_cast<double>(lengthMs) / static_cast<double>(frameCount));
}

// Both divisions truncate: 2500 ms at 40 ms per frame is 62 frames over 2 whole seconds, so 31; a
// 500 ms movie gives 1000 / 40 = 25.
int32_t FramesPerSecond(const IMediaPlayer& player, int32_t msPerFrame) {
  if (msPerFrame == 0) return 0;
  const int32_t lengthMs = player.Length();
  // Under one second there is no whole second to count frames in: the rate
  // of one frame's duration stands for it.
  if (lengthMs < 1000) return 1000 / msPerFrame;
  const int32_t frames = Div32(lengthMs, msPerFrame);
  return Div32(frames, lengthMs / 1000);
}

QString FramesPerSecondText(const IMediaPlayer& player, int32_t msPerFrame) {
  return QString::number(FramesPerSecond(player, msPerFrame));
}

int64_t FileSizeOf(const QString& fileName) {
  const QFileInfo info(QDir::current(), fileName);
  if (!info.exists() || info.isDir()) return 0;
  return info.size();
}

int64_t KbPerSecond(const IMediaPlayer& player) {
  const int64_t size = FileSizeOf(player.FileName());
  // A started kilobyte counts whole: 1000000 bytes make 977, and over 2500 ms that is 977 / 2 =
  // 488.
  const int64_t kb = (size + 1023) / 1024;
  const int32_t lengthMs = player.Length();
  if (lengthMs <= 0) return 0;
  // Whole seconds divide; only a movie shorter than one second, which has
  // none, is measured in milliseconds.
  if (lengthMs < 1000) return kb * 1000 / lengthMs;
  return kb / (lengthMs / 1000);
}

QString KbPerSecText(const IMediaPlayer& player) { return QString::number(KbPerSecond(player)); }

std::optional<QString> StatusTextForMode(TMPModes mode) {
  switch (mode) {
    case TMPModes::mpNotReady: return QStringLiteral("Not Ready");
    case TMPModes::mpStopped: return QStringLiteral("Stopped");
    case TMPModes::mpPlaying: return QStringLiteral("Playing");
    case TMPModes::mpSeeking: return QStringLiteral("Seeking");
    case TMPModes::mpPaused: return QStringLiteral("Paused");
    case TMPModes::mpRecording:
    case TMPModes::mpOpen: break;
  }
  return std::nullopt;
}

std::optional<QString> StatusText(const IMediaPlayer& player) { return StatusTextForMode(player.Mode()); }

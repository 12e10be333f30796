#pragma once
// A player that answers from fields: a length in milliseconds, a frame count
// for the frames time format, a position (and an exact one), a mode and a
// frame rate.

#include <QRect>
#include <QString>
#include <optional>
#include <ostream>

#include "platform/MediaPlayerInterface.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class FakePlayer : public IMediaPlayer {
 public:
  QString fileName;
  int32_t position = 0;
  std::optional<double> seconds;  // the exact position; else position's milliseconds
  int32_t lengthMs = 0;
  int32_t lengthFrames = 0;
  double frameRate = 25.0;
  TMPModes mode = TMPModes::mpStopped;
  TMPTimeFormats format = TMPTimeFormats::tfMilliseconds;
  int formatChanges = 0;

  QString FileName() const override { return fileName; }
  void SetFileName(const QString& name) override { fileName = name; }
  void Open() override {}
  void Close() override {}
  bool IsOpen() const override { return true; }
  void Play() override {}
  void Pause() override {}
  void Stop() override {}
  void Seek(int32_t to) override { position = to; }
  void Rewind() override { position = 0; }
  void SeekToEnd() override { position = lengthMs; }
  int32_t Position() const override { return position; }
  double PositionSeconds() const override { return seconds.value_or(position / 1000.0); }
  int32_t Length() const override {
    return format == TMPTimeFormats::tfFrames ? lengthFrames : lengthMs;
  }
  TMPModes Mode() const override { return mode; }
  TMPTimeFormats TimeFormat() const override { return format; }
  void SetTimeFormat(TMPTimeFormats f) override {
    format = f;
    ++formatChanges;
  }
  double FrameRate() const override { return frameRate; }
  QWidget* Display() const override { return nullptr; }
  void SetDisplay(QWidget*) override {}
  QRect DisplayRect() const override { return {}; }
  void SetDisplayRect(const QRect&) override {}
  TButtonSet EnabledButtons() const override { return buttons_; }
  void SetEnabledButtons(TButtonSet b) override { buttons_ = b; }
  int Error() const override { return 0; }

 private:
  TButtonSet buttons_;
};

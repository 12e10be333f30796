#pragma once
// A player that answers from fields: a length in milliseconds, a frame count
// for the frames time format, a position (and an exact one), a mode and a
// frame rate. It can fail at one step or open some file names only, and
// counts opens and closes.
//
// It starts open, so that logic that only reads a player needs no set-up.
// Closed() gives one that starts closed and, as the real player does, refuses
// every call that needs a movie until it is opened.

#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/core/Errors.h"
#include "platform/core/MediaPlayerInterface.h"
#include "platform/core/PlayerState.h"
#include "support/QtPrinters.h"

class FakePlayer : public IMediaPlayer {
 public:
  enum class FailAt { Nothing, Open, Length };

  static FakePlayer Closed() {
    FakePlayer player;
    player.open = false;
    return player;
  }

  QString fileName;
  int32_t position = 0;
  std::optional<double> seconds;  // the exact position; else position's milliseconds
  int32_t lengthMs = 0;
  std::optional<double> lengthSeconds;  // the exact length; else lengthMs's milliseconds
  int32_t lengthFrames = 0;
  double frameRate = 25.0;
  TMPModes mode = TMPModes::mpStopped;
  TMPTimeFormats format = TMPTimeFormats::tfMilliseconds;
  int formatChanges = 0;
  bool open = true;
  FailAt failAt = FailAt::Nothing;
  QStringList unopenable;  // file names whose Open fails, as a broken movie's
  int opens = 0;
  int closes = 0;

  QString FileName() const override { return fileName; }
  void SetFileName(const QString& name) override { fileName = name; }
  // As the real one, it lets the open movie go before it opens the new one.
  void Open() override {
    ++opens;
    open = false;
    if (failAt == FailAt::Open || unopenable.contains(fileName)) {
      throw EMCIDeviceError(QStringLiteral("Cannot open the movie"));
    }
    open = true;
  }
  void Close() override {
    RequireOpen();
    ++closes;
    open = false;
  }
  bool IsOpen() const override { return open; }
  void Play() override { RequireOpen(); }
  void Pause() override { RequireOpen(); }
  void Stop() override { RequireOpen(); }
  void Seek(int32_t to) override {
    RequireOpen();
    position = to;
  }
  void Rewind() override {
    RequireOpen();
    position = 0;
  }
  void SeekToEnd() override {
    RequireOpen();
    position = lengthMs;
  }
  int32_t Position() const override {
    RequireOpen();
    return position;
  }
  double PositionSeconds() const override {
    RequireOpen();
    return seconds.value_or(position / 1000.0);
  }
  double LengthSeconds() const override {
    RequireOpen();
    return lengthSeconds.value_or(lengthMs / 1000.0);
  }
  int32_t Length() const override {
    RequireOpen();
    if (failAt == FailAt::Length) throw EMCIDeviceError(QStringLiteral("Length unknown"));
    return format == TMPTimeFormats::tfFrames ? lengthFrames : lengthMs;
  }
  TMPModes Mode() const override { return open ? mode : TMPModes::mpNotReady; }
  TMPTimeFormats TimeFormat() const override { return format; }
  void SetTimeFormat(TMPTimeFormats f) override {
    format = f;
    ++formatChanges;
  }
  double FrameRate() const override {
    RequireOpen();
    return frameRate;
  }
  QWidget* Display() const override { return nullptr; }
  void SetDisplay(QWidget*) override {}
  QRect DisplayRect() const override { return {}; }
  void SetDisplayRect(const QRect&) override {}
  TButtonSet EnabledButtons() const override { return buttons_; }
  void SetEnabledButtons(TButtonSet b) override { buttons_ = b; }
  int Error() const override { return 0; }

 private:
  void RequireOpen() const {
    if (!open) throw EMCIDeviceError(QStringLiteral("No MCI device open"));
  }

  TButtonSet buttons_;
};

// The name of a player state's button set, for the traces of the tests; the
// mask of a set that is no state's.
inline QString ButtonSetName(TButtonSet buttons) {
  if (buttons == NoMovieButtons) return QStringLiteral("NoMovie");
  if (buttons == ReadyButtons) return QStringLiteral("Ready");
  if (buttons == PlayingButtons) return QStringLiteral("Playing");
  if (buttons == FailedLoadButtons) return QStringLiteral("FailedLoad");
  return QString::number(buttons.mask());
}

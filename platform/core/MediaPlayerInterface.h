#pragma once
// What the program's logic needs of a media player. TMediaPlayer implements it
// over the playback engine; tests hand the logic a fake.
//
// Positions and lengths are in the current time format: milliseconds, or frame
// numbers with the movie's exact frame rate. Every operation but the file name,
// the button sets, the display and the time format raises EMCIDeviceError
// ("No MCI device open") when no movie is open.

#include <QRect>
#include <QString>
#include <cstdint>

#include "platform/core/MediaTypes.h"

class QWidget;

class IMediaPlayer {
 public:
  virtual ~IMediaPlayer() = default;

  virtual QString FileName() const = 0;
  virtual void SetFileName(const QString& name) = 0;

  // Closes any open movie, then opens FileName; returns once the first frame is
  // ready, the movie paused at its start. Raises EMCIDeviceError on failure.
  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;

  // Starts playback; at the end of the movie it rewinds first.
  virtual void Play() = 0;
  // Pauses when playing, resumes when paused, nothing otherwise.
  virtual void Pause() = 0;
  // Stops where the movie stands (the movie stays open).
  virtual void Stop() = 0;
  // Moves to a position and waits until the frame that covers it is shown; the
  // movie is left stopped. A target outside [0, Length()] is refused: the error
  // code is kept in Error() and nothing is raised. So is a seek that the engine
  // refuses or does not finish in time; the position then reads where the
  // engine stands, not the target.
  virtual void Seek(int32_t to) = 0;
  virtual void Rewind() = 0;
  virtual void SeekToEnd() = 0;

  virtual int32_t Position() const = 0;
  virtual int32_t Length() const = 0;
  virtual TMPModes Mode() const = 0;
  virtual TMPTimeFormats TimeFormat() const = 0;
  virtual void SetTimeFormat(TMPTimeFormats format) = 0;

  // The position in seconds as exact as the engine knows it, not rounded to
  // whole milliseconds: the time of the frame on screen.
  virtual double PositionSeconds() const { return Position() / 1000.0; }
  // The length in seconds likewise, not cut to whole milliseconds.
  virtual double LengthSeconds() const { return Length() / 1000.0; }

  // The movie's exact frame rate (frames per second), 0 for a movie without video.
  virtual double FrameRate() const = 0;

  // The widget that shows the picture and the rectangle of it that the picture
  // is scaled into. After Open the rectangle is the movie's natural picture
  // size at (0, 0); without a movie or without video both are only recorded.
  virtual QWidget* Display() const = 0;
  virtual void SetDisplay(QWidget* display) = 0;
  virtual QRect DisplayRect() const = 0;
  virtual void SetDisplayRect(const QRect& rect) = 0;

  virtual TButtonSet EnabledButtons() const = 0;
  virtual void SetEnabledButtons(TButtonSet buttons) = 0;

  // Error code of the last command: 0 when it succeeded.
  virtual int Error() const = 0;
};

#pragma once
// The playback engine behind the media player control. One libmpv handle,
// used from the GUI thread only; the engine's callbacks merely post work here.
//
// Loading and seeking are synchronous: they wait on the engine's event queue
// directly (no nested Qt event loop, so no other handler or timer runs in the
// middle), with a deadline. Everything the timers read (position, end of
// movie, pause) is kept current from the engine's property updates, so reading
// it never waits for the engine.

#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QString>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/MediaTypes.h"

class BusyCursor;
class MpvHandle;
class VideoRenderer;
struct mpv_event;

class MediaEngine : public QObject {
  Q_OBJECT

 public:
  struct Options {
    QString audioOutput;  // empty: the system's output, silence when there is none
    bool probe = false;   // no picture and no sound: for measuring movies only
  };

  explicit MediaEngine(const Options& options, QObject* parent = nullptr);
  ~MediaEngine() override;

  // How a seek ended. Only a landed seek moves the reported position to the
  // target; after any other the position reads where the engine stands.
  enum class SeekResult { Landed, OutOfRange, Refused, TimedOut };

  // Opens a movie (closing the one open first) and returns once its first frame
  // is ready, paused at the start. Raises EMCIDeviceError with a message that
  // names the file and says what went wrong; a load the engine refuses raises
  // at once with the engine's reason.
  void Open(const QString& fileName);
  void Close();
  bool IsOpen() const { return open_; }

  void Play();
  void Pause();
  void Stop();
  // Shows the frame that covers `ms` and leaves the movie stopped there.
  // A target outside [0, length] changes nothing (OutOfRange).
  SeekResult Seek(int64_t ms);
  SeekResult SeekToEnd();

  int64_t PositionMs() const;
  // The same in seconds, unrounded while the movie plays.
  double PositionSeconds() const;
  int64_t LengthMs() const;
  // The same in seconds, unrounded: from the first picture to the end.
  double LengthSeconds() const;
  double FrameRate() const { return frameRate_; }
  int64_t FrameCount() const;
  // The movie's coded size in pixels (before any pixel aspect); empty without video.
  QSize PictureSize() const { return pictureSize_; }
  TMPModes Mode() const;

  VideoRenderer* Renderer() const { return renderer_.get(); }

  // The engine's own clock from the first picture, unclamped (tests check
  // where a seek landed).
  double EngineSeconds() const { return SinceFirstPicture(GetDouble("time-pos").value_or(firstPts_ - 1)); }

  // Frames the engine dropped at the output and in the decoder, and frames it
  // showed late, since the movie was opened (benchmarks read them).
  struct FrameDrops {
    int64_t output = 0;
    int64_t decoder = 0;
    int64_t delayed = 0;
  };
  FrameDrops Drops() const;

  // Whether the engine runs: always for a playing engine, only while a movie
  // is open for a measuring one (tests read it).
  bool Running() const { return handle_ != nullptr; }

  // Whether the engine stands at the movie's end, where its clock may read
  // the sound's end rather than the frame shown (tests read it).
  bool EngineAtEnd() const { return eof_; }

  // Extra seeks made because the engine landed late (tests read it).
  int LateSeekRetries() const { return lateSeekRetries_; }

 signals:
  // An open movie was dropped by the engine while playing (a read error, a
  // lost output); the movie is closed and the message says why.
  void Failed(const QString& message);
  // The engine reported a new playback position.
  void PositionChanged();
  // A seek has landed: the position jumped (also when the movie is played
  // again from its end).
  void Jumped();

 private:
  // Tests reach the states below through it (platform/testing/EngineTestHooks.h).
  friend class EngineTestHooks;

  struct LoadWatch;
  struct SeekWatch;

  // The engine's handle and render context, and their end. Shutting down
  // never waits long for an engine whose reads are blocked.
  void Start();
  void Shutdown();
  // A stuck engine is left behind and a fresh one takes its place and display.
  void Replace();
  static void OnWakeup(void* self);
  void DrainEvents();
  void HandleEvent(const mpv_event& event);
  template <class Done>
  bool WaitUntil(Done done, double seconds, BusyCursor& busy);

  // Engines started from now on read every container format FFmpeg knows.
  static void AllowEveryFormat(bool allow);

  void RequireOpen() const;
  // The engine's result: negative when it refused the command.
  int Command(std::initializer_list<const char*> args);
  void SetFlag(const char* name, bool value);
  std::optional<double> GetDouble(const char* name) const;
  std::optional<int64_t> GetInt(const char* name) const;
  QByteArray GetString(const char* name) const;
  SeekResult SeekTo(double seconds, BusyCursor& busy);
  // Seek without the Jumped notice.
  SeekResult SeekQuietly(int64_t ms);
  double FrameStart(int64_t ms) const;
  // A time of the engine's clock as seconds from the first picture.
  double SinceFirstPicture(double engineSeconds) const;
  // Reads the whole file for its length, on a thread of its own, when the
  // engine only estimates it; gives up when `secondsLeft` have passed.
  void MeasureLength(const QByteArray& path, BusyCursor& busy, double secondsLeft);
  QString OpenFailure(const QString& path, int code, bool afterLoad) const;

  Options options_;
  std::unique_ptr<MpvHandle> handle_;
  std::unique_ptr<VideoRenderer> renderer_;
  std::atomic<bool> wakeupQueued_{false};
  std::unique_ptr<LoadWatch> load_;
  std::unique_ptr<SeekWatch> seek_;

  bool open_ = false;
  // A load stopped without ending: the engine's opener is blocked.
  bool stuck_ = false;
  // The volume of the movie whose read the engine is stuck in.
  QString stuckVolume_;
  int64_t entryId_ = -1;
  QString path_;
  // In the engine's time, like timePos_; the movie's own start is firstPts_.
  double duration_ = 0;
  // The length was read from the whole file: the engine's estimate is ignored.
  bool measured_ = false;
  double timePos_ = 0;
  double firstPts_ = 0;
  double frameRate_ = 0;
  QSize pictureSize_;
  bool paused_ = true;
  bool seeking_ = false;
  bool eof_ = false;
  bool stopped_ = true;  // the control's "stopped", as opposed to "paused"
  bool atEnd_ = false;   // moved to the end by SeekToEnd
  // How far the demuxer backs off before an exact seek; doubled while late.
  double demuxerOffset_ = 0;
  int lateSeekRetries_ = 0;
  // How long a load may take before it is given up.
  double openDeadlineSeconds_;
  // How long a seek may take before it is given up.
  double seekDeadlineSeconds_;
  // Added after the file name of every load command: none but in tests.
  std::vector<QByteArray> loadArguments_;
  // After a seek the position reads the target until playback moves on.
  std::optional<int64_t> pinnedMs_;
  double landedPts_ = 0;
};

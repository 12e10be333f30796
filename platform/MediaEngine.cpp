#include "platform/MediaEngine.h"

#include <mpv/client.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <mutex>
#include <thread>

#include "platform/BusyCursor.h"
#include "platform/FileLength.h"
#include "platform/MpvHandle.h"
#include "platform/VideoRenderer.h"
#include "platform/core/Errors.h"
#include "platform/core/FrameMath.h"
#include "platform/core/SilentVolumes.h"

namespace {

// FFmpeg tries every format on 2 MB of a file that is no movie: refusing one
// takes about a second on a busy machine. Nothing a person would call a movie
// takes this long to start, unless it is read from a very slow medium (a
// 10 s 720p clip read at 1 MB/s shows its first frame after 0.8 s).
constexpr double kOpenDeadlineSeconds = 3.5;
// A load given up on ends within milliseconds of being stopped, unless the
// engine's opener is blocked in the system (a pipe or a device that never
// answers, a stalled network mount): such an engine cannot be used again.
constexpr double kStopDeadlineSeconds = 0.5;
// Destroying an engine takes well under 0.1 s, unless one of its threads is
// blocked in the system: its destruction would wait for that read to end.
constexpr auto kDestroyDeadline = std::chrono::seconds(1);
constexpr double kSeekDeadlineSeconds = 5.0;
constexpr int kMaxLateSeekRetries = 4;

// The containers whose length the engine may only estimate: raw video
// streams and AVI files, whose index may be missing.
bool LengthMayBeEstimated(const QString& format) {
  static const QStringList kFormats = {QStringLiteral("mpegvideo"), QStringLiteral("m4v"),
                                       QStringLiteral("h264"), QStringLiteral("hevc"), QStringLiteral("avi")};
  return kFormats.contains(format);
}

// A seek given up on may still land later: the position may jump all the same.
bool MayHaveJumped(MediaEngine::SeekResult result) {
  return result == MediaEngine::SeekResult::Landed || result == MediaEngine::SeekResult::TimedOut;
}

enum Observed : uint64_t { kTimePos = 1, kDuration, kEofReached, kPause };

// The container formats movie files come in, by FFmpeg's reader names. Each
// reads the one file it is given; readers that open other inputs (concat,
// stream play lists and manifests, session descriptions, image sequences)
// are left out, and so are raw pipes and devices.
constexpr char kMovieFormats[] =
    "mpeg,mpegts,mpegvideo,m4v,h264,hevc,mov,avi,asf,matroska,ogg,flv,nut,rm,dv,mxf,mp3";

bool everyFormatForTests = false;

QString DemuxerOptions() {
  QString options = QStringLiteral("protocol_whitelist=file");
  // Brackets keep the commas of the list inside one value.
  if (!everyFormatForTests)
    options += QStringLiteral(",format_whitelist=[%1]").arg(QLatin1String(kMovieFormats));
  return options;
}

MpvHandle::Options EngineOptions(const MediaEngine::Options& options) {
  const QString audio = options.probe ? QStringLiteral("null") : options.audioOutput;
  MpvHandle::Options list = {
      // Nothing of the user's engine configuration, scripts or hooks is loaded,
      // and nothing that is not a plain local file is followed.
      {"config", "no"},
      {"terminal", "no"},
      {"msg-level", "all=no"},
      {"ytdl", "no"},
      {"load-scripts", "no"},
      {"load-stats-overlay", "no"},
      {"load-osd-console", "no"},
      {"load-auto-profiles", "no"},
      {"input-builtin-bindings", "no"},
      {"input-default-bindings", "no"},
      {"input-vo-keyboard", "no"},
      {"osc", "no"},
      {"osd-level", "0"},
      {"access-references", "no"},
      // A file can name network endpoints as well: a session description
      // makes its demuxer bind the ports it names, or join a multicast group.
      // FFmpeg's demuxers may open nothing but local files, and only readers
      // of movie containers run: a concat script would otherwise open the
      // files it names (beside it, in subfolders, through links anywhere, or
      // a pipe that blocks the engine's opener for ever).
      {"demuxer-lavf-o", DemuxerOptions()},
      // A Matroska file with ordered chapters sends the engine through its
      // folder for the other files its chapters name, and opens them.
      {"ordered-chapters", "no"},
      {"autoload-files", "no"},
      {"resume-playback", "no"},
      {"save-position-on-quit", "no"},
      // The program draws its own subtitles and shows no cover pictures.
      {"sid", "no"},
      {"audio-display", "no"},
      // The file stays loaded at its end, so that it can be sought and replayed.
      {"keep-open", "yes"},
      {"idle", "yes"},
      {"pause", "yes"},
      {"hwdec", "no"},
      // FFmpeg's demuxers alone, asked once with the file's name as a hint.
      // By default the engine first tries its own demuxers and then FFmpeg's
      // twice, strictly and then leniently: on a file that is no movie each of
      // FFmpeg's passes reads 2 MB and runs every format's probe over it, most
      // of the time it takes to refuse such a file. Its own demuxers serve
      // nothing the player plays: play lists, archives, discs and pictures are
      // refused anyway, and FFmpeg reads Matroska as well.
      {"demuxer", "lavf"},
      {"hr-seek", "yes"},
      {"vo", options.probe ? "null" : "libmpv"},
      {"audio-fallback-to-null", "yes"},
      // A frame reaches the renderer when it is due, not 50 ms before: the
      // renderer shows each frame at once, so the picture on screen and the
      // position agree (at 50 fps the position was a frame ahead of the
      // picture, and subtitles came a frame early).
      {"video-timing-offset", "0"},
  };
  if (!audio.isEmpty()) list.emplace_back("ao", audio);
  // A measuring engine decodes one frame that nobody sees: one decoding
  // thread does that as fast, without a context and frames per thread.
  if (options.probe) list.emplace_back("vd-lavc-threads", QStringLiteral("1"));
  return list;
}

// Destroys an engine (its render context first) on a thread of its own and
// waits for that at most `deadline`: an engine stuck in a read is left to end
// when the read does, if ever, and the program goes on without it.
void Destroy(mpv_render_context* context, std::unique_ptr<MpvHandle> handle,
             std::chrono::milliseconds deadline, std::function<void()> afterwards = {}) {
  auto destroyed = std::make_shared<std::promise<void>>();
  std::future<void> done = destroyed->get_future();
  std::thread([context, handle = std::move(handle), destroyed, afterwards = std::move(afterwards)]() mutable {
    mpv_render_context_free(context);
    handle.reset();
    if (afterwards) afterwards();
    destroyed->set_value();
  }).detach();
  done.wait_for(deadline);
}

// The volumes where an engine given up on still waits in a read, with how
// many engines wait there. A load from such a volume is refused at once: each
// would leave one more engine (threads and buffers) behind on it.
std::mutex waitingMutex;
QHash<QString, int> waitingVolumes;

void EngineWaits(const QString& volume) {
  const std::lock_guard lock(waitingMutex);
  ++waitingVolumes[volume];
}

void EngineEnded(const QString& volume) {
  const std::lock_guard lock(waitingMutex);
  if (--waitingVolumes[volume] <= 0) waitingVolumes.remove(volume);
}

bool AnEngineWaitsOn(const QString& volume) {
  const std::lock_guard lock(waitingMutex);
  return waitingVolumes.contains(volume);
}

// Whether the first byte of a file can be read within a moment (a file that
// cannot be opened answers too).
bool FileAnswers(const QString& path) {
  try {
    return AskVolumeFor<bool>(
        path,
        [path] {
          QFile file(path);
          char byte = 0;
          if (file.open(QIODevice::ReadOnly)) (void)file.read(&byte, 1);
          return true;
        },
        {}, std::chrono::milliseconds(300));
  } catch (const EVolumeSilent&) {
    return false;
  }
}

QString TookTooLong(const QString& path) {
  return QStringLiteral("Cannot open \"%1\": reading it took too long; it is not a movie that can be played")
      .arg(path);
}

}  // namespace

struct MediaEngine::LoadWatch {
  int64_t entryId = -1;
  bool loaded = false;
  bool restarted = false;
  bool ended = false;
  int error = 0;
};

struct MediaEngine::SeekWatch {
  bool sawSeek = false;
  bool restarted = false;
};

void MediaEngine::AllowEveryFormat(bool allow) { everyFormatForTests = allow; }

MediaEngine::MediaEngine(const Options& options, QObject* parent)
    : QObject(parent),
      options_(options),
      openDeadlineSeconds_(kOpenDeadlineSeconds),
      seekDeadlineSeconds_(kSeekDeadlineSeconds) {
  // A measuring engine starts with each movie it opens (see Open).
  if (!options_.probe) Start();
}

MediaEngine::~MediaEngine() { Shutdown(); }

void MediaEngine::Start() {
  handle_ = std::make_unique<MpvHandle>(EngineOptions(options_));
  mpv_handle* h = handle_->get();
  mpv_observe_property(h, kTimePos, "time-pos", MPV_FORMAT_DOUBLE);
  mpv_observe_property(h, kDuration, "duration", MPV_FORMAT_DOUBLE);
  mpv_observe_property(h, kEofReached, "eof-reached", MPV_FORMAT_FLAG);
  mpv_observe_property(h, kPause, "pause", MPV_FORMAT_FLAG);
  if (!options_.probe) renderer_ = std::make_unique<VideoRenderer>(h);
  mpv_set_wakeup_callback(h, &MediaEngine::OnWakeup, this);
}

void MediaEngine::Shutdown() {
  if (!handle_) return;
  // Callbacks first (cleared under the engine's lock, so none runs after
  // this), then the render context, then the handle.
  mpv_set_wakeup_callback(handle_->get(), nullptr, nullptr);
  if (open_) Command({"stop"});
  open_ = false;
  entryId_ = -1;
  mpv_render_context* context = renderer_ ? renderer_->Release() : nullptr;
  renderer_.reset();
  std::function<void()> afterwards;
  if (stuck_ && !stuckVolume_.isEmpty()) {
    // Its volume counts as waiting until the engine's read returns at last.
    EngineWaits(stuckVolume_);
    afterwards = [volume = stuckVolume_] { EngineEnded(volume); };
  }
  Destroy(context, std::move(handle_),
          stuck_ ? std::chrono::milliseconds(0) : std::chrono::milliseconds(kDestroyDeadline),
          std::move(afterwards));
  stuck_ = false;
}

void MediaEngine::Replace() {
  QWidget* display = renderer_ ? renderer_->Display() : nullptr;
  const QRect target = renderer_ ? renderer_->TargetRect() : QRect();
  Shutdown();
  // A measuring engine starts with its next movie anyway.
  if (options_.probe) return;
  try {
    Start();
  } catch (const EMCIDeviceError&) {
    // The next open tries again and reports it.
    renderer_.reset();
    handle_.reset();
    return;
  }
  renderer_->SetDisplay(display);
  renderer_->SetTargetRect(target);
}

void MediaEngine::OnWakeup(void* self) {
  auto* engine = static_cast<MediaEngine*>(self);
  if (!engine->wakeupQueued_.exchange(true)) {
    QMetaObject::invokeMethod(engine, &MediaEngine::DrainEvents, Qt::QueuedConnection);
  }
}

void MediaEngine::DrainEvents() {
  wakeupQueued_.store(false);
  if (!handle_) return;  // a wake-up queued before a measuring engine shut down
  for (;;) {
    mpv_event* event = mpv_wait_event(handle_->get(), 0);
    if (event->event_id == MPV_EVENT_NONE) break;
    HandleEvent(*event);
  }
}

template <class Done>
bool MediaEngine::WaitUntil(Done done, double seconds, BusyCursor& busy) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    busy.Tick();
    const double left = seconds - static_cast<double>(timer.elapsed()) / 1000.0;
    if (left <= 0) return false;
    // Short slices, so that frames announced meanwhile are rendered and the
    // engine's video output never waits for us.
    mpv_event* event = mpv_wait_event(handle_->get(), std::min(left, 0.005));
    if (event->event_id != MPV_EVENT_NONE) HandleEvent(*event);
    if (renderer_) renderer_->ServiceUpdate();
  }
  return true;
}

void MediaEngine::HandleEvent(const mpv_event& event) {
  switch (event.event_id) {
    case MPV_EVENT_PROPERTY_CHANGE: {
      const auto* property = static_cast<const mpv_event_property*>(event.data);
      const bool isDouble = property->format == MPV_FORMAT_DOUBLE;
      const bool isFlag = property->format == MPV_FORMAT_FLAG;
      switch (event.reply_userdata) {
        case kTimePos:
          if (isDouble) {
            timePos_ = *static_cast<double*>(property->data);
            if (pinnedMs_ && !paused_ && timePos_ > landedPts_ + 1e-4) pinnedMs_.reset();
            emit PositionChanged();
          }
          break;
        case kDuration:
          // A measured length stands; the engine's estimate moves as it reads on.
          if (isDouble && open_ && !measured_) duration_ = *static_cast<double*>(property->data);
          break;
        case kEofReached: eof_ = isFlag && *static_cast<int*>(property->data) != 0; break;
        case kPause:
          if (isFlag) paused_ = *static_cast<int*>(property->data) != 0;
          break;
        default: break;
      }
      break;
    }
    case MPV_EVENT_START_FILE:
      if (load_ && load_->entryId < 0) {
        load_->entryId = static_cast<const mpv_event_start_file*>(event.data)->playlist_entry_id;
      }
      break;
    case MPV_EVENT_FILE_LOADED:
      if (load_ && load_->entryId >= 0) load_->loaded = true;
      break;
    case MPV_EVENT_SEEK:
      if (seek_) seek_->sawSeek = true;
      break;
    case MPV_EVENT_PLAYBACK_RESTART:
      if (load_ && load_->loaded) load_->restarted = true;
      if (seek_ && seek_->sawSeek) seek_->restarted = true;
      break;
    case MPV_EVENT_END_FILE: {
      const auto* end = static_cast<const mpv_event_end_file*>(event.data);
      const int error = end->reason == MPV_END_FILE_REASON_ERROR ? end->error
                        : end->reason == MPV_END_FILE_REASON_EOF ? MPV_ERROR_NOTHING_TO_PLAY
                                                                 : MPV_ERROR_GENERIC;
      if (load_ && load_->entryId >= 0 && end->playlist_entry_id == load_->entryId) {
        load_->ended = true;
        load_->error = error;
      } else if (open_ && end->playlist_entry_id == entryId_) {
        // keep-open holds a finished movie, so this only comes on failure.
        open_ = false;
        entryId_ = -1;
        if (renderer_) renderer_->SetHasPicture(false);
        emit Failed(OpenFailure(path_, error, true));
      }
      break;
    }
    default: break;
  }
}

int MediaEngine::Command(std::initializer_list<const char*> args) {
  std::vector<const char*> argv(args);
  argv.push_back(nullptr);
  return mpv_command(handle_->get(), argv.data());
}

void MediaEngine::SetFlag(const char* name, bool value) {
  int flag = value ? 1 : 0;
  mpv_set_property(handle_->get(), name, MPV_FORMAT_FLAG, &flag);
}

std::optional<double> MediaEngine::GetDouble(const char* name) const {
  double value = 0;
  if (mpv_get_property(handle_->get(), name, MPV_FORMAT_DOUBLE, &value) < 0) return std::nullopt;
  return value;
}

QByteArray MediaEngine::GetString(const char* name) const {
  char* value = mpv_get_property_string(handle_->get(), name);
  const QByteArray text(value ? value : "");
  mpv_free(value);
  return text;
}

std::optional<int64_t> MediaEngine::GetInt(const char* name) const {
  int64_t value = 0;
  if (mpv_get_property(handle_->get(), name, MPV_FORMAT_INT64, &value) < 0) return std::nullopt;
  return value;
}

MediaEngine::FrameDrops MediaEngine::Drops() const {
  if (!handle_) return {};
  return {GetInt("frame-drop-count").value_or(0), GetInt("decoder-frame-drop-count").value_or(0),
          GetInt("vo-delayed-frame-count").value_or(0)};
}

void MediaEngine::RequireOpen() const {
  if (!open_) throw EMCIDeviceError(QStringLiteral("No MCI device open"));
}

namespace {

// The check before the engine: false for a device, a pipe or a socket. Asked
// on a thread of its own: a file on a volume that stopped answering raises
// EVolumeSilent at the deadline (at once while an earlier call still waits
// there) instead of holding the window, and no engine is started for it.
bool IsRegularOrFolder(const QString& path, const QByteArray& encoded) {
  BusyCursor busy;
  return AskVolumeFor<bool>(
      path,
      [encoded] {
        struct stat info {};
        return ::stat(encoded.constData(), &info) != 0 || S_ISREG(info.st_mode) || S_ISDIR(info.st_mode);
      },
      [&busy] { busy.Tick(); });
}

}  // namespace

void MediaEngine::Open(const QString& fileName) {
  if (fileName.isEmpty()) throw EMCIDeviceError(QStringLiteral("No movie file was given to open"));
  Close();
  // A measuring engine runs only while a movie is open on it: between two
  // measurements it holds no decoder, no thread and no buffer.
  const auto idle = qScopeGuard([this] {
    if (options_.probe && !open_) Shutdown();
  });
  if (!handle_) Start();
  // An absolute path: the engine never takes a name that starts with "/" for
  // a URL or an option, and it goes over as one argument of the command.
  const QString path = QFileInfo(fileName).absoluteFilePath();
  const QByteArray encoded = QFile::encodeName(path);
  // A device or a pipe would be read for ever or block the engine until the
  // deadline: refused before the engine sees it (a symbolic link is followed).
  const QString volume = MountPointOf(path);
  if (AnEngineWaitsOn(volume)) throw EMCIDeviceError(TookTooLong(path));
  if (!IsRegularOrFolder(path, encoded)) {
    throw EMCIDeviceError(QStringLiteral("Cannot open \"%1\": it is not a regular file").arg(path));
  }

  DrainEvents();
  SetFlag("pause", true);
  paused_ = true;
  if (renderer_) renderer_->SetHasPicture(false);

  std::vector<const char*> load = {"loadfile", encoded.constData()};
  for (const QByteArray& argument : loadArguments_) load.push_back(argument.constData());
  load.push_back(nullptr);
  const int refused = mpv_command(handle_->get(), load.data());
  if (refused < 0) {
    // Nothing was started: no event will come for it.
    throw EMCIDeviceError(QStringLiteral("Cannot open \"%1\": the playback engine refused it: %2")
                              .arg(path, MpvErrorText(refused)));
  }
  BusyCursor busy;
  QElapsedTimer loading;
  loading.start();
  load_ = std::make_unique<LoadWatch>();
  const bool finished =
      WaitUntil([this] { return load_->restarted || load_->ended; }, openDeadlineSeconds_, busy);
  if (!finished) {
    Command({"stop"});
    stuck_ = !WaitUntil([this] { return load_->ended; }, kStopDeadlineSeconds, busy);
    load_.reset();
    // Every later load would wait behind the blocked one: the next movie
    // gets a fresh engine.
    if (stuck_) {
      // Held only when the file itself does not answer: an engine stuck on
      // what a file names (a pipe, a device) leaves its volume free.
      stuckVolume_ = FileAnswers(path) ? QString() : volume;
      Replace();
    }
    throw EMCIDeviceError(TookTooLong(path));
  }
  if (load_->ended) {
    const QString message = OpenFailure(path, load_->error, load_->loaded);
    load_.reset();
    throw EMCIDeviceError(message);
  }
  entryId_ = load_->entryId;
  load_.reset();

  path_ = path;
  duration_ = std::max(0.0, GetDouble("duration").value_or(0));
  measured_ = false;
  // Frame 0 is the first picture and position 0 stands at it, whatever the
  // container's start (sound may begin before the picture).
  firstPts_ = timePos_ = std::max(0.0, GetDouble("time-pos").value_or(0));
  const QString format = QString::fromUtf8(GetString("file-format"));
  if (LengthMayBeEstimated(format)) {
    MeasureLength(encoded, busy, openDeadlineSeconds_ - static_cast<double>(loading.elapsed()) / 1000.0);
  }
  // The movie's size in pixels as coded; the picture is drawn in its display
  // shape (pixel aspect applied) all the same.
  const auto width = GetInt("width");
  const auto height = GetInt("height");
  const bool hasVideo = width && height && *width > 0 && *height > 0;
  pictureSize_ = hasVideo ? QSize(static_cast<int>(*width), static_cast<int>(*height)) : QSize();
  frameRate_ = 0;
  if (hasVideo) {
    frameRate_ = GetDouble("container-fps").value_or(0);
    if (!(frameRate_ > 0)) frameRate_ = GetDouble("estimated-vf-fps").value_or(0);
  }
  // MPEG streams have no index: their demuxer lands up to a keyframe interval
  // late unless it backs off first. Indexed containers land exactly without.
  demuxerOffset_ = format.contains(QLatin1String("mpeg")) ? 1.0 : 0.0;
  mpv_set_property_string(handle_->get(), "hr-seek-demuxer-offset",
                          QByteArray::number(demuxerOffset_, 'f', 3).constData());
  eof_ = false;
  atEnd_ = false;
  stopped_ = true;
  // The first frame need not start at 0, but an opened movie stands at 0.
  landedPts_ = timePos_;
  pinnedMs_ = 0;
  open_ = true;
  if (renderer_) renderer_->SetHasPicture(hasVideo);
}

void MediaEngine::MeasureLength(const QByteArray& path, BusyCursor& busy, double secondsLeft) {
  if (secondsLeft <= 0) return;  // the load used all its time: the estimate stands
  struct Measurement {
    QByteArray path;
    std::atomic<bool> cancel{false};
    std::promise<std::optional<double>> result;
  };
  auto measurement = std::make_shared<Measurement>();
  measurement->path = path;
  std::future<std::optional<double>> length = measurement->result.get_future();
  // The reading may outlive this call when it is given up: it owns what it reads.
  std::thread([measurement] {
    measurement->result.set_value(filelength::MeasureEstimatedLength(measurement->path, measurement->cancel));
  }).detach();
  const bool done =
      WaitUntil([&length] { return length.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                secondsLeft, busy);
  if (!done) {
    // Too slow to read whole: the engine's estimate stands.
    measurement->cancel.store(true);
    return;
  }
  if (const std::optional<double> seconds = length.get()) {
    duration_ = firstPts_ + *seconds;
    measured_ = true;
  }
}

QString MediaEngine::OpenFailure(const QString& path, int code, bool afterLoad) const {
  const QFileInfo info(path);
  QString why;
  if (!info.exists() && path.contains(QChar::ReplacementCharacter)) {
    // A name on disk that is not valid UTF-8 reaches us with replacement
    // characters and can be neither found nor opened under it.
    why = QStringLiteral("its name is not valid UTF-8; rename the file");
  } else if (!info.exists()) {
    why = QStringLiteral("the file was not found");
  } else if (info.isDir()) {
    why = QStringLiteral("it is a folder, not a movie file");
  } else if (!info.isReadable()) {
    why = QStringLiteral("the file cannot be read (permission denied)");
  } else if (info.size() == 0) {
    why = QStringLiteral("the file is empty");
  } else {
    switch (code) {
      case MPV_ERROR_UNKNOWN_FORMAT: why = QStringLiteral("it is not a movie that can be played"); break;
      case MPV_ERROR_NOTHING_TO_PLAY:
        why = QStringLiteral("it holds no picture or sound that can be played");
        break;
      case MPV_ERROR_AO_INIT_FAILED: why = QStringLiteral("there is no usable audio output"); break;
      case MPV_ERROR_VO_INIT_FAILED: why = QStringLiteral("there is no usable video output"); break;
      case MPV_ERROR_LOADING_FAILED: why = QStringLiteral("the file could not be read"); break;
      default:
        why = afterLoad ? QStringLiteral("there is no usable video or audio output for it")
                        : QStringLiteral("the engine reports: %1").arg(MpvErrorText(code));
        break;
    }
  }
  return QStringLiteral("Cannot open \"%1\": %2").arg(path, why);
}

void MediaEngine::Close() {
  if (!open_) return;
  open_ = false;
  entryId_ = -1;
  pinnedMs_.reset();
  Command({"stop"});
  if (renderer_) renderer_->SetHasPicture(false);
  if (options_.probe) Shutdown();
}

double MediaEngine::SinceFirstPicture(double engineSeconds) const {
  // To the microsecond: both times come from the same clock ticks, and their
  // difference must not fall a hair short of a whole millisecond.
  return std::round((engineSeconds - firstPts_) * 1e6) / 1e6;
}

double MediaEngine::LengthSeconds() const {
  RequireOpen();
  return std::max(0.0, SinceFirstPicture(duration_));
}

int64_t MediaEngine::LengthMs() const {
  return static_cast<int64_t>(std::floor(LengthSeconds() * 1000.0 + 1e-6));
}

int64_t MediaEngine::FrameCount() const {
  return frameRate_ > 0 ? frames::FrameOfSeconds(LengthSeconds(), frameRate_) : 0;
}

int64_t MediaEngine::PositionMs() const {
  const int64_t length = LengthMs();
  // At the end the engine's clock runs a little past or short of the length;
  // the control reports the length itself, so that the two meet.
  if (atEnd_) return length;
  // A seek to the last frame may leave the engine at its end: the position is
  // that frame's while the movie stands there.
  if (pinnedMs_ && paused_) return *pinnedMs_;
  if (eof_) return length;
  if (pinnedMs_) return *pinnedMs_;
  const auto ms = static_cast<int64_t>(std::floor(SinceFirstPicture(timePos_) * 1000.0 + 1e-6));
  return std::clamp<int64_t>(ms, 0, length);
}

double MediaEngine::PositionSeconds() const {
  const int64_t length = LengthMs();
  if (atEnd_) return static_cast<double>(length) / 1000.0;
  if (pinnedMs_ && paused_) return static_cast<double>(*pinnedMs_) / 1000.0;
  if (eof_) return static_cast<double>(length) / 1000.0;
  if (pinnedMs_) return static_cast<double>(*pinnedMs_) / 1000.0;
  return std::clamp(SinceFirstPicture(timePos_), 0.0, static_cast<double>(length) / 1000.0);
}

TMPModes MediaEngine::Mode() const {
  RequireOpen();
  if (eof_ || atEnd_) return TMPModes::mpStopped;
  if (paused_) return stopped_ ? TMPModes::mpStopped : TMPModes::mpPaused;
  return TMPModes::mpPlaying;
}

void MediaEngine::Play() {
  RequireOpen();
  if (PositionMs() >= LengthMs()) Seek(0);
  // Played from the last frame with the engine at its end: the movie has
  // ended, and the position reads its length.
  if (eof_) pinnedMs_.reset();
  SetFlag("pause", false);
  paused_ = false;
  stopped_ = false;
  atEnd_ = false;
}

void MediaEngine::Pause() {
  switch (Mode()) {
    case TMPModes::mpPlaying:
      SetFlag("pause", true);
      paused_ = true;
      stopped_ = false;
      break;
    case TMPModes::mpPaused:
      SetFlag("pause", false);
      paused_ = false;
      break;
    default: break;
  }
}

void MediaEngine::Stop() {
  RequireOpen();
  SetFlag("pause", true);
  paused_ = true;
  stopped_ = true;
}

double MediaEngine::FrameStart(int64_t ms) const {
  const double seconds = static_cast<double>(ms) / 1000.0;
  if (!(frameRate_ > 0)) return firstPts_ + seconds;
  const int64_t last = std::max<int64_t>(0, FrameCount() - 1);
  const auto frame = static_cast<int64_t>(std::floor(seconds * frameRate_ + 1e-6));
  return firstPts_ + static_cast<double>(std::clamp<int64_t>(frame, 0, last)) / frameRate_;
}

MediaEngine::SeekResult MediaEngine::SeekTo(double seconds, BusyCursor& busy) {
  DrainEvents();
  seek_ = std::make_unique<SeekWatch>();
  const QByteArray target = QByteArray::number(seconds, 'f', 6);
  SeekResult result = SeekResult::Refused;
  if (Command({"seek", target.constData(), "absolute+exact"}) >= 0) {
    result = WaitUntil([this] { return seek_->restarted; }, seekDeadlineSeconds_, busy)
                 ? SeekResult::Landed
                 : SeekResult::TimedOut;
  }
  seek_.reset();
  return result;
}

MediaEngine::SeekResult MediaEngine::Seek(int64_t ms) {
  const SeekResult result = SeekQuietly(ms);
  if (MayHaveJumped(result)) emit Jumped();
  return result;
}

MediaEngine::SeekResult MediaEngine::SeekQuietly(int64_t ms) {
  if (ms < 0 || ms > LengthMs()) return SeekResult::OutOfRange;
  SetFlag("pause", true);
  paused_ = true;
  stopped_ = true;
  atEnd_ = false;

  BusyCursor busy;
  const double target = FrameStart(ms);
  SeekResult result = SeekTo(target, busy);
  if (frameRate_ > 0) {
    // A late landing shows a later frame than asked for: back the demuxer off
    // further and seek again.
    for (int retry = 0; retry < kMaxLateSeekRetries && result == SeekResult::Landed; ++retry) {
      const auto landed = GetDouble("time-pos");
      if (!landed || *landed <= target + 0.5 / frameRate_) break;
      demuxerOffset_ = std::max(0.5, demuxerOffset_ * 2);
      mpv_set_property_string(handle_->get(), "hr-seek-demuxer-offset",
                              QByteArray::number(demuxerOffset_, 'f', 3).constData());
      ++lateSeekRetries_;
      result = SeekTo(target, busy);
    }
  }
  if (result != SeekResult::Landed) {
    // Not where it was asked to go: the position reads what the engine
    // reports, never the target.
    pinnedMs_.reset();
    return result;
  }
  landedPts_ = timePos_ = GetDouble("time-pos").value_or(target);
  int eof = 0;
  mpv_get_property(handle_->get(), "eof-reached", MPV_FORMAT_FLAG, &eof);
  eof_ = eof != 0;
  pinnedMs_ = ms;
  return SeekResult::Landed;
}

MediaEngine::SeekResult MediaEngine::SeekToEnd() {
  const SeekResult result = SeekQuietly(LengthMs());
  atEnd_ = result == SeekResult::Landed;
  if (MayHaveJumped(result)) emit Jumped();
  return result;
}

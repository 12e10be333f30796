// Files that name other resources: network endpoints (session descriptions,
// stream addresses) or other files (stream playlists, manifests, concat
// scripts, image sequence patterns). Each is opened through the help player
// (a subtitle file beside it is added) and through the main player ("OK"):
// the engine opens that one file and nothing else, and each shows the clear
// "not a movie" error.

#include <dirent.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QSet>
#include <atomic>
#include <thread>

#include "RobustnessFixture.h"
#include "platform/MediaEngine.h"
#include "platform/core/StripExt.h"
#include "platform/testing/EngineTestHooks.h"
#include "support/Clips.h"
#include "windows/Resolution.h"

namespace {

// Ports and the multicast group that the files below name: unusual ones, so
// that nothing else on the machine holds them.
constexpr int kPorts[] = {47004, 47005, 47006, 47007, 47080, 47554};
// 239.1.2.3 as /proc/net/igmp prints it.
constexpr char kGroupInIgmp[] = "030201EF";

struct NestedCase {
  const char* name;
  const char* file;
  QByteArray content;
};

void PrintTo(const NestedCase& c, std::ostream* os) { *os << c.name; }

QByteArray Sdp(const QByteArray& connection, const QByteArray& media) {
  return "v=0\r\no=- 0 0 IN IP4 127.0.0.1\r\ns=x\r\nc=IN IP4 " + connection + "\r\nt=0 0\r\n" + media;
}

const NestedCase kNestedCases[] = {
    {"SessionDescriptionUnicast", "sdp.mpg",
     Sdp("127.0.0.1", "m=video 47004 RTP/AVP 96\r\na=rtpmap:96 MP4V-ES/90000\r\n")},
    {"SessionDescriptionMulticast", "multicast.mpg", Sdp("239.1.2.3/1", "m=video 47004 RTP/AVP 33\r\n")},
    {"RtspControl", "rtsp.mpg",
     Sdp("127.0.0.1",
         "m=video 47006 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n"
         "a=control:rtsp://127.0.0.1:47554/x\r\n")},
    {"StreamAddresses", "urls.mpg",
     "rtsp://127.0.0.1:47554/x\nrtp://127.0.0.1:47006\nudp://127.0.0.1:47007\n"},
    {"HttpLiveStreaming", "hls.mpg",
     "#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXTINF:4,\nother.mpg\n#EXTINF:4,\n"
     "http://127.0.0.1:47080/seg.ts\n#EXT-X-ENDLIST\n"},
    {"DashManifest", "dash.mpg",
     "<?xml version=\"1.0\"?>\n<MPD xmlns=\"urn:mpeg:dash:schema:mpd:2011\" type=\"static\" "
     "mediaPresentationDuration=\"PT4S\" profiles=\"urn:mpeg:dash:profile:isoff-on-demand:2011\">"
     "<Period><AdaptationSet mimeType=\"video/mp4\"><Representation id=\"1\" bandwidth=\"1000\">"
     "<BaseURL>other.mpg</BaseURL></Representation></AdaptationSet></Period></MPD>\n"},
    {"ConcatScript", "concat.mpg", "ffconcat version 1.0\nfile other.mpg\n"},
    {"ConcatSubfolder", "concatsub.mpg", "ffconcat version 1.0\nfile sub/seg.bin\n"},
    {"ConcatLinkOutOfTheFolder", "concatlink.mpg", "ffconcat version 1.0\nfile out.bin\n"},
    {"ConcatPipe", "concatpipe.mpg", "ffconcat version 1.0\nfile pipe\n"},
    {"ConcatTerminalDevice", "concattty.mpg", "ffconcat version 1.0\nfile tty\n"},
    {"ImagePattern", "img%03d.mpg", "not a picture\n"},
    {"InteroperableMasterFormat", "imf.mpg",
     "<?xml version=\"1.0\"?>\n<CompositionPlaylist xmlns=\"http://www.smpte-ra.org/schemas/2067-3/2016\">"
     "<Id>urn:uuid:00000000-0000-0000-0000-000000000001</Id></CompositionPlaylist>\n"},
    {"ProtocolLikeNames", "concat:other.mpg|tee:other.mpg", "not a movie\n"},
};

// What the process holds and the machine has bound, sampled while a load runs.
class ResourceWatch {
 public:
  // allowed: the files the user chose, which the program opens itself.
  explicit ResourceWatch(QStringList allowed) : allowed_(std::move(allowed)) {
    before_ = FdTargets();
    thread_ = std::thread([this] {
      while (!stop_.load()) {
        Sample();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      Sample();
    });
  }
  ~ResourceWatch() { Stop(); }

  void Stop() {
    if (!thread_.joinable()) return;
    stop_.store(true);
    thread_.join();
  }

  // Everything seen that should not have been: new sockets, files other than
  // the allowed one, bound ports and joined groups named by the files.
  QStringList Seen() {
    Stop();
    return QStringList(seen_.begin(), seen_.end());
  }

 private:
  static QSet<QString> FdTargets() {
    QSet<QString> targets;
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir) return targets;
    while (const dirent* entry = ::readdir(dir)) {
      char target[4096];
      const QByteArray link = QByteArray("/proc/self/fd/") + entry->d_name;
      const ssize_t n = ::readlink(link.constData(), target, sizeof target);
      if (n > 0) targets.insert(QFile::decodeName(QByteArray(target, static_cast<qsizetype>(n))));
    }
    ::closedir(dir);
    return targets;
  }

  static QByteArray Read(const char* path) {
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  void Sample() {
    for (const QString& target : FdTargets()) {
      if (before_.contains(target) || allowed_.contains(target)) continue;
      // Pipes and event counters of the engine's threads; /proc is this watch;
      // a starting engine counts the processors online.
      if (target.startsWith(QLatin1String("pipe:")) || target.startsWith(QLatin1String("anon_inode:")) ||
          target.startsWith(QLatin1String("/proc/")) ||
          target == QLatin1String("/sys/devices/system/cpu/online")) {
        continue;
      }
      seen_.insert(target);
    }
    for (const char* table : {"/proc/net/udp", "/proc/net/udp6", "/proc/net/tcp", "/proc/net/tcp6"}) {
      const QByteArray text = Read(table);
      for (const int port : kPorts) {
        // The local address column: address:PORT in hexadecimal.
        const QByteArray local = ':' + QByteArray::number(port, 16).toUpper() + ' ';
        for (const QByteArray& line : text.split('\n')) {
          const QList<QByteArray> fields = line.simplified().split(' ');
          if (fields.size() > 1 && (fields[1] + ' ').endsWith(local)) {
            seen_.insert(QStringLiteral("%1 port %2").arg(QString::fromLatin1(table)).arg(port));
          }
        }
      }
    }
    if (Read("/proc/net/igmp").contains(kGroupInIgmp)) seen_.insert(QStringLiteral("group 239.1.2.3"));
  }

  QStringList allowed_;
  QSet<QString> before_;
  QSet<QString> seen_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

class NestedResource : public RobustnessTest, public testing::WithParamInterface<NestedCase> {};

TEST_P(NestedResource, OpensOnlyTheFileItselfAndShowsTheNotAMovieError) {
  const NestedCase& c = GetParam();
  // The files it names are there, to be opened if anything follows it.
  Put("m1_25fps.mpg", QStringLiteral("other.mpg"));
  Put("m1_25fps.mpg", QStringLiteral("img001.mpg"));
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("sub")));
  Put("m1_25fps.mpg", QStringLiteral("sub/seg.bin"));
  ASSERT_TRUE(
      QFile::link(clips::Path(QStringLiteral("m1_25fps.mpg")), folder.filePath(QStringLiteral("out.bin"))));
  ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pipe"))).constData(), 0644), 0);
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/ptmx"), folder.filePath(QStringLiteral("tty"))));
  const QString name = QString::fromUtf8(c.file);
  const QString path = folder.filePath(name);
  ASSERT_TRUE(WriteFile(path, c.content));
  const QString subtitle = StripExt(name) + QStringLiteral(".txt");
  ASSERT_TRUE(WriteFile(folder.filePath(subtitle), "1\n00:00:01,000 --> 00:00:02,000\nA\n\n"));
  // A movie plays first: what the engine's first load opens is no part of this.
  Put("m1_25fps.mpg", QStringLiteral("first.mpg"));
  Add(QStringLiteral("first.mpg"));
  PressOk(QStringLiteral("first.mpg"));
  ASSERT_TRUE(IsPlaying(*MainForm->mpVideoPlayer)) << BoxText();
  const qsizetype before = Boxes().size();
  const QString notAMovie =
      QStringLiteral("Cannot open \"%1\": it is not a movie that can be played.").arg(path);

  Add(name);
  {
    // The help player measures the movie for the time-based subtitle file.
    // (The navigator reads its folder before the watch begins.)
    TFileListBox& navigator = *OpenForm->flbNavigator;
    navigator.SetItemIndex(static_cast<int>(navigator.Items().indexOf(subtitle)));
    // The subtitle file itself is read while the help player measures.
    ResourceWatch watch({path, folder.filePath(subtitle)});
    OpenForm->btAdd->click();
    EXPECT_EQ(watch.Seen(), QStringList()) << "help player";
  }
  {
    ResourceWatch watch({path});
    PressOk(name);
    EXPECT_EQ(watch.Seen(), QStringList()) << "main player";
  }
  EXPECT_EQ(Boxes().mid(before), (QStringList{notAMovie, notAMovie})) << BoxText();
  EXPECT_EQ(MainForm->mpVideoPlayer->EnabledButtons(), FailedLoadButtons);
  // And after it: nothing stays bound, and the next movie plays.
  ResourceWatch after({path});
  EXPECT_EQ(after.Seen(), QStringList());
  ExpectAGoodMovieStillPlays();
}

INSTANTIATE_TEST_SUITE_P(Cases, NestedResource, testing::ValuesIn(kNestedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An input whose open never returns (a pipe nobody writes, a terminal that
// never speaks; a stalled network mount in the wild), reached through a concat
// script with every reader let through. The engine's opener stays blocked in
// the system: the load is given up at the deadline, the blocked engine is left
// behind, and the measuring player, the next movie and Exit never wait for it.
struct BlockingCase {
  const char* name;
  const char* target;  // named in the script
};

void PrintTo(const BlockingCase& c, std::ostream* os) { *os << c.name; }

const BlockingCase kBlockingCases[] = {{"Pipe", "pipe"}, {"TerminalDevice", "tty"}};

// The load deadline of both players, shortened from the program's 3.5 s: the
// engine reaches the blocked open well within it, so the load takes the same
// path (checked below), only the wait is shorter.
constexpr double kOpenDeadlineSeconds = 1.0;
// The load deadline, the stop that follows it (0.5 s), and a generous second
// for a busy machine.
constexpr qint64 kBoxWithinMs = static_cast<qint64>(kOpenDeadlineSeconds * 1000) + 500 + 1000;

class BlockedOpen : public RobustnessTest, public testing::WithParamInterface<BlockingCase> {
 protected:
  void SetUp() override {
    EngineTestHooks::AllowEveryFormat(true);
    RobustnessTest::SetUp();
    EngineTestHooks::SetOpenDeadline(MainForm->mpVideoPlayer->Engine(), kOpenDeadlineSeconds);
    EngineTestHooks::SetOpenDeadline(ResolutionForm->mpHelpPlayer->Engine(), kOpenDeadlineSeconds);
  }
  void TearDown() override {
    RobustnessTest::TearDown();
    EngineTestHooks::AllowEveryFormat(false);
  }
};

TEST_P(BlockedOpen, IsGivenUpAtTheDeadlineAndNothingWaitsForIt) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pipe"))).constData(), 0644), 0);
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/ptmx"), folder.filePath(QStringLiteral("tty"))));
  const QString path = folder.filePath(QStringLiteral("stuck.mpg"));
  ASSERT_TRUE(WriteFile(path, QByteArray("ffconcat version 1.0\nfile ") + GetParam().target + "\n"));
  ASSERT_TRUE(
      WriteFile(folder.filePath(QStringLiteral("stuck.txt")), "1\n00:00:01,000 --> 00:00:02,000\nA\n\n"));
  const QString tooLong =
      QStringLiteral("Cannot open \"%1\": reading it took too long; it is not a movie that can be played.")
          .arg(path);
  Add(QStringLiteral("stuck.mpg"));

  QElapsedTimer timer;
  timer.start();
  // The time-based file beside it makes the help player measure the movie.
  Add(QStringLiteral("stuck.txt"));
  EXPECT_LT(timer.elapsed(), kBoxWithinMs) << "help player";
  timer.restart();
  const void* blocked = EngineTestHooks::Handle(MainForm->mpVideoPlayer->Engine());
  PressOk(QStringLiteral("stuck.mpg"));
  EXPECT_LT(timer.elapsed(), kBoxWithinMs) << "main player";
  // The opener was still blocked when the load was given up: that engine was
  // left behind (it stays blocked, alive, so its address is not reused).
  EXPECT_NE(EngineTestHooks::Handle(MainForm->mpVideoPlayer->Engine()), blocked) << "not stuck";
  EXPECT_EQ(Boxes(), (QStringList{tooLong, tooLong})) << BoxText();

  ExpectAGoodMovieStillPlays();
  // The help player measures again as well: no box for a good movie's file.
  ASSERT_TRUE(
      WriteFile(folder.filePath(QStringLiteral("zz good.txt")), "1\n00:00:01,000 --> 00:00:02,000\nA\n\n"));
  Add(QStringLiteral("zz good.txt"));
  EXPECT_EQ(Boxes().size(), 2) << BoxText();

  timer.restart();
  MainForm->mnExit->trigger();
  DestroyForms();
  EXPECT_LT(timer.elapsed(), 2000) << "Exit waited for the blocked engine";
}

INSTANTIATE_TEST_SUITE_P(Cases, BlockedOpen, testing::ValuesIn(kBlockingCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

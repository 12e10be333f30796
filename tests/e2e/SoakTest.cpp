// A long unattended run: 200 one-second clips, each with its subtitle file,
// added through the play list as a user does, started with "OK" and left to
// advance on their own with "Show Subtitles" on. Every clip must play once, in
// order, with its own subtitles drawn over it, no error or message box may
// appear, and the resident memory after the last clip must stay within 20 MB
// of that after the tenth.
//
// Not part of the default test run (it takes several minutes); see
// tools/soak.sh.

#include <malloc.h>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <set>

#include "platform/MediaPlayer.h"
#include "platform/core/PlayerState.h"
#include "playlist/PlayListFixture.h"
#include "support/Files.h"
#include "windows/NormalScreen.h"
#include "windows/SubtitleLayer.h"

namespace {

constexpr int kClips = 200;
constexpr long kAllowedGrowthKb = 20 * 1024;
// No clip may take longer than this from its load to the next one's.
constexpr int kStallMs = 15000;

// Resident memory of this process in kB (VmRSS), -1 when unreadable.
long ResidentKb() {
  FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return -1;
  char line[256];
  long kb = -1;
  while (std::fgets(line, sizeof line, status)) {
    if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1) break;
  }
  std::fclose(status);
  return kb;
}

// Bytes that the program holds from the C allocator, all arenas and mapped
// blocks together: unlike the resident memory, it does not count what the
// allocator keeps for reuse, so the two tell a leak from fragmentation.
long HeapInUseKb() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

// Runs ffmpeg; true when it made the file.
bool MakeClip(const QStringList& arguments, const QString& path) {
  QProcess ffmpeg;
  ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-nostdin", "-hide_banner", "-loglevel", "error", "-y"} +
                                             arguments + QStringList{path});
  return ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0 && QFileInfo(path).size() > 0;
}

// One clip of the list: its movie and subtitle file names and the texts of its
// two subtitles.
struct SoakClip {
  QString movie;
  QString subtitles;
  QStringList texts;
};

// Two kinds alternate: an MPEG-1 program stream with a frame-based file, and
// an MPEG-2 one with a time-based file. The entries lie early and late in the
// second (frames 2 to 8 and 18 to 24 at 25 fps), apart enough that neither is
// moved by the reader's minimum gap.
SoakClip Describe(int n) {
  const QString base = QStringLiteral("soak_%1").arg(n, 3, 10, QLatin1Char('0'));
  const bool frameBased = n % 2 == 0;
  SoakClip clip;
  clip.movie = base + (frameBased ? QStringLiteral(".mpg") : QStringLiteral(".mpeg"));
  clip.subtitles = base + (frameBased ? QStringLiteral(".sub") : QStringLiteral(".txt"));
  clip.texts = {QStringLiteral("Clip %1 early").arg(n), QStringLiteral("Clip %1 late").arg(n)};
  return clip;
}

QByteArray SubtitleFile(int n, const SoakClip& clip) {
  const QByteArray early = clip.texts[0].toLatin1();
  const QByteArray late = clip.texts[1].toLatin1();
  if (n % 2 == 0) return "{2}{8}" + early + "\r\n{18}{24}" + late + "\r\n";
  return "1\r\n00:00:00,080 --> 00:00:00,320\r\n" + early + "\r\n\r\n" +
         "2\r\n00:00:00,720 --> 00:00:00,990\r\n" + late + "\r\n\r\n";
}

class Soak : public PlayListTest {
 protected:
  // Makes the two clips once, then copies them under every name of the list.
  void MakeFolder() {
    QTemporaryDir sources;
    ASSERT_TRUE(sources.isValid());
    // 26 frames: an MPEG-1 program stream of exactly 25 lasts a little less
    // than a second, and the player refuses a movie that short.
    const QString pattern = QStringLiteral("testsrc=size=320x240:rate=25:duration=1.04");
    const QString tone = QStringLiteral("sine=frequency=440:duration=1.04:sample_rate=44100");
    const QString mpeg1 = sources.filePath(QStringLiteral("a.mpg"));
    const QString mpeg2 = sources.filePath(QStringLiteral("b.mpeg"));
    ASSERT_TRUE(MakeClip({"-f", "lavfi", "-i", pattern, "-f", "lavfi", "-i", tone, "-c:v", "mpeg1video",
                          "-b:v", "800k", "-c:a", "mp2", "-b:a", "128k", "-f", "mpeg"},
                         mpeg1));
    ASSERT_TRUE(MakeClip({"-f", "lavfi", "-i", pattern, "-f", "lavfi", "-i", tone, "-c:v", "mpeg2video",
                          "-b:v", "1500k", "-c:a", "mp2", "-f", "vob"},
                         mpeg2));
    for (const QString& path : {mpeg1, mpeg2}) {
      TMediaPlayer probe(nullptr, TMediaPlayerOptions{QStringLiteral("null"), true});
      probe.SetFileName(path);
      probe.Open();
      std::cout << "[ soak ] " << QFileInfo(path).suffix().toStdString() << " clip lasts " << probe.Length()
                << " ms\n";
      ASSERT_GE(probe.Length(), 1000);
    }
    for (int n = 0; n < kClips; ++n) {
      const SoakClip clip = Describe(n);
      list.push_back(clip);
      ASSERT_TRUE(QFile::copy(n % 2 == 0 ? mpeg1 : mpeg2, folder.filePath(clip.movie)));
      ASSERT_TRUE(WriteFile(folder.filePath(clip.subtitles), SubtitleFile(n, clip)));
    }
  }

  // What was seen of the clip being played.
  struct Seen {
    int order = -1;               // place among the clips loaded
    int32_t length = 0;           // the engine's length in ms
    std::set<QString> subtitles;  // texts drawn over it
  };

  // Looks at the player and the video window once.
  void Observe() {
    TMediaPlayer& player = *MainForm->mpVideoPlayer;
    const QString name = QFileInfo(player.FileName()).fileName();
    if (name.isEmpty() || !player.IsOpen() || !IsPlaying(player)) return;
    if (name != current) {
      current = name;
      loads.push_back(name);
      sinceLoad.restart();
      Seen& clip = seen[name];
      if (clip.order < 0) clip.order = static_cast<int>(loads.size()) - 1;
      clip.length = player.Length();
      if (loads.size() == 11) {
        rssAfterTenth = ResidentKb();
        heapAfterTenth = HeapInUseKb();
      }
      if (loads.size() % 50 == 1) {
        std::cout << "[ soak ] clip " << loads.size() << " loaded at " << wall.elapsed() / 1000.0
                  << " s, VmRSS " << ResidentKb() << " kB\n"
                  << std::flush;
      }
    }
    if (const TSubtitleLayer* layer = TSubtitleLayer::Of(player.Display())) {
      for (const QString& line : layer->Lines()) seen[current].subtitles.insert(line);
    }
  }

  std::vector<SoakClip> list;
  std::vector<QString> loads;  // file names in the order they were loaded
  std::map<QString, Seen> seen;
  QString current;
  QElapsedTimer wall;
  QElapsedTimer sinceLoad;
  long rssAfterTenth = -1;
  long heapAfterTenth = -1;
};

TEST_F(Soak, TwoHundredClipsWithSubtitlesPlayThroughOnTheirOwn) {
  wall.start();
  MakeFolder();
  if (HasFatalFailure()) return;

  // Every movie, then its subtitle file, through the navigator and "Add".
  for (const SoakClip& clip : list) {
    Add(clip.movie);
    Add(clip.subtitles);
    ASSERT_TRUE(errors.isEmpty() && messages.isEmpty())
        << clip.subtitles.toStdString() << ": " << (errors + messages).join('\n').toStdString();
  }
  ASSERT_EQ(OpenForm->flbVideoFiles->Count(), kClips);
  ASSERT_EQ(OpenForm->flbSubtitles->Count(), kClips);
  std::cout << "[ soak ] " << kClips << " clips and subtitle files made and added in "
            << wall.elapsed() / 1000.0 << " s\n";

  ASSERT_TRUE(MainForm->mnShowSub->isEnabled());
  if (!MainForm->mnShowSub->isChecked()) MainForm->mnShowSub->trigger();
  ASSERT_TRUE(MainForm->mnShowSub->isChecked());
  ASSERT_FALSE(MainForm->mnShuffle->isChecked());

  // "OK" on the first entry; from there on the list advances by itself.
  Select(list.front().movie);
  OpenForm->btOK->click();
  QElapsedTimer playing;
  playing.start();
  sinceLoad.start();
  long rssAfterLast = -1;
  long heapAfterLast = -1;
  while (errors.isEmpty() && messages.isEmpty() && sinceLoad.elapsed() < kStallMs) {
    QTest::qWait(5);
    const size_t before = loads.size();
    Observe();
    // The first clip again: the last one has played to its end.
    if (loads.size() == kClips + 1 && before == kClips) {
      rssAfterLast = ResidentKb();
      heapAfterLast = HeapInUseKb();
      break;
    }
  }
  const double playSeconds = playing.elapsed() / 1000.0;

  std::cout << "[ soak ] played " << std::min<size_t>(loads.size(), kClips) << " clips in " << playSeconds
            << " s (" << playSeconds / kClips << " s a clip); whole run " << wall.elapsed() / 1000.0 << " s\n"
            << "[ soak ] VmRSS after the 10th clip " << rssAfterTenth << " kB, after the last "
            << rssAfterLast << " kB, growth " << rssAfterLast - rssAfterTenth << " kB\n"
            << "[ soak ] heap in use after the 10th clip " << heapAfterTenth << " kB, after the last "
            << heapAfterLast << " kB\n";

  EXPECT_TRUE(errors.isEmpty()) << "error boxes: " << errors.join('\n').toStdString();
  EXPECT_TRUE(messages.isEmpty()) << "message boxes: " << messages.join('\n').toStdString();
  ASSERT_EQ(loads.size(), size_t{kClips + 1}) << "stalled after " << current.toStdString();

  // Each clip once, in the list's order, then the first again.
  for (int n = 0; n < kClips; ++n) EXPECT_EQ(loads[n], list[n].movie) << "place " << n;
  EXPECT_EQ(loads.back(), list.front().movie);

  int32_t shortest = INT32_MAX;
  int withoutSubtitles = 0;
  for (const SoakClip& clip : list) {
    const Seen& s = seen[clip.movie];
    shortest = std::min(shortest, s.length);
    const std::set<QString> own(clip.texts.begin(), clip.texts.end());
    const bool anyOwn = std::any_of(s.subtitles.begin(), s.subtitles.end(),
                                    [&own](const QString& text) { return own.count(text) > 0; });
    const bool onlyOwn = std::all_of(s.subtitles.begin(), s.subtitles.end(),
                                     [&own](const QString& text) { return own.count(text) > 0; });
    withoutSubtitles += !anyOwn;
    EXPECT_TRUE(anyOwn) << clip.movie.toStdString() << ": none of its subtitles was drawn";
    EXPECT_TRUE(onlyOwn) << clip.movie.toStdString() << ": another clip's subtitle was drawn over it";
  }
  std::cout << "[ soak ] shortest length the engine reported " << shortest << " ms; clips without subtitles "
            << withoutSubtitles << "\n";
  EXPECT_GE(shortest, 1000);

  ASSERT_GT(rssAfterTenth, 0);
  ASSERT_GT(rssAfterLast, 0);
  EXPECT_LE(rssAfterLast - rssAfterTenth, kAllowedGrowthKb);
}

}  // namespace

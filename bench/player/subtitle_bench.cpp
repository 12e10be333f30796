// zemba-subtitle-bench MODE [MOVIE SUBTITLES] [ARG]
//   play MOVIE SUBTITLES [hidden] [WIDTHxHEIGHT]
//                              the whole player (its nine windows) plays MOVIE
//                              once with SUBTITLES paired and shown (with
//                              "Show Subtitles" unchecked: hidden), in a video
//                              window of its normal size or the size given;
//                              prints the process's CPU time, the wall time,
//                              how many subtitles came on screen, how often
//                              the show timer woke and the engine's counts of
//                              dropped and late frames
//   load MOVIE SUBTITLES ROUNDS
//                              loads MOVIE ROUNDS times as a user does (the
//                              play list opened, the movie selected, "OK"
//                              pressed) and prints the milliseconds from the
//                              press to the first frame shown in the normal
//                              video window: the first load of the run, with
//                              that window still closed as after start-up (it
//                              opens at the next update tick), and the median
//                              and least of the loads after it, the window
//                              open; between loads the movie is stopped
//   idle SECONDS               the whole player with no movie; prints the CPU
//                              time of SECONDS after start-up
//   paused MOVIE SUBTITLES SECONDS
//                              plays one second, pauses, and prints the CPU
//                              time of the SECONDS that follow
//   longlist MOVIE COUNT       a play list of one movie, then of COUNT + 1
//                              (links to MOVIE in a temporary folder): the
//                              milliseconds of adding one more movie, "OK",
//                              Next and Previous with each, the events they
//                              leave behind handled (medians of five); the
//                              difference is what the list's length costs,
//                              as the engine's work is the same. Also the
//                              list's own part of each (choosing the movie
//                              and its subtitle file, the engine aside):
//                              list_*_own_ok_us and so on, medians of 101;
//                              and the navigator's listing of the folder
//   refuse FILE ROUNDS         adds FILE, which is no playable movie, and
//                              presses "OK" ROUNDS times: the milliseconds
//                              from the press until the player has refused the
//                              file and the error is shown (median and
//                              longest), and in how many of the presses the
//                              busy cursor was shown meanwhile
//   folder COUNT               the navigator lists a folder of COUNT movie
//                              files (empty ones), the play-list window open:
//                              the listing's milliseconds and the longest
//                              stall of the event loop meanwhile and after
//   drop COUNT DROPPED         DROPPED of a folder of COUNT movie files
//                              (empty ones) dropped onto the play list: the
//                              milliseconds until all are listed, the
//                              navigator's reads of the folder meanwhile and
//                              whether the busy cursor was shown
//   show MOVIE SUBTITLES MS    plays to MS, pauses and keeps running (for a
//                              screenshot: tools/screenshot.sh with
//                              ZEMBA_PLAYER naming a script that runs this)
// MOVIE and SUBTITLES lie in one folder and share their base name; they are
// added through the play list's navigator as a user adds them.
// Output: one "key value" pair a line, so scripts can read it.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <clocale>
#include <cstdio>
#include <string>

#include "BenchReport.h"
#include "FirstFrameWatch.h"
#include "app/Forms.h"
#include "app/MainForm.h"
#include "app/desktop/FileDrop.h"
#include "platform/BusyCursor.h"
#include "platform/ErrorBox.h"
#include "platform/FileListBox.h"
#include "platform/MediaEngine.h"
#include "platform/MessageBoxes.h"
#include "platform/VideoRenderer.h"
#include "platform/core/FolderFiles.h"
#include "platform/core/HeapArenas.h"
#include "platform/core/MediaPlayerInterface.h"
#include "playlist/OpenForm.h"
#include "playlist/core/DroppedFiles.h"
#include "windows/NormalScreen.h"
#include "windows/SubtitleLayer.h"

namespace {

int Fail(const QString& message) {
  std::fprintf(stderr, "%s\n", qPrintable(message));
  return 1;
}

// Adds a file of the navigator's folder to the play list, as "Add" does.
void Add(const QString& path) {
  TFileListBox& navigator = *OpenForm->flbNavigator;
  navigator.SetDirectory(QFileInfo(path).absolutePath());
  navigator.SetItemIndex(static_cast<int>(navigator.Items().indexOf(QFileInfo(path).fileName())));
  OpenForm->btAdd->click();
}

// Adds both files and plays the movie in the normal window, subtitles shown.
bool Load(const QString& movie, const QString& subtitles, bool shown = true) {
  Add(movie);
  Add(subtitles);
  if (OpenForm->flbVideoFiles->Count() != 1 || OpenForm->flbSubtitles->Count() != 1) return false;
  if (MainForm->mnShowSub->isChecked() != shown) MainForm->mnShowSubClick();
  NormalScreenForm->show();
  OpenForm->flbVideoFiles->SetItemIndex(0);
  OpenForm->PlaySelected();
  return MainForm->mpVideoPlayer->IsOpen();
}

// Lets the program handle its events for `ms` milliseconds.
void Settle(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

int LoadTimes(const QString& movie, const QString& subtitles, int rounds) {
  Add(movie);
  Add(subtitles);
  if (OpenForm->flbVideoFiles->Count() != 1 || OpenForm->flbSubtitles->Count() != 1) {
    return Fail(QStringLiteral("the files were not added"));
  }
  if (!MainForm->mnShowSub->isChecked()) MainForm->mnShowSubClick();
  TMediaPlayer& player = *MainForm->mpVideoPlayer;
  TFirstFrameWatch watch(NormalScreenForm,
                         [&player] { return player.Engine().Renderer()->FramesRendered(); });
  std::vector<double> times;
  for (int round = 0; round < rounds; ++round) {
    if (!MainForm->mnOpen->isChecked()) MainForm->mnOpenClick();
    OpenForm->flbVideoFiles->SetItemIndex(0);
    Settle(300);
    watch.Start();
    OpenForm->btOK->click();
    const double ms = watch.Wait(10000);
    if (ms < 0 || !player.IsOpen()) return Fail(QStringLiteral("no frame of the movie was shown"));
    times.push_back(ms);
    MainForm->mnStopClick();
    Settle(200);
  }
  Report("load_first_ms", times.front());
  if (times.size() > 1) {
    const std::vector<double> later(times.begin() + 1, times.end());
    Report("load_median_ms", Median(later));
    Report("load_min_ms", *std::min_element(later.begin(), later.end()));
  }
  return 0;
}

int Play(const QString& movie, const QString& subtitles, bool shown, const QSize& window) {
  const double cpuBefore = CpuSeconds();
  QElapsedTimer wall;
  wall.start();
  if (!Load(movie, subtitles, shown)) return Fail(QStringLiteral("the movie did not load"));
  if (window.isValid()) NormalScreenForm->resize(window);
  TMediaPlayer& player = *MainForm->mpVideoPlayer;
  // Counts the subtitles that come on screen; ends at the movie's end, before
  // the update tick starts the list again.
  int seen = 0;
  bool onScreen = false;
  int ticks = 0;
  QObject::connect(OpenForm->tmShowSub, &QTimer::timeout, [&ticks] { ++ticks; });
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    const bool now = !TSubtitleLayer::Of(NormalScreenForm)->IsEmpty();
    if (now && !onScreen) ++seen;
    onScreen = now;
  });
  poll.start(100);
  // Every position the engine reports, so that the end is never missed.
  QObject::connect(&player, &TMediaPlayer::PositionChanged, [&player] {
    if (player.Position() >= player.Length() - 100) QApplication::quit();
  });
  QApplication::exec();
  Report("play_cpu_s", CpuSeconds() - cpuBefore);
  Report("play_wall_s", static_cast<double>(wall.elapsed()) / 1000.0);
  Report("subtitles_seen", seen);
  Report("show_ticks_per_s", ticks * 1000.0 / static_cast<double>(wall.elapsed()));
  const MediaEngine::FrameDrops drops = player.Engine().Drops();
  Report("frames_dropped", static_cast<double>(drops.output));
  Report("decoder_frames_dropped", static_cast<double>(drops.decoder));
  Report("frames_delayed", static_cast<double>(drops.delayed));
  return 0;
}

// Milliseconds of one command and of handling the events it leaves behind.
template <class Command>
double TimeOf(Command&& command) {
  QElapsedTimer clock;
  clock.start();
  command();
  QCoreApplication::processEvents();
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Adding, "OK", Next and Previous with a play list of one movie and of count
// + 1 movies, side by side.
int LongList(const QString& movie, int count) {
  QTemporaryDir dir;
  const int total = count + 2;  // one more than the list will hold, to add
  for (int i = 0; i < total; ++i) {
    if (!QFile::link(QFileInfo(movie).absoluteFilePath(), dir.filePath(QString::asprintf("m%05d.mpg", i)))) {
      return Fail(QStringLiteral("cannot make links in ") + dir.path());
    }
  }
  if (!MainForm->mnOpen->isChecked()) MainForm->mnOpenClick();
  TFileListBox& navigator = *OpenForm->flbNavigator;
  Report("navigator_files", total);
  Report("navigator_list_ms", TimeOf([&] { navigator.SetDirectory(dir.path()); }));
  const auto addEntry = [&navigator](int i) {
    navigator.SetItemIndex(i);
    OpenForm->btAdd->click();
  };
  const auto measure = [&](const char* size, int added) {
    std::vector<double> add, ok, next, previous;
    for (int round = 0; round < 5; ++round) {
      // Added, then taken away again by "Clear All" and the list rebuilt, so
      // that each round adds to a list of the same length.
      navigator.SetItemIndex(total - 1);
      add.push_back(TimeOf([] { OpenForm->btAdd->click(); }));
      if (!MainForm->mnOpen->isChecked()) MainForm->mnOpenClick();
      OpenForm->flbVideoFiles->SetItemIndex(added / 2);
      ok.push_back(TimeOf([] { OpenForm->btOK->click(); }));
      next.push_back(TimeOf([] { MainForm->mnNextClick(); }));
      previous.push_back(TimeOf([] { MainForm->mnPreviousClick(); }));
      OpenForm->btClearAll->click();
      for (int i = 0; i < added; ++i) addEntry(i);
    }
    OpenForm->flbVideoFiles->SetItemIndex(added / 2);
    OpenForm->btOK->click();  // the player stands at the middle entry
    // The list's own steps of "OK", Next and Previous, without the engine.
    std::vector<double> ownOk, ownNext, ownPrevious;
    TFileListBox& movies = *OpenForm->flbVideoFiles;
    const IMediaPlayer& player = *MainForm->mpVideoPlayer;
    const auto us = [](auto&& steps) {
      QElapsedTimer clock;
      clock.start();
      steps();
      return static_cast<double>(clock.nsecsElapsed()) / 1e3;
    };
    for (int round = 0; round < 101; ++round) {
      QString path;
      movies.SetItemIndex(added / 2);
      ownOk.push_back(us([&] {
        OpenForm->SelectedMovPath(movies, path);
        OpenForm->SelectPairedSub(movies, *OpenForm->flbSubtitles);
      }));
      ownNext.push_back(us([&] {
        OpenForm->PickNext(player, movies, path, false);
        OpenForm->SelectPairedSub(movies, *OpenForm->flbSubtitles);
      }));
      ownPrevious.push_back(us([&] {
        OpenForm->PickPrevious(player, movies, path, false);
        OpenForm->SelectPairedSub(movies, *OpenForm->flbSubtitles);
      }));
    }
    const std::string prefix = std::string("list_") + size + "_";
    Report((prefix + "own_ok_us").c_str(), Median(ownOk));
    Report((prefix + "own_next_us").c_str(), Median(ownNext));
    Report((prefix + "own_previous_us").c_str(), Median(ownPrevious));
    Report((prefix + "add_ms").c_str(), Median(add));
    Report((prefix + "ok_ms").c_str(), Median(ok));
    Report((prefix + "next_ms").c_str(), Median(next));
    Report((prefix + "previous_ms").c_str(), Median(previous));
  };
  addEntry(0);
  measure("1", 1);
  OpenForm->btClearAll->click();
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < count; ++i) addEntry(i);
  Report("list_fill_s", static_cast<double>(clock.elapsed()) / 1000.0);
  measure("long", count);
  return MainForm->mpVideoPlayer->IsOpen() ? 0 : Fail(QStringLiteral("the movie did not load"));
}

int RefuseTimes(const QString& file, int rounds, const int& errorsShown) {
  Add(file);
  if (OpenForm->flbVideoFiles->Count() != 1) return Fail(QStringLiteral("the file was not added"));
  std::vector<double> times;
  const int shownBefore = BusyCursor::TimesShown();
  for (int round = 0; round < rounds; ++round) {
    if (!MainForm->mnOpen->isChecked()) MainForm->mnOpenClick();
    OpenForm->flbVideoFiles->SetItemIndex(0);
    Settle(200);
    const int errorsBefore = errorsShown;
    // The load sequence is synchronous: the press returns once the file was
    // refused and its error shown.
    times.push_back(TimeOf([] { OpenForm->btOK->click(); }));
    if (errorsShown != errorsBefore + 1 || MainForm->mpVideoPlayer->IsOpen()) {
      return Fail(QStringLiteral("the file was not refused with one error"));
    }
  }
  Report("refuse_median_ms", Median(times));
  Report("refuse_max_ms", *std::max_element(times.begin(), times.end()));
  Report("refuse_busy_cursor_shown", BusyCursor::TimesShown() - shownBefore);
  return 0;
}

// The longest time the event loop did not come round, from a 10 ms timer's
// lateness, while it runs.
class StallWatch {
 public:
  StallWatch() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      longest_ = std::max(longest_, static_cast<double>(clock_.nsecsElapsed()) / 1e6 - kTickMs);
      clock_.start();
    });
    clock_.start();
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.start(kTickMs);
  }
  double LongestMs() const { return longest_; }

 private:
  static constexpr int kTickMs = 10;
  QTimer timer_;
  QElapsedTimer clock_;
  double longest_ = 0;
};

// The navigator lists a folder of `count` movie files, the play-list window
// open: the listing's time (median of three, another folder listed between)
// and the longest stall of the event loop from the first listing until two
// seconds after the last (accessibility events are handled after it).
int BigFolder(int count) {
  QTemporaryDir dir, other;
  for (int i = 0; i < count; ++i) {
    QFile file(dir.filePath(QString::asprintf("movie %05d.mpg", i)));
    if (!file.open(QIODevice::WriteOnly)) return Fail(QStringLiteral("cannot make files in ") + dir.path());
  }
  if (!MainForm->mnOpen->isChecked()) MainForm->mnOpenClick();
  TFileListBox& navigator = *OpenForm->flbNavigator;
  navigator.SetDirectory(other.path());
  Settle(1000);
  std::vector<double> times;
  StallWatch stalls;
  for (int round = 0; round < 3; ++round) {
    QElapsedTimer clock;
    clock.start();
    navigator.SetDirectory(dir.path());
    times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    if (navigator.Count() != count) return Fail(QStringLiteral("the navigator did not list every file"));
    Settle(1000);
    navigator.SetDirectory(other.path());
    Settle(1000);
  }
  Report("folder_files", count);
  Report("folder_list_ms", Median(times));
  Report("folder_longest_stall_ms", stalls.LongestMs());
  return 0;
}

// DROPPED files of a folder of `count` dropped onto the play list, added as
// the drop adds them once it is over.
int DropTime(int count, int dropped) {
  QTemporaryDir dir;
  QStringList files;
  for (int i = 0; i < count; ++i) {
    const QString path = dir.filePath(QString::asprintf("movie %05d.mpg", i));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return Fail(QStringLiteral("cannot make files in ") + dir.path());
    // Spread over the folder, as picked in a file manager.
    if (static_cast<qint64>(i) * dropped / count != static_cast<qint64>(i + 1) * dropped / count)
      files << path;
  }
  if (!MainForm->mnOpen->isChecked()) MainForm->mnOpenClick();
  Settle(500);
  const int readsBefore = FolderReads();
  const int shownBefore = BusyCursor::TimesShown();
  QElapsedTimer clock;
  clock.start();
  // What the drop's handler does: which of the addresses are files, then their Adds.
  QList<QUrl> urls;
  for (const QString& file : std::as_const(files)) urls << QUrl::fromLocalFile(file);
  AddDroppedFiles(DroppedFilesInTime(urls), TAfterDrop::Add);
  const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  if (OpenForm->flbVideoFiles->Count() != files.size())
    return Fail(QStringLiteral("not every file was listed"));
  Report("drop_folder_files", count);
  Report("drop_files", files.size());
  Report("drop_ms", ms);
  Report("drop_folder_reads", FolderReads() - readsBefore);
  Report("drop_busy_cursor_shown", BusyCursor::TimesShown() - shownBefore);
  return 0;
}

// CPU time of `seconds` of doing nothing but what the program does by itself.
void MeasureFor(double seconds, const char* key) {
  const double cpuBefore = CpuSeconds();
  QTimer::singleShot(static_cast<int>(seconds * 1000), [] { QApplication::quit(); });
  QApplication::exec();
  Report(key, CpuSeconds() - cpuBefore);
  Report("measured_s", seconds);
}

}  // namespace

int main(int argc, char** argv) {
  LimitHeapArenas();
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  const QStringList args = QApplication::arguments().mid(1);
  if (args.isEmpty()) {
    std::fprintf(stderr,
                 "usage: zemba-subtitle-bench play|load|idle|paused|longlist|refuse|folder|drop|show ...\n");
    return 2;
  }
  SetApplicationTitle();
  CreateForms(TMediaPlayerOptions{QStringLiteral("null")});
  int errorsShown = 0;
  SetErrorDisplaySink([&errorsShown](const QString& text) {
    ++errorsShown;
    std::fprintf(stderr, "error: %s\n", qPrintable(text));
  });
  SetMessageBoxSinks([](const QString& text) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); },
                     [](const QString&) { return true; });
  MainForm->show();
  int result = 2;
  const QString& mode = args[0];
  if (mode == QLatin1String("play") && args.size() >= 3 && args.size() <= 5) {
    // Optional after the files: "hidden", and the video window's client size.
    const QStringList rest = args.mid(3);
    const QStringList size = rest.isEmpty() ? QStringList() : rest.last().split(u'x');
    const QSize window = size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
    result = Play(args[1], args[2], !rest.contains(QLatin1String("hidden")), window);
  } else if (mode == QLatin1String("load") && args.size() == 4 && args[3].toInt() > 0) {
    result = LoadTimes(args[1], args[2], args[3].toInt());
  } else if (mode == QLatin1String("idle") && args.size() == 2) {
    // Start-up is over once the first events are handled.
    QTimer::singleShot(500, [] { QApplication::quit(); });
    QApplication::exec();
    MeasureFor(args[1].toDouble(), "idle_cpu_s");
    result = 0;
  } else if (mode == QLatin1String("paused") && args.size() == 4) {
    if (!Load(args[1], args[2])) return Fail(QStringLiteral("the movie did not load"));
    QTimer::singleShot(1000, [] {
      MainForm->mnPauseClick();
      QApplication::quit();
    });
    QApplication::exec();
    MeasureFor(args[3].toDouble(), "paused_cpu_s");
    result = 0;
  } else if (mode == QLatin1String("folder") && args.size() == 2 && args[1].toInt() > 0) {
    result = BigFolder(args[1].toInt());
  } else if (mode == QLatin1String("drop") && args.size() == 3 && args[1].toInt() >= args[2].toInt() &&
             args[2].toInt() > 0) {
    result = DropTime(args[1].toInt(), args[2].toInt());
  } else if (mode == QLatin1String("longlist") && args.size() == 3 && args[2].toInt() > 0) {
    result = LongList(args[1], args[2].toInt());
  } else if (mode == QLatin1String("refuse") && args.size() == 3 && args[2].toInt() > 0) {
    result = RefuseTimes(args[1], args[2].toInt(), errorsShown);
  } else if (mode == QLatin1String("show") && args.size() == 4) {
    if (!Load(args[1], args[2])) return Fail(QStringLiteral("the movie did not load"));
    const int32_t at = args[3].toInt();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (MainForm->mpVideoPlayer->Position() < at) return;
      poll.stop();
      MainForm->mnPauseClick();
    });
    poll.start(10);
    result = QApplication::exec();
  } else {
    std::fprintf(stderr, "unknown mode or wrong arguments\n");
  }
  SetErrorDisplaySink({});
  SetMessageBoxSinks({}, {});
  DestroyForms();
  return result;
}

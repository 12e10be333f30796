// zemba-player-bench MODE FILE
//   open  - opens FILE 10 times in one player; prints each open's time
//   seek  - 42 exact seeks to pseudo-random positions; prints each seek's time
//   play  - plays FILE once in a window of the picture's size; prints the
//           process's CPU time and the wall time
// Output: one "key value" pair a line, so scripts can read it.

#include <QApplication>
#include <QElapsedTimer>
#include <QPalette>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <vector>

#include "BenchReport.h"
#include "platform/MediaEngine.h"
#include "platform/MediaPlayer.h"
#include "platform/VideoRenderer.h"

namespace {

// Each round times SetFileName and Open together, while Close falls outside the timed span. The
// player is reused, so the first round alone meets it fresh and is reported on its own.
int Open(TMediaPlayer& player, const QString& file) {
  std::vector<double> times;
  for (int i = 0; i < 10; ++i) {
    QElapsedTimer timer;
    timer.start();
    player.SetFileName(file);
    player.Open();
    times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    player.Close();
  }
  Report("open_first_ms", times.front());
  // The first open is left out of both the median and the maximum, so open_max_ms can be lower
  // than open_first_ms.
  Report("open_median_ms", Median({times.begin() + 1, times.end()}));
  Report("open_max_ms", *std::max_element(times.begin() + 1, times.end()));
  return 0;
}

int Seek(TMediaPlayer& player, const QString& file) {
  player.SetFileName(file);
  player.Open();
  const int length = player.Length();
  std::vector<double> times;
  // The fixed seed gives the same targets on each run over a file of the same length, which keeps
  // runs comparable.
  uint32_t state = 12345;
  for (int i = 0; i < 42; ++i) {
    state = state * 1103515245u + 12345u;
    // The unsigned product wraps at 2^32 and the remainder lies in 0..length-1, so length must be
    // above zero. The first state is 3554416254; with a length of 60000 the first target is 16254.
    const int target = static_cast<int>(state % static_cast<uint32_t>(length));
    QElapsedTimer timer;
    timer.start();
    player.Seek(target);
    times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  // With 42 values Median takes index 21 of the sorted times, the upper of the two middle ones,
  // not their average.
  Report("seek_median_ms", Median(times));
  Report("seek_max_ms", *std::max_element(times.begin(), times.end()));
  Report("seek_late_retries", player.Engine().LateSeekRetries());
  return 0;
}

// Opening the file and showing the window come before both clocks start, so the figures cover
// playback alone.
int Play(QApplication& app, TMediaPlayer& player, const QString& file) {
  QWidget window;
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, Qt::black);
  window.setPalette(palette);
  player.SetDisplay(&window);
  player.SetFileName(file);
  player.Open();
  window.resize(player.DisplayRect().size());
  window.show();
  const double cpuBefore = CpuSeconds();
  QElapsedTimer wall;
  wall.start();
  player.Play();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // The end is noticed only at a 50 ms poll, so the wall time can run slightly past it.
    if (player.Position() == player.Length()) app.quit();
  });
  poll.start(50);
  app.exec();
  Report("play_cpu_s", CpuSeconds() - cpuBefore);
  Report("play_wall_s", static_cast<double>(wall.elapsed()) / 1000.0);
  Report("frames_rendered", static_cast<double>(player.Engine().Renderer()->FramesRendered()));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // This must follow the QApplication constructor, which on Unix takes the locale from the
  // environment and would undo it. It also keeps a decimal point in the printed figures.
  std::setlocale(LC_NUMERIC, "C");
  if (argc != 3) {
    std::fprintf(stderr, "usage: zemba-player-bench open|seek|play FILE\n");
    return 2;
  }
  const QString mode = QString::fromLocal8Bit(argv[1]);
  const QString file = QString::fromLocal8Bit(argv[2]);
  TMediaPlayerOptions options;
  options.audioOutput = QStringLiteral("null");
  TMediaPlayer player(nullptr, options);
  if (mode == QLatin1String("open")) return Open(player, file);
  if (mode == QLatin1String("seek")) return Seek(player, file);
  if (mode == QLatin1String("play")) return Play(app, player, file);
  std::fprintf(stderr, "unknown mode\n");
  return 2;
}

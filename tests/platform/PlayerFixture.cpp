/*
 * Makes, loads and waits on real players for the tests, and reads a clip's facts with ffprobe as a
 * measure independent of the player. WaitFor keeps the Qt event loop turning while a test waits,
 * so queued events are still delivered.
 */
#include "PlayerFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>
#include <QThread>

// The player has no parent widget, so the returned pointer is its only owner.
std::unique_ptr<TMediaPlayer> MakeTestPlayer() {
  TMediaPlayerOptions options;
  options.audioOutput = QStringLiteral("null");
  return std::make_unique<TMediaPlayer>(nullptr, options);
}

void OpenClip(TMediaPlayer& player, const QString& path) {
  player.SetFileName(path);
  player.Open();
}

bool WaitFor(const std::function<bool()>& condition, int milliseconds) {
  QDeadlineTimer deadline(milliseconds);
  // The condition is tested before the deadline, so one that already holds succeeds even with 0
  // milliseconds.
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
  return true;
}

namespace {
// Turns "30000/1001" into about 29.97; "0/0" skips the division and, not being a plain number,
// gives 0.
double ParseRate(const QString& text) {
  const QStringList parts = text.split(QLatin1Char('/'));
  if (parts.size() == 2 && parts[1].toDouble() != 0) return parts[0].toDouble() / parts[1].toDouble();
  return text.toDouble();
}
}  // namespace

ProbeFacts Probe(const QString& path) {
  QProcess ffprobe;
  ffprobe.start(QStringLiteral("ffprobe"),
                {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                 "stream=width,height,r_frame_rate,nb_read_frames:format=duration", "-of",
                 "default=noprint_wrappers=1", path});
  ffprobe.waitForFinished(10000);
  ProbeFacts facts;
  const QString output = QString::fromUtf8(ffprobe.readAllStandardOutput());
  // Each line is key=value; a key that ffprobe does not print leaves its field at zero.
  for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QString key = line.section(QLatin1Char('='), 0, 0);
    const QString value = line.section(QLatin1Char('='), 1);
    if (key == QLatin1String("width")) facts.width = value.toInt();
    if (key == QLatin1String("height")) facts.height = value.toInt();
    if (key == QLatin1String("r_frame_rate")) facts.frameRate = ParseRate(value);
    if (key == QLatin1String("duration")) facts.durationSeconds = value.toDouble();
    if (key == QLatin1String("nb_read_frames")) facts.frames = value.toInt();
  }
  return facts;
}

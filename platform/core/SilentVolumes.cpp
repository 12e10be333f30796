/*
 * Runs a blocking disk call on a detached thread and gives up on it after a deadline. AskVolume
 * finds the path's mount point, refuses a volume already in the silent set, then waits in short
 * slices. A caller that times out puts the mount point into that set, and the stuck thread takes
 * it out when its call ends; one mutex guards the set and settles the race between the two.
 */
#include "platform/core/SilentVolumes.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <exception>
#include <future>
#include <mutex>
#include <thread>

EVolumeSilent::EVolumeSilent(const QString& mountPoint)
    : EInOutError(
          QStringLiteral("The volume \"%1\" does not answer").arg(QDir::toNativeSeparators(mountPoint))) {}

namespace {

// Undoes the octal escapes (\040 for a space) of a field of the table.
QString Unescaped(const QByteArray& field) {
  QByteArray out;
  out.reserve(field.size());
  for (qsizetype i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const QByteArray digits = field.mid(i + 1, 3);
      bool ok = false;
      const int value = digits.toInt(&ok, 8);
      if (ok && digits.size() == 3) {
        out += static_cast<char>(value);
        i += 3;
        continue;
      }
    }
    out += field[i];
  }
  return QFile::decodeName(out);
}

// The volumes with a call stuck in them, by mount point.
std::mutex silentMutex;
QSet<QString> silent;

}  // namespace

QList<TMount> ParseMountInfo(const QByteArray& text) {
  QList<TMount> mounts;
  for (const QByteArray& line : text.split('\n')) {
    // id parent major:minor root point options [optional fields] - type source super-options
    const QList<QByteArray> fields = line.split(' ');
    const qsizetype dash = fields.indexOf("-");
    // Six fixed fields precede the "-", so its index is at least 6, and type and source must
    // follow it; the empty piece after the last newline is dropped here too.
    if (fields.size() < 5 || dash < 6 || dash + 2 >= fields.size()) continue;
    mounts.push_back({Unescaped(fields[4]), Unescaped(fields[dash + 1]), Unescaped(fields[dash + 2])});
  }
  return mounts;
}

QList<TMount> Mounts() {
  QFile table(QStringLiteral("/proc/self/mountinfo"));
  if (!table.open(QIODevice::ReadOnly)) return {};
  return ParseMountInfo(table.readAll());
}

QString MountPointOf(const QString& path, const QList<TMount>& mounts) {
  const QString clean = QDir::cleanPath(path);
  QString found = QStringLiteral("/");
  for (const TMount& mount : mounts) {
    const QString& point = mount.point;
    // The slash test keeps /mnt/a from holding /mnt/ab; a path that starts with the point but
    // differs from it is longer, so at() stays in range.
    const bool holds = clean == point || point == QLatin1String("/") ||
                       (clean.startsWith(point) && clean.at(point.size()) == u'/');
    // The longest point wins: /mnt/nas beats /mnt for /mnt/nas/a.avi.
    if (holds && (point.size() >= found.size())) found = point;
  }
  return found;
}

QString MountPointOf(const QString& path) { return MountPointOf(path, Mounts()); }

bool VolumeIsSilent(const QString& path) { return MountIsSilent(MountPointOf(path)); }

bool MountIsSilent(const QString& mountPoint) {
  const std::lock_guard lock(silentMutex);
  return silent.contains(mountPoint);
}

void AskVolume(const QString& path, std::function<void()> call, const std::function<void()>& tick,
               std::chrono::milliseconds deadline) {
  const QString volume = MountPointOf(path);
  {
    const std::lock_guard lock(silentMutex);
    if (silent.contains(volume)) throw EVolumeSilent(volume);
  }
  // Shared with the thread, which may outlive this function after a timeout; for the same reason
  // the call must not refer to the caller's locals.
  auto failure = std::make_shared<std::exception_ptr>();
  auto ended = std::make_shared<std::promise<void>>();
  std::future<void> done = ended->get_future();
  std::thread([volume, call = std::move(call), failure, ended] {
    try {
      call();
    } catch (...) {
      *failure = std::current_exception();
    }
    // A call that was given up on frees its volume when it ends at last.
    const std::lock_guard lock(silentMutex);
    // Removal and the end signal happen under one lock, so a waiter at its deadline either sees
    // the call ended or inserts the volume before this removal, never after it.
    silent.remove(volume);
    ended->set_value();
  }).detach();
  const auto until = std::chrono::steady_clock::now() + deadline;
  constexpr auto kTick = std::chrono::milliseconds(20);
  while (done.wait_for(std::min<std::chrono::steady_clock::duration>(
             kTick, until - std::chrono::steady_clock::now())) != std::future_status::ready) {
    if (std::chrono::steady_clock::now() >= until) {
      const std::lock_guard lock(silentMutex);
      // It may have ended just now.
      if (done.wait_for(std::chrono::seconds(0)) == std::future_status::ready) break;
      silent.insert(volume);
      throw EVolumeSilent(volume);
    }
    if (tick) tick();
  }
  // Read only once the future is ready, so the thread has finished writing it.
  if (*failure) std::rethrow_exception(*failure);
}

#pragma once
// Calls that touch the disk where it may not answer: a network share (NFS,
// SMB, sshfs) or a FUSE file system that stopped answering blocks every call
// into it in the kernel, for as long as it stays silent. Such calls run on a
// thread of their own; the caller waits at most the deadline (the one the
// engine has to open a movie) and then gives up with "... does not answer".
// While a call into a volume is still stuck, later calls into the same
// volume are refused at once with the same message, so that a silent volume
// costs one wait, and no more threads pile up on it. The volume that holds a
// path is found from the kernel's table of mounts, which asks no volume.

#include <QList>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/Errors.h"

// A volume did not answer in time, or still has a call stuck in it.
class EVolumeSilent : public EInOutError {
 public:
  explicit EVolumeSilent(const QString& mountPoint);
};

// How long a call into a volume may take.
inline constexpr std::chrono::milliseconds kVolumeDeadline{3500};

// One line of the table of mounts: where the volume is mounted, its file
// system type and what it was mounted from.
struct TMount {
  QString point;
  QString type;
  QString source;
};

// The lines of a /proc/self/mountinfo text (octal escapes such as \040 undone).
QList<TMount> ParseMountInfo(const QByteArray& text);
// The system's mounts now (a volume mounted over another comes after it).
QList<TMount> Mounts();
// The mount point of the volume that holds an absolute path: the last mount
// whose point is the path or one of its parent folders; "/" when none is.
QString MountPointOf(const QString& path, const QList<TMount>& mounts);
QString MountPointOf(const QString& path);

// Runs `call`, which touches `path` on disk, on a thread of its own, and waits
// for it at most `deadline`, calling `tick` now and then while it waits (for
// the busy cursor). Returns when the call ended, passing on what it raised;
// raises EVolumeSilent when it did not end in time, or at once while an
// earlier call into the same volume is still stuck.
void AskVolume(const QString& path, std::function<void()> call, const std::function<void()>& tick = {},
               std::chrono::milliseconds deadline = kVolumeDeadline);

// The same for a call with a result.
template <class T>
T AskVolumeFor(const QString& path, std::function<T()> call, const std::function<void()>& tick = {},
               std::chrono::milliseconds deadline = kVolumeDeadline) {
  auto result = std::make_shared<std::optional<T>>();
  AskVolume(
      path, [result, call = std::move(call)] { *result = call(); }, tick, deadline);
  return std::move(**result);
}

// Whether a call into the volume that holds `path`, or into the volume of that
// mount point, is still stuck.
bool VolumeIsSilent(const QString& path);
bool MountIsSilent(const QString& mountPoint);

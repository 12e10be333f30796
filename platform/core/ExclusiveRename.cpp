#include "platform/core/ExclusiveRename.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

bool RenameWithoutReplacing(const QString& from, const QString& to) {
  const QByteArray source = QFile::encodeName(from);
  const QByteArray target = QFile::encodeName(to);
  // A plain rename silently replaces an existing target; this one refuses.
  if (renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) return false;
  // File systems without that kind of rename: a hard link also refuses an
  // existing target, and the old name goes only once the new one stands.
  if (link(source.constData(), target.constData()) != 0) return false;
  if (unlink(source.constData()) != 0) {
    unlink(target.constData());
    return false;
  }
  return true;
}

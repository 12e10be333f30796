/*
 * Builds absolute clip paths from a folder fixed at compile time, without checking that the clip
 * exists.
 */
#include "support/Clips.h"

#include <QDir>

namespace clips {

QString Dir() { return QString::fromUtf8(ZEMBA_CLIPS_DIR); }

QString Path(const QString& name) { return QDir(Dir()).absoluteFilePath(name); }

}  // namespace clips

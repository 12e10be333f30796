#include "playlist/core/DroppedFiles.h"

#include <QFileInfo>
#include <algorithm>

#include "platform/core/StripExt.h"
#include "playlist/core/SubPairing.h"

QStringList DroppedFiles(const QList<QUrl>& urls) {
  QStringList files;
  for (const QUrl& url : urls) {
    if (!url.isLocalFile()) continue;
    const QFileInfo file(url.toLocalFile());
    if (file.isFile()) files.push_back(file.absoluteFilePath());
  }
  std::stable_partition(files.begin(), files.end(), [](const QString& p) { return !IsSubtitleName(p); });
  return files;
}

bool IsPlayListKind(const QString& path) {
  static const QStringList kinds{".AVI", ".ASF", ".MPEG", ".MPG", ".SUB", ".TXT"};
  return kinds.contains(UpperExtension(path));
}

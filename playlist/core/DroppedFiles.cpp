#include "playlist/core/DroppedFiles.h"

#include <QFileInfo>
#include <algorithm>

#include "platform/core/StripExt.h"

QStringList DroppedFiles(const QList<QUrl>& urls) {
  QStringList files;
  for (const QUrl& url : urls) {
    if (!url.isLocalFile()) continue;
    const QFileInfo file(url.toLocalFile());
    if (file.isFile()) files.push_back(file.absoluteFilePath());
  }
  const auto isSubtitle = [](const QString& path) {
    const QString key = ExtensionKey(path);
    return key == QLatin1String(".SUB") || key == QLatin1String(".TXT");
  };
  std::stable_partition(files.begin(), files.end(), [&](const QString& p) { return !isSubtitle(p); });
  return files;
}

bool IsPlayListKind(const QString& path) {
  static const QStringList kinds{".AVI", ".ASF", ".MPEG", ".MPG", ".SUB", ".TXT"};
  return kinds.contains(UpperExtension(path));
}

/*
 * Turns dropped or opened addresses into absolute paths of local files and words the refusals. A
 * drop runs through DroppedFiles and then InAddingOrder, which regroups that result by folder.
 * OpenAddress takes one address through a chain of checks and gives back either a path or a
 * refusal, the other left empty. Nothing learned in one call is kept for the next.
 */
#include "playlist/core/DroppedFiles.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>

#include "platform/core/StripExt.h"
#include "playlist/core/SubPairing.h"

bool IsRegularFile(const QString& path) { return QFileInfo(path).isFile(); }

QStringList DroppedFiles(const QList<QUrl>& urls, const std::function<bool(const QString&)>& isFile) {
  QStringList files;
  for (const QUrl& url : urls) {
    if (!url.isLocalFile()) continue;
    // absoluteFilePath follows no links, so a link and its target count as two files when
    // duplicates are removed.
    const QString path = QFileInfo(url.toLocalFile()).absoluteFilePath();
    if (isFile(path)) files.push_back(path);
  }
  // A file named twice is added once.
  files.removeDuplicates();
  std::stable_partition(files.begin(), files.end(), [](const QString& p) { return !IsSubtitleName(p); });
  return files;
}

QStringList InAddingOrder(const QStringList& files) {
  QHash<QString, qsizetype> folders;  // numbered in the order they first come
  QList<std::pair<std::pair<bool, qsizetype>, QString>> keyed;
  for (const QString& file : files) {
    const QString folder = QFileInfo(file).absolutePath();
    // A new folder gets the count so far (0, then 1), while a known one keeps its number, so the
    // insert below only rewrites the same value.
    const qsizetype number = folders.value(folder, folders.size());
    folders.insert(folder, number);
    keyed.push_back({{IsSubtitleName(file), number}, file});
  }
  // Only the keys are compared, and false sorts before true: /a/x.mpg, /b/y.mpg, /a/z.mpg become
  // x, z, y, with dropped order kept inside a folder.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList ordered;
  for (const auto& [key, file] : keyed) ordered.push_back(file);
  return ordered;
}

bool IsPlayListKind(const QString& path) {
  static const QStringList kinds{".AVI", ".ASF", ".MPEG", ".MPG", ".SUB", ".TXT"};
  return kinds.contains(UpperExtension(path));
}

QString RefusalText(const QString& message, const QStringList& names) {
  if (names.size() <= 1) return message;
  QString text = message + QStringLiteral("\n");
  for (const QString& name : names.mid(0, kRefusedNamesShown)) text += QStringLiteral("\n") + name;
  // With 23 names, 20 are shown and the last line says "(and 3 more)"; with exactly 20 there is no
  // such line.
  if (names.size() > kRefusedNamesShown) {
    text += QStringLiteral("\n(and %1 more)").arg(names.size() - kRefusedNamesShown);
  }
  return text;
}

QString QuotedAddress(const QString& address) {
  if (address.size() <= kQuotedAddressChars) return address;
  // One place is kept for the ellipsis: 119 characters and the mark make 120.
  return address.left(kQuotedAddressChars - 1) + QChar(0x2026);
}

namespace {

TOpenAddress Refused(const char* why, const QString& address) {
  return {QString(), QString::fromLatin1(why).arg(QuotedAddress(address))};
}

// Invalid bytes decode to replacement characters, which encode back to different bytes, so the
// comparison fails.
bool IsValidUtf8(const QByteArray& bytes) { return QString::fromUtf8(bytes).toUtf8() == bytes; }

}  // namespace

TOpenAddress OpenAddress(const QString& address) {
  QUrl url(address);
  if (!url.isValid() || !url.isLocalFile()) return Refused("Only local files are opened: %1", address);
  // file://localhost/ names this machine as file:/// does.
  if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) url.setHost(QString());
  if (!url.host().isEmpty()) return Refused("Only local files are opened: %1", address);
  // A relative address (file:name.mpg) would depend on the player's working folder.
  if (!url.path().startsWith(u'/')) return Refused("Only absolute file addresses are opened: %1", address);
  // The bytes are taken from the encoded path because decoded text would already have lost an
  // invalid byte: %FF must arrive here as 0xFF.
  const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
  if (!IsValidUtf8(bytes)) return Refused("The file name is not valid UTF-8: %1", address);
  if (bytes.contains('\0')) return Refused("No such file: %1", address);
  const QFileInfo file(url.toLocalFile());
  if (file.fileName().startsWith(u'.')) return Refused("Hidden files are not opened: %1", address);
  if (!file.exists()) return Refused("No such file: %1", address);
  if (!file.isFile() || !IsPlayListKind(file.fileName())) {
    return Refused("Not a movie or subtitle file: %1", address);
  }
  return {file.absoluteFilePath(), QString()};
}

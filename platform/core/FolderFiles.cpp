#include "platform/core/FolderFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

namespace {

std::atomic<int> folderReads{0};

// What QString::compare with Qt::CaseInsensitive compares, unit by unit: each
// code point simply case-folded; in a surrogate pair the high unit as it is
// and the low unit of the folded code point (a letter and its other case lie
// in one block of 1 024, under the same high unit).
QString FoldedKey(const QString& name) {
  QString key(name.size(), Qt::Uninitialized);
  const auto* in = reinterpret_cast<const char16_t*>(name.utf16());
  auto* out = reinterpret_cast<char16_t*>(key.data());
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t unit = in[i];
    if (QChar::isLowSurrogate(unit) && i > 0 && QChar::isHighSurrogate(in[i - 1])) {
      out[i] = QChar::lowSurrogate(QChar::toCaseFolded(QChar::surrogateToUcs4(in[i - 1], unit)));
    } else if (QChar::isSurrogate(unit)) {
      out[i] = unit;
    } else {
      out[i] = static_cast<char16_t>(QChar::toCaseFolded(static_cast<char32_t>(unit)));
    }
  }
  return key;
}

}  // namespace

bool FileNameComesBefore(const QString& a, const QString& b) {
  const int c = QString::compare(a, b, Qt::CaseInsensitive);
  return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

void SortFileNames(QStringList& names) {
  std::vector<std::pair<QString, QString>> keyed;
  keyed.reserve(static_cast<size_t>(names.size()));
  for (QString& name : names) keyed.emplace_back(FoldedKey(name), std::move(name));
  std::sort(keyed.begin(), keyed.end());
  for (qsizetype i = 0; i < names.size(); ++i) names[i] = std::move(keyed[static_cast<size_t>(i)].second);
}

qsizetype SortedLastIndexOf(const QStringList& names, const QString& name) {
  // Names equal but for case stand together, ordered by their code units: an
  // equal name stands just before the first one that comes after it.
  const auto after = std::upper_bound(names.cbegin(), names.cend(), name, FileNameComesBefore);
  if (after == names.cbegin() || *(after - 1) != name) return -1;
  return (after - names.cbegin()) - 1;
}

bool SortedContains(const QStringList& names, const QString& name) {
  return SortedLastIndexOf(names, name) >= 0;
}

int FolderReads() { return folderReads.load(); }

QStringList FolderFiles(const QString& directory, const QStringList& patterns) {
  ++folderReads;
  std::vector<QRegularExpression> masks;
  for (const QString& pattern : patterns) {
    masks.push_back(QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive));
    masks.back().optimize();
  }
  const auto matches = [&masks](const QString& name) {
    return std::any_of(masks.begin(), masks.end(),
                       [&name](const QRegularExpression& mask) { return mask.match(name).hasMatch(); });
  };
  QStringList names, undecodable;
  DIR* dir = ::opendir(QFile::encodeName(directory).constData());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] == '.') continue;  // hidden, and the folder itself and its parent
    bool regular = entry->d_type == DT_REG;
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      struct stat info {};
      regular = ::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
    }
    if (!regular) continue;
    const QByteArray raw(entry->d_name);
    const QString name = QFile::decodeName(raw);
    if (!matches(name)) continue;
    (QFile::encodeName(name) == raw ? names : undecodable) << name;
  }
  ::closedir(dir);
  SortFileNames(names);
  for (const QString& name : std::as_const(undecodable)) {
    const auto at = std::lower_bound(names.cbegin(), names.cend(), name, FileNameComesBefore);
    if (at == names.cend() || *at != name) names.insert(at - names.cbegin(), name);
  }
  return names;
}

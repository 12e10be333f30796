#include "playlist/core/SubPairing.h"

#include "platform/core/StripExt.h"

bool SameBaseName(const QString& a, const QString& b) { return StripExt(a) == StripExt(b); }

int PairedEntry(const QStringList& names, const QString& name) {
  // A name that pairs begins with the base name: the others are passed over
  // without working out their own base names.
  const QString base = StripExt(name);
  for (qsizetype i = names.size() - 1; i >= 0; --i) {
    const QString& entry = names.at(i);
    if (entry.startsWith(base) && StripExt(entry) == base) return static_cast<int>(i);
  }
  return -1;
}

int PairedSubEntry(const TFileListState& movies, const QStringList& subtitles) {
  if (movies.Selected < 0 || movies.Selected >= movies.Items.size()) return -1;
  return PairedEntry(subtitles, movies.Items.at(movies.Selected));
}

bool IsSubtitleName(const QString& path) {
  const QString key = ExtensionKey(path);
  return key == QLatin1String(".SUB") || key == QLatin1String(".TXT");
}

/*
 * Scans a name backwards, so whichever comes first, dot or path delimiter, settles the extension.
 */
#include "playlist/StripExt.h"

QString StripExt(const QString& name) {
  for (qsizetype i = name.size() - 1; i >= 0; --i) {
    const QChar c = name.at(i);
    if (c == QLatin1Char('.')) return name.left(i);
    if (c == QLatin1Char('\\') || c == QLatin1Char(':') || c == QLatin1Char('/')) break;
  }
  return name;
}

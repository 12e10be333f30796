/*
 * Splits a path at the last dot of its final component, searching backwards until a separator or
 * colon; the extension keeps its dot.
 */
#include "platform/core/StripExt.h"

QString StripExt(const QString& name) {
  for (qsizetype i = name.size() - 1; i >= 0; --i) {
    const QChar c = name.at(i);
    if (c == QLatin1Char('.')) return name.left(i);
    if (c == QLatin1Char('\\') || c == QLatin1Char(':') || c == QLatin1Char('/')) break;
  }
  return name;
}

QString UpperExtension(const QString& path) {
  QString extension = path.mid(StripExt(path).size());
  for (QChar& c : extension) {
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
  }
  return extension;
}

// The dot counts among the four: "a.mpeg" gives ".MPE".
QString ExtensionKey(const QString& path) { return UpperExtension(path).left(4); }

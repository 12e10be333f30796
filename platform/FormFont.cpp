/*
 * Builds the font anew; the style hint steers substitution towards sans-serif.
 */
#include "platform/FormFont.h"

QFont FormFont() {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(8);
  return font;
}

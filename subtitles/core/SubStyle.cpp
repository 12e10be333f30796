/*
 * Packs font, colours and transparency into one style, sized in whole points.
 */
#include "subtitles/core/SubStyle.h"

TSubStyle SubStyleOf(const QFont& font, const QColor& color, const QColor& bkColor, bool transparent) {
  int points = font.pointSize();
  // A pixel-sized font reports -1 points; adding 48 rounds, so 17 px gives 13.
  if (points <= 0) points = (font.pixelSize() * 72 + 48) / 96;
  return TSubStyle{font.family(), points, color, bkColor, transparent};
}

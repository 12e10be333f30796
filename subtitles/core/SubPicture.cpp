#include "subtitles/core/SubPicture.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

QFont SubFont(const QString& family, int points, int dpi) {
  QFont font(family);
  // The point size becomes the height of the em in whole pixels, rounded as a
  // point size of 22 becomes 29 pixels at 96 dots per inch.
  const int pixels = static_cast<int>((static_cast<long long>(points) * dpi + 36) / 72);
  font.setPixelSize(std::max(1, pixels));
  font.setWeight(QFont::Normal);
  font.setStyle(QFont::StyleNormal);
  font.setUnderline(false);
  font.setStrikeOut(false);
  // Every property counts as chosen, so that a painter takes none from the
  // widget it paints on (a style hint of the window's own font would pick
  // another face for a family that is missing): the text is painted in the
  // very font that its place and band were measured with.
  font.setResolveMask(QFont::AllPropertiesResolved);
  return font;
}

TSubPicture StyledPicture(const TSubStyle& style, int dpi) {
  TSubPicture picture;
  picture.Font = SubFont(style.Family, style.Points, dpi);
  picture.Color = style.Color;
  if (!style.Transparent) picture.Band = style.BkColor;
  return picture;
}

void PaintSubPicture(QPainter& painter, const TSubPicture& picture) {
  if (picture.Cells.empty()) return;
  painter.save();
  painter.setFont(picture.Font);
  painter.setPen(picture.Color);
  const QFontMetrics metrics = painter.fontMetrics();
  for (const TTextCell& cell : picture.Cells) {
    if (cell.Text.isEmpty()) continue;
    if (picture.Band) {
      painter.fillRect(QRect(cell.TopLeft, QSize(metrics.horizontalAdvance(cell.Text), metrics.height())),
                       *picture.Band);
    }
    painter.drawText(cell.TopLeft + QPoint(0, metrics.ascent()), cell.Text);
  }
  painter.restore();
}

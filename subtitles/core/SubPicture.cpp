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

QFont StyledFont(const QFont& font, std::uint8_t style) {
  QFont styled = font;
  if (style & kItalic) styled.setStyle(QFont::StyleItalic);
  if (style & kBold) styled.setWeight(QFont::Bold);
  if (style & kUnderline) styled.setUnderline(true);
  styled.setResolveMask(QFont::AllPropertiesResolved);
  return styled;
}

namespace {

QFontMetrics MetricsOf(const QFont& font, const QPaintDevice* device) {
  return device ? QFontMetrics(font, device) : QFontMetrics(font);
}

// Calls paint(text, style, x) for each run of the cell, x from 0 on; returns
// the width of all.
template <class Paint>
int ForEachRun(const TTextCell& cell, const QFont& font, const QPaintDevice* device, Paint&& paint) {
  if (cell.Runs.empty()) {
    paint(QStringView(cell.Text), std::uint8_t{kPlain}, 0);
    return MetricsOf(font, device).horizontalAdvance(cell.Text);
  }
  int x = 0;
  qsizetype from = 0;
  for (const TStyledRun& run : cell.Runs) {
    const QStringView text = QStringView(cell.Text).mid(from, run.Length);
    paint(text, run.Style, x);
    x += MetricsOf(StyledFont(font, run.Style), device).horizontalAdvance(text.toString());
    from += run.Length;
  }
  return x;
}

}  // namespace

int CellWidth(const TTextCell& cell, const QFont& font, const QPaintDevice* device) {
  return ForEachRun(cell, font, device, [](QStringView, std::uint8_t, int) {});
}

void PaintSubPicture(QPainter& painter, const TSubPicture& picture) {
  if (picture.Cells.empty()) return;
  painter.save();
  painter.setFont(picture.Font);
  painter.setPen(picture.Color);
  const QFontMetrics metrics = painter.fontMetrics();
  const QPaintDevice* const device = painter.device();
  for (const TTextCell& cell : picture.Cells) {
    if (cell.Text.isEmpty()) continue;
    if (picture.Band) {
      const int width =
          cell.Runs.empty() ? metrics.horizontalAdvance(cell.Text) : CellWidth(cell, picture.Font, device);
      painter.fillRect(QRect(cell.TopLeft, QSize(width, metrics.height())), *picture.Band);
    }
    if (cell.Runs.empty()) {
      painter.drawText(cell.TopLeft + QPoint(0, metrics.ascent()), cell.Text);
      continue;
    }
    ForEachRun(cell, picture.Font, device, [&](QStringView text, std::uint8_t style, int x) {
      painter.setFont(StyledFont(picture.Font, style));
      painter.drawText(cell.TopLeft + QPoint(x, metrics.ascent()), text.toString());
    });
    painter.setFont(picture.Font);
  }
  painter.restore();
}

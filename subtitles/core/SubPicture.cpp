#include "subtitles/core/SubPicture.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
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

bool IsRightToLeftText(const QString& text) { return text.isRightToLeft(); }

QList<QTextLayout::FormatRange> RunFormats(const std::vector<TStyledRun>& runs, const QFont& font) {
  QList<QTextLayout::FormatRange> formats;
  int from = 0;
  for (const TStyledRun& run : runs) {
    if (run.Style != kPlain) {
      QTextCharFormat format;
      format.setFont(StyledFont(font, run.Style));
      formats.append({from, run.Length, format});
    }
    from += run.Length;
  }
  return formats;
}

QTextOption RowOption(bool rightToLeft, QTextOption::WrapMode wrap) {
  // Aligned to the left edge whatever the direction: each row is placed by
  // its own width.
  QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
  option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  option.setWrapMode(wrap);
  return option;
}

namespace {

// Lays out a cell's text on one line: its runs as formats, in its direction,
// its blanks at either end taking the room that its width counts for them.
void LayOutCell(QTextLayout& layout, const TTextCell& cell, const QFont& font) {
  QTextOption option = RowOption(cell.RightToLeft, QTextOption::NoWrap);
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  layout.setFormats(RunFormats(cell.Runs, font));
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
}

QFontMetrics MetricsOf(const QFont& font, const QPaintDevice* device) {
  return device ? QFontMetrics(font, device) : QFontMetrics(font);
}

}  // namespace

int CellWidth(const TTextCell& cell, const QFont& font, const QPaintDevice* device) {
  if (cell.Runs.empty()) return MetricsOf(font, device).horizontalAdvance(cell.Text);
  // Run by run, each in its face: the layout breaks its shaping at the runs'
  // ends as well, and the band is as wide as it has always been.
  int width = 0;
  qsizetype from = 0;
  for (const TStyledRun& run : cell.Runs) {
    width +=
        MetricsOf(StyledFont(font, run.Style), device).horizontalAdvance(cell.Text.mid(from, run.Length));
    from += run.Length;
  }
  return width;
}

void PaintSubPicture(QPainter& painter, const TSubPicture& picture) {
  if (picture.Cells.empty()) return;
  painter.save();
  painter.setFont(picture.Font);
  painter.setPen(picture.Color);
  const QFontMetrics metrics = painter.fontMetrics();
  for (const TTextCell& cell : picture.Cells) {
    if (cell.Text.isEmpty()) continue;
    QTextLayout layout(cell.Text, picture.Font, painter.device());
    LayOutCell(layout, cell, picture.Font);
    if (picture.Band) {
      const QSize band(CellWidth(cell, picture.Font, painter.device()), metrics.height());
      painter.fillRect(QRect(cell.TopLeft, band), *picture.Band);
    }
    // The baseline one ascent of the style's face below the cell's top, also
    // where a taller face of another script stands in for some letters.
    const QTextLine line = layout.lineAt(0);
    layout.draw(&painter, QPointF(cell.TopLeft.x(), cell.TopLeft.y() + metrics.ascent() - line.ascent()));
  }
  painter.restore();
}

#include "subtitles/core/SubLayout.h"

#include <QFontMetrics>
#include <algorithm>

#include "subtitles/core/SubTags.h"

std::array<std::optional<int>, 3> SubRowTops(const QString& line1, const QString& line2, const QString& line3,
                                             int height, int points) {
  const int bottom = height - points - 20;
  int rows = 0;
  if (!line3.isEmpty()) {
    rows = 3;
  } else if (!line2.isEmpty()) {
    rows = 2;
  } else if (!line1.isEmpty()) {
    rows = 1;
  }
  std::array<std::optional<int>, 3> tops;
  for (int i = 0; i < rows; ++i) tops[static_cast<std::size_t>(i)] = bottom - 40 * (rows - 1 - i);
  return tops;
}

int CentredX(int areaWidth, int textWidth) { return (areaWidth - textWidth) / 2; }

namespace {

// Far more characters than the widest screen shows in one row.
constexpr qsizetype kMaxDrawnLine = 2000;

// A line is centred, so a line far wider than the screen shows only its middle.
// Only that middle part is measured and painted: the whole of a line of
// megabytes, measured, painted and even scanned for its style marks with every
// frame, would stall the program. The part's style comes from the marks in it.
QString DrawnPart(const QString& line) {
  if (line.size() <= kMaxDrawnLine) return line;
  qsizetype from = (line.size() - kMaxDrawnLine) / 2;
  if (line.at(from).isLowSurrogate()) ++from;  // whole characters only
  qsizetype length = kMaxDrawnLine;
  if (line.at(from + length - 1).isHighSurrogate()) --length;
  return line.mid(from, length);
}

}  // namespace

void LayoutSubLines(TSubPicture& picture, const QString& line1, const QString& line2, const QString& line3,
                    QSize area, int points) {
  // A line's marks are no text: a line of marks alone is empty. A style left
  // open goes on in the next line.
  std::uint8_t open = kPlain;
  TStyledLine lines[] = {StyledLine(DrawnPart(line1), open), StyledLine(DrawnPart(line2), open),
                         StyledLine(DrawnPart(line3), open)};
  const auto tops = SubRowTops(lines[0].Text, lines[1].Text, lines[2].Text, area.height(), points);
  picture.Cells.clear();
  for (std::size_t i = 0; i < 3; ++i) {
    // An empty line in a used row outputs nothing.
    if (!tops[i] || lines[i].Text.isEmpty()) continue;
    TTextCell cell{QPoint(0, *tops[i]), std::move(lines[i].Text), std::move(lines[i].Runs)};
    cell.TopLeft.setX(CentredX(area.width(), CellWidth(cell, picture.Font)));
    picture.Cells.push_back(std::move(cell));
  }
}

void LayoutPreviewLines(TSubPicture& picture, QSize box, int points) {
  const QFontMetrics metrics(picture.Font);
  const int x = CentredX(box.width(), metrics.horizontalAdvance(QStringLiteral("Sample Line1")));
  picture.Cells = {{QPoint(x, 35 - points), QStringLiteral("Sample Line1")},
                   {QPoint(x, 75 - points), QStringLiteral("Sample Line2")},
                   {QPoint(x, 115 - points), QStringLiteral("Sample Line3")}};
}

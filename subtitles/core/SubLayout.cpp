#include "subtitles/core/SubLayout.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <algorithm>

#include "subtitles/core/SubStyleFallback.h"
#include "subtitles/core/SubTags.h"

int SubBottomRowTop(int height, int points) { return height - points - 20; }

std::array<std::optional<int>, 3> SubRowTops(const QString& line1, const QString& line2, const QString& line3,
                                             int height, int points) {
  const int bottom = SubBottomRowTop(height, points);
  int rows = 0;
  if (!line3.isEmpty()) {
    rows = 3;
  } else if (!line2.isEmpty()) {
    rows = 2;
  } else if (!line1.isEmpty()) {
    rows = 1;
  }
  std::array<std::optional<int>, 3> tops;
  for (int i = 0; i < rows; ++i) tops[static_cast<std::size_t>(i)] = bottom - kRowStep * (rows - 1 - i);
  return tops;
}

int CentredX(int areaWidth, int textWidth) { return (areaWidth - textWidth) / 2; }

namespace {

// Far more characters than the rows of the highest screen show.
constexpr qsizetype kMaxDrawnLine = 2000;

// Only the middle part of a line of more characters is laid out and painted:
// the whole of a line of megabytes, wrapped, measured, painted and even
// scanned for its style marks with every frame, would stall the program, and
// most of its rows would stand above the top of the picture anyway. The
// part's style comes from the marks in it.
QString DrawnPart(const QString& line) {
  if (line.size() <= kMaxDrawnLine) return line;
  qsizetype from = (line.size() - kMaxDrawnLine) / 2;
  if (line.at(from).isLowSurrogate()) ++from;  // whole characters only
  qsizetype length = kMaxDrawnLine;
  if (line.at(from + length - 1).isHighSurrogate()) --length;
  return line.mid(from, length);
}

// The rows of a line of text laid out in font within width: one row when it
// fits, else the line wrapped at word boundaries (between any two characters
// in scripts without spaces, and inside a word wider than the whole width),
// each row with its part of the runs. Row cells come without their places.
std::vector<TTextCell> RowsOf(TStyledLine line, const QFont& font, int width) {
  const bool rightToLeft = IsRightToLeftText(line.Text);
  line.Runs = DrawableRuns(line.Text, line.Runs, font);
  TTextCell whole{QPoint(), line.Text, line.Runs, rightToLeft};
  if (width <= 0 || CellWidth(whole, font) <= width) return {std::move(whole)};

  QTextLayout layout(line.Text, font);
  layout.setTextOption(RowOption(rightToLeft, QTextOption::WrapAtWordBoundaryOrAnywhere));
  layout.setFormats(RunFormats(line.Runs, font));
  layout.beginLayout();
  for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) row.setLineWidth(width);
  layout.endLayout();

  std::vector<TTextCell> rows;
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine row = layout.lineAt(i);
    const qsizetype from = row.textStart();
    const qsizetype end = from + row.textLength();
    qsizetype shown = end;
    const bool last = i + 1 == layout.lineCount();
    if (!last) {
      while (shown > from && line.Text.at(shown - 1).isSpace()) --shown;
    }
    TTextCell cell{QPoint(), line.Text.mid(from, shown - from), {}, rightToLeft,
                   !last,    line.Text.mid(shown, end - shown)};
    // This row's part of the runs.
    qsizetype runStart = 0;
    for (const TStyledRun& run : line.Runs) {
      const qsizetype a = std::max(runStart, from), b = std::min(runStart + run.Length, shown);
      if (a < b) cell.Runs.push_back({static_cast<int>(b - a), run.Style});
      runStart += run.Length;
    }
    if (std::all_of(cell.Runs.begin(), cell.Runs.end(),
                    [](const TStyledRun& r) { return r.Style == kPlain; })) {
      cell.Runs.clear();
    }
    rows.push_back(std::move(cell));
  }
  return rows;
}

}  // namespace

void LayoutSubLines(TSubPicture& picture, const QString& line1, const QString& line2, const QString& line3,
                    QSize area, int points) {
  // A line's marks are no text: a line of marks alone is empty. A style left
  // open goes on in the next line.
  std::uint8_t open = kPlain;
  TStyledLine lines[] = {StyledLine(DrawnPart(line1), open), StyledLine(DrawnPart(line2), open),
                         StyledLine(DrawnPart(line3), open)};
  const auto used = SubRowTops(lines[0].Text, lines[1].Text, lines[2].Text, area.height(), points);
  const bool top =
      std::any_of(std::begin(lines), std::end(lines), [](const TStyledLine& l) { return l.Top; });
  // Every used line takes one row or, wrapped, more; an empty line in a used
  // row outputs nothing but keeps its row.
  std::vector<TTextCell> rows;
  for (std::size_t i = 0; i < 3; ++i) {
    if (!used[i]) continue;
    if (lines[i].Text.isEmpty()) {
      rows.emplace_back();
      continue;
    }
    for (TTextCell& row : RowsOf(std::move(lines[i]), picture.Font, area.width()))
      rows.push_back(std::move(row));
  }
  picture.Cells.clear();
  const int count = static_cast<int>(rows.size());
  const int cellHeight = QFontMetrics(picture.Font).height();
  const bool wrapped =
      std::any_of(rows.begin(), rows.end(), [](const TTextCell& row) { return row.Wrapped; });
  for (int i = 0; i < count; ++i) {
    TTextCell& cell = rows[static_cast<std::size_t>(i)];
    if (cell.Text.isEmpty()) continue;
    const int y =
        top ? kTopRow + kRowStep * i : SubBottomRowTop(area.height(), points) - kRowStep * (count - 1 - i);
    // Rows of wrapped lines wholly outside the area (of a line of thousands
    // of characters) are left out.
    if (wrapped && (y + cellHeight <= 0 || y >= area.height())) continue;
    cell.TopLeft = QPoint(CentredX(area.width(), CellWidth(cell, picture.Font)), y);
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

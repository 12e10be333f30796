#pragma once
// What a subtitle paint puts on screen, free of widgets: text cells in one
// font and colour, each on a band of the background colour as large as its
// text cell, or straight on what lies below when there is no band. The video
// window's subtitle layer and the style window's preview both paint these.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <QTextLayout>
#include <QTextOption>
#include <optional>
#include <vector>

#include "subtitles/core/SubTags.h"

class QPainter;
class QPaintDevice;

// The style that subtitles are painted in.
struct TSubStyle {
  QString Family;
  int Points = 0;  // the size in points; also the rows' offset in pixels
  QColor Color;
  QColor BkColor;
  bool Transparent = false;
};

// A row of text with the top-left corner of its text cell, and its runs
// of italic, bold or underlined text (none when all is in the plain face).
// The row is laid out as one piece in the direction of the line it belongs
// to, so the bidirectional order holds across its runs.
struct TTextCell {
  QPoint TopLeft;
  QString Text;
  std::vector<TStyledRun> Runs{};
  bool RightToLeft = false;
  // The line goes on in the next row: it was wrapped after this one, at the
  // blanks in Break (none where it was wrapped inside a word or between
  // characters of a script without spaces), which are not drawn.
  bool Wrapped = false;
  QString Break{};
  bool operator==(const TTextCell&) const = default;
};

struct TSubPicture {
  QFont Font;
  QColor Color;
  std::optional<QColor> Band;  // none: transparent text background
  std::vector<TTextCell> Cells;
  bool operator==(const TSubPicture&) const = default;
};

// The font of a style on a device of dpi dots per inch: its typeface at its
// size, regular and upright whatever else was chosen.
QFont SubFont(const QString& family, int points, int dpi);

// A picture of style's font and colours with no cells yet.
TSubPicture StyledPicture(const TSubStyle& style, int dpi);

// The face of a run: font made italic, bold, underlined as style says.
QFont StyledFont(const QFont& font, std::uint8_t style);

// The formats that make a text's runs italic, bold or underlined in font.
QList<QTextLayout::FormatRange> RunFormats(const std::vector<TStyledRun>& runs, const QFont& font);

// The layout option of a row: its direction, aligned to its left edge.
QTextOption RowOption(bool rightToLeft, QTextOption::WrapMode wrap);

// Whether text takes the right-to-left direction: its first strong
// character is of a right-to-left script.
bool IsRightToLeftText(const QString& text);

// The width of a cell's text as painted in font, measured on device (none:
// the font's own resolution).
int CellWidth(const TTextCell& cell, const QFont& font, const QPaintDevice* device = nullptr);

// Paints the cells: each band first, as wide as the text painted on it, then
// the text, its runs laid out together in the cell's direction, with its
// cell's top at the cell's y (the baseline one ascent of font below).
void PaintSubPicture(QPainter& painter, const TSubPicture& picture);

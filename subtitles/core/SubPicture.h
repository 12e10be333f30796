#pragma once
// What a subtitle paint puts on screen, free of widgets: text cells in one
// font and colour, each on a band of the background colour as large as its
// text cell, or straight on what lies below when there is no band. The video
// window's subtitle layer and the style window's preview both paint these.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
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

// A line of text with the top-left corner of its text cell, and its runs
// of italic, bold or underlined text (none when all is in the plain face).
struct TTextCell {
  QPoint TopLeft;
  QString Text;
  std::vector<TStyledRun> Runs{};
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

// The width of a cell's text as painted in font, run by run, measured on
// device (none: the font's own resolution).
int CellWidth(const TTextCell& cell, const QFont& font, const QPaintDevice* device = nullptr);

// Paints the cells: each band first, as wide as the text painted on it, then
// the text, run by run, with its cell's top at the cell's y (the baseline one
// ascent below).
void PaintSubPicture(QPainter& painter, const TSubPicture& picture);

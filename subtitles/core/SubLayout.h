#pragma once
// Where the lines of a subtitle and the preview's sample lines stand. The
// subtitle's lines stack upward from the bottom of the picture, 40 pixels
// apart, the last present line always in the lowest row; each is centred by
// its own width. A line wider than the picture is wrapped into rows that fit
// it, which stack the same way. A subtitle that asks for the top of the
// picture ({\an8}) stacks its rows downward from there instead. The size in
// points is taken as a number of pixels here.

#include <QSize>
#include <QString>
#include <array>
#include <optional>

#include "subtitles/core/SubPicture.h"

// The step between the tops of two rows.
inline constexpr int kRowStep = 40;
// The top of the first row of a subtitle placed at the top of the picture.
inline constexpr int kTopRow = 20;

// The top of the lowest row in an area `height` pixels high.
int SubBottomRowTop(int height, int points);

// The tops of the rows of Line1, Line2 and Line3 in an area `height` pixels
// high; no value for a line that is not drawn. Line3 set: three rows; else
// Line2 set: two; else Line1 set: one; else none.
std::array<std::optional<int>, 3> SubRowTops(const QString& line1, const QString& line2, const QString& line3,
                                             int height, int points);

// The left edge that centres a text of textWidth in areaWidth; negative when
// the text is wider (the division truncates toward zero).
int CentredX(int areaWidth, int textWidth);

// Places the three lines into picture (whose font measures them) over an area
// of the given size, each line in its own direction and wrapped within the
// area's width. Empty lines before the last present one keep their rows.
void LayoutSubLines(TSubPicture& picture, const QString& line1, const QString& line2, const QString& line3,
                    QSize area, int points);

// The three sample lines of the preview over a box of the given size: all at
// the x that centres the first, with their tops at 35, 75 and 115 less the size.
void LayoutPreviewLines(TSubPicture& picture, QSize box, int points);

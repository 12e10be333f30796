#pragma once
// Painting the subtitle on screen into the subtitle layer of a video window.

#include "subtitles/core/SubPicture.h"

class TSubtitleLayer;
struct DataRecordSub;

// Paints the three lines of `lines` into layer in style: up to three rows
// stacked upward from the bottom of the client area (or down from its top,
// when a line asks for it), more where a line wider than the area is wrapped,
// each row centred by its own width and laid out in its line's direction, on
// a band of the background colour as large as its text cell unless
// transparent. Only the typeface and the size of the font are taken. The
// layer shows these lines in place of what it showed: nothing when all lines
// are empty.
void DrawSubLines(TSubtitleLayer& layer, const TSubStyle& style, const DataRecordSub& lines);

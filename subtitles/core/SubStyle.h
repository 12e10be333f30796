#pragma once
// The subtitle style made from what the font and colour dialogs hold.

#include <QColor>
#include <QFont>

#include "subtitles/core/SubPicture.h"

// Typeface and size of font (a size given in pixels counts them at 96 dots
// per inch), the two colours and the transparency flag.
TSubStyle SubStyleOf(const QFont& font, const QColor& color, const QColor& bkColor, bool transparent);

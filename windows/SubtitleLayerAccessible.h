#pragma once
// The subtitle layer to assistive technology: static text whose text is the
// subtitle on screen, one line a line, announced with the standard
// text-changed event whenever a subtitle shows or is wiped, so that a screen
// reader or a braille display can follow the subtitles.

#include <QString>

class TSubtitleLayer;

// The lines the layer shows, top to bottom, one a line.
QString SubtitleLayerText(const TSubtitleLayer& layer);

// Tells assistive technology that the layer's text changed from `before`
// (nothing when it did not).
void AnnounceSubtitleText(TSubtitleLayer* layer, const QString& before);

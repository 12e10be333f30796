#pragma once
// Keeping windows on screen. A window opens at its own place when that lies
// wholly within the available area of its screen (the screen less the
// desktop's panels); otherwise it moves the least distance that brings it
// inside, and it shrinks only when it is larger than that area.

#include <QRect>

class QWidget;

// Where a window's frame goes within area.
QRect PlaceWithin(const QRect& frame, const QRect& area);

// Where a window's frame goes within area so that it leaves a zone free (the
// rows where another window shows subtitles): PlaceWithin's place when that
// is clear of the zone, else the nearest place within area beside, above or
// below the zone, else PlaceWithin's place.
QRect PlaceClearOf(const QRect& frame, const QRect& area, const QRect& zone);

// The lowest third of a frame: where a video window's subtitle rows lie.
QRect SubtitleZoneOf(const QRect& frame);

// Applies PlaceWithin to window's frame each time the window is shown; given
// a video window, a window that does not fit at its own place goes where
// PlaceClearOf puts it, clear of the subtitle zone of the video window as
// that is placed.
void KeepOnScreen(QWidget* window, QWidget* videoWindow = nullptr);

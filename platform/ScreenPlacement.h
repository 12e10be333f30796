#pragma once
// Keeping windows on screen. A window opens at its own place when that lies
// wholly within the available area of its screen (the screen less the
// desktop's panels); otherwise it moves the least distance that brings it
// inside, and it shrinks only when it is larger than that area.

#include <QRect>

class QWidget;

// Where a window's frame goes within area.
QRect PlaceWithin(const QRect& frame, const QRect& area);

// Applies PlaceWithin to window's frame each time the window is shown.
void KeepOnScreen(QWidget* window);

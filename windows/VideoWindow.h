#pragma once
// What the two video windows share: a black background that the player paints
// the picture over, and a click made of a left press and release inside.

#include <QWidget>

class QMouseEvent;

namespace videowindow {

void MakeBlack(QWidget* window);
// Returns whether a release ends a click that `pressed` began.
bool EndsClick(const QWidget* window, bool pressed, const QMouseEvent& release);

}  // namespace videowindow

/*
 * Gives a video window its black background and decides whether a mouse release completes a click.
 */
#include "windows/VideoWindow.h"

#include <QMouseEvent>

namespace videowindow {

void MakeBlack(QWidget* window) {
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, Qt::black);
  window->setPalette(palette);
  window->setAutoFillBackground(true);
}

bool EndsClick(const QWidget* window, bool pressed, const QMouseEvent& release) {
  // Dragging out of the window before releasing cancels the click.
  return pressed && release.button() == Qt::LeftButton &&
         window->rect().contains(release.position().toPoint());
}

}  // namespace videowindow

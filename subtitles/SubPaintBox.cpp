/*
 * Keeps the last fill and picture and paints them on each repaint.
 */
#include "subtitles/SubPaintBox.h"

#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent, const QString& name) : QWidget(parent) { setObjectName(name); }

void TPaintBox::Draw(const QColor& fill, const TSubPicture& picture) {
  fill_ = fill;
  picture_ = picture;
  // OnPaint may call Draw itself; requesting an update then would make every repaint cause
  // another.
  if (!painting_) update();
}

void TPaintBox::paintEvent(QPaintEvent*) {
  painting_ = true;
  if (OnPaint) OnPaint();
  painting_ = false;
  if (!fill_.isValid()) return;
  QPainter painter(this);
  painter.fillRect(rect(), fill_);
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setClipRect(rect());
  PaintSubPicture(painter, picture_);
}

#include "platform/MediaButtonIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

namespace {

// The style has no record or eject picture: they are drawn here.
QIcon DrawnIcon(TMPBtnType button) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  if (button == btRecord) {
    painter.setBrush(QColor(200, 30, 30));
    painter.drawEllipse(QPointF(16, 16), 9, 9);
  } else {
    painter.setBrush(QColor(40, 40, 40));
    QPainterPath triangle;
    triangle.moveTo(16, 5);
    triangle.lineTo(27, 18);
    triangle.lineTo(5, 18);
    triangle.closeSubpath();
    painter.drawPath(triangle);
    painter.drawRect(QRectF(5, 22, 22, 4));
  }
  return QIcon(pixmap);
}

}  // namespace

QString MediaButtonCaption(TMPBtnType button) {
  static const char* const captions[kButtonKinds] = {"Play", "Pause", "Stop",   "Next", "Prev",
                                                     "Step", "Back",  "Record", "Eject"};
  return QString::fromLatin1(captions[button]);
}

QString MediaButtonName(TMPBtnType button) {
  return button == btPrev ? QStringLiteral("Previous") : MediaButtonCaption(button);
}

QIcon MediaButtonIcon(TMPBtnType button, const QStyle& style) {
  switch (button) {
    case btPlay: return style.standardIcon(QStyle::SP_MediaPlay);
    case btPause: return style.standardIcon(QStyle::SP_MediaPause);
    case btStop: return style.standardIcon(QStyle::SP_MediaStop);
    case btNext: return style.standardIcon(QStyle::SP_MediaSkipForward);
    case btPrev: return style.standardIcon(QStyle::SP_MediaSkipBackward);
    case btStep: return style.standardIcon(QStyle::SP_MediaSeekForward);
    case btBack: return style.standardIcon(QStyle::SP_MediaSeekBackward);
    case btRecord:
    case btEject: return DrawnIcon(button);
  }
  return {};
}

#include "app/ProgramPicture.h"

#include <QPainter>
#include <QSvgRenderer>

// The resources live in a static library: make sure they are registered.
// (Outside any namespace, as the registration macro requires.)
static void EnsureResources() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(zemba);
    return true;
  }();
  (void)registered;
}

namespace {

const QString kPicture = QStringLiteral(":/zemba/zemba.svg");
// The film strip within the picture's square canvas.
const QRectF kStrip(0, 0, 161, 209);

QPixmap Render(QSize size, qreal devicePixelRatio, Qt::AspectRatioMode mode) {
  EnsureResources();
  QPixmap pixmap((QSizeF(size) * devicePixelRatio).toSize());
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(Qt::transparent);
  QSvgRenderer renderer(kPicture);
  renderer.setAspectRatioMode(mode);
  // Stretched to a box, the strip fills it without the canvas's margins.
  if (mode == Qt::IgnoreAspectRatio) renderer.setViewBox(kStrip);
  QPainter painter(&pixmap);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return pixmap;
}

}  // namespace

QIcon ProgramWindowIcon() {
  QIcon icon;
  // Square icons keep the picture's proportions, centred.
  for (int side : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addPixmap(Render(QSize(side, side), 1.0, Qt::KeepAspectRatio));
  }
  return icon;
}

QPixmap ProgramPicture(QSize size, qreal devicePixelRatio) {
  return Render(size, devicePixelRatio, Qt::IgnoreAspectRatio);
}

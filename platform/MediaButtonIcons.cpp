/*
 * Draws the player's pictures as vector shapes and packs them into icons. A glyph colour is picked
 * by its contrast with the button face, the shape is laid out on a 32-unit grid, and it is then
 * painted at several pixel sizes, once in full colour and once faded towards the disabled face.
 */
#include "platform/MediaButtonIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace {

// Relative luminance as WCAG defines it: sRGB channels are made linear, then weighted, giving 0
// for black and 1 for white.
double Luminance(const QColor& c) {
  const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Mix(const QColor& a, const QColor& b, double shareOfA) {
  const auto mix = [shareOfA](int x, int y) {
    return static_cast<int>(std::lround(x * shareOfA + y * (1 - shareOfA)));
  };
  return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// The pictures on a 32 x 32 grid.
QPainterPath Triangle(double left, double right, bool pointsRight) {
  QPainterPath path;
  // Callers pass left below right for either direction: (11, 25, false) puts the tip at 11 and the
  // base at 25.
  const double tip = pointsRight ? right : left;
  const double base = pointsRight ? left : right;
  path.moveTo(base, 7);
  path.lineTo(tip, 16);
  path.lineTo(base, 25);
  path.closeSubpath();
  return path;
}

QPainterPath Glyph(TMPBtnType button) {
  QPainterPath path;
  switch (button) {
    case btPlay: path.addPath(Triangle(10, 24, true)); break;
    case btPause:
      path.addRect(9, 7, 5, 18);
      path.addRect(18, 7, 5, 18);
      break;
    case btStop: path.addRect(8, 8, 16, 16); break;
    case btNext:
      path.addPath(Triangle(7, 21, true));
      path.addRect(21, 7, 4, 18);
      break;
    case btPrev:
      path.addRect(7, 7, 4, 18);
      path.addPath(Triangle(11, 25, false));
      break;
    case btStep:
      path.addPath(Triangle(5, 16, true));
      path.addPath(Triangle(16, 27, true));
      break;
    case btBack:
      path.addPath(Triangle(5, 16, false));
      path.addPath(Triangle(16, 27, false));
      break;
    case btRecord: path.addEllipse(QPointF(16, 16), 9, 9); break;
    case btEject: {
      QPainterPath roof;
      roof.moveTo(16, 5);
      roof.lineTo(27, 18);
      roof.lineTo(5, 18);
      roof.closeSubpath();
      path.addPath(roof);
      path.addRect(5, 22, 22, 4);
      break;
    }
  }
  // Keeps overlapping parts solid, where the default odd-even rule would cut holes.
  path.setFillRule(Qt::WindingFill);
  return path;
}

QPixmap Drawn(TMPBtnType button, const QColor& colour, int size) {
  QPixmap pixmap(size, size);
  // A new pixmap's content is undefined until filled.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  // At size 16 the scale is 0.5, so a pause bar 5 units wide covers 2.5 pixels and relies on
  // antialiasing.
  painter.scale(size / 32.0, size / 32.0);
  painter.drawPath(Glyph(button));
  return pixmap;
}

}  // namespace

QString MediaButtonCaption(TMPBtnType button) {
  // Indexed by the enum value without a range check, so the order must follow TMPBtnType.
  static const char* const captions[kButtonKinds] = {"Play", "Pause", "Stop",   "Next", "Prev",
                                                     "Step", "Back",  "Record", "Eject"};
  return QString::fromLatin1(captions[button]);
}

QString MediaButtonName(TMPBtnType button) {
  return button == btPrev ? QStringLiteral("Previous") : MediaButtonCaption(button);
}

QColor MediaGlyphColour(const QColor& face, const QColor& text) {
  // 4.5 is WCAG's minimum for normal text. On a face of (128, 128, 128) white text reaches about
  // 3.95 and is replaced by black, at about 5.3.
  if (Contrast(text, face) >= 4.5) return text;
  return Contrast(Qt::black, face) >= Contrast(Qt::white, face) ? QColor(Qt::black) : QColor(Qt::white);
}

QIcon MediaButtonIcon(TMPBtnType button, const QColor& face, const QColor& disabledFace, const QColor& text) {
  // Drawn in colours chosen for the faces the button is drawn with, rather
  // than taken from the theme, whose pictures may be made for another face:
  // enabled stands out from its face, disabled is a faint shade on its own.
  const QColor enabled = button == btRecord ? QColor(200, 30, 30) : MediaGlyphColour(face, text);
  // Record stays red on either face, with no contrast check; the others choose afresh, since the
  // disabled face may differ.
  const QColor disabledGlyph = button == btRecord ? enabled : MediaGlyphColour(disabledFace, text);
  // A black glyph on a face of 240 becomes 240 x 0.65 = 156.
  const QColor disabled = Mix(disabledGlyph, disabledFace, 0.35);
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64}) {
    icon.addPixmap(Drawn(button, enabled, size), QIcon::Normal);
    icon.addPixmap(Drawn(button, enabled, size), QIcon::Active);
    icon.addPixmap(Drawn(button, disabled, size), QIcon::Disabled);
  }
  return icon;
}

/*
 * Builds a fixed light palette and applies it to widgets, and adjusts button and application
 * palettes from the desktop's colours.
 */
#include "platform/FacePalette.h"

#include <QApplication>
#include <QWidget>

QPalette FacePalette() {
  const QColor face(240, 240, 240);
  // The constructor derives a full palette from these two colours; the calls below replace single
  // roles.
  QPalette palette(face, face);  // button and window
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::AlternateBase, QColor(245, 245, 245));
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::ButtonText, Qt::black);
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::Light, Qt::white);
  palette.setColor(QPalette::Midlight, QColor(227, 227, 227));
  palette.setColor(QPalette::Mid, QColor(160, 160, 160));
  palette.setColor(QPalette::Dark, QColor(160, 160, 160));
  palette.setColor(QPalette::Shadow, QColor(105, 105, 105));
  palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
  palette.setColor(QPalette::ToolTipText, Qt::black);
  palette.setColor(QPalette::PlaceholderText, QColor(109, 109, 109));
  // This has to follow the calls above: setColor without a group writes all groups and would
  // overwrite the disabled grey.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, QColor(109, 109, 109));
  }
  return palette;
}

void UseFacePalette(QWidget* widget) {
  widget->setPalette(FacePalette());
  widget->setAutoFillBackground(true);
}

void UseDesktopButtonColours(QWidget* button) {
  const QPalette desktop = QApplication::palette();
  // Starting from the button's own palette leaves its other roles as they were.
  QPalette palette = button->palette();
  // Copied group by group, so that a disabled button keeps the desktop's disabled colours.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::ButtonText}) {
      palette.setColor(group, role, desktop.color(group, role));
    }
  }
  button->setPalette(palette);
}

void KeepInactiveTextReadable() {
  QPalette palette = QApplication::palette();
  bool changed = false;
  for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
    const QColor active = palette.color(QPalette::Active, role);
    if (palette.color(QPalette::Inactive, role) == active) continue;
    palette.setColor(QPalette::Inactive, role, active);
    changed = true;
  }
  // The application palette is set only on a real difference, which spares the widgets a needless
  // palette change.
  if (changed) QApplication::setPalette(palette);
}

/*
 * Builds labels, buttons and group boxes as children of the given parent, which deletes them with
 * itself; positions are absolute within the parent, with no layout involved.
 */
#include "platform/FormControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QPoint at) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->move(at);
  label->adjustSize();
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(geometry);
  // Inside a QDialog push buttons are auto-default from the start, so this must be switched off
  // explicitly.
  button->setAutoDefault(false);
  return button;
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption, const QRect& geometry) {
  auto* group = new QGroupBox(caption, parent);
  group->setObjectName(QLatin1String(name));
  group->setGeometry(geometry);
  return group;
}

/*
 * Chooses the accessible role of four window classes by their class name, through a factory
 * registered with Qt.
 */
#include "app/WindowAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface* WindowFactory(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  // An object that is not a top-level widget gets null, which lets Qt go on to its other
  // factories.
  if (!widget || !widget->isWindow()) return nullptr;
  if (className == QLatin1String("TOpenForm") || className == QLatin1String("TPreviewForm")) {
    return new QAccessibleWidget(widget, QAccessible::Dialog);
  }
  if (className == QLatin1String("TNormalScreenForm") || className == QLatin1String("TFullScreenForm")) {
    return new QAccessibleWidget(widget, QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void InstallWindowAccessibility() { QAccessible::installFactory(&WindowFactory); }

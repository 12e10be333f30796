#include "app/PositionAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QProgressBar>

namespace {

class PositionAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit PositionAccessible(QProgressBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // Read-only: the position moves by clicks and the jump commands.
  QVariant currentValue() const override { return Bar()->value(); }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return Bar()->maximum(); }
  QVariant minimumValue() const override { return Bar()->minimum(); }
  QVariant minimumStepSize() const override { return 0; }

 private:
  QProgressBar* Bar() const { return static_cast<QProgressBar*>(widget()); }
};

QAccessibleInterface* PositionFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("QProgressBar") || object->objectName() != QLatin1String("pbProgress")) {
    return nullptr;
  }
  return new PositionAccessible(static_cast<QProgressBar*>(object));
}

}  // namespace

void InstallPositionAccessibility() { QAccessible::installFactory(&PositionFactory); }

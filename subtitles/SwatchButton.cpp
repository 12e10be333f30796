/*
 * Gives a TPanel the keyboard and accessibility behaviour of a button. MakeSwatchButton marks the
 * panel with a property, and SwatchFactory, installed once, answers only for marked panels. Key
 * presses and the accessible press action both end in the panel's Click.
 */
#include "subtitles/SwatchButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QColor>
#include <QEvent>
#include <QKeyEvent>
#include <QString>

#include "platform/Panel.h"

namespace {

const char* const kSwatchProperty = "swatchButton";

class SwatchAccessible : public QAccessibleWidget {
 public:
  explicit SwatchAccessible(TPanel* swatch) : QAccessibleWidget(swatch, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description || t == QAccessible::Value) {
      return SpokenColor(widget()->palette().color(QPalette::Window));
    }
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
  void doAction(const QString& name) override {
    if (name == pressAction()) {
      // An accessible action comes as a direct call, not as input that Qt withholds from a
      // disabled widget, so the state is checked here.
      if (widget()->isEnabled()) emit static_cast<TPanel*>(widget())->Click();
      return;
    }
    QAccessibleWidget::doAction(name);
  }
};

QAccessibleInterface* SwatchFactory(const QString& className, QObject* object) {
  // Qt also asks with the names of base classes; a match on TPanel makes the cast below valid, and
  // nullptr leaves the object to other factories.
  if (className != QLatin1String("TPanel") || !object->property(kSwatchProperty).toBool()) return nullptr;
  return new SwatchAccessible(static_cast<TPanel*>(object));
}

// Space and Return press the swatch; a new colour is told.
class SwatchKeys : public QObject {
 public:
  explicit SwatchKeys(TPanel& swatch) : QObject(&swatch) { swatch.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* swatch = static_cast<TPanel*>(watched);
    // The event is not consumed, so the panel still handles its new palette.
    if (event->type() == QEvent::PaletteChange && QAccessible::isActive()) {
      QAccessibleEvent changed(swatch, QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&changed);
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter on the keypad carries KeypadModifier, so that one is ignored; Shift+Space is no press.
    const bool press =
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
    if (!press) return false;
    emit swatch->Click();
    return true;
  }
};

}  // namespace

QString SpokenColor(const QColor& color) {
  return QStringLiteral("red %1, green %2, blue %3").arg(color.red()).arg(color.green()).arg(color.blue());
}

// Call it before the panel's accessible interface is first asked for, as Qt keeps the one it made.
void MakeSwatchButton(TPanel& swatch) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(&SwatchFactory);
    return true;
  }();
  (void)factoryInstalled;
  swatch.setProperty(kSwatchProperty, true);
  swatch.setFocusPolicy(Qt::StrongFocus);
  // The swatch is the filter's parent and deletes it.
  new SwatchKeys(swatch);
}

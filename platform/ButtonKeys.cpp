#include "platform/ButtonKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

class ReturnPressesButtons : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button || !button->isEnabled()) return false;
    // The window's focus button, also while another window is active.
    if (button->window()->focusWidget() != button) return false;
    // Shift+Return and the like press nothing: a default button would
    // otherwise take them as Return.
    if (key->modifiers() & ~Qt::KeypadModifier) return true;
    // A held key presses once, as Space does.
    if (!key->isAutoRepeat()) button->click();
    return true;
  }
};

class SelectAllOnFocus : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      // After the event: a click that gave the focus places the cursor first.
      auto* edit = static_cast<QLineEdit*>(watched);
      QTimer::singleShot(0, edit, [edit] {
        if (edit->hasFocus()) edit->selectAll();
      });
    }
    return false;
  }
};

}  // namespace

void InstallReturnPressesButtons() {
  static ReturnPressesButtons* const rule = [] {
    auto* filter = new ReturnPressesButtons(qApp);
    qApp->installEventFilter(filter);
    return filter;
  }();
  (void)rule;
}

void SelectTextOnFocus(QLineEdit* edit) { edit->installEventFilter(new SelectAllOnFocus(edit)); }

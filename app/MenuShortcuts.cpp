#include "app/MenuShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace {

constexpr Qt::KeyboardModifiers kShortcutModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

QKeyCombination CombinationOf(const QKeyEvent& event) {
  return QKeyCombination(event.modifiers() & kShortcutModifiers, Qt::Key(event.key()));
}

QAction* FindIn(const QList<QAction*>& items, QKeyCombination key) {
  for (QAction* item : items) {
    if (item->isSeparator()) continue;
    const QKeySequence shortcut = item->shortcut();
    if (shortcut.count() == 1 && shortcut[0] == key) return item;
    if (QMenu* submenu = item->menu()) {
      if (QAction* found = FindIn(submenu->actions(), key)) return found;
    }
  }
  return nullptr;
}

// Whether the window that receives a key uses it as a shortcut of its own.
bool OwnShortcutOf(QObject* receiver, const QWidget* owner, QKeyCombination key) {
  auto* widget = qobject_cast<QWidget*>(receiver);
  if (!widget || widget->window() == owner) return false;
  const QWidget* window = widget->window();
  for (const QShortcut* shortcut : window->findChildren<QShortcut*>()) {
    if (shortcut->isEnabled() && shortcut->keys().contains(QKeySequence(key))) return true;
  }
  for (const QAction* action : window->findChildren<QAction*>()) {
    if (action->isEnabled() && action->shortcuts().contains(QKeySequence(key))) return true;
  }
  return false;
}

}  // namespace

TMenuShortcuts::TMenuShortcuts(QMenuBar* menu, QWidget* owner) : QObject(menu), menu_(menu), owner_(owner) {
  qApp->installEventFilter(this);
}

TMenuShortcuts::~TMenuShortcuts() { qApp->removeEventFilter(this); }

QAction* TMenuShortcuts::Match(QKeyCombination key) const {
  if (!menu_ || key.key() == Qt::Key_unknown) return nullptr;
  return FindIn(menu_->actions(), key);
}

TMenuShortcuts::Verdict TMenuShortcuts::Decide(QObject* receiver, const QKeyEvent& key,
                                               QAction** item) const {
  *item = Match(CombinationOf(key));
  if (!*item || OwnShortcutOf(receiver, owner_, CombinationOf(key))) return Verdict::PassOn;
  if (!owner_ || !owner_->isEnabled() || QApplication::activeModalWidget()) return Verdict::PassOn;
  // Keyboard navigation of a menu keeps its keys.
  if (QApplication::activePopupWidget() || qobject_cast<QMenuBar*>(receiver) ||
      qobject_cast<QMenu*>(receiver)) {
    return Verdict::LeaveToMenu;
  }
  return Verdict::Consume;
}

bool TMenuShortcuts::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease) {
    return false;
  }
  auto* key = static_cast<QKeyEvent*>(event);
  if (type == QEvent::KeyRelease) {
    taken_.reset();
    return false;
  }
  QAction* item = nullptr;
  if (type == QEvent::KeyPress && taken_ && *taken_ == CombinationOf(*key)) {
    taken_.reset();
    item = Match(CombinationOf(*key));
  } else if (const Verdict verdict = Decide(watched, *key, &item); verdict != Verdict::Consume) {
    // A menu being navigated gets the key itself, not through Qt's shortcut map.
    if (verdict == Verdict::LeaveToMenu && type == QEvent::ShortcutOverride) {
      key->accept();
      return true;
    }
    return false;
  } else if (type == QEvent::ShortcutOverride) {
    // Taking the key at this stage keeps Qt's shortcut map and the focused
    // widget's own claim out; the item fires on the key press that follows, so
    // that a modal window it opens does not run inside the override.
    key->accept();
    taken_ = CombinationOf(*key);
    return true;
  }
  // A disabled item ignores the trigger: its key is consumed all the same.
  if (item) item->trigger();
  return true;
}

#pragma once
// The main menu's shortcuts, application-wide and by the menu's own rules:
// - a key matches an item when the key and the state of Shift, Ctrl and Alt
//   equal the item's shortcut; the menu is searched depth-first in its order,
//   an item before its sub-items, and the first match takes the key;
// - a key that matches a disabled item is consumed and does nothing;
// - a key pressed in any of the program's windows reaches the menu, before the
//   focused widget: a text box or list never keeps a shortcut letter; only a
//   shortcut of that window's own (a QShortcut or an action of it) comes first;
// - nothing fires while a modal window is open, while a menu is being
//   navigated with the keyboard, or while the main window is disabled.
// Qt's own shortcut handling would fire none of two items sharing a key and
// lets text boxes claim plain letters, so the whole decision is taken here,
// before Qt's shortcut map sees the key.

#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <optional>

class QAction;
class QKeyEvent;
class QMenuBar;
class QWidget;

class TMenuShortcuts : public QObject {
  Q_OBJECT

 public:
  // Watches every key of the application for the items of `menu`, whose window
  // `owner` must be enabled for them to fire.
  TMenuShortcuts(QMenuBar* menu, QWidget* owner);
  ~TMenuShortcuts() override;

  // The item that a key reaches, or none.
  QAction* Match(QKeyCombination key) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Verdict { PassOn, LeaveToMenu, Consume };
  Verdict Decide(QObject* receiver, const QKeyEvent& key, QAction** item) const;

  QPointer<QMenuBar> menu_;
  QPointer<QWidget> owner_;
  // A key already taken at its shortcut-override stage: its key press follows
  // and is swallowed.
  std::optional<QKeyCombination> taken_;
};

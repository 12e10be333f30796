#pragma once
// Menu items as the program uses them: a check mark is a setting that only the
// program writes. Qt ticks a checkable item by itself when it is chosen;
// OnClick undoes that tick before the handler runs, so every handler finds the
// check marks as they stood and changes them itself (or leaves them, when its
// state guard says no).

#include <QMenu>
#include <functional>
#include <initializer_list>

// A menu that draws its radio items with a bullet.
class TMenu : public QMenu {
  Q_OBJECT

 public:
  using QMenu::QMenu;

 protected:
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
};

// Makes checkable items a radio group: checking one unchecks the others.
void MakeRadioItems(std::initializer_list<QAction*> items);
bool IsRadioItem(const QAction* item);

// Runs `handler` through the standard error display on every click of `item`
// (menu or shortcut), with the item's check mark as it was before the click.
void OnClick(QAction* item, std::function<void()> handler);

#include "app/MenuItems.h"

#include <QAction>
#include <QPointer>
#include <QStyleOptionMenuItem>
#include <vector>

#include "platform/ErrorBox.h"

namespace {

const char* const kGroupProperty = "zembaRadioGroup";

// The items of one radio group, and for each item the one it unchecked when it
// was last checked: exactly what a click's own tick changed, so it can be undone.
class RadioGroup : public QObject {
 public:
  explicit RadioGroup(std::initializer_list<QAction*> items, QObject* parent)
      : QObject(parent), items_(items.begin(), items.end()) {
    for (QAction* item : items_) {
      item->setCheckable(true);
      item->setProperty(kGroupProperty, QVariant::fromValue<QObject*>(this));
      QObject::connect(item, &QAction::toggled, this, [this, item](bool checked) {
        if (checked) UncheckOthers(item);
      });
    }
  }

  QAction* UncheckedBy(const QAction* item) const {
    for (const auto& [by, unchecked] : uncheckedBy_) {
      if (by == item) return unchecked;
    }
    return nullptr;
  }

 private:
  void UncheckOthers(QAction* checkedItem) {
    QAction* unchecked = nullptr;
    for (QAction* item : items_) {
      if (item != checkedItem && item->isChecked()) {
        unchecked = item;
        item->setChecked(false);
      }
    }
    for (auto& entry : uncheckedBy_) {
      if (entry.first == checkedItem) {
        entry.second = unchecked;
        return;
      }
    }
    uncheckedBy_.emplace_back(checkedItem, unchecked);
  }

  std::vector<QPointer<QAction>> items_;
  std::vector<std::pair<const QAction*, QPointer<QAction>>> uncheckedBy_;
};

RadioGroup* GroupOf(const QAction* item) {
  return static_cast<RadioGroup*>(item->property(kGroupProperty).value<QObject*>());
}

// Qt has just inverted the item's check (it always does for a checkable item of
// ours): put it back, and the radio item it unchecked with it.
void UndoOwnTick(QAction* item, bool checkedNow) {
  if (!checkedNow) {
    item->setChecked(true);
    return;
  }
  QAction* unchecked = nullptr;
  if (RadioGroup* group = GroupOf(item)) unchecked = group->UncheckedBy(item);
  item->setChecked(false);
  if (unchecked) unchecked->setChecked(true);
}

}  // namespace

void TMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
  QMenu::initStyleOption(option, action);
  if (IsRadioItem(action)) option->checkType = QStyleOptionMenuItem::Exclusive;
}

void MakeRadioItems(std::initializer_list<QAction*> items) {
  if (items.size() == 0) return;
  new RadioGroup(items, *items.begin());
}

bool IsRadioItem(const QAction* item) { return GroupOf(item) != nullptr; }

void OnClick(QAction* item, std::function<void()> handler) {
  QObject::connect(item, &QAction::triggered, item, [item, handler](bool checked) {
    if (item->isCheckable()) UndoOwnTick(item, checked);
    RunGuarded(handler);
  });
}

#include "platform/ListFocus.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QPointer>
#include <QTimer>

void ReportCurrentEntry(QAbstractItemView& view) {
  if (!QAccessible::isActive() || !view.hasFocus()) return;
  const QModelIndex current = view.currentIndex();
  if (!current.isValid()) return;
  // Our lists have one column: an entry's child index is its row.
  QAccessibleEvent event(&view, QAccessible::Focus);
  event.setChild(current.row());
  QAccessible::updateAccessibility(&event);
}

void ReportCurrentEntryLater(QAbstractItemView& view) {
  QTimer::singleShot(0, &view, [list = QPointer<QAbstractItemView>(&view)] {
    if (list) ReportCurrentEntry(*list);
  });
}

void TFocusReportingList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // Past the list view's own report, which would not ask for the focus.
  QAbstractItemView::currentChanged(current, previous);
  if (!takingFocus_) ReportCurrentEntry(*this);
}

void TFocusReportingList::focusInEvent(QFocusEvent* event) {
  takingFocus_ = true;
  QListWidget::focusInEvent(event);
  takingFocus_ = false;
  ReportCurrentEntryLater(*this);
}

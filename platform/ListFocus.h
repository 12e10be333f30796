#pragma once
// The keyboard focus of our lists as assistive technology sees it. Qt's list
// view reports every change of its current entry as a focus event, also while
// another control has the keyboard focus, so that a screen reader follows the
// program's own selections into a list the user is not in (one in a hidden
// window among them). Our lists report their current entry only while they
// have the focus, and once more just after they take it: the list's own focus
// event comes after its focus-in handler and would leave the reader on the
// list as a whole, the entry unheard.

#include <QListWidget>

class QAbstractItemView;

// A focus event for the view's current entry, if the view has the focus.
void ReportCurrentEntry(QAbstractItemView& view);
// The same once the focus change under way has been reported.
void ReportCurrentEntryLater(QAbstractItemView& view);

// A list widget that reports its current entry this way.
class TFocusReportingList : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  bool takingFocus_ = false;
};

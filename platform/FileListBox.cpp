/*
 * Lists the files of one folder that match a mask, and keeps names_ as a parallel copy of the
 * rows: index i means the same file in both. Reread fills both, while Add and Remove change single
 * entries in step. Lookups are binary searches, so names_ must stay in FileNameComesBefore order.
 * Selection, not the current row, decides which file is chosen, and both a double-click and Enter
 * end in the DblClick signal.
 */
#include "platform/FileListBox.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/BusyCursor.h"
#include "platform/ListFocus.h"
#include "platform/core/FolderFiles.h"
#include "platform/core/SilentVolumes.h"

namespace {

// Splits at semicolons and drops blank parts: "*.avi; *.mkv;;" gives "*.avi" and "*.mkv".
QStringList MaskPatterns(const QString& mask) {
  QStringList patterns;
  for (const QString& part : mask.split(u';', Qt::SkipEmptyParts)) {
    const QString p = part.trimmed();
    if (!p.isEmpty()) patterns << p;
  }
  return patterns;
}

class FixedHeightDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void SetHeight(int pixels) { height_ = pixels; }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // A height of 0 leaves the style's own height in force.
    if (height_ > 0) size.setHeight(height_);
    return size;
  }

 private:
  int height_ = 0;
};

}  // namespace

TFileListBox::TFileListBox(QWidget* parent, const QString& name) : TFocusReportingList(parent) {
  if (!name.isEmpty()) setObjectName(name);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Every entry is one line of the same font: the view lays out thousands of
  // entries without asking each for its size.
  setUniformItemSizes(true);
  setItemDelegate(new FixedHeightDelegate(this));
  setAccessibleName(tr("Files"));
}

void TFileListBox::SetMask(const QString& mask) {
  mask_ = mask;
  // Before a folder is set the mask is only stored; SetDirectory then reads with it.
  if (!directory_.isEmpty()) Reread();
}

void TFileListBox::SetDirectory(const QString& directory) {
  directory_ = directory;
  Reread();
}

void TFileListBox::Reread() {
  // Emptied before the volume is asked, so if that raises, rows and names_ are both empty rather
  // than showing another folder's files.
  Clear();
  if (directory_.isEmpty()) return;
  // A folder on a volume that stopped answering is given up at the deadline.
  BusyCursor busy;
  const QStringList patterns = MaskPatterns(mask_);
  // The lambda holds copies of the folder and patterns, so it does not touch this widget's members
  // while it runs.
  QStringList names = AskVolumeFor<QStringList>(
      directory_, [directory = directory_, patterns] { return FolderFiles(directory, patterns); },
      [&busy] { busy.Tick(); });
  addItems(names);
  // Moved only after addItems has read the names, as the move gives up the local list.
  names_ = std::move(names);
}

void TFileListBox::TakeRename(const QString& from, const QString& to) {
  clearSelection();
  Remove(from);
  const auto matches = [&to](const QString& pattern) {
    return QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive).match(to).hasMatch();
  };
  const QStringList patterns = MaskPatterns(mask_);
  // The Contains check prevents a second row when the new name is already listed.
  if (!Contains(to) && std::any_of(patterns.cbegin(), patterns.cend(), matches)) Add(to);
  // Removing the current row can make the view select a neighbour, so the selection is cleared
  // once more.
  clearSelection();
}

void TFileListBox::SetItemHeight(int pixels) {
  itemHeight_ = std::max(0, pixels);
  if (auto* d = dynamic_cast<FixedHeightDelegate*>(itemDelegate())) d->SetHeight(itemHeight_);
  // The view keeps the sizes it has laid out, so a new height needs a fresh layout.
  doItemsLayout();
}

QStringList TFileListBox::Items() const { return names_; }

QString TFileListBox::Item(int index) const { return names_.value(index); }

bool TFileListBox::Contains(const QString& name) const {
  // The order tells names apart by case as well, so an equal name stands
  // where the search ends.
  const auto at = std::lower_bound(names_.cbegin(), names_.cend(), name, FileNameComesBefore);
  // lower_bound gives the first entry not before the name, which may be a different, later one;
  // hence the comparison.
  return at != names_.cend() && *at == name;
}

int TFileListBox::IndexOf(const QString& name) const {
  return static_cast<int>(SortedLastIndexOf(names_, name));
}

int TFileListBox::Add(const QString& name) {
  // After every entry that does not come after the new one.
  const auto at = std::upper_bound(names_.cbegin(), names_.cend(), name, FileNameComesBefore);
  const int index = static_cast<int>(at - names_.cbegin());
  names_.insert(index, name);
  insertItem(index, name);
  return index;
}

void TFileListBox::Remove(const QString& name) {
  const auto at = std::lower_bound(names_.cbegin(), names_.cend(), name, FileNameComesBefore);
  if (at == names_.cend() || *at != name) return;
  const int index = static_cast<int>(at - names_.cbegin());
  names_.removeAt(index);
  // takeItem hands the item over to the caller, who has to delete it.
  delete takeItem(index);
}

void TFileListBox::Clear() {
  names_.clear();
  clear();
}

int TFileListBox::ItemIndex() const {
  // The current row can remain after clearSelection, so it cannot tell whether a file is chosen.
  const QList<QListWidgetItem*> chosen = selectedItems();
  return chosen.isEmpty() ? -1 : row(chosen.first());
}

void TFileListBox::SetItemIndex(int index) {
  if (index < 0 || index >= count()) {
    clearSelection();
    return;
  }
  setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

bool TFileListBox::Selected(int index) const {
  const QListWidgetItem* it = item(index);
  return it && it->isSelected();
}

void TFileListBox::SetSelected(int index, bool selected) {
  if (index < 0 || index >= count()) return;
  if (selected) {
    SetItemIndex(index);
  } else {
    item(index)->setSelected(false);
  }
}

QString TFileListBox::SelectedName() const {
  const int index = ItemIndex();
  // With nothing selected the index is -1, for which value() returns an empty string.
  return names_.value(index);
}

QString TFileListBox::FileName() const {
  const QString name = SelectedName();
  // Without this check an empty name would be joined to the folder and yield a path that names no
  // file.
  if (name.isEmpty() || directory_.isEmpty()) return name;
  return QDir(directory_).filePath(name);
}

void TFileListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base class goes first, so its own handling of the click is done before DblClick receivers
  // run.
  QListWidget::mouseDoubleClickEvent(event);
  if (isEnabled()) emit DblClick();
}

namespace {

bool MovesToAnEntry(int key) {
  switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
  }
}

}  // namespace

void TFileListBox::keyPressEvent(QKeyEvent* event) {
  if (ActivateCurrent(*event)) return;
  QListWidget::keyPressEvent(event);
  // The view selects only when the current entry changes.
  if (MovesToAnEntry(event->key()) && !(event->modifiers() & Qt::ControlModifier) && currentRow() >= 0 &&
      !Selected(currentRow())) {
    // After clearSelection the current row may still be 0; Home then changes nothing for the view,
    // and the entry would stay unselected without this call.
    SetItemIndex(currentRow());
  }
}

void TFileListBox::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  // A click below the last entry finds no item, and row() then gives -1, which the test below
  // rejects.
  const int clicked = row(itemAt(event->position().toPoint()));
  if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ControlModifier) && clicked >= 0 &&
      !Selected(clicked)) {
    SetItemIndex(clicked);
  }
}

bool TFileListBox::ActivateCurrent(const QKeyEvent& event) {
  const int key = event.key();
  // The keypad's Enter carries KeypadModifier, so that one is let through; with other modifiers
  // the key goes on to the base class.
  if ((key != Qt::Key_Return && key != Qt::Key_Enter) || (event.modifiers() & ~Qt::KeypadModifier) ||
      !isEnabled() || currentRow() < 0) {
    return false;
  }
  // Selected before the signal, so that receivers asking for SelectedName or FileName get the
  // current entry.
  SetItemIndex(currentRow());
  emit DblClick();
  return true;
}

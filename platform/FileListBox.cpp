#include "platform/FileListBox.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

// Names in ascending order with letter case ignored; names equal but for case
// keep a fixed order between them.
bool ComesBefore(const QString& a, const QString& b) {
  const int c = QString::compare(a, b, Qt::CaseInsensitive);
  return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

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
    if (height_ > 0) size.setHeight(height_);
    return size;
  }

 private:
  int height_ = 0;
};

// Files whose names on disk are not valid UTF-8. QDir leaves them out, as their
// decoded names (with replacement characters) lead nowhere. They are listed
// under those decoded names all the same, so that the user sees them and
// opening one says why it cannot be done; a decoded name that is already
// another file's is left out, so an entry always opens the file it names.
QStringList UndecodableNames(const QString& directory, const QStringList& patterns,
                             const QStringList& listed) {
  QStringList names;
  DIR* dir = ::opendir(QFile::encodeName(directory).constData());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray raw(entry->d_name);
    const QString name = QFile::decodeName(raw);
    if (raw.startsWith('.') || QFile::encodeName(name) == raw) continue;
    struct stat info {};
    if (::fstatat(::dirfd(dir), entry->d_name, &info, 0) != 0 || !S_ISREG(info.st_mode)) continue;
    if (!QDir::match(patterns, name) || listed.contains(name) || names.contains(name)) continue;
    names << name;
  }
  ::closedir(dir);
  return names;
}

}  // namespace

TFileListBox::TFileListBox(QWidget* parent, const QString& name) : QListWidget(parent) {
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
  if (!directory_.isEmpty()) Reread();
}

void TFileListBox::SetDirectory(const QString& directory) {
  directory_ = directory;
  Reread();
}

void TFileListBox::Reread() {
  Clear();
  if (directory_.isEmpty()) return;
  // Without QDir::CaseSensitive the name filters ignore letter case; without
  // QDir::Hidden and QDir::System hidden files and broken links stay out.
  const QDir dir(directory_, QString(), QDir::NoSort, QDir::Files);
  const QStringList patterns = MaskPatterns(mask_);
  QStringList names = dir.entryList(patterns, QDir::Files, QDir::NoSort);
  names << UndecodableNames(directory_, patterns, names);
  std::sort(names.begin(), names.end(), ComesBefore);
  addItems(names);
  names_ = std::move(names);
}

void TFileListBox::SetItemHeight(int pixels) {
  itemHeight_ = std::max(0, pixels);
  if (auto* d = dynamic_cast<FixedHeightDelegate*>(itemDelegate())) d->SetHeight(itemHeight_);
  doItemsLayout();
}

QStringList TFileListBox::Items() const { return names_; }

QString TFileListBox::Item(int index) const { return names_.value(index); }

bool TFileListBox::Contains(const QString& name) const {
  // The order tells names apart by case as well, so an equal name stands
  // where the search ends.
  const auto at = std::lower_bound(names_.cbegin(), names_.cend(), name, ComesBefore);
  return at != names_.cend() && *at == name;
}

int TFileListBox::Add(const QString& name) {
  // After every entry that does not come after the new one.
  const auto at = std::upper_bound(names_.cbegin(), names_.cend(), name, ComesBefore);
  const int index = static_cast<int>(at - names_.cbegin());
  names_.insert(index, name);
  insertItem(index, name);
  return index;
}

void TFileListBox::Clear() {
  names_.clear();
  clear();
}

int TFileListBox::ItemIndex() const {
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
  return names_.value(index);
}

QString TFileListBox::FileName() const {
  const QString name = SelectedName();
  if (name.isEmpty() || directory_.isEmpty()) return name;
  return QDir(directory_).filePath(name);
}

void TFileListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QListWidget::mouseDoubleClickEvent(event);
  if (isEnabled()) emit DblClick();
}

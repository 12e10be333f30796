/*
 * Lists the current folder's chain of ancestors from the root down, then its subfolders, each
 * entry carrying its path and depth as item data. A double click or a key goes through OpenItem to
 * SetDirectory, which reads the folder first and only then changes directory_, refills the list,
 * passes the folder to the linked file list and emits DirectoryChanged. The constructor and Reread
 * use the Fill without arguments, which accepts a silent volume and emits nothing.
 */
#include "platform/DirectoryListBox.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <optional>

#include "platform/BusyCursor.h"
#include "platform/ErrorBox.h"
#include "platform/FileListBox.h"
#include "platform/ListFocus.h"
#include "platform/core/Errors.h"
#include "platform/core/SilentVolumes.h"

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kLevelRole = Qt::UserRole + 1;

// Names that differ only in letter case are compared again with case, so their order is fixed:
// "Films" comes before "films".
bool ComesBefore(const QString& a, const QString& b) {
  const int c = QString::compare(a, b, Qt::CaseInsensitive);
  return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

QString CleanAbsolute(const QString& path) { return QDir::cleanPath(QDir::current().absoluteFilePath(path)); }

bool CanOpen(const QString& path) {
  const QFileInfo info(path);
  // On Unix, read permission lists a folder's names but entering it takes execute permission, so
  // both are required.
  return info.isDir() && info.isReadable() && info.isExecutable();
}

// The visible subfolders of a folder, sorted with letter case ignored.
QStringList Subfolders(const QString& path) {
  QStringList names = QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
  std::sort(names.begin(), names.end(), ComesBefore);
  return names;
}

// Draws each entry indented by its depth, at a fixed height when one is set.
class IndentDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void SetHeight(int pixels) { height_ = pixels; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem indented(option);
    indented.rect.setLeft(option.rect.left() + Indent(option, index));
    QStyledItemDelegate::paint(painter, indented, index);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Paint moves the entry right by the same indent, so without the extra width a deep entry's
    // text would be cut short.
    size.rwidth() += Indent(option, index);
    if (height_ > 0) size.setHeight(height_);
    return size;
  }

 private:
  static int Indent(const QStyleOptionViewItem& option, const QModelIndex& index) {
    // Two average character widths a level: at level 3 with 7-pixel characters the entry starts 42
    // pixels in.
    return index.data(kLevelRole).toInt() * option.fontMetrics.averageCharWidth() * 2;
  }
  int height_ = 0;
};

}  // namespace

TDirectoryListBox::TDirectoryListBox(QWidget* parent, const QString& name) : TFocusReportingList(parent) {
  if (!name.isEmpty()) setObjectName(name);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setItemDelegate(new IndentDelegate(this));
  setAccessibleName(tr("Folders"));
  directory_ = CleanAbsolute(QDir::currentPath());
  Fill();
}

void TDirectoryListBox::SetDirectory(const QString& directory) {
  const QString path = CleanAbsolute(directory);
  // Asked on a thread of its own: a volume that stopped answering is given
  // up at the deadline, and the list stays where it was.
  BusyCursor busy;
  // The lambda holds its own copy of the path, as it runs on another thread. An empty optional
  // means the folder cannot be opened, which differs from an empty list, a folder without
  // subfolders.
  const std::optional<QStringList> subfolders = AskVolumeFor<std::optional<QStringList>>(
      path,
      [path]() -> std::optional<QStringList> {
        if (!CanOpen(path)) return std::nullopt;
        return Subfolders(path);
      },
      [&busy] { busy.Tick(); });
  if (!subfolders) {
    throw EInOutError(QStringLiteral("Cannot open the folder \"%1\"").arg(QDir::toNativeSeparators(path)));
  }
  // Set before Fill, which builds the chain of ancestors from it.
  directory_ = path;
  Fill(*subfolders);
  if (fileList_) fileList_->SetDirectory(directory_);
  emit DirectoryChanged(directory_);
}

void TDirectoryListBox::Reread() { Fill(); }

void TDirectoryListBox::Fill() {
  // The subfolders as far as the volume answers in time; none when it does not.
  QStringList subfolders;
  try {
    subfolders = AskVolumeFor<QStringList>(directory_, [path = directory_] { return Subfolders(path); });
  } catch (const EVolumeSilent&) {
  }
  Fill(subfolders);
}

void TDirectoryListBox::SetFileList(TFileListBox* fileList) {
  fileList_ = fileList;
  if (!fileList_) return;
  try {
    fileList_->SetDirectory(directory_);
  } catch (const EVolumeSilent&) {
    // Linked at start: a folder on a silent volume is listed empty, and the
    // program goes on starting.
  }
}

void TDirectoryListBox::SetItemHeight(int pixels) {
  // Zero, which negative values become too, leaves each entry at the delegate's natural height.
  itemHeight_ = std::max(0, pixels);
  if (auto* d = dynamic_cast<IndentDelegate*>(itemDelegate())) d->SetHeight(itemHeight_);
  doItemsLayout();
}

QString TDirectoryListBox::ItemPath(int index) const {
  const QListWidgetItem* it = item(index);
  // An index outside the list has no item and gives an empty path, which OpenItem ignores.
  return it ? it->data(kPathRole).toString() : QString();
}

int TDirectoryListBox::ItemLevel(int index) const {
  const QListWidgetItem* it = item(index);
  return it ? it->data(kLevelRole).toInt() : -1;
}

void TDirectoryListBox::OpenItem(int index) {
  const QString path = ItemPath(index);
  if (path.isEmpty()) return;
  RunGuarded([&] {
    try {
      SetDirectory(path);
    } catch (const EInOutError&) {
      Fill();  // the folder may be gone: show what is there now
      // Rethrown so that RunGuarded still receives the error after the list has been refilled.
      throw;
    }
  });
}

void TDirectoryListBox::Fill(const QStringList& subfolders) {
  clear();
  const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);

  auto addEntry = [this](const QIcon& icon, const QString& text, const QString& path, int level) {
    auto* it = new QListWidgetItem(icon, text, this);
    it->setData(kPathRole, path);
    it->setData(kLevelRole, level);
    it->setToolTip(QDir::toNativeSeparators(path));
  };

  // The chain from the root down to the current folder.
  QStringList chain;
  // For /home/films the chain becomes "/", "/home", "/home/films", at levels 0, 1 and 2. The walk
  // also ends if a parent cannot be entered.
  for (QDir d(directory_);;) {
    chain.prepend(d.absolutePath());
    if (d.isRoot() || !d.cdUp()) break;
  }
  for (int level = 0; level < chain.size(); ++level) {
    const QString& path = chain[level];
    // The root has no file name, so its whole path is shown.
    const QString text = level == 0 ? QDir::toNativeSeparators(path) : QFileInfo(path).fileName();
    addEntry(openIcon, text, path, level);
  }
  // Taken before the subfolders are added, so it is the last entry of the chain: 2 for
  // /home/films. The entry above it is the parent folder, which Backspace relies on.
  currentDirIndex_ = count() - 1;

  // The visible subfolders of the current one.
  const QDir dir(directory_);
  // Subfolders lie one level below the current folder: 3 when the chain has three entries.
  const int subLevel = static_cast<int>(chain.size());
  for (const QString& name : subfolders) addEntry(closedIcon, name, dir.filePath(name), subLevel);

  setCurrentRow(currentDirIndex_, QItemSelectionModel::ClearAndSelect);
}

void TDirectoryListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QListWidget::mouseDoubleClickEvent(event);
  const QListWidgetItem* it = itemAt(event->position().toPoint());
  // A double click on empty space finds no item. OpenItem refills the list and so deletes its
  // items, hence the item must not be used after this call.
  if (it && isEnabled()) OpenItem(row(it));
}

void TDirectoryListBox::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: OpenItem(currentRow()); return;
    case Qt::Key_Backspace:
      // At the root the index is 0 and there is no parent to open; the key is still consumed.
      if (currentDirIndex_ > 0) OpenItem(currentDirIndex_ - 1);
      return;
    default: QListWidget::keyPressEvent(event);
  }
}

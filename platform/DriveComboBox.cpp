#include "platform/DriveComboBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QDir>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <algorithm>

#include "platform/DirectoryListBox.h"
#include "platform/ErrorBox.h"
#include "platform/ReadOnlyText.h"

namespace {

QString VolumeText(const QString& root, const QString& label) {
  const QString shown = QDir::toNativeSeparators(root);
  return label.isEmpty() ? shown : QStringLiteral("%1 [%2]").arg(shown, label);
}

// Qt names a combo box after the text it shows on Linux ("/"): this one is
// named "Drives", and the volume shown is its value and its text (a screen
// reader takes the value it speaks of a combo box from its text).
class DriveBoxAccessible : public QAccessibleWidget, public TReadOnlyText {
 public:
  explicit DriveBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
  QString Text() const override { return Box()->currentText(); }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Box()->accessibleName();
    if (t == QAccessible::Value) return Box()->currentText();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = Box()->view()->isVisible();
    return state;
  }
  QStringList actionNames() const override { return QStringList{showMenuAction(), pressAction()}; }
  void doAction(const QString& name) override {
    if (name == showMenuAction() || name == pressAction()) Box()->showPopup();
  }
};

QAccessibleInterface* DriveBoxFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("TDriveComboBox")) return nullptr;
  return new DriveBoxAccessible(static_cast<QComboBox*>(object));
}

}  // namespace

TDriveComboBox::TDriveComboBox(QWidget* parent, const QString& name) : QComboBox(parent) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(&DriveBoxFactory);
    return true;
  }();
  (void)factoryInstalled;
  if (!name.isEmpty()) setObjectName(name);
  setAccessibleName(tr("Drives"));
  Reread();
  ShowVolumeOf(QDir::currentPath());
  connect(this, &QComboBox::activated, this, &TDriveComboBox::OnActivated);
}

QString TDriveComboBox::VolumeRootOf(const QString& path) {
  const QStorageInfo volume(path);
  return volume.isValid() ? volume.rootPath() : QDir::rootPath();
}

void TDriveComboBox::Reread() {
  const QString shown = Drive();
  const QSignalBlocker block(this);
  clear();
  QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
  std::sort(volumes.begin(), volumes.end(),
            [](const QStorageInfo& a, const QStorageInfo& b) { return a.rootPath() < b.rootPath(); });
  for (const QStorageInfo& v : volumes) {
    if (!v.isValid() || !v.isReady() || findData(v.rootPath()) >= 0) continue;
    addItem(VolumeText(v.rootPath(), v.name()), v.rootPath());
  }
  if (!shown.isEmpty()) setCurrentIndex(IndexOfRoot(shown));
}

QStringList TDriveComboBox::Drives() const {
  QStringList roots;
  for (int i = 0; i < count(); ++i) roots << itemData(i).toString();
  return roots;
}

QString TDriveComboBox::Drive() const { return currentData().toString(); }

int TDriveComboBox::IndexOfRoot(const QString& root) {
  int index = findData(root);
  if (index < 0) {
    const QStorageInfo volume(root);
    addItem(VolumeText(root, volume.isValid() ? volume.name() : QString()), root);
    index = count() - 1;
  }
  return index;
}

void TDriveComboBox::ShowVolumeOf(const QString& path) {
  const QSignalBlocker block(this);
  setCurrentIndex(IndexOfRoot(VolumeRootOf(path)));
}

void TDriveComboBox::SetDrive(const QString& root) {
  {
    const QSignalBlocker block(this);
    setCurrentIndex(IndexOfRoot(root));
  }
  if (!dirList_) return;
  try {
    dirList_->SetDirectory(root);
  } catch (...) {
    ShowVolumeOf(dirList_->Directory());
    throw;
  }
}

void TDriveComboBox::SetDirList(TDirectoryListBox* dirList) {
  if (dirList_) disconnect(dirList_, nullptr, this, nullptr);
  dirList_ = dirList;
  if (!dirList_) return;
  ShowVolumeOf(dirList_->Directory());
  connect(dirList_, &TDirectoryListBox::DirectoryChanged, this, &TDriveComboBox::ShowVolumeOf);
}

void TDriveComboBox::OnActivated(int index) {
  const QString root = itemData(index).toString();
  RunGuarded([&] { SetDrive(root); });
}

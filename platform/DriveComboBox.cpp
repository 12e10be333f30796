#include "platform/DriveComboBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/DirectoryListBox.h"
#include "platform/ErrorBox.h"
#include "platform/ReadOnlyText.h"
#include "platform/core/SilentVolumes.h"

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

// A volume a user keeps files on: the root, a disk, a network share or a FUSE
// file system; not the kernel's own file systems, nor what lies under /dev,
// /proc, /sys and /run (whose removable media, under /run/media, count).
bool IsUserVolume(const TMount& mount) {
  const QString& point = mount.point;
  if (point == QLatin1String("/")) return true;
  const auto under = [&point](const char* folder) {
    const QString f = QString::fromLatin1(folder);
    return point == f || point.startsWith(f + u'/');
  };
  if (under("/dev") || under("/proc") || under("/sys") || under("/var/run") || under("/var/lock"))
    return false;
  if (under("/run") && !under("/run/media")) return false;
  static const QStringList kShares{"nfs", "nfs4", "cifs", "smb3", "smbfs", "9p", "fuseblk", "tmpfs", "sshfs"};
  return mount.source.startsWith(u'/') || mount.type.startsWith(QLatin1String("fuse.")) ||
         kShares.contains(mount.type);
}

// The labels of the disks by their device (/dev/disk/by-label lists them as
// links, with "\x20" for a space); reading it asks no volume.
QHash<QString, QString> DiskLabels() {
  QHash<QString, QString> labels;
  const QDir byLabel(QStringLiteral("/dev/disk/by-label"));
  for (const QFileInfo& link : byLabel.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
    QString label = link.fileName();
    label.replace(QLatin1String("\\x20"), QLatin1String(" "));
    labels.insert(link.canonicalFilePath(), label);
  }
  return labels;
}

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
  return MountPointOf(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
}

void TDriveComboBox::Reread() {
  const QString shown = Drive();
  const QSignalBlocker block(this);
  clear();
  // From the kernel's table of mounts and the labels of the disks: no volume
  // is asked, so a share that stopped answering never holds the list (or the
  // program's start) up.
  const QHash<QString, QString> labels = DiskLabels();
  QList<TMount> volumes = Mounts();
  volumes.erase(
      std::remove_if(volumes.begin(), volumes.end(), [](const TMount& m) { return !IsUserVolume(m); }),
      volumes.end());
  std::sort(volumes.begin(), volumes.end(),
            [](const TMount& a, const TMount& b) { return a.point < b.point; });
  for (const TMount& v : volumes) {
    if (findData(v.point) >= 0) continue;
    const QString device =
        v.source.startsWith(QLatin1String("/dev/")) ? QFileInfo(v.source).canonicalFilePath() : QString();
    addItem(VolumeText(v.point, labels.value(device)), v.point);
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
    addItem(VolumeText(root, QString()), root);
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

#pragma once
// TDriveComboBox: the mounted volumes, each shown by its root folder and, when
// it has one, its label in brackets. Choosing a volume moves the linked
// directory list to its root; the box follows the directory list in turn,
// showing the volume that holds its current folder.

#include <QComboBox>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "platform/DirectoryListBox.h"

class TDriveComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit TDriveComboBox(QWidget* parent = nullptr, const QString& name = QString());

  // Root folder of the volume shown.
  QString Drive() const;
  // Shows the volume of that root (added when not listed yet) and moves the
  // linked directory list there, as the user's choice does. Raises EInOutError
  // when the root cannot be opened; the box then goes back to the list's volume.
  void SetDrive(const QString& root);
  // Reads the mounted volumes again.
  void Reread();
  QStringList Drives() const;

  TDirectoryListBox* DirList() const { return dirList_; }
  void SetDirList(TDirectoryListBox* dirList);

  // Root folder of the volume that holds a path.
  static QString VolumeRootOf(const QString& path);

 private:
  void ShowVolumeOf(const QString& path);
  int IndexOfRoot(const QString& root);
  void OnActivated(int index);

  QPointer<TDirectoryListBox> dirList_;
};

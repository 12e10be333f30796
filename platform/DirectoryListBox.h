#pragma once
// TDirectoryListBox: the folders around the current one as a list. From the top:
// the root, each folder down to the current one (open-folder icons, each one
// step further in), then the visible subfolders of the current folder (closed
// icons, sorted with letter case ignored). A double-click or Enter on an entry
// opens that folder, Backspace opens the parent. Starts at the process's current
// folder. The linked file list follows every change of folder.

#include <QListWidget>
#include <QPointer>
#include <QString>

#include "platform/FileListBox.h"
#include "platform/ListFocus.h"

class TDirectoryListBox : public TFocusReportingList {
  Q_OBJECT

 public:
  explicit TDirectoryListBox(QWidget* parent = nullptr, const QString& name = QString());

  // The current folder as an absolute, clean path.
  QString Directory() const { return directory_; }
  // Moves to a folder (relative names against the current one). Raises
  // EInOutError, changing nothing, when it is not a folder that can be opened
  // or its volume does not answer within its deadline (EVolumeSilent).
  void SetDirectory(const QString& directory);
  // Reads the current folder's subfolders again.
  void Reread();

  // The file list that lists the current folder; it is pointed at it at once.
  TFileListBox* FileList() const { return fileList_; }
  void SetFileList(TFileListBox* fileList);

  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int pixels);

  // The folder an entry stands for, and its depth below the root (0).
  QString ItemPath(int index) const;
  int ItemLevel(int index) const;
  // Index of the entry of the current folder.
  int CurrentDirIndex() const { return currentDirIndex_; }
  // Opens an entry's folder as a double-click does: a folder that cannot be
  // opened is reported in the error box and the list is read again.
  void OpenItem(int index);

 signals:
  void DirectoryChanged(const QString& directory);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Lists the chain down to the current folder and its subfolders.
  void Fill();
  void Fill(const QStringList& subfolders);

  QString directory_;
  QPointer<TFileListBox> fileList_;
  int itemHeight_ = 0;
  int currentDirIndex_ = -1;
};

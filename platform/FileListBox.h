#pragma once
// TFileListBox: a list of file names kept in ascending order, letter case
// ignored, with at most one selected entry. Pointed at a folder it lists the
// files there that match its mask (files only: no folders, no hidden files);
// otherwise it serves as a plain sorted list that the program fills itself.
// Starts empty.

#include <QListWidget>
#include <QString>
#include <QStringList>

#include "platform/ListFocus.h"

class TFileListBox : public TFocusReportingList {
  Q_OBJECT

 public:
  // `name` becomes the object name (the control's name in the window).
  explicit TFileListBox(QWidget* parent = nullptr, const QString& name = QString());

  // Patterns separated by ";" ("*.avi;*.mpg"), matched without regard to case.
  // Changing the mask re-reads the folder.
  QString Mask() const { return mask_; }
  void SetMask(const QString& mask);

  // The folder listed; empty for a plain list. Setting it reads the folder.
  QString Directory() const { return directory_; }
  void SetDirectory(const QString& directory);
  // Reads the folder again; no entry is selected afterwards. A folder whose
  // volume does not answer within its deadline raises EVolumeSilent, the list
  // left empty.
  void Reread();
  // A listed file got a new name on disk: the list shows what reading the
  // folder again would show of it, without reading the folder (the new name
  // in place of the old one, where the mask lets it in), and no entry is
  // selected afterwards.
  void TakeRename(const QString& from, const QString& to);

  // Fixed height of every entry in pixels; 0 keeps the style's height.
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int pixels);

  QStringList Items() const;  // shares the list's own: no copy of each name
  QString Item(int index) const;
  // Whether an entry equals name exactly (case counts).
  bool Contains(const QString& name) const;
  // Index of the last entry equal to name exactly; -1 when none is.
  int IndexOf(const QString& name) const;
  int Count() const { return count(); }
  // Inserts a name at its sorted place and returns its index.
  int Add(const QString& name);
  // Takes out the entry of that name, if there is one.
  void Remove(const QString& name);
  void Clear();

  // Index of the selected entry, -1 for none. Setting -1 clears the selection.
  int ItemIndex() const;
  void SetItemIndex(int index);
  bool Selected(int index) const;
  // Selecting moves the single selection to the entry; deselecting the selected
  // entry leaves the list with none.
  void SetSelected(int index, bool selected);

  // The selected entry's name, and its full path (the folder joined with the
  // name; the bare name when no folder is set); empty when none is selected.
  QString SelectedName() const;
  QString FileName() const;

 signals:
  // A double-click anywhere in the enabled list, after the click has moved the
  // selection; or Return or Enter on the current entry, which it selects first.
  void DblClick();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // Moving to an entry selects it, also when it was the current one already
  // (Home on the first entry, a one-entry list).
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // Return and Enter act on the current entry as a double-click does.
  bool ActivateCurrent(const QKeyEvent& event);

  QString mask_ = QStringLiteral("*.*");
  QString directory_;
  int itemHeight_ = 0;
  // The entries' names in the list's order: the program reads them far more
  // often than it changes them, and a copy of the list costs nothing.
  QStringList names_;
};

#pragma once
// Files the desktop hands the player: dragged from the file manager onto one
// of its windows, or named by the desktop's media controls. Each is added as
// if it had been picked in the navigator and "Add" pressed, with the same
// rules and messages (the navigator moves to the file's folder, so a file it
// would not list is not added). Each Add is a handler of its own: an error
// ends that Add alone. Dropped on the play list the files are only added;
// dropped on the main window or a video window, the first of the movies is
// then played as "OK" plays it, provided that at least one movie was added.

#include <QObject>
#include <QStringList>

class QWidget;

enum class TAfterDrop { Add, AddAndPlay };

class TFileDrop : public QObject {
  Q_OBJECT

 public:
  // Makes `window` accept drops; the filter lives as long as the window.
  TFileDrop(QWidget* window, TAfterDrop after);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  TAfterDrop after_;
};

// Adds `files`, absolute paths in the order DroppedFiles gives, one Add each.
void AddDroppedFiles(const QStringList& files, TAfterDrop after);

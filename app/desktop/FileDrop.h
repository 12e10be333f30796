#pragma once
// Files the desktop hands the player: dragged from the file manager onto one
// of its windows, or named by the desktop's media controls. Each is added as
// if it had been picked in the navigator and "Add" pressed, with the same
// rules (the navigator moves to the file's folder, so a file it would not list
// is not added). Each Add is a handler of its own: an error ends that Add
// alone. The navigator reads each folder once for all its files, and the
// refusals of a drop are told at the end, one box for each message naming
// the files it refused. Dropped on the play list the files are only added;
// dropped on the main window or a video window, the first of the movies is
// then played as "OK" plays it, provided that at least one movie was added.
// Opened by address, the movie plays whether it was listed before or not.

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

class QWidget;

enum class TAfterDrop { Add, AddAndPlay, Open };

// What the Adds of a drop did, for a caller that answers for them.
struct TDropReport {
  bool addedMovie = false;
  // The first dropped movie listed afterwards, added now or before.
  QString firstMovie;
  // That movie's name was listed before for a file elsewhere (Open plays nothing then).
  bool listedElsewhere = false;
  // Files the navigator does not list (gone since the drop, or hidden).
  QStringList unlisted;
  // Every message and error shown, in order.
  QStringList told;
  bool played = false;
};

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

// The files of a drop as DroppedFiles gives them, the disk asked once for each
// volume with its deadline: the files of a volume that does not answer are
// kept, for their Adds to say so once.
QStringList DroppedFilesInTime(const QList<QUrl>& urls);

// Adds `files`, absolute paths as DroppedFiles gives them, one Add each (in
// the order of InAddingOrder), with the busy cursor once it takes more than a
// moment.
TDropReport AddDroppedFiles(const QStringList& files, TAfterDrop after);

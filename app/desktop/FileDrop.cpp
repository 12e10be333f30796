#include "app/desktop/FileDrop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

#include "platform/DirectoryListBox.h"
#include "platform/ErrorBox.h"
#include "platform/FileListBox.h"
#include "playlist/OpenForm.h"
#include "playlist/core/DroppedFiles.h"

namespace {

// One Add of `path`; true when it listed a new movie. `listed` takes the
// movie's name in "Video Files" when the movie is listed afterwards (an AVI
// file is listed under its new name).
bool AddOne(const QString& path, QString& listed) {
  const QFileInfo file(path);
  OpenForm->DirectoryListBox->SetDirectory(file.absolutePath());
  TFileListBox& navigator = *OpenForm->flbNavigator;
  const int index = static_cast<int>(navigator.Items().indexOf(file.fileName()));
  if (index < 0) return false;  // not a kind the navigator lists
  navigator.SetItemIndex(index);
  const ListRecordMov* newest = OpenForm->MovList.Head();
  OpenForm->btAddClick();
  if (OpenForm->MovList.Head() != newest) {
    listed = OpenForm->MovList.Head()->Data.MovFileName;
    return true;
  }
  if (OpenForm->flbVideoFiles->Contains(file.fileName())) listed = file.fileName();
  return false;
}

}  // namespace

TFileDrop::TFileDrop(QWidget* window, TAfterDrop after) : QObject(window), window_(window), after_(after) {
  window_->setAcceptDrops(true);
  window_->installEventFilter(this);
}

bool TFileDrop::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return false;
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDropEvent*>(event);
      if (!DroppedFiles(drag->mimeData()->urls()).isEmpty()) drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QStringList files = DroppedFiles(drop->mimeData()->urls());
      if (files.isEmpty()) return true;
      drop->acceptProposedAction();
      // Added once the drop is over: the file manager does not wait for the
      // message boxes an Add may show.
      QTimer::singleShot(0, this, [files, after = after_] { AddDroppedFiles(files, after); });
      return true;
    }
    default: return false;
  }
}

void AddDroppedFiles(const QStringList& files, TAfterDrop after) {
  bool addedMovie = false;
  QString firstMovie;
  for (const QString& path : files) {
    RunGuarded([&] {
      QString listed;
      addedMovie = AddOne(path, listed) || addedMovie;
      if (firstMovie.isEmpty()) firstMovie = listed;
    });
  }
  if (after != TAfterDrop::AddAndPlay || !addedMovie) return;
  RunGuarded([&] {
    TFileListBox& movies = *OpenForm->flbVideoFiles;
    movies.SetItemIndex(static_cast<int>(movies.Items().indexOf(firstMovie)));
    OpenForm->PlaySelected();
  });
}

#include "app/desktop/PlayListDrop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>

#include "playlist/core/DroppedFiles.h"
#include "platform/DirectoryListBox.h"
#include "platform/ErrorBox.h"
#include "platform/FileListBox.h"
#include "playlist/OpenForm.h"

TPlayListDrop::TPlayListDrop(TOpenForm* form) : QObject(form), form_(form) {
  form_->setAcceptDrops(true);
  form_->installEventFilter(this);
}

bool TPlayListDrop::eventFilter(QObject* watched, QEvent* event) {
  if (watched != form_) return false;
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
      QTimer::singleShot(0, this, [this, files] {
        for (const QString& path : files) RunGuarded([&] { Add(path); });
      });
      return true;
    }
    default:
      return false;
  }
}

void TPlayListDrop::Add(const QString& path) {
  const QFileInfo file(path);
  form_->DirectoryListBox->SetDirectory(file.absolutePath());
  TFileListBox& navigator = *form_->flbNavigator;
  const int index = static_cast<int>(navigator.Items().indexOf(file.fileName()));
  if (index < 0) return;  // not a kind the navigator lists
  navigator.SetItemIndex(index);
  form_->btAddClick();
}

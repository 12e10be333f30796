#include "app/desktop/FileDrop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QHash>
#include <QMimeData>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include "platform/BusyCursor.h"
#include "platform/DirectoryListBox.h"
#include "platform/ErrorBox.h"
#include "platform/FileListBox.h"
#include "platform/MessageBoxes.h"
#include "platform/core/SilentVolumes.h"
#include "playlist/AddFiles.h"
#include "playlist/OpenForm.h"
#include "playlist/core/DroppedFiles.h"

namespace {

// The regular files among `paths`, asked once for each volume they lie on,
// with the volume's deadline; the files of a volume that does not answer all
// count, so that their Adds say so once.
QSet<QString> RegularFilesInTime(const QStringList& paths) {
  const QList<TMount> mounts = Mounts();
  QHash<QString, QStringList> byVolume;
  for (const QString& path : paths) byVolume[MountPointOf(path, mounts)] << path;
  QSet<QString> files;
  for (auto it = byVolume.cbegin(); it != byVolume.cend(); ++it) {
    const QStringList& onVolume = it.value();
    try {
      files.unite(AskVolumeFor<QSet<QString>>(onVolume.first(), [onVolume] {
        QSet<QString> regular;
        for (const QString& path : onVolume) {
          if (IsRegularFile(path)) regular.insert(path);
        }
        return regular;
      }));
    } catch (const EVolumeSilent&) {
      for (const QString& path : onVolume) files.insert(path);
    }
  }
  return files;
}

// One Add of `path`, its folder listed by the navigator already.
void AddOne(const QString& path, TAddBatch& batch, TDropReport& report) {
  const QFileInfo file(path);
  TFileListBox& navigator = *OpenForm->flbNavigator;
  const int index = navigator.IndexOf(file.fileName());
  if (index < 0) {  // not a file the navigator lists
    report.unlisted << path;
    return;
  }
  navigator.SetItemIndex(index);
  const ListRecordMov* newest = OpenForm->MovList.Head();
  OpenForm->AddFromNavigator(&batch);
  // The movie's name in "Video Files" when it is listed afterwards (an AVI
  // file is listed under its new name).
  QString listed;
  bool elsewhere = false;
  if (OpenForm->MovList.Head() != newest) {
    listed = OpenForm->MovList.Head()->Data.MovFileName;
    report.addedMovie = true;
  } else if (OpenForm->flbVideoFiles->Contains(file.fileName())) {
    listed = file.fileName();
    const ListRecordMov* record = FindMovByFileName(OpenForm->MovList, listed);
    elsewhere = record && record->Data.MovFilePath != file.absoluteFilePath();
  }
  if (report.firstMovie.isEmpty() && !listed.isEmpty()) {
    report.firstMovie = listed;
    report.listedElsewhere = elsewhere;
  }
}

// The refusals of the drop, one box for each message.
void TellRefusals(const TAddBatch& batch, TDropReport& report) {
  QStringList messages;
  QHash<QString, QStringList> names;
  for (const TAddBatch::TRefusal& refusal : batch.refusals) {
    if (!names.contains(refusal.message)) messages << refusal.message;
    names[refusal.message] << refusal.name;
  }
  for (const QString& message : std::as_const(messages)) {
    const QString text = RefusalText(message, names.value(message));
    report.told << text;
    RunGuarded([&] { ShowMessageError(text); });
  }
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
      if (!DroppedFilesInTime(drag->mimeData()->urls()).isEmpty()) drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QStringList files = DroppedFilesInTime(drop->mimeData()->urls());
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

QStringList DroppedFilesInTime(const QList<QUrl>& urls) {
  QStringList local;
  for (const QUrl& url : urls) {
    if (url.isLocalFile()) local << QFileInfo(url.toLocalFile()).absoluteFilePath();
  }
  const QSet<QString> files = RegularFilesInTime(local);
  return DroppedFiles(urls, [&files](const QString& path) { return files.contains(path); });
}

TDropReport AddDroppedFiles(const QStringList& files, TAfterDrop after) {
  TDropReport report;
  TAddBatch batch;
  BusyCursor busy;
  // The navigator moves to each folder once; a folder it cannot open is
  // reported once and its files left out.
  QString listedFolder;
  QSet<QString> refusedFolders;
  // A volume that does not answer is told of once, and its files left out.
  const QList<TMount> mounts = Mounts();
  QSet<QString> silentVolumes;
  for (const QString& path : InAddingOrder(files)) {
    busy.Tick();
    const QString folder = QFileInfo(path).absolutePath();
    if (refusedFolders.contains(folder)) continue;
    const QString volume = MountPointOf(path, mounts);
    if (silentVolumes.contains(volume)) continue;
    const QString told = RunGuardedTold([&] {
      try {
        if (MountIsSilent(volume)) throw EVolumeSilent(volume);
        if (folder != listedFolder) {
          listedFolder.clear();
          batch.renames.clear();  // the folder read next shows the new names
          refusedFolders.insert(folder);
          OpenForm->DirectoryListBox->SetDirectory(folder);
          refusedFolders.remove(folder);
          listedFolder = folder;
        }
        AddOne(path, batch, report);
      } catch (const EVolumeSilent&) {
        silentVolumes.insert(volume);
        throw;
      }
    });
    if (!told.isEmpty()) report.told << told;
  }
  RunGuarded([&] {
    FinishAddBatch(*OpenForm->flbNavigator, *OpenForm->flbVideoFiles, *OpenForm->flbSubtitles, batch);
  });
  TellRefusals(batch, report);
  const bool play = after == TAfterDrop::Open ? !report.firstMovie.isEmpty() && !report.listedElsewhere
                                              : after == TAfterDrop::AddAndPlay && report.addedMovie;
  if (!play) return report;
  const QString told = RunGuardedTold([&] {
    TFileListBox& movies = *OpenForm->flbVideoFiles;
    movies.SetItemIndex(movies.IndexOf(report.firstMovie));
    OpenForm->PlaySelected();
  });
  if (told.isEmpty()) {
    report.played = true;
  } else {
    report.told << told;
  }
  return report;
}

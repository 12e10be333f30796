// The play-list window's Add and Clear All, and the reading of subtitle files.

#include <QAction>

#include "app/MainForm.h"
#include "platform/BusyCursor.h"
#include "platform/FileListBox.h"
#include "platform/MessageBoxes.h"
#include "playlist/AddFiles.h"
#include "playlist/OpenForm.h"
#include "windows/Resolution.h"

bool TOpenForm::AddFiles(TFileListBox& navigator, TFileListBox& videoFiles, TFileListBox& subtitles,
                         TAddBatch* batch) {
  return ::AddFiles(
      navigator, videoFiles, subtitles, MovList, [this](const QString& path) { LoadSubFile(path); }, batch);
}

void TOpenForm::LoadSubFile(const QString& path) {
  const TSubRateSources sources{
      [this](const QString& subFileName) { return MovieOfSubFile(MovList, subFileName); },
      *MainForm->mpVideoPlayer, *ResolutionForm->mpHelpPlayer, MainForm->MsPerFrame};
  // A long file (and measuring its movie's frame rate) holds the window up.
  BusyCursor busy;
  busy.ShowNow();
  Subs.LoadSubFile(path, &sources);
}

void TOpenForm::btAddClick() { AddFromNavigator(nullptr); }

void TOpenForm::AddFromNavigator(TAddBatch* batch) {
  if (AddFiles(*flbNavigator, *flbVideoFiles, *flbSubtitles, batch)) {
    flbVideoFiles->setEnabled(true);
  } else {
    flbSubtitles->setEnabled(true);
    MainForm->mnShowSub->setEnabled(true);
  }
}

void TOpenForm::flbNavigatorDblClick() { btAddClick(); }

void TOpenForm::btClearAllClick() {
  if (!ConfirmYesNo(QStringLiteral("Do you really want to clear all the files?"))) return;
  // The movie and subtitle records stay: a movie that plays goes on with its subtitles.
  flbVideoFiles->Clear();
  flbSubtitles->Clear();
  flbVideoFiles->setEnabled(false);
  flbSubtitles->setEnabled(false);
  MainForm->mnShowSub->setEnabled(false);
}

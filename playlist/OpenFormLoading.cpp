// Loading a movie of the play list into the main player and starting it.

#include <QAction>
#include <QFileInfo>
#include <QLabel>

#include "app/MainForm.h"
#include "platform/core/PlayerState.h"
#include "platform/BusyCursor.h"
#include "platform/FileListBox.h"
#include "playlist/OpenForm.h"
#include "playlist/core/PlayOrder.h"
#include "playlist/core/SubPairing.h"
#include "playlist/SubtitleTimers.h"
#include "windows/NormalScreen.h"
#include "windows/VideoTarget.h"

void TOpenForm::SelectedMovPath(const TFileListBox& box, QString& path) const {
  if (box.ItemIndex() < 0) return;
  if (const ListRecordMov* record = FindMovByFileName(MovList, box.SelectedName())) {
    path = record->Data.MovFilePath;
  }
}

namespace {

// Selects the chosen entry and fills the path from its record.
void TakePick(std::optional<int> pick, const TMovList& movies, TFileListBox& box, QString& path) {
  if (!pick) return;
  const ListRecordMov* record = FindMovByFileName(movies, box.Item(*pick));
  if (!record) return;
  path = record->Data.MovFilePath;
  box.SetSelected(*pick, true);
}

// Whether an entry of the Video Files list has a movie record to play.
EntryHasRecord HasRecord(const TMovList& movies) {
  return [&movies](const QString& entry) { return FindMovByFileName(movies, entry) != nullptr; };
}

}  // namespace

void TOpenForm::PickNext(const IMediaPlayer& player, TFileListBox& box, QString& path, bool shuffle) {
  TakePick(::PickNext(box.Items(), CurrentEntryName(player.FileName()), shuffle, Random, HasRecord(MovList)),
           MovList, box, path);
}

void TOpenForm::PickPrevious(const IMediaPlayer& player, TFileListBox& box, QString& path, bool shuffle) {
  TakePick(::PickPrevious(box.Items(), CurrentEntryName(player.FileName()), shuffle, Random, HasRecord(MovList)),
           MovList, box, path);
}

namespace {
// A list this long makes building the paired file's index a wait.
constexpr std::size_t kBusyIndexEntries = 100000;
}  // namespace

void TOpenForm::SelectPairedSub(TFileListBox& movies, TFileListBox& subs) {
  const int paired = PairedSubEntry({movies.Items(), movies.ItemIndex()}, subs.Items());
  // The index of a long subtitle file takes seconds to build (millions of
  // entries); a short one, too short a moment to show anything.
  BusyCursor busy;
  if (Subs.SubList().Size() >= kBusyIndexEntries) busy.ShowNow();
  Subs.SelectSubFile(subs.Item(paired));
  subs.SetItemIndex(paired);
}

void TOpenForm::PlaySelected() {
  if (flbVideoFiles->Count() == 0) return;
  QString path;
  SelectedMovPath(*flbVideoFiles, path);
  LoadMovie(path, true);
}

void TOpenForm::PlayNext() {
  if (flbVideoFiles->Count() == 0) return;
  QString path;
  PickNext(*MainForm->mpVideoPlayer, *flbVideoFiles, path, MainForm->mnShuffle->isChecked());
  LoadMovie(path, false);
}

void TOpenForm::PlayPrevious() {
  if (flbVideoFiles->Count() == 0) return;
  QString path;
  PickPrevious(*MainForm->mpVideoPlayer, *flbVideoFiles, path, MainForm->mnShuffle->isChecked());
  LoadMovie(path, false);
}

void TOpenForm::LoadMovie(const QString& path, bool fromSelection) {
  TMediaPlayer& player = *MainForm->mpVideoPlayer;
  player.SetFileName(path);
  if (fromSelection) {
    MainForm->lbStatus->setText(QStringLiteral("Loading"));
    hide();
    MainForm->mnOpen->setChecked(false);
  }
  // A failure ends the load at that step, and nothing stays loaded: the movie
  // that was open is closed by the open, one that opened but cannot be shown
  // is closed here. The error goes on to be shown once. A listed entry that
  // failed stays the current one, so that Next and Previous go on from it.
  try {
    player.Open();
    MainForm->ShowFrmsPerSec();
    MainForm->ShowResolution();
    MainForm->ShowKbPerSec();
    ShowPictureIn(player, MainForm->mnFullScreen->isChecked());
    SelectPairedSub(*flbVideoFiles, *flbSubtitles);
    // The old movie's subtitle goes; an entry at the very start comes.
    ShowSubsAfterJump();
  } catch (...) {
    if (player.IsOpen()) player.Close();
    MainForm->ShowNoMovie();
    if (!path.isEmpty()) player.SetEnabledButtons(FailedLoadButtons);
    throw;
  }
  const bool wasPlaying = IsPlaying(player);
  player.Play();
  player.SetEnabledButtons(PlayingButtons);
  // The state stayed Playing, so nothing else marks the start of this movie.
  if (wasPlaying) ShowSubsAtPlaybackStart();
  NormalScreenForm->setWindowTitle(QFileInfo(player.FileName()).fileName());
}

void TOpenForm::btOKClick() { PlaySelected(); }
void TOpenForm::flbVideoFilesDblClick() { PlaySelected(); }

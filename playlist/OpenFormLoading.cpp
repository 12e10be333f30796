// Loading a movie of the play list into the main player and starting it.

#include <QAction>
#include <QLabel>

#include "app/MainForm.h"
#include "platform/Announcement.h"
#include "platform/BusyCursor.h"
#include "platform/FileListBox.h"
#include "playlist/OpenForm.h"
#include "playlist/SubtitleTimers.h"
#include "playlist/core/LoadSequence.h"
#include "playlist/core/SubPairing.h"
#include "windows/NormalScreen.h"
#include "windows/VideoTarget.h"

// Only reads the box; unlike TakePick it does not move the selection.
void TOpenForm::SelectedMovPath(const TFileListBox& box, QString& path) const {
  if (const std::optional<TMoviePick> pick = SelectedMovie(box.Items(), box.ItemIndex(), MovList)) {
    path = pick->path;
  }
}

namespace {

// Selects the chosen entry and fills the path from its record.
void TakePick(const std::optional<TMoviePick>& pick, TFileListBox& box, QString& path) {
  // Without a pick both the path and the box's selection stay as they were.
  if (!pick) return;
  path = pick->path;
  box.SetSelected(pick->entry, true);
}

// The load sequence's view of the program's windows.
class TFormLoadWindows : public ILoadWindows {
 public:
  // Holds the form by reference, so it must not outlive it; the Play methods below make one on the
  // stack for a single load.
  explicit TFormLoadWindows(TOpenForm& form) : form_(form) {}

  QStringList MovieEntries() const override { return form_.flbVideoFiles->Items(); }
  int SelectedMovieEntry() const override { return form_.flbVideoFiles->ItemIndex(); }
  void SelectMovieEntry(int index) override { form_.flbVideoFiles->SetSelected(index, true); }
  void SetStatusText(const QString& text) override { MainForm->lbStatus->setText(text); }
  // Hiding sends no close event, so the check mark has to be cleared by hand, as in btCancelClick.
  void HidePlayList() override {
    form_.hide();
    MainForm->mnOpen->setChecked(false);
  }
  void ShowFrmsPerSec() override { MainForm->ShowFrmsPerSec(); }
  void ShowResolution() override { MainForm->ShowResolution(); }
  void ShowKbPerSec() override { MainForm->ShowKbPerSec(); }
  void ShowNoMovie() override { MainForm->ShowNoMovie(); }
  void ShowPicture() override {
    ShowPictureIn(*MainForm->mpVideoPlayer, MainForm->mnFullScreen->isChecked());
  }
  void SelectPairedSub() override { form_.SelectPairedSub(*form_.flbVideoFiles, *form_.flbSubtitles); }
  // The leading :: reaches the free function; without it the method would call itself without end.
  // The same holds for the next one.
  void ShowSubsAfterJump() override { ::ShowSubsAfterJump(); }
  void ShowSubsAtPlaybackStart() override { ::ShowSubsAtPlaybackStart(); }
  void SetVideoTitle(const QString& title) override {
    NormalScreenForm->setWindowTitle(title);
    Announce(*MainForm, title);
  }

 private:
  TOpenForm& form_;
};

}  // namespace

// The starting point is the movie loaded in the player, not the entry selected in the box, which
// the user may have moved since.
void TOpenForm::PickNext(const IMediaPlayer& player, TFileListBox& box, QString& path, bool shuffle) {
  TakePick(NextMovie(box.Items(), player.FileName(), shuffle, Random, MovList), box, path);
}

void TOpenForm::PickPrevious(const IMediaPlayer& player, TFileListBox& box, QString& path, bool shuffle) {
  TakePick(PreviousMovie(box.Items(), player.FileName(), shuffle, Random, MovList), box, path);
}

namespace {
// A list this long makes building the paired file's index a wait.
constexpr std::size_t kBusyIndexEntries = 100000;
}  // namespace

void TOpenForm::SelectPairedSub(TFileListBox& movies, TFileListBox& subs) {
  // The movie box's selection decides the pair, so it has to be set before this call.
  const int paired = PairedSubEntry({movies.Items(), movies.ItemIndex()}, subs.Items());
  // The index of a long subtitle file takes seconds to build (millions of
  // entries); a short one, too short a moment to show anything.
  BusyCursor busy;
  // The size of the whole subtitle list counts, not that of the paired file: 100000 entries show
  // the cursor, 99999 do not.
  if (Subs.SubList().Size() >= kBusyIndexEntries) busy.ShowNow();
  // The index is switched before the box, so if this raises, the box keeps its old selection.
  Subs.SelectSubFile(subs.Item(paired));
  subs.SetItemIndex(paired);
}

// The sequence is a temporary that works on the windows object, which therefore is a named local
// that outlives it. What has to last from one load to the next is held by the player, MovList and
// Random.
void TOpenForm::PlaySelected() {
  TFormLoadWindows windows(*this);
  TLoadSequence(*MainForm->mpVideoPlayer, windows, MovList, Random).PlaySelected();
}

void TOpenForm::PlayNext() {
  TFormLoadWindows windows(*this);
  // The Shuffle check mark is read at each call, so a change takes effect with the next movie.
  TLoadSequence(*MainForm->mpVideoPlayer, windows, MovList, Random)
      .PlayNext(MainForm->mnShuffle->isChecked());
}

// Under Shuffle this draws a random movie too, rather than going back to the one played before.
void TOpenForm::PlayPrevious() {
  TFormLoadWindows windows(*this);
  TLoadSequence(*MainForm->mpVideoPlayer, windows, MovList, Random)
      .PlayPrevious(MainForm->mnShuffle->isChecked());
}

void TOpenForm::LoadMovie(const QString& path, bool fromSelection) {
  TFormLoadWindows windows(*this);
  TLoadSequence(*MainForm->mpVideoPlayer, windows, MovList, Random).Load(path, fromSelection);
}

// The window is not hidden here; that is left to the load sequence, which can do it through
// HidePlayList.
void TOpenForm::btOKClick() { PlaySelected(); }
void TOpenForm::flbVideoFilesDblClick() { PlaySelected(); }

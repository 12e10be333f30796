/*
 * Carries one Add from the navigator into the play list's boxes. The lists' state goes to
 * AddChosenFile, which applies the rules and reaches the disk through TDiskFiles; its outcome is
 * then played out on the movie list, the boxes and the messages. With a batch, renames, refusals
 * and selections are stored there instead, and FinishAddBatch has to run after the last Add to
 * show the renames and selections.
 */
#include "playlist/AddFiles.h"

#include <utility>

#include "platform/BusyCursor.h"
#include "platform/FileListBox.h"
#include "platform/MessageBoxes.h"
#include "platform/core/ExclusiveRename.h"
#include "platform/core/SilentVolumes.h"
#include "playlist/core/MovieList.h"
#include "subtitles/core/SubFile.h"

namespace {

// The disk as the play-list window reaches it.
class TDiskFiles : public IAddFileSystem {
 public:
  explicit TDiskFiles(const std::function<void(const QString&)>& loadSubFile) : loadSubFile_(loadSubFile) {}

  // The rename and the check ask the disk on a thread of their own: a volume
  // that stopped answering is given up at its deadline (EVolumeSilent).
  bool RenameWithoutReplacing(const QString& from, const QString& to) override {
    // The strings are copied into the lambda because a call given up at its deadline may still be
    // using them. The leading :: picks the free function over this method of the same name.
    return AskVolumeFor<bool>(
        from, [from, to] { return ::RenameWithoutReplacing(from, to); }, Ticking());
  }
  void CheckSubFile(const QString& path) override {
    AskVolume(
        path, [path] { ::CheckSubFile(path); }, Ticking());
  }
  void LoadSubFile(const QString& path) override { loadSubFile_(path); }
  bool RefusedWhole(const std::exception& error) const override {
    return dynamic_cast<const ESubFileTooLarge*>(&error) != nullptr;
  }

 private:
  std::function<void()> Ticking() {
    return [this] { busy_.Tick(); };
  }

  const std::function<void(const QString&)>& loadSubFile_;
  BusyCursor busy_;
};

// An unset selection leaves the list as it is, an empty name deselects, and a name selects its
// entry.
void Select(TFileListBox& list, const TAddSelection& selection) {
  if (!selection) return;
  list.SetItemIndex(selection->isEmpty() ? -1 : list.IndexOf(*selection));
}

}  // namespace

bool AddFiles(TFileListBox& navigator, TFileListBox& videoFiles, TFileListBox& subtitles, TMovList& movList,
              const std::function<void(const QString&)>& loadSubFile, TAddBatch* batch) {
  TDiskFiles disk(loadSubFile);
  const QString chosen = navigator.SelectedName();
  const TAddOutcome outcome = AddChosenFile({{navigator.Items(), navigator.ItemIndex()},
                                             navigator.FileName(),
                                             videoFiles.Items(),
                                             subtitles.Items()},
                                            disk);
  // Overwritten by each Add, so that only the last one counts.
  if (batch) batch->navigatorCleared = outcome.RereadNavigator;
  if (outcome.RereadNavigator) {
    if (batch && outcome.Movie) {
      batch->renames.push_back({chosen, outcome.Movie->MovFileName});
    } else {
      navigator.Reread();
    }
  }
  if (outcome.Movie) {
    AddMov(movList, *outcome.Movie);
    videoFiles.Add(outcome.Movie->MovFileName);
  }
  // Listed before the rethrow, so that a subtitle file whose reading failed keeps its entry;
  // messages and selections are then skipped.
  if (!outcome.SubtitleAdded.isEmpty()) subtitles.Add(outcome.SubtitleAdded);
  if (outcome.Error) std::rethrow_exception(outcome.Error);
  if (!outcome.Message.isEmpty()) {
    if (batch) {
      batch->refusals.push_back({outcome.Message, chosen});
    } else {
      ShowMessageError(outcome.Message);
    }
  }
  if (batch) {
    // Only the last selection of each list shows: it is set once at the end.
    if (outcome.VideoSelection) batch->videoSelection = outcome.VideoSelection;
    // An unset selection keeps what an earlier Add recorded; an empty one replaces it and will
    // deselect.
    if (outcome.SubtitleSelection) batch->subtitleSelection = outcome.SubtitleSelection;
  } else {
    Select(videoFiles, outcome.VideoSelection);
    Select(subtitles, outcome.SubtitleSelection);
  }
  return outcome.MovieAdded();
}

void FinishAddBatch(TFileListBox& navigator, TFileListBox& videoFiles, TFileListBox& subtitles,
                    TAddBatch& batch) {
  if (!batch.renames.isEmpty()) {
    // Kept by name, since the renames can shift an index.
    const QString selected = navigator.SelectedName();
    for (const TAddBatch::TRename& rename : std::as_const(batch.renames))
      navigator.TakeRename(rename.from, rename.to);
    if (!batch.navigatorCleared) navigator.SetItemIndex(navigator.IndexOf(selected));
    batch.renames.clear();
  }
  // Emptied as they are used, so a second call leaves the lists' selections alone.
  Select(videoFiles, std::exchange(batch.videoSelection, std::nullopt));
  Select(subtitles, std::exchange(batch.subtitleSelection, std::nullopt));
}

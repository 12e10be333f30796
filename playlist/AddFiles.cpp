#include "playlist/AddFiles.h"

#include <QFileInfo>

#include "platform/core/ExclusiveRename.h"
#include "platform/FileListBox.h"
#include "platform/MessageBoxes.h"
#include "playlist/core/MovieList.h"
#include "platform/core/StripExt.h"
#include "subtitles/core/SubFile.h"

const QString kUnpairedSubtitleMessage = QStringLiteral(
    "Input a video file or synchronize the video and subtitle one!\n"
    "For example:\n"
    "Matrix.avi --> Matrix.sub\n"
    "All subtitle files must have extension *.sub or *.txt !");
const QString kRenameFailedMessage = QStringLiteral("Load your video file on your hard disk!");

namespace {

void SelectEqual(TFileListBox& list, const QString& name) {
  const QStringList items = list.Items();
  for (int i = 0; i < items.size(); ++i) {
    if (items[i] == name) list.SetSelected(i, true);
  }
}

// Selects every entry whose base name equals `base`; true if any was.
bool SelectSameBase(TFileListBox& list, const QString& base) {
  bool selected = false;
  const QStringList items = list.Items();
  for (int i = 0; i < items.size(); ++i) {
    if (StripExt(items[i]) == base) {
      list.SetSelected(i, true);
      selected = true;
    }
  }
  return selected;
}

bool AddSubtitle(const TFileListBox& navigator, TFileListBox& videoFiles, TFileListBox& subtitles,
                 const std::function<void(const QString&)>& loadSubFile) {
  const QString name = navigator.SelectedName();
  if (subtitles.Contains(name)) return false;
  bool paired = false;
  for (const QString& movie : videoFiles.Items()) paired = paired || StripExt(movie) == StripExt(name);
  if (!paired) {
    ShowMessageError(kUnpairedSubtitleMessage);
    return false;
  }
  // A file that cannot be a subtitle file is refused before it is listed.
  CheckSubFile(navigator.FileName());
  subtitles.Add(name);
  try {
    loadSubFile(navigator.FileName());
  } catch (const ESubFileTooLarge&) {
    // ... and so is one that grows over the size limit while it is read.
    subtitles.Remove(name);
    throw;
  }
  return false;
}

bool AddMovie(TFileListBox& navigator, TFileListBox& videoFiles, TMovList& movList) {
  const QString path = navigator.FileName();
  if (videoFiles.Contains(navigator.SelectedName())) return false;
  DataRecordMov data;
  if (UpperExtension(path) == QLatin1String(".AVI")) {
    const QString newPath = StripExt(path) + QStringLiteral(".mpg");
    if (!RenameWithoutReplacing(path, newPath)) {
      ShowMessageError(kRenameFailedMessage);
      return false;
    }
    navigator.Reread();
    data.MovFilePath = newPath;
  } else {
    data.MovFilePath = path;
  }
  data.MovFileName = QFileInfo(data.MovFilePath).fileName();
  data.MovName = StripExt(data.MovFileName);
  AddMov(movList, data);
  videoFiles.Add(data.MovFileName);
  if (data.MovFilePath != path) SelectEqual(videoFiles, data.MovFileName);
  return true;
}

}  // namespace

bool AddFiles(TFileListBox& navigator, TFileListBox& videoFiles, TFileListBox& subtitles,
              TMovList& movList, const std::function<void(const QString&)>& loadSubFile) {
  if (navigator.ItemIndex() < 0) return false;
  const QString key = ExtensionKey(navigator.FileName());
  const bool isSubtitle = key == QLatin1String(".SUB") || key == QLatin1String(".TXT");
  const bool movieAdded = isSubtitle ? AddSubtitle(navigator, videoFiles, subtitles, loadSubFile)
                                     : AddMovie(navigator, videoFiles, movList);

  // The selections follow the navigator's entry as it now stands (none after
  // an AVI file was renamed).
  const QString chosen = navigator.SelectedName();
  TFileListBox& own = isSubtitle ? subtitles : videoFiles;
  TFileListBox& partner = isSubtitle ? videoFiles : subtitles;
  bool partnerSelected = false;
  const QStringList items = own.Items();
  for (int i = 0; i < items.size(); ++i) {
    if (items[i] != chosen) continue;
    own.SetSelected(i, true);
    partnerSelected = SelectSameBase(partner, StripExt(items[i])) || partnerSelected;
  }
  // A movie without a listed subtitle file leaves no subtitle selected.
  if (!isSubtitle && !partnerSelected) subtitles.SetItemIndex(-1);
  return movieAdded;
}

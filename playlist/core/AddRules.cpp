#include "playlist/core/AddRules.h"

#include <QFileInfo>

#include "platform/core/FolderFiles.h"
#include "platform/core/StripExt.h"

const QString kUnpairedSubtitleMessage = QStringLiteral(
    "Input a video file or synchronize the video and subtitle one!\n"
    "For example:\n"
    "Matrix.avi --> Matrix.sub\n"
    "All subtitle files must have extension *.sub or *.txt !");
const QString kRenameFailedMessage = QStringLiteral("Load your video file on your hard disk!");

namespace {

// Lists and reads the subtitle file `name` if a listed movie pairs with it;
// false when an error ended the Add.
bool AddSubtitle(const TAddLists& lists, const QString& name, IAddFileSystem& files, TAddOutcome& outcome) {
  if (SortedContains(lists.Subtitles, name)) return true;
  if (PairedEntry(lists.VideoFiles, name) < 0) {
    outcome.Message = kUnpairedSubtitleMessage;
    return true;
  }
  try {
    // A file that cannot be a subtitle file is refused before it is listed ...
    files.CheckSubFile(lists.ChosenPath);
    outcome.SubtitleAdded = name;
    files.LoadSubFile(lists.ChosenPath);
  } catch (const std::exception& e) {
    outcome.Error = std::current_exception();
    // ... and so is one that grows over the size limit while it is read.
    if (files.RefusedWhole(e)) outcome.SubtitleAdded.clear();
    return false;
  } catch (...) {
    outcome.Error = std::current_exception();
    return false;
  }
  return true;
}

// Lists the movie `name` with its record; an AVI file is renamed to .mpg first.
void AddMovie(const TAddLists& lists, const QString& name, IAddFileSystem& files, TAddOutcome& outcome) {
  if (SortedContains(lists.VideoFiles, name)) return;
  const QString& path = lists.ChosenPath;
  DataRecordMov data;
  data.MovFilePath = path;
  if (UpperExtension(path) == QLatin1String(".AVI")) {
    const QString newPath = StripExt(path) + QStringLiteral(".mpg");
    if (!files.RenameWithoutReplacing(path, newPath)) {
      outcome.Message = kRenameFailedMessage;
      return;
    }
    outcome.RereadNavigator = true;
    data.MovFilePath = newPath;
  }
  data.MovFileName = QFileInfo(data.MovFilePath).fileName();
  data.MovName = StripExt(data.MovFileName);
  // The renamed movie's entry is selected by its new name.
  if (outcome.RereadNavigator) outcome.VideoSelection = data.MovFileName;
  outcome.Movie = data;
}

}  // namespace

TAddOutcome AddChosenFile(const TAddLists& lists, IAddFileSystem& files) {
  TAddOutcome outcome;
  const TFileListState& navigator = lists.Navigator;
  if (navigator.Selected < 0 || navigator.Selected >= navigator.Items.size()) return outcome;
  const QString name = navigator.Items.at(navigator.Selected);
  const bool isSubtitle = IsSubtitleName(lists.ChosenPath);
  if (isSubtitle) {
    if (!AddSubtitle(lists, name, files, outcome)) return outcome;
  } else {
    AddMovie(lists, name, files, outcome);
  }

  // The selections follow the navigator's entry: its entry in its own list,
  // the partner's last entry that pairs with it. A renamed AVI file's old name
  // is listed nowhere, so it selects nothing here (its new entry is selected
  // above).
  const QStringList& own = isSubtitle ? lists.Subtitles : lists.VideoFiles;
  const QStringList& partner = isSubtitle ? lists.VideoFiles : lists.Subtitles;
  const QString added = isSubtitle      ? outcome.SubtitleAdded
                        : outcome.Movie ? outcome.Movie->MovFileName
                                        : QString();
  TAddSelection& ownSelection = isSubtitle ? outcome.SubtitleSelection : outcome.VideoSelection;
  TAddSelection& partnerSelection = isSubtitle ? outcome.VideoSelection : outcome.SubtitleSelection;
  if (added == name || SortedContains(own, name)) {
    ownSelection = name;
    const int paired = PairedEntry(partner, name);
    if (paired >= 0) partnerSelection = partner.at(paired);
  }
  // A movie without a listed subtitle file leaves no subtitle selected.
  if (!isSubtitle && !outcome.SubtitleSelection) outcome.SubtitleSelection = QString();
  return outcome;
}

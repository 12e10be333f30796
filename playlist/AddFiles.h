#pragma once
// Adding the navigator's chosen file to the play list's boxes: the rules of
// playlist/core/AddRules.h over the list boxes, the message boxes and the disk.

#include <QList>
#include <QString>
#include <functional>

#include "playlist/core/AddRules.h"

class TFileListBox;
class TMovList;

// Several Adds in a row, the files of a drop: the lists are brought up to date
// once at the end (FinishAddBatch) instead of after each Add, so that a drop
// of thousands of files costs no more than listing them. Until then the
// navigator keeps showing the old names of renamed AVI files (a drop names
// each file once, and the new names were not there to be dropped), the lists'
// selections stay where they were, and the refusals are gathered here to be
// told once instead of in a box each.
struct TAddBatch {
  struct TRefusal {
    QString message;
    QString name;  // the navigator's entry refused
  };
  QList<TRefusal> refusals;
  struct TRename {
    QString from;
    QString to;
  };
  // The navigator's entries renamed on disk, in its current folder.
  QList<TRename> renames;
  // Whether the last Add left the navigator without a selection (a rename).
  bool navigatorCleared = false;
  // The selections the last Add that set them left, by list.
  TAddSelection videoSelection;
  TAddSelection subtitleSelection;
};

// Shows the renamed files in the navigator (without reading its folder again)
// and sets the lists' selections as the batch's Adds left them.
void FinishAddBatch(TFileListBox& navigator, TFileListBox& videoFiles, TFileListBox& subtitles,
                    TAddBatch& batch);

// Returns true when a movie was added. `loadSubFile` reads an accepted
// subtitle file (its full path); an error it raises ends the Add, the name
// staying listed, except when the file grew over the size limit while it was
// read (ESubFileTooLarge). A file that is no regular file or too large to be a
// subtitle file is refused before it is listed. With nothing selected in the
// navigator nothing is added.
bool AddFiles(TFileListBox& navigator, TFileListBox& videoFiles, TFileListBox& subtitles, TMovList& movList,
              const std::function<void(const QString&)>& loadSubFile, TAddBatch* batch = nullptr);

#pragma once
// Adding the navigator's chosen file to the play list's boxes: the rules of
// playlist/core/AddRules.h over the list boxes, the message boxes and the disk.

#include <QList>
#include <QString>
#include <functional>

#include "playlist/core/AddRules.h"

class TFileListBox;
class TMovList;

// Several Adds in a row, the files of a drop: the navigator is not read again
// after each renamed AVI file but shown its new name, and the refusals are
// gathered here to be told once at the end instead of in a box each.
struct TAddBatch {
  struct TRefusal {
    QString message;
    QString name;  // the navigator's entry refused
  };
  QList<TRefusal> refusals;
};

// Returns true when a movie was added. `loadSubFile` reads an accepted
// subtitle file (its full path); an error it raises ends the Add, the name
// staying listed, except when the file grew over the size limit while it was
// read (ESubFileTooLarge). A file that is no regular file or too large to be a
// subtitle file is refused before it is listed. With nothing selected in the
// navigator nothing is added.
bool AddFiles(TFileListBox& navigator, TFileListBox& videoFiles, TFileListBox& subtitles, TMovList& movList,
              const std::function<void(const QString&)>& loadSubFile, TAddBatch* batch = nullptr);

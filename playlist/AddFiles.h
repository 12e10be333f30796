#pragma once
// Adding the navigator's chosen file to the play list's boxes: the rules of
// playlist/core/AddRules.h over the list boxes, the message boxes and the disk.

#include <QString>
#include <functional>

#include "playlist/core/AddRules.h"

class TFileListBox;
class TMovList;

// Returns true when a movie was added. `loadSubFile` reads an accepted
// subtitle file (its full path); an error it raises ends the Add, the name
// staying listed, except when the file grew over the size limit while it was
// read (ESubFileTooLarge). A file that is no regular file or too large to be a
// subtitle file is refused before it is listed. With nothing selected in the
// navigator nothing is added.
bool AddFiles(TFileListBox& navigator, TFileListBox& videoFiles, TFileListBox& subtitles, TMovList& movList,
              const std::function<void(const QString&)>& loadSubFile);

#pragma once
// Adding the navigator's chosen file to the play list: a movie goes into the
// Video Files list with a record in the movie list (an AVI file first gets the
// extension .mpg on disk), a subtitle file into the Subtitles list, read at
// once, if a listed movie has its base name. Afterwards the selections of both
// lists point at the chosen file and its partner.

#include <QString>
#include <functional>

class TFileListBox;
class TMovList;

// The two messages of a refused Add.
extern const QString kUnpairedSubtitleMessage;
extern const QString kRenameFailedMessage;

// Returns true when a movie was added. `loadSubFile` reads an accepted
// subtitle file (its full path); an error it raises ends the Add, the name
// staying listed. A file that is no regular file or too large to be a
// subtitle file is refused before it is listed. With nothing selected in the
// navigator nothing is added.
bool AddFiles(TFileListBox& navigator, TFileListBox& videoFiles, TFileListBox& subtitles,
              TMovList& movList, const std::function<void(const QString&)>& loadSubFile);

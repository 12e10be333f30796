#pragma once
// Adding the navigator's chosen file to the play list, free of widgets: a movie
// goes into the Video Files list with a record for the movie list (an AVI file
// first gets the extension .mpg on disk), a subtitle file into the Subtitles
// list, read at once, if a listed movie has its base name. Afterwards the
// selections of both lists point at the chosen file and its partner. The lists
// are given as names; the disk is reached through IAddFileSystem; what the
// window is to show and change comes back as a TAddOutcome.

#include <QString>
#include <QStringList>
#include <exception>
#include <optional>

#include "playlist/core/MovieList.h"
#include "playlist/core/SubPairing.h"

// The two messages of a refused Add.
extern const QString kUnpairedSubtitleMessage;
extern const QString kRenameFailedMessage;

// What an Add does on disk.
class IAddFileSystem {
 public:
  virtual ~IAddFileSystem() = default;
  // Moves from to to unless something exists at to; false when nothing moved.
  virtual bool RenameWithoutReplacing(const QString& from, const QString& to) = 0;
  // Raises the error that refuses a file which cannot be a subtitle file.
  virtual void CheckSubFile(const QString& path) = 0;
  // Reads an accepted subtitle file (its full path); its errors pass through.
  virtual void LoadSubFile(const QString& path) = 0;
  // Whether an error LoadSubFile raised refuses the file whole, so that its
  // name leaves the list again (one that grew over the size limit while it
  // was read); after any other the name stays listed.
  virtual bool RefusedWhole(const std::exception& error) const = 0;
};

// The lists an Add works on, each in its box's order (FileNameComesBefore).
struct TAddLists {
  TFileListState Navigator;  // its selected entry is the file to add
  QString ChosenPath;        // that entry's full path
  QStringList VideoFiles;
  QStringList Subtitles;
};

// A list's selection after an Add: untouched (nullopt), none (an empty name),
// or the last entry of the name.
using TAddSelection = std::optional<QString>;

// What an Add leaves the window to do, in this order: read the navigator's
// folder again, list the names, raise Error (and no more), show Message, set
// the selections.
struct TAddOutcome {
  // The navigator's file was renamed on disk: its folder is read again, which
  // leaves it without a selection.
  bool RereadNavigator = false;
  // The movie added: its record for the movie list, listed as its MovFileName.
  std::optional<DataRecordMov> Movie;
  // The subtitle file's name listed; empty when none.
  QString SubtitleAdded;
  // The error that ended the Add (checking or reading the subtitle file).
  std::exception_ptr Error;
  // The refusal told to the user; empty when none.
  QString Message;
  TAddSelection VideoSelection;
  TAddSelection SubtitleSelection;

  bool MovieAdded() const { return Movie.has_value(); }
};

// Adds the navigator's selected file. A subtitle file already listed, or a
// movie already listed, is refused silently; a subtitle file no listed movie
// pairs with, or an AVI file whose .mpg name is taken, with a message. A file
// that cannot be a subtitle file is refused before it is listed. With nothing
// selected in the navigator nothing is added and nothing changes.
TAddOutcome AddChosenFile(const TAddLists& lists, IAddFileSystem& files);

#pragma once
// Loading a movie of the play list into the main player: which entry "OK",
// Next and Previous play, and the steps of the load with the way back after a
// failure. The player is an IMediaPlayer and the windows stand behind
// ILoadWindows, so that the whole sequence runs without either.

#include <QString>
#include <QStringList>
#include <optional>

class IMediaPlayer;
class TMovList;
class TRunTimeRandom;

// What a load reads from and does to the windows. Any of the steps may raise;
// the sequence then rolls back and lets the error go on.
class ILoadWindows {
 public:
  virtual ~ILoadWindows() = default;

  // The Video Files list: its entries in list order and the selected one (-1
  // when none). SelectMovieEntry makes a chosen entry the selected one.
  virtual QStringList MovieEntries() const = 0;
  virtual int SelectedMovieEntry() const = 0;
  virtual void SelectMovieEntry(int index) = 0;

  // The main window's status text.
  virtual void SetStatusText(const QString& text) = 0;
  // Hides the play-list window and unchecks "Open".
  virtual void HidePlayList() = 0;
  // The read-outs of the movie just opened.
  virtual void ShowFrmsPerSec() = 0;
  virtual void ShowResolution() = 0;
  virtual void ShowKbPerSec() = 0;
  // The read-outs of no movie, and the player's buttons of no movie.
  virtual void ShowNoMovie() = 0;
  // Points the player at the full-screen window while it is on, else at the
  // normal video window.
  virtual void ShowPicture() = 0;
  // Selects the subtitle entry paired with the selected movie entry.
  virtual void SelectPairedSub() = 0;
  // The subtitle for the position the movie jumped to; the one for the very
  // start of playback.
  virtual void ShowSubsAfterJump() = 0;
  virtual void ShowSubsAtPlaybackStart() = 0;
  // The normal video window's title.
  virtual void SetVideoTitle(const QString& title) = 0;
};

// An entry of the Video Files list and the path of its movie record.
struct TMoviePick {
  int entry = -1;
  QString path;
};

// The selected entry's movie; none without a selection or a record.
std::optional<TMoviePick> SelectedMovie(const QStringList& entries, int selected, const TMovList& movies);

// The entry after (before) the loaded movie, `playerFileName`, as PickNext
// (PickPrevious) in PlayOrder.h chooses it among the entries with a record;
// none when no entry follows the loaded movie.
std::optional<TMoviePick> NextMovie(const QStringList& entries, const QString& playerFileName, bool shuffle,
                                    TRunTimeRandom& random, const TMovList& movies);
std::optional<TMoviePick> PreviousMovie(const QStringList& entries, const QString& playerFileName,
                                        bool shuffle, TRunTimeRandom& random, const TMovList& movies);

class TLoadSequence {
 public:
  TLoadSequence(IMediaPlayer& player, ILoadWindows& windows, const TMovList& movies, TRunTimeRandom& random)
      : player_(player), windows_(windows), movies_(movies), random_(random) {}

  // Each does nothing while the list is empty. PlaySelected loads the selected
  // entry; PlayNext and PlayPrevious select the chosen entry and load it. An
  // entry without a movie (nothing selected, nothing chosen) is loaded as an
  // empty path, which fails to open.
  void PlaySelected();
  void PlayNext(bool shuffle);
  void PlayPrevious(bool shuffle);

  // Opens `path` and shows it, then plays it. From the selection ("OK") the
  // play list goes first, with "Loading" in the status bar.
  //
  // A movie that opens without a length fails as one that does not open.
  // A failure ends the load at that step, and nothing stays loaded: the movie
  // that was open is closed by the open, one that opened but cannot be shown
  // is closed here. The error goes on to be shown once. A listed entry that
  // failed stays the current one (its buttons), so that Next and Previous go
  // on from it.
  void Load(const QString& path, bool fromSelection);

 private:
  void LoadPick(const std::optional<TMoviePick>& pick);

  IMediaPlayer& player_;
  ILoadWindows& windows_;
  const TMovList& movies_;
  TRunTimeRandom& random_;
};

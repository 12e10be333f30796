/*
 * Finds the movie to play, from the selection or through PlayOrder, and takes it through opening,
 * showing and playing. An entry's name leads to its path through the movie list, and
 * TLoadSequence::Load does the rest for every way in. The player's file name carries the place in
 * the list from one load to the next. An error while opening or showing closes the movie, resets
 * the windows and goes on to the caller.
 */
#include "playlist/core/LoadSequence.h"

#include "platform/core/Errors.h"
#include "platform/core/MediaPlayerInterface.h"
#include "platform/core/PlayerState.h"
#include "playlist/core/MovieList.h"
#include "playlist/core/PlayOrder.h"

namespace {

// An entry given here must be a valid index, as it is not checked again. The lookup is by file
// name, so of two movies listed under one name both entries lead to the newest path.
std::optional<TMoviePick> PickOf(std::optional<int> entry, const QStringList& entries,
                                 const TMovList& movies) {
  if (!entry) return std::nullopt;
  const ListRecordMov* record = FindMovByFileName(movies, entries[*entry]);
  if (!record) return std::nullopt;
  return TMoviePick{*entry, record->Data.MovFilePath};
}

// Whether an entry of the Video Files list has a movie record to play.
EntryHasRecord HasRecord(const TMovList& movies) {
  // The function holds a reference to the list, so it must not outlive it; the callers here use it
  // only within one pick.
  return [&movies](const QString& entry) { return FindMovByFileName(movies, entry) != nullptr; };
}

}  // namespace

std::optional<TMoviePick> SelectedMovie(const QStringList& entries, int selected, const TMovList& movies) {
  if (selected < 0 || selected >= entries.size()) return std::nullopt;
  return PickOf(selected, entries, movies);
}

std::optional<TMoviePick> NextMovie(const QStringList& entries, const QString& playerFileName, bool shuffle,
                                    TRunTimeRandom& random, const TMovList& movies) {
  // PickNext already passes over entries without a record; PickOf looks the record up again for
  // its path.
  return PickOf(PickNext(entries, CurrentEntryName(playerFileName), shuffle, random, HasRecord(movies)),
                entries, movies);
}

std::optional<TMoviePick> PreviousMovie(const QStringList& entries, const QString& playerFileName,
                                        bool shuffle, TRunTimeRandom& random, const TMovList& movies) {
  return PickOf(PickPrevious(entries, CurrentEntryName(playerFileName), shuffle, random, HasRecord(movies)),
                entries, movies);
}

void TLoadSequence::PlaySelected() {
  const QStringList entries = windows_.MovieEntries();
  if (entries.isEmpty()) return;
  const std::optional<TMoviePick> pick = SelectedMovie(entries, windows_.SelectedMovieEntry(), movies_);
  Load(pick ? pick->path : QString(), true);
}

void TLoadSequence::PlayNext(bool shuffle) {
  const QStringList entries = windows_.MovieEntries();
  if (entries.isEmpty()) return;
  LoadPick(NextMovie(entries, player_.FileName(), shuffle, random_, movies_));
}

void TLoadSequence::PlayPrevious(bool shuffle) {
  const QStringList entries = windows_.MovieEntries();
  if (entries.isEmpty()) return;
  LoadPick(PreviousMovie(entries, player_.FileName(), shuffle, random_, movies_));
}

void TLoadSequence::LoadPick(const std::optional<TMoviePick>& pick) {
  // The entry is selected before the load, because SelectPairedSub inside Load goes by the
  // selected movie.
  if (pick) windows_.SelectMovieEntry(pick->entry);
  Load(pick ? pick->path : QString(), false);
}

void TLoadSequence::Load(const QString& path, bool fromSelection) {
  // Set before the open and not taken back on failure: the next PlayNext or PlayPrevious starts
  // from this name.
  player_.SetFileName(path);
  if (fromSelection) {
    windows_.SetStatusText(QStringLiteral("Loading"));
    windows_.HidePlayList();
  }
  try {
    player_.Open();
    // Such a movie would end as soon as it started, and the advance at its end
    // would load it again and again: it is no movie to play.
    if (!(player_.LengthSeconds() > 0)) {
      // Thrown inside the try, so that the handler below closes the movie that did open.
      throw EMCIDeviceError(QStringLiteral("Cannot open \"%1\": it has no length").arg(path));
    }
    windows_.ShowFrmsPerSec();
    windows_.ShowResolution();
    windows_.ShowKbPerSec();
    windows_.ShowPicture();
    windows_.SelectPairedSub();
    // The old movie's subtitle goes; an entry at the very start comes.
    windows_.ShowSubsAfterJump();
  } catch (...) {
    if (player_.IsOpen()) player_.Close();
    windows_.ShowNoMovie();
    // This follows ShowNoMovie, which sets the buttons of no movie and would otherwise undo it. An
    // empty path has no entry to go on from and keeps those buttons.
    if (!path.isEmpty()) player_.SetEnabledButtons(FailedLoadButtons);
    throw;
  }
  // Read before Play, after which the state could no longer tell a movie change during playback
  // from a fresh start.
  const bool wasPlaying = IsPlaying(player_);
  player_.Play();
  player_.SetEnabledButtons(PlayingButtons);
  // The state stayed Playing, so nothing else marks the start of this movie.
  if (wasPlaying) windows_.ShowSubsAtPlaybackStart();
  windows_.SetVideoTitle(CurrentEntryName(player_.FileName()));
}

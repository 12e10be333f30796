#pragma once
// The player state. It is no variable of its own: it is the main player's set
// of enabled buttons, which only the program writes, and it takes exactly the
// four values below. Commands compare the whole set.

#include "platform/core/MediaPlayerInterface.h"
#include "platform/core/MediaTypes.h"

// Before the first movie: none of these buttons is visible, so every visible
// button is disabled.
inline constexpr TButtonSet NoMovieButtons{btStep, btBack, btRecord};
// A movie is loaded and was last started.
inline constexpr TButtonSet PlayingButtons{btPause, btStop, btNext, btPrev, btEject};
// A movie is loaded and paused or stopped, or the next one is being loaded.
inline constexpr TButtonSet ReadyButtons{btPlay, btNext, btPrev, btEject};

// A listed movie failed to load: nothing is loaded, but Next and Previous go
// on through the list from its entry.
inline constexpr TButtonSet FailedLoadButtons{btNext, btPrev, btEject};

static_assert(NoMovieButtons.mask() == 224 && PlayingButtons.mask() == 286 && ReadyButtons.mask() == 281 &&
              FailedLoadButtons.mask() == 280);

inline bool IsPlaying(const IMediaPlayer& player) { return player.EnabledButtons() == PlayingButtons; }
inline bool IsReady(const IMediaPlayer& player) { return player.EnabledButtons() == ReadyButtons; }
// A movie is loaded: Playing or Ready.
inline bool HasMovie(const IMediaPlayer& player) { return IsPlaying(player) || IsReady(player); }
inline bool IsAfterFailedLoad(const IMediaPlayer& player) {
  return player.EnabledButtons() == FailedLoadButtons;
}
// Next and Previous have an entry of the list to go on from.
inline bool CanMoveThroughList(const IMediaPlayer& player) {
  return HasMovie(player) || IsAfterFailedLoad(player);
}

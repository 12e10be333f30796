#pragma once
// What the subtitle display does at each thing that happens, free of widgets
// and timers: the fast show and hide ticks, the slow refresh tick, a jump of
// the position and "Show Subtitles" switched on. Each step decides the
// subtitle on screen (the store's DataSub) and tells how the screen follows;
// the caller paints or wipes the layer.

#include <cstdint>

class IMediaPlayer;
class TSubtitleStore;

// What a step reads: the main player, the subtitle store, the check mark of
// "Show Subtitles" and the movie's whole milliseconds per frame.
struct TSubDisplayState {
  const IMediaPlayer& Player;
  TSubtitleStore& Subs;
  bool ShowSubChecked = false;
  int32_t MsPerFrame = 0;
};

// How the screen follows a step.
enum class TSubScreenChange {
  Unchanged,
  Paint,  // the lines on screen, in the current style and places
  Wipe,   // nothing, at once
};

// Whether the two fast ticks run: their guard passes (a movie playing and
// "Show Subtitles" checked) and the movie is open. A movie the engine dropped
// is closed before the main window hears of it (its report is queued): until
// then the state still reads Playing, and a tick has nothing to read and no
// error to show.
bool FastTicksRun(const TSubDisplayState& state);

// The show tick: the entry due five frames ahead goes on screen when its
// lines are not there yet.
TSubScreenChange ShowTickStep(const TSubDisplayState& state);
// The hide tick: the subtitle on screen goes when nothing is due.
TSubScreenChange HideTickStep(const TSubDisplayState& state);
// The refresh tick, a new place of the picture and a new style: the lines on
// screen are painted again while a movie is loaded and subtitles are shown.
TSubScreenChange RepaintStep(const TSubDisplayState& state);
// The position jumped (a seek, a new movie) or "Show Subtitles" was switched
// on: while subtitles are shown and a movie is open, the screen is decided
// anew from the entry that covers the position, also while paused.
TSubScreenChange JumpStep(const TSubDisplayState& state);

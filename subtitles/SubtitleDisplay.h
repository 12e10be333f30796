#pragma once
// The subtitle display of the main player: showing and taking away subtitles
// as the movie plays, and painting the current one again every second.
//
// Two fast timers have a 1-millisecond interval and their guards, but they
// only wake the program when a tick can find something new: while their guard
// can pass (a movie playing and "Show Subtitles" checked) and the position has
// moved since their last tick. The position changes only when the engine
// reports one (about once a frame), so a tick between two reports would only
// repeat the one before it. Every report, every change of the player state
// (the player's enabled-button set) and of the check mark arms the timers;
// each tick does its work and rests until the next. The guards stay in the
// ticks, and the refresh tick checks them once a second as well.
//
// The fast ticks follow the movie as it plays on. Whatever else moves the
// position or changes what is due (a seek of any kind, a new movie, "Show
// Subtitles" switched on) decides the screen anew from the entry that covers
// the position; switching subtitles off wipes them.
//
// The windows hold what the display works with; a TSubtitleDisplay is made
// from them for each thing that happens, so that it sees the check mark, the
// frame duration, the place of the picture and the style as they are then.
// The decisions themselves are widget-free (subtitles/core/SubDisplaySteps.h).

#include <cstdint>
#include <functional>
#include <optional>

#include "subtitles/core/SubDisplaySteps.h"
#include "subtitles/core/SubStyle.h"

class IMediaPlayer;
class QTimer;
class TSubtitleLayer;
class TSubtitleStore;

struct TSubtitleDisplay {
  const IMediaPlayer& Player;
  // The paired file's index and the subtitle on screen.
  TSubtitleStore& Subs;
  // The layer of the window the player shows its picture in; nullptr for none.
  TSubtitleLayer* Layer = nullptr;
  bool ShowSubChecked = false;
  int32_t MsPerFrame = 0;
  // The style to paint in, asked only when lines are painted; none while no
  // window holds it.
  std::function<std::optional<TSubStyle>()> Style;
  // The fast show and hide timers, which call ShowTick and HideTick.
  QTimer& ShowTimer;
  QTimer& HideTimer;

  // Arms both fast timers together, so that they fire on the same wake-up,
  // when their guard can pass; stops them when it cannot.
  void FollowShowHideGuard() const;

  // The ticks of the show, hide and refresh timers. A fast tick rests its
  // timer: until the position moves again, another tick would find the same.
  void ShowTick() const;
  void HideTick() const;
  void RefreshTick() const;

  // Paints the current lines again (in the current style and places) while a
  // movie is loaded and subtitles are shown.
  void Repaint() const;

  // The position jumped (a seek, a new movie): shows the entry that covers
  // it, or nothing, while "Show Subtitles" is checked; also while paused. An
  // error is shown and goes no further.
  void AfterJump() const;

  // Playback has just started: the engine may move on to the next frame at
  // once, before the first tick could see the frame it starts from, so a show
  // tick now sees it and an entry at the very start is not missed.
  void AtPlaybackStart() const;

  // "Show Subtitles" was switched (ShowSubChecked holds the new mark): on
  // decides the screen anew, off wipes the subtitle.
  void FollowShowSubCheck() const;

 private:
  TSubDisplayState State() const;
  // Has the screen follow a step.
  void Follow(TSubScreenChange change) const;
};

/*
 * Turns each display event into a change of the store's subtitle and an answer for the screen.
 * Every step tests its guard first and leaves the store alone when it fails. The tick steps answer
 * Paint or Wipe only when the store call reports a change.
 */
#include "subtitles/core/SubDisplaySteps.h"

#include "platform/core/MediaPlayerInterface.h"
#include "subtitles/core/SubTiming.h"

bool FastTicksRun(const TSubDisplayState& state) {
  return ShowHideGuard(state.Player, state.ShowSubChecked) && state.Player.IsOpen();
}

TSubScreenChange ShowTickStep(const TSubDisplayState& state) {
  if (!FastTicksRun(state)) return TSubScreenChange::Unchanged;
  return ShowSubAt(state.Player, state.MsPerFrame, state.Subs) ? TSubScreenChange::Paint
                                                               : TSubScreenChange::Unchanged;
}

TSubScreenChange HideTickStep(const TSubDisplayState& state) {
  if (!FastTicksRun(state)) return TSubScreenChange::Unchanged;
  return HideSubAt(state.Player, state.MsPerFrame, state.Subs) ? TSubScreenChange::Wipe
                                                               : TSubScreenChange::Unchanged;
}

TSubScreenChange RepaintStep(const TSubDisplayState& state) {
  // The store is not consulted, so the subtitle on screen stays the same one.
  return RefreshGuard(state.Player, state.ShowSubChecked) ? TSubScreenChange::Paint
                                                          : TSubScreenChange::Unchanged;
}

TSubScreenChange JumpStep(const TSubDisplayState& state) {
  if (!state.ShowSubChecked || !state.Player.IsOpen()) return TSubScreenChange::Unchanged;
  ShowCoveringSub(state.Player, state.MsPerFrame, state.Subs);
  // Paint is answered whatever the lookup found, as the old lines may not fit the new position.
  return TSubScreenChange::Paint;
}

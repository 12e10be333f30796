/*
 * Turns timer ticks, seeks, repaints and the check mark into what the subtitle layer shows. The
 * ticks, Repaint and AfterJump take a fresh State, let a step function choose a TSubScreenChange
 * and pass it to Follow, which paints or clears the layer.
 */
#include "subtitles/SubtitleDisplay.h"

#include <QTimer>

#include "platform/ErrorBox.h"
#include "subtitles/SubDrawing.h"
#include "subtitles/core/SubTiming.h"
#include "subtitles/core/SubtitleStore.h"
#include "windows/SubtitleLayer.h"

TSubDisplayState TSubtitleDisplay::State() const { return {Player, Subs, ShowSubChecked, MsPerFrame}; }

void TSubtitleDisplay::Follow(TSubScreenChange change) const {
  switch (change) {
    case TSubScreenChange::Unchanged: return;
    case TSubScreenChange::Paint: {
      // Calling an empty std::function would throw, so it is tested before the optional it
      // returns.
      if (!Style) return;
      const std::optional<TSubStyle> style = Style();
      if (style && Layer) DrawSubLines(*Layer, *style, Subs.DataSub());
      return;
    }
    case TSubScreenChange::Wipe:
      if (Layer) Layer->Clear();
      return;
  }
}

void TSubtitleDisplay::FollowShowHideGuard() const {
  const bool run = FastTicksRun(State());
  // A running timer is left alone, since QTimer::start would begin its interval again.
  for (QTimer* timer : {&ShowTimer, &HideTimer}) {
    if (run && !timer->isActive()) {
      timer->start();
    } else if (!run && timer->isActive()) {
      timer->stop();
    }
  }
}

void TSubtitleDisplay::ShowTick() const {
  ShowTimer.stop();
  Follow(ShowTickStep(State()));
}

void TSubtitleDisplay::HideTick() const {
  HideTimer.stop();
  Follow(HideTickStep(State()));
}

void TSubtitleDisplay::RefreshTick() const {
  FollowShowHideGuard();
  Follow(RepaintStep(State()));
}

void TSubtitleDisplay::Repaint() const { Follow(RepaintStep(State())); }

void TSubtitleDisplay::AfterJump() const {
  RunGuarded([this] { Follow(JumpStep(State())); });
}

void TSubtitleDisplay::AtPlaybackStart() const {
  FollowShowHideGuard();
  // The show timer is active here exactly when the guard has just passed; ShowTick then stops it,
  // while the hide timer stays armed.
  if (ShowTimer.isActive()) RunGuarded([this] { ShowTick(); });
}

void TSubtitleDisplay::FollowShowSubCheck() const {
  FollowShowHideGuard();
  if (ShowSubChecked) {
    AfterJump();
    return;
  }
  EmptySubOnScreen(Subs);
  Follow(TSubScreenChange::Wipe);
}

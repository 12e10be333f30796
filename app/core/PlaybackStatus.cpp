/*
 * Reduces the player's state to playing, paused or stopped and names the result, with Stopped as
 * the answer for every other mode.
 */
#include "app/core/PlaybackStatus.h"

#include "platform/core/PlayerState.h"

TPlaybackStatus PlaybackStatusOf(const IMediaPlayer& player) {
  // Settled before Mode() is asked, so a mode reported without an open movie has no effect.
  if (!HasMovie(player) || !player.IsOpen()) return TPlaybackStatus::Stopped;
  switch (player.Mode()) {
    case TMPModes::mpPlaying: return TPlaybackStatus::Playing;
    // Paused in Playing is a movie standing at its end.
    case TMPModes::mpPaused: return IsReady(player) ? TPlaybackStatus::Paused : TPlaybackStatus::Stopped;
    default: return TPlaybackStatus::Stopped;
  }
}

QString PlaybackStatusName(TPlaybackStatus status) {
  switch (status) {
    case TPlaybackStatus::Playing: return QStringLiteral("Playing");
    case TPlaybackStatus::Paused: return QStringLiteral("Paused");
    case TPlaybackStatus::Stopped: break;
  }
  return QStringLiteral("Stopped");
}

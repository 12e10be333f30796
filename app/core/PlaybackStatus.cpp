#include "app/core/PlaybackStatus.h"

#include "platform/core/PlayerState.h"

TPlaybackStatus PlaybackStatusOf(const IMediaPlayer& player) {
  if (!HasMovie(player) || !player.IsOpen()) return TPlaybackStatus::Stopped;
  const TMPModes mode = player.Mode();
  if (IsPlaying(player) && mode == TMPModes::mpPlaying) return TPlaybackStatus::Playing;
  if (IsReady(player) && mode == TMPModes::mpPaused) return TPlaybackStatus::Paused;
  return TPlaybackStatus::Stopped;
}

QString PlaybackStatusName(TPlaybackStatus status) {
  switch (status) {
    case TPlaybackStatus::Playing: return QStringLiteral("Playing");
    case TPlaybackStatus::Paused: return QStringLiteral("Paused");
    case TPlaybackStatus::Stopped: break;
  }
  return QStringLiteral("Stopped");
}

#pragma once
// What the desktop is told of playback: whether the engine really plays a
// movie, whatever the player state says. The state can stay Playing with the
// movie standing at its end (the last movie of a list emptied meanwhile) or
// with no movie open (a load that failed): the desktop sees Stopped then. It
// can be Ready ("Loading") while the movie goes on (Next with the list
// cleared): the desktop sees Playing.

#include <QString>

class IMediaPlayer;

enum class TPlaybackStatus { Stopped, Paused, Playing };

TPlaybackStatus PlaybackStatusOf(const IMediaPlayer& player);

// "Playing", "Paused" or "Stopped", the names the desktop's media interface uses.
QString PlaybackStatusName(TPlaybackStatus status);

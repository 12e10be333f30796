#pragma once
// What the desktop is told of playback: the movie really moves only while the
// state is Playing and the engine plays. The state can stay Playing with the
// movie standing at its end (the last movie of a list emptied meanwhile) or
// with no movie open (a load that failed); the desktop sees Stopped then.

#include <QString>

class IMediaPlayer;

enum class TPlaybackStatus { Stopped, Paused, Playing };

TPlaybackStatus PlaybackStatusOf(const IMediaPlayer& player);

// "Playing", "Paused" or "Stopped", the names the desktop's media interface uses.
QString PlaybackStatusName(TPlaybackStatus status);

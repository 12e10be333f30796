#pragma once
// What the desktop's media controls show of the player: its properties of the
// org.mpris.MediaPlayer2.Player interface as D-Bus values, read from the main
// player and the player state.

#include <QString>
#include <QVariantMap>

#include "app/core/PlaybackStatus.h"

class IMediaPlayer;

struct TMprisState {
  TPlaybackStatus status = TPlaybackStatus::Stopped;
  // A movie is loaded: the commands that serve Playing and Ready can act.
  bool hasMovie = false;
  // Next and Previous can act: a movie is loaded, or a listed one failed.
  bool canMoveThroughList = false;
  // The loaded movie's path, and a number that changes with the movie.
  QString path;
  int track = 0;
  int64_t lengthUs = 0;
  // Extras › Shuffle is checked.
  bool shuffle = false;

  // Reads the player; `previous` gives the track number its continuation.
  static TMprisState Of(const IMediaPlayer& player, const TMprisState& previous);

  // mpris:trackid, an object path naming the movie.
  QString TrackId() const;
  // The properties that follow the state (Position is read when asked).
  QVariantMap Properties() const;
};

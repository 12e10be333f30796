/*
 * Turns the player into a plain snapshot, and the snapshot into D-Bus values. Properties works
 * from the snapshot alone, so two of them can be compared entry by entry.
 */
#include "app/desktop/MprisState.h"

#include <QDBusObjectPath>
#include <QFileInfo>
#include <QUrl>

#include "platform/core/MediaPlayerInterface.h"
#include "platform/core/PlayerState.h"

TMprisState TMprisState::Of(const IMediaPlayer& player, const TMprisState& previous) {
  TMprisState state;
  state.status = PlaybackStatusOf(player);
  state.hasMovie = HasMovie(player);
  state.canMoveThroughList = CanMoveThroughList(player);
  state.track = previous.track;
  if (state.hasMovie && player.IsOpen()) {
    state.path = player.FileName();
    // Between handlers the player counts in milliseconds.
    state.lengthUs = int64_t{player.Length()} * 1000;
  }
  // Closing a movie counts as a change too: from track 3, a snapshot without a movie has 4, and
  // the same file opened again gets 5.
  if (state.path != previous.path) ++state.track;
  return state;
}

QString TMprisState::TrackId() const {
  if (path.isEmpty()) return QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");
  return QStringLiteral("/org/zemba/VideoPlayer2/track/%1").arg(track);
}

QVariantMap TMprisState::Properties() const {
  QVariantMap metadata;
  // Present even without a movie, when title, address and length are left out. The wrapper makes
  // it travel as an object path, not as a string.
  metadata.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(TrackId())));
  if (!path.isEmpty()) {
    metadata.insert(QStringLiteral("xesam:title"), QFileInfo(path).fileName());
    metadata.insert(QStringLiteral("xesam:url"), QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded()));
    metadata.insert(QStringLiteral("mpris:length"), QVariant::fromValue<qlonglong>(lengthUs));
  }
  return {
      {QStringLiteral("PlaybackStatus"), PlaybackStatusName(status)},
      {QStringLiteral("Metadata"), metadata},
      {QStringLiteral("CanPlay"), hasMovie},
      {QStringLiteral("CanPause"), hasMovie},
      {QStringLiteral("CanSeek"), hasMovie},
      {QStringLiteral("CanGoNext"), canMoveThroughList},
      {QStringLiteral("CanGoPrevious"), canMoveThroughList},
      {QStringLiteral("Shuffle"), shuffle},
  };
}

#include "app/desktop/MprisPlayer.h"

#include <QAction>
#include <algorithm>

#include "app/MainForm.h"
#include "platform/core/PlayerState.h"
#include "app/desktop/MprisService.h"

TMprisPlayer::TMprisPlayer(TMprisService* service)
    : QDBusAbstractAdaptor(service), service_(service) {}

QVariant TMprisPlayer::Property(const char* name) const {
  return service_->State().Properties().value(QLatin1String(name));
}

QString TMprisPlayer::playbackStatus() const { return Property("PlaybackStatus").toString(); }
QVariantMap TMprisPlayer::metadata() const { return Property("Metadata").toMap(); }
bool TMprisPlayer::canGoNext() const { return Property("CanGoNext").toBool(); }
bool TMprisPlayer::canGoPrevious() const { return Property("CanGoPrevious").toBool(); }
bool TMprisPlayer::canPlay() const { return Property("CanPlay").toBool(); }
bool TMprisPlayer::canPause() const { return Property("CanPause").toBool(); }
bool TMprisPlayer::canSeek() const { return Property("CanSeek").toBool(); }

qlonglong TMprisPlayer::position() const {
  const TMediaPlayer& player = *service_->Form().mpVideoPlayer;
  return player.IsOpen() ? qlonglong{player.Position()} * 1000 : 0;
}

void TMprisPlayer::Play() {
  service_->Post([form = &service_->Form()] { form->mnPlay->trigger(); });
}

void TMprisPlayer::Pause() {
  service_->Post([form = &service_->Form()] { form->mnPause->trigger(); });
}

void TMprisPlayer::PlayPause() {
  service_->Post([form = &service_->Form()] {
    (IsPlaying(*form->mpVideoPlayer) ? form->mnPause : form->mnPlay)->trigger();
  });
}

void TMprisPlayer::Stop() {
  service_->Post([form = &service_->Form()] { form->mnStop->trigger(); });
}

void TMprisPlayer::Next() {
  service_->Post([form = &service_->Form()] { form->mnNext->trigger(); });
}

void TMprisPlayer::Previous() {
  service_->Post([form = &service_->Form()] { form->mnPrevious->trigger(); });
}

void TMprisPlayer::Seek(qlonglong offsetUs) {
  service_->Post([this, offsetUs] {
    const TMediaPlayer& player = *service_->Form().mpVideoPlayer;
    if (!HasMovie(player) || !player.IsOpen()) return;
    // Before the start means the start; beyond the end, the next movie.
    const qlonglong target = std::max<qlonglong>(0, player.Position() + offsetUs / 1000);
    if (target > player.Length()) {
      service_->Form().mnNext->trigger();
    } else {
      JumpTo(target);
    }
  });
}

void TMprisPlayer::SetPosition(const QDBusObjectPath& trackId, qlonglong positionUs) {
  service_->Post([this, trackId, positionUs] {
    const TMediaPlayer& player = *service_->Form().mpVideoPlayer;
    // A position for another movie, or outside this one, is ignored.
    if (trackId.path() != service_->State().TrackId() || !HasMovie(player) || !player.IsOpen()) return;
    const qlonglong ms = positionUs / 1000;
    if (ms < 0 || ms > player.Length()) return;
    JumpTo(ms);
  });
}

void TMprisPlayer::JumpTo(qlonglong ms) {
  service_->Form().JumpTo(static_cast<int32_t>(ms));
  service_->AnnounceSeek();
}

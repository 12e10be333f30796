#include "app/desktop/MprisPlayer.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusError>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>

#include "app/MainForm.h"
#include "app/desktop/FileDrop.h"
#include "app/desktop/MprisService.h"
#include "platform/core/PlayerState.h"
#include "playlist/core/DroppedFiles.h"

TMprisPlayer::TMprisPlayer(TMprisService* service) : QDBusAbstractAdaptor(service), service_(service) {}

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
bool TMprisPlayer::shuffle() const { return Property("Shuffle").toBool(); }

void TMprisPlayer::setShuffle(bool shuffle) {
  service_->Post([form = &service_->Form(), shuffle] {
    if (form->mnShuffle->isChecked() != shuffle) form->mnShuffle->trigger();
  });
}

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
  service_->PostSeek([this, offsetUs] {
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
  service_->PostSeek([this, trackId, positionUs] {
    const TMediaPlayer& player = *service_->Form().mpVideoPlayer;
    // A position for another movie, or outside this one, is ignored.
    if (trackId.path() != service_->State().TrackId() || !HasMovie(player) || !player.IsOpen()) return;
    const qlonglong ms = positionUs / 1000;
    if (ms < 0 || ms > player.Length()) return;
    JumpTo(ms);
  });
}

void TMprisPlayer::JumpTo(qlonglong ms) { service_->Form().JumpTo(static_cast<int32_t>(ms)); }

void TMprisPlayer::OpenUri(const QString& uri, const QDBusMessage& message) {
  const QUrl url(uri);
  const QStringList files = DroppedFiles({url});
  if (files.isEmpty() || !IsPlayListKind(files.first())) {
    message.setDelayedReply(true);
    const QString why = url.isLocalFile() ? QStringLiteral("Not a movie or subtitle file: %1")
                                          : QStringLiteral("Only local files are opened: %1");
    service_->Bus().send(message.createErrorReply(QDBusError::NotSupported, why.arg(uri)));
    return;
  }
  service_->Post([files] { AddDroppedFiles(files, TAfterDrop::AddAndPlay); });
}

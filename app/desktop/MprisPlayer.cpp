/*
 * Answers the desktop's reads and calls on the player interface. Reads come from the state
 * snapshot the service holds, except the position, which is asked of the main window's player at
 * that moment. Commands are handed to the service as closures that run from the event loop after
 * the slot has returned, so the player's state is judged when they run. OpenUri goes its own way:
 * the request waits in pendingOpen_, a zero timer starts RunOpen, and the reply is sent by hand
 * once the load is over.
 */
#include "app/desktop/MprisPlayer.h"

#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <utility>

#include "app/MainForm.h"
#include "app/desktop/FileDrop.h"
#include "app/desktop/MprisService.h"
#include "platform/core/PlayerState.h"
#include "platform/core/SilentVolumes.h"
#include "playlist/core/DroppedFiles.h"

TMprisPlayer::TMprisPlayer(TMprisService* service) : QDBusAbstractAdaptor(service), service_(service) {}

// `name` must match a key of TMprisState::Properties() exactly: an unknown key gives an invalid
// QVariant, which the getters turn into an empty string, an empty map or false without any error.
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
    // Triggering flips the check mark, so an item that already has the wanted value must be left
    // alone.
    if (form->mnShuffle->isChecked() != shuffle) form->mnShuffle->trigger();
  });
}

qlonglong TMprisPlayer::position() const {
  const TMediaPlayer& player = *service_->Form().mpVideoPlayer;
  // Widened to 64 bits before the multiplication: a 32-bit product in microseconds would overflow
  // after 2147 seconds.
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
    // With a length of 60000 ms and a position of 58000, an offset of 5000000 us gives 63000 and
    // goes to the next movie, while 2000000 gives exactly 60000, which still counts as inside.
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
    // The division truncates toward zero, so -999 us has become 0 and passes as the start, while
    // -1000 us has become -1 and is dropped.
    if (ms < 0 || ms > player.Length()) return;
    JumpTo(ms);
  });
}

// The narrowing relies on both callers having kept `ms` between 0 and the movie's length; a new
// caller must do the same.
void TMprisPlayer::JumpTo(qlonglong ms) { service_->Form().JumpTo(static_cast<int32_t>(ms)); }

namespace {

// The most of the player's own messages that a reply repeats.
constexpr int kToldChars = 1000;

// Why opening `address` failed; empty when it was done.
QString OpenNow(const QString& address) {
  // The box takes the user's answer first, as it does for the menu's commands.
  if (QApplication::activeModalWidget()) {
    return QStringLiteral("The player waits for an answer in one of its boxes: %1")
        .arg(QuotedAddress(address));
  }
  // The file is looked at with the volume's deadline.
  TOpenAddress open;
  try {
    open = AskVolumeFor<TOpenAddress>(QUrl(address).path(), [address] { return OpenAddress(address); });
  } catch (const EVolumeSilent& e) {
    return e.message();
  }
  if (!open.refusal.isEmpty()) return open.refusal;
  const TDropReport report = AddDroppedFiles({open.path}, TAfterDrop::Open);
  // The order of these tests decides which reason the caller reads: messages already shown to the
  // user come before the plain reasons below.
  if (!report.told.isEmpty()) return report.told.join(u'\n').left(kToldChars);
  if (!report.unlisted.isEmpty()) {
    return QStringLiteral("Not a movie or subtitle file: %1").arg(QuotedAddress(address));
  }
  if (report.listedElsewhere) {
    return QStringLiteral("Another movie of the same name is listed: %1").arg(QuotedAddress(address));
  }
  return QString();
}

}  // namespace

void TMprisPlayer::OpenUri(const QString& uri, const QDBusMessage& message) {
  // Stops Qt from answering when the slot returns. From here on the request must get its reply
  // from RunOpen or from the replacement below, or the caller waits until its call times out.
  message.setDelayedReply(true);
  // A request not yet started is answered before it is overwritten. If B and then C arrive while A
  // loads, B gets this error and C is opened after A.
  if (pendingOpen_) {
    service_->Bus().send(pendingOpen_->message.createErrorReply(
        QDBusError::Failed,
        QStringLiteral("A later address was opened instead: %1").arg(QuotedAddress(pendingOpen_->address))));
  }
  pendingOpen_ = TOpenRequest{message, uri};
  PostOpen();
}

void TMprisPlayer::PostOpen() {
  if (openPosted_) return;
  openPosted_ = true;
  QTimer::singleShot(0, this, &TMprisPlayer::RunOpen);
}

void TMprisPlayer::RunOpen() {
  openPosted_ = false;
  // A load lets events through while it waits: the one that runs goes on.
  if (opening_ || !pendingOpen_) return;
  // Taken out before the load, so that an address arriving meanwhile finds the slot empty and does
  // not answer this request as replaced.
  const TOpenRequest request = *std::exchange(pendingOpen_, std::nullopt);
  opening_ = true;
  const QString failure = OpenNow(request.address);
  opening_ = false;
  service_->Bus().send(failure.isEmpty() ? request.message.createReply()
                                         : request.message.createErrorReply(QDBusError::Failed, failure));
  // A timer that fired during the load returned early because of opening_, so its request has to
  // be posted again here.
  if (pendingOpen_) PostOpen();
}

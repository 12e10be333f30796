/*
 * Puts the player on the bus under an object path and a name, and keeps the latest state snapshot
 * for the adaptors to read. Update compares the property maps before and after and sends the
 * changed entries in a signal built by hand. Post and PostSeek carry bus calls over to the event
 * loop, where they run through RunGuarded.
 */
#include "app/desktop/MprisService.h"

#include <QAction>
#include <QApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTimer>
#include <utility>

#include "app/MainForm.h"
#include "app/desktop/MprisPlayer.h"
#include "app/desktop/MprisRoot.h"
#include "platform/ErrorBox.h"

namespace {

const QString kBaseName = QStringLiteral("org.mpris.MediaPlayer2.zemba_player");

}  // namespace

TMprisService::TMprisService(TMainForm& form, const QDBusConnection& bus, QObject* parent)
    : QObject(parent), form_(form), bus_(bus) {
  // Children of this object, which deletes them; registerObject below exports the adaptors it
  // finds here.
  new TMprisRoot(this);
  new TMprisPlayer(this);
  state_ = TMprisState::Of(*form_.mpVideoPlayer, state_);
  // TMprisState::Of does not fill `shuffle`, so it is set separately.
  state_.shuffle = form_.mnShuffle->isChecked();
  connect(&form_, &TMainForm::Jumped, this, &TMprisService::AnnounceSeek);
  if (!bus_.isConnected() || !bus_.registerObject(kMprisPath, this)) return;
  // A second instance takes a name of its own, as the interface foresees.
  for (const QString& name :
       {kBaseName, kBaseName + QStringLiteral(".instance%1").arg(QApplication::applicationPid())}) {
    if (bus_.interface()
            ->registerService(name, QDBusConnectionInterface::DontQueueService,
                              QDBusConnectionInterface::DontAllowReplacement)
            .value() == QDBusConnectionInterface::ServiceRegistered) {
      serviceName_ = name;
      return;
    }
  }
}

TMprisService::~TMprisService() {
  if (!serviceName_.isEmpty()) bus_.unregisterService(serviceName_);
  bus_.unregisterObject(kMprisPath);
}

void TMprisService::Update(const TMprisState& state) {
  const QVariantMap before = state_.Properties();
  state_ = state;
  QVariantMap changed;
  const QVariantMap after = state_.Properties();
  for (auto it = after.begin(); it != after.end(); ++it) {
    if (before.value(it.key()) != it.value()) changed.insert(it.key(), it.value());
  }
  // The new state is kept even without a bus name; only the signal is left out.
  if (changed.isEmpty() || serviceName_.isEmpty()) return;
  QDBusMessage signal = QDBusMessage::createSignal(
      kMprisPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
  signal << QStringLiteral("org.mpris.MediaPlayer2.Player") << changed << QStringList();
  bus_.send(signal);
}

void TMprisService::Post(std::function<void()> command) {
  QTimer::singleShot(0, this, [command = std::move(command)] {
    if (QApplication::activeModalWidget()) return;
    RunGuarded(command);
  });
}

void TMprisService::PostSeek(std::function<void()> seek) {
  // A waiting closure means its timer is waiting too. Three seeks posted in a row replace each
  // other and share one timer, which runs the third.
  const bool posted = static_cast<bool>(pendingSeek_);
  pendingSeek_ = std::move(seek);
  if (posted) return;
  QTimer::singleShot(0, this, [this] {
    // Emptied before the modal check: a seek left here would make later ones believe a timer is
    // still waiting, and none would run.
    const std::function<void()> seek = std::exchange(pendingSeek_, nullptr);
    if (QApplication::activeModalWidget()) return;
    RunGuarded(seek);
  });
}

void TMprisService::AnnounceSeek() {
  if (auto* player = findChild<TMprisPlayer*>()) emit player->Seeked(player->position());
}

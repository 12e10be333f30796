#pragma once
// The player on the session bus as org.mpris.MediaPlayer2.zemba_player, so that
// media keys and the desktop's media controls reach it. Its two interfaces
// (MprisRoot.h, MprisPlayer.h) lead to the main window's own commands, under
// their state guards. Without a session bus the service is simply absent.

#include <QDBusConnection>
#include <QObject>
#include <functional>

#include "app/desktop/MprisState.h"

class TMainForm;

class TMprisService : public QObject {
  Q_OBJECT

 public:
  TMprisService(TMainForm& form, const QDBusConnection& bus, QObject* parent = nullptr);
  ~TMprisService() override;

  // The bus name taken, empty when none could be.
  QString ServiceName() const { return serviceName_; }

  TMainForm& Form() const { return form_; }
  const TMprisState& State() const { return state_; }
  // Takes the player's state; the properties that changed are announced.
  void Update(const TMprisState& state);
  // Runs a command as the menu does, once the bus call has been answered;
  // nothing happens while a modal window is open, as with the menu.
  void Post(std::function<void()> command);
  // Runs a seek as Post does; seeks posted before it has run give way to
  // the last of them, so that a flood of calls costs one seek.
  void PostSeek(std::function<void()> seek);
  // The player's position jumped (Seeked signal).
  void AnnounceSeek();
  const QDBusConnection& Bus() const { return bus_; }

 private:
  TMainForm& form_;
  QDBusConnection bus_;
  QString serviceName_;
  TMprisState state_;
  std::function<void()> pendingSeek_;
};

inline const QString kMprisPath = QStringLiteral("/org/mpris/MediaPlayer2");

#pragma once
// The desktop's idle blanking and locking, held off through the freedesktop
// screen-saver service on the session bus (org.freedesktop.ScreenSaver
// Inhibit / UnInhibit). Without a bus or without the service nothing happens.
// Calls never wait on the GUI thread, but the last release at the end of the
// run, which must reach the service before the process goes.

#include <QDBusConnection>
#include <QObject>
#include <cstdint>
#include <optional>

class QDBusPendingCallWatcher;

class TSessionScreenSaver : public QObject {
  Q_OBJECT

 public:
  explicit TSessionScreenSaver(const QDBusConnection& bus, QObject* parent = nullptr);
  ~TSessionScreenSaver() override;

  // Asks for inhibition, or gives it back; repeated calls change nothing.
  void Inhibit(bool inhibit);
  // Whether the service holds an inhibition of ours.
  bool Held() const { return cookie_.has_value(); }

 private:
  void Request();
  // Keeps the cookie of the finished request, if it got one.
  void TakeAnswer();
  void Release(uint32_t cookie, bool wait);

  QDBusConnection bus_;
  bool wanted_ = false;
  // The Inhibit call under way, whose answer holds the cookie.
  QDBusPendingCallWatcher* request_ = nullptr;
  std::optional<uint32_t> cookie_;
};

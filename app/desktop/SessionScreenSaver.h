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
  // Whether the last request found no service to ask (no bus, or no
  // org.freedesktop.ScreenSaver on it); false until a request has been answered.
  bool Missing() const { return missing_; }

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
  bool missing_ = false;
};

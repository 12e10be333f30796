#pragma once
// A stand-in for the desktop's screen-saver service on the test's private bus,
// answering in a thread of its own (the player may wait for its answer on the
// GUI thread at exit). It records the calls in order, each with its cookie:
// "Inhibit <cookie given>" and "UnInhibit <cookie>".

#include <QDBusConnection>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QThread>

class StandInScreenSaver : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

 public:
  QStringList Calls() const {
    QMutexLocker lock(&mutex_);
    return calls_;
  }

 public slots:
  uint Inhibit(const QString& application, const QString& reason) {
    QMutexLocker lock(&mutex_);
    calls_.push_back(QStringLiteral("Inhibit %1").arg(++cookies_));
    lastApplication = application;
    lastReason = reason;
    return cookies_;
  }
  void UnInhibit(uint cookie) {
    QMutexLocker lock(&mutex_);
    calls_.push_back(QStringLiteral("UnInhibit %1").arg(cookie));
  }

 public:
  QString lastApplication;
  QString lastReason;

 private:
  mutable QMutex mutex_;
  QStringList calls_;
  uint cookies_ = 0;
};

// The service on a connection of its own, served by its own thread.
class StandInService {
 public:
  StandInService()
      : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("standin"))) {
    saver_.moveToThread(&thread_);
    thread_.start();
    bus_.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &saver_,
                        QDBusConnection::ExportAllSlots);
    bus_.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
  }
  ~StandInService() {
    bus_.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
    bus_.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
    thread_.quit();
    thread_.wait();
    QDBusConnection::disconnectFromBus(QStringLiteral("standin"));
  }
  bool Registered() const { return bus_.isConnected(); }
  StandInScreenSaver& Saver() { return saver_; }

 private:
  QDBusConnection bus_;
  QThread thread_;
  StandInScreenSaver saver_;
};

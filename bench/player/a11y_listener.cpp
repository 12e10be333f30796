// zemba-a11y-listener
//   Stands in for a screen reader on the session's accessibility bus: asks
//   the registry for the events a screen reader follows (so that programs
//   send them) and receives them, until it is ended. Prints "listening" once
//   registered. bench/run_all.py runs the player beside it.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QObject>
#include <QStringList>
#include <cstdio>

namespace {

class Sink : public QObject {
  Q_OBJECT

 public slots:
  void Event(const QDBusMessage&) { ++events_; }

 private:
  long events_ = 0;
};

int Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QDBusReply<QString> address = QDBusConnection::sessionBus().call(
      QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                     QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
  if (!address.isValid()) return Fail("no accessibility bus on the session bus");
  QDBusConnection bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("a11y"));
  if (!bus.isConnected()) return Fail("cannot connect to the accessibility bus");
  // What a screen reader registers for.
  const QStringList events = {QStringLiteral("object:"), QStringLiteral("window:"), QStringLiteral("focus:")};
  Sink sink;
  for (const QString& event : events) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
    call << event << QStringList() << QString();
    if (bus.call(call).type() == QDBusMessage::ErrorMessage) return Fail("the registry refused the events");
  }
  for (const char* kind : {"Object", "Window", "Focus"}) {
    bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.") + QLatin1String(kind),
                QString(), &sink, SLOT(Event(QDBusMessage)));
  }
  std::printf("listening\n");
  std::fflush(stdout);
  return QCoreApplication::exec();
}

#include "a11y_listener.moc"

#pragma once
// Records the PropertiesChanged signals of the player's MPRIS object: for each,
// the names of the changed properties, and the last value seen of each; and
// the positions its Seeked signals announced; every Metadata announced.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class PropertiesRecorder : public QObject {
  Q_OBJECT

 public:
  PropertiesRecorder(QDBusConnection bus, const QString& service) {
    bus.connect(service, QStringLiteral("/org/mpris/MediaPlayer2"),
                QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"), this,
                SLOT(Record(QString, QVariantMap, QStringList)));
    bus.connect(service, QStringLiteral("/org/mpris/MediaPlayer2"),
                QStringLiteral("org.mpris.MediaPlayer2.Player"), QStringLiteral("Seeked"), this,
                SLOT(RecordSeek(qlonglong)));
  }

  QList<QStringList> changes;
  QVariantMap last;
  // Every Metadata announced, in order.
  QList<QVariantMap> metadata;
  // Microseconds.
  QList<qlonglong> seeked;

 public slots:
  void Record(const QString& interface, const QVariantMap& changed, const QStringList&) {
    if (interface != QLatin1String("org.mpris.MediaPlayer2.Player")) return;
    changes.push_back(changed.keys());
    for (auto it = changed.begin(); it != changed.end(); ++it) last.insert(it.key(), it.value());
    if (changed.contains(QStringLiteral("Metadata"))) {
      metadata.push_back(
          qdbus_cast<QVariantMap>(changed.value(QStringLiteral("Metadata")).value<QDBusArgument>()));
    }
  }
  void RecordSeek(qlonglong positionUs) { seeked.push_back(positionUs); }
};

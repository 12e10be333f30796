/*
 * Writes and reads whole files as raw bytes; an empty file reads back as empty, which "<missing>"
 * keeps apart from an unreadable one.
 */
#include "support/Files.h"

#include <QFile>

bool WriteFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

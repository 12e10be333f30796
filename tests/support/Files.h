#pragma once
// Small files that tests make and read back.

#include <QByteArray>
#include <QString>

// Writes content to path, replacing it; false when the file cannot be written.
bool WriteFile(const QString& path, const QByteArray& content);

// The file's content; "<missing>" when it cannot be read.
QByteArray ReadFile(const QString& path);

#pragma once
// Renaming a file without ever replacing another one.

#include <QString>

// Moves `from` to `to` unless something already exists at `to`. Returns false
// when the file could not be moved; nothing on disk has changed then.
bool RenameWithoutReplacing(const QString& from, const QString& to);

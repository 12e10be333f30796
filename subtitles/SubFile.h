#pragma once
// Reading a subtitle file's bytes. The file is open only inside these calls.

#include <QString>
#include <cstddef>
#include <string>

// The whole file. Raises EInOutError: "File not found" for a missing file,
// "File access denied" for one that may not be read or is no regular file,
// "Too many open files", or "Disk read error".
std::string ReadSubFileBytes(const QString& path);

// At most the first count bytes of the file, with the same errors.
std::string ReadSubFileStart(const QString& path, std::size_t count);

#pragma once
// Reading a subtitle file's bytes. The file is open only inside these calls, or
// while a TSubFile lives.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Errors.h"

// The largest subtitle file that is read. Real ones are under a few megabytes.
inline constexpr std::int64_t kMaxSubFileBytes = std::int64_t{512} << 20;

// A file refused because it holds more than the limit: found when it is
// opened, or while it is read when it grows.
class ESubFileTooLarge : public EInOutError {
 public:
  using EInOutError::EInOutError;
};

// Refuses, without opening it, a file that is no regular file (a symbolic link
// is followed) or larger than kMaxSubFileBytes, with EInOutError. A missing
// file passes: reading it reports it.
void CheckSubFile(const QString& path);

// At most the first count bytes of the file. Raises EInOutError: "File not
// found" for a missing file, "File access denied" for one that may not be
// read, the messages of CheckSubFile, "Too many open files", or "Disk read
// error".
std::string ReadSubFileStart(const QString& path, std::size_t count);

// A subtitle file open for reading, closed when the object goes. Opening
// raises what ReadSubFileStart raises for a missing, unreadable, irregular or
// too large file; reading raises "Disk read error", or the size message
// (ESubFileTooLarge) once more than maxBytes have been read (a file that grows
// while it is read). No read goes further into the file than one byte past
// maxBytes: that byte tells that the file has grown over the limit.
class TSubFile {
 public:
  explicit TSubFile(const QString& path, std::int64_t maxBytes = kMaxSubFileBytes);
  ~TSubFile();
  TSubFile(const TSubFile&) = delete;
  TSubFile& operator=(const TSubFile&) = delete;

  // The size when it was opened.
  std::int64_t Size() const { return size_; }
  // The next bytes from where the last Read ended, up to count: fewer only
  // at the end of the file.
  std::size_t Read(char* buffer, std::size_t count);
  // Up to count bytes from offset on, wherever Read stands (none from one byte
  // past maxBytes on).
  std::size_t ReadAt(char* buffer, std::size_t count, std::int64_t offset);

 private:
  QString path_;
  std::int64_t maxBytes_;
  int fd_ = -1;
  std::int64_t size_ = 0;
  std::int64_t read_ = 0;  // by Read
};

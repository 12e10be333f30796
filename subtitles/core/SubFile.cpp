/*
 * Opens a subtitle file, checks it and reads it through POSIX calls, turning failures into
 * EInOutError messages. The constructor applies the type and size checks to the open descriptor,
 * while CheckSubFile applies them to a path. Read goes through ReadAt and keeps its own position
 * in read_, so the two can be mixed freely on one object.
 */
#include "subtitles/core/SubFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "platform/core/Errors.h"

namespace {

[[noreturn]] void RaiseOpenError(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: throw EInOutError(QStringLiteral("File not found"));
    case EMFILE:
    case ENFILE: throw EInOutError(QStringLiteral("Too many open files"));
    default: throw EInOutError(QStringLiteral("File access denied"));
  }
}

QString DisplayName(const QString& path) { return QFileInfo(path).fileName(); }

void RequireSize(const QString& path, std::int64_t size, std::int64_t maxBytes = kMaxSubFileBytes) {
  if (size <= maxBytes) return;
  // The size is rounded up to whole megabytes, so that a file one byte over a 512 MB limit is
  // reported as 513 MB, not 512.
  throw ESubFileTooLarge(
      QStringLiteral("\"%1\" is not read: it holds %2 MB, and a subtitle file may hold at most %3 MB")
          .arg(DisplayName(path))
          .arg((size + (1 << 20) - 1) >> 20)
          .arg(maxBytes >> 20));
}

void RequireSubFile(const QString& path, const struct stat& info, std::int64_t maxBytes = kMaxSubFileBytes) {
  if (!S_ISREG(info.st_mode)) {
    throw EInOutError(QStringLiteral("\"%1\" is not a regular file").arg(DisplayName(path)));
  }
  RequireSize(path, info.st_size, maxBytes);
}

}  // namespace

void CheckSubFile(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) == 0) RequireSubFile(path, info);
}

std::string ReadSubFileStart(const QString& path, std::size_t count) {
  TSubFile file(path);
  std::string bytes(count, '\0');
  bytes.resize(file.Read(bytes.data(), count));
  return bytes;
}

TSubFile::TSubFile(const QString& path, std::int64_t maxBytes) : path_(path), maxBytes_(maxBytes) {
  const QByteArray name = QFile::encodeName(path);
  if (name.isEmpty()) throw EInOutError(QStringLiteral("File not found"));
  // Non-blocking, so that a pipe in place of a file cannot hang the open.
  fd_ = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd_ < 0) RaiseOpenError(errno);
  struct stat info {};
  // Asks the open descriptor, not the path, so the checks concern the very file that will be read.
  if (::fstat(fd_, &info) != 0) {
    ::close(fd_);
    throw EInOutError(QStringLiteral("File access denied"));
  }
  // The destructor does not run when a constructor throws, so the descriptor must be closed here.
  try {
    RequireSubFile(path, info, maxBytes_);
  } catch (...) {
    ::close(fd_);
    throw;
  }
  size_ = info.st_size;
}

TSubFile::~TSubFile() { ::close(fd_); }

std::size_t TSubFile::Read(char* buffer, std::size_t count) {
  const std::size_t done = ReadAt(buffer, count, read_);
  read_ += static_cast<std::int64_t>(done);
  // Passes at exactly maxBytes_; only the extra byte that ReadAt allows can make it throw.
  RequireSize(path_, read_, maxBytes_);
  return done;
}

std::size_t TSubFile::ReadAt(char* buffer, std::size_t count, std::int64_t offset) {
  // With maxBytes_ 10 and offset 8 the room is 3: bytes 8 and 9, and byte 10 as proof of growth.
  const std::int64_t room = maxBytes_ + 1 - offset;
  if (room <= 0) return 0;
  count = static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(count), room));
  std::size_t done = 0;
  // pread may return less than asked, so only 0 counts as the end of the file.
  while (done < count) {
    const ssize_t n =
        ::pread(fd_, buffer + done, count - done, static_cast<off_t>(offset) + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw EInOutError(QStringLiteral("Disk read error"));
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

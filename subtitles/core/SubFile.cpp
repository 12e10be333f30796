#include "subtitles/core/SubFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <limits>

#include "platform/core/Errors.h"

namespace {

[[noreturn]] void RaiseOpenError(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      throw EInOutError(QStringLiteral("File not found"));
    case EMFILE:
    case ENFILE:
      throw EInOutError(QStringLiteral("Too many open files"));
    default:
      throw EInOutError(QStringLiteral("File access denied"));
  }
}

QString DisplayName(const QString& path) { return QFileInfo(path).fileName(); }

void RequireSize(const QString& path, std::int64_t size) {
  if (size <= kMaxSubFileBytes) return;
  throw EInOutError(
      QStringLiteral("\"%1\" is not read: it holds %2 MB, and a subtitle file may hold at most %3 MB")
          .arg(DisplayName(path))
          .arg((size + (1 << 20) - 1) >> 20)
          .arg(kMaxSubFileBytes >> 20));
}

void RequireSubFile(const QString& path, const struct stat& info) {
  if (!S_ISREG(info.st_mode)) {
    throw EInOutError(QStringLiteral("\"%1\" is not a regular file").arg(DisplayName(path)));
  }
  RequireSize(path, info.st_size);
}

// An open file descriptor, closed when it goes out of scope (also on errors).
class TOpenFile {
 public:
  explicit TOpenFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty()) throw EInOutError(QStringLiteral("File not found"));
    // Non-blocking, so that a pipe in place of a file cannot hang the open.
    fd_ = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) RaiseOpenError(errno);
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
      ::close(fd_);
      throw EInOutError(QStringLiteral("File access denied"));
    }
    try {
      RequireSubFile(path, info);
    } catch (...) {
      ::close(fd_);
      throw;
    }
    size_ = info.st_size;
  }
  ~TOpenFile() { ::close(fd_); }
  TOpenFile(const TOpenFile&) = delete;
  TOpenFile& operator=(const TOpenFile&) = delete;

  off_t Size() const { return size_; }

  // Reads up to count bytes into buffer; fewer only at the end of the file.
  std::size_t Read(char* buffer, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
      const ssize_t n = ::read(fd_, buffer + done, count - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw EInOutError(QStringLiteral("Disk read error"));
      if (n == 0) break;
      done += static_cast<std::size_t>(n);
    }
    return done;
  }

  std::string Read(std::size_t count) {
    std::string bytes(count, '\0');
    bytes.resize(Read(bytes.data(), count));
    return bytes;
  }

 private:
  int fd_ = -1;
  off_t size_ = 0;
};

}  // namespace

void CheckSubFile(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) == 0) RequireSubFile(path, info);
}

TSubFileBytes ReadSubFileBytes(const QString& path) {
  TOpenFile file(path);
  TSubFileBytes bytes;
  std::size_t capacity = static_cast<std::size_t>(file.Size());
  bytes.data_ = std::make_unique_for_overwrite<char[]>(capacity);
  bytes.size_ = file.Read(bytes.data_.get(), capacity);
  if (bytes.size_ < capacity) return bytes;
  // A file that grew while it was read: the rest as well.
  for (std::string more; !(more = file.Read(1 << 16)).empty();) {
    RequireSize(path, static_cast<std::int64_t>(bytes.size_ + more.size()));
    if (more.size() > capacity - bytes.size_) {
      capacity = 2 * capacity + more.size();
      auto larger = std::make_unique_for_overwrite<char[]>(capacity);
      if (bytes.size_ != 0) std::memcpy(larger.get(), bytes.data_.get(), bytes.size_);
      bytes.data_ = std::move(larger);
    }
    std::memcpy(bytes.data_.get() + bytes.size_, more.data(), more.size());
    bytes.size_ += more.size();
  }
  return bytes;
}

std::string ReadSubFileStart(const QString& path, std::size_t count) {
  TOpenFile file(path);
  return file.Read(count);
}

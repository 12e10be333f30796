// A stand-in for a file on a slow medium (a network share, an old optical
// drive), where no such medium exists: preloaded into a benchmark process
// (LD_PRELOAD), it makes every read of one file last as long as reading it at
// a given rate would. The file is named by ZEMBA_SLOW_FILE and the rate, in
// bytes a second, by ZEMBA_SLOW_BYTES_PER_S; other files read as they do.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr int kMaxFd = 4096;
std::atomic<bool> slow[kMaxFd];

template <class Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool IsSlowFile(const char* path) {
  const char* slowPath = std::getenv("ZEMBA_SLOW_FILE");
  return path && slowPath && std::strcmp(path, slowPath) == 0;
}

int Mark(int fd, const char* path) {
  if (fd >= 0 && fd < kMaxFd) slow[fd] = IsSlowFile(path);
  return fd;
}

void Delay(ssize_t bytes) {
  const char* rate = std::getenv("ZEMBA_SLOW_BYTES_PER_S");
  const double perSecond = rate ? std::atof(rate) : 0;
  if (bytes <= 0 || perSecond <= 0) return;
  const double seconds = static_cast<double>(bytes) / perSecond;
  timespec pause{static_cast<time_t>(seconds),
                 static_cast<long>((seconds - static_cast<time_t>(seconds)) * 1e9)};
  nanosleep(&pause, nullptr);
}

mode_t ModeOf(int flags, va_list args) { return (flags & (O_CREAT | O_TMPFILE)) ? va_arg(args, mode_t) : 0; }

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return Mark(Next<int (*)(const char*, int, ...)>("open")(path, flags, mode), path);
}

int open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return Mark(Next<int (*)(const char*, int, ...)>("open64")(path, flags, mode), path);
}

int openat(int dir, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return Mark(Next<int (*)(int, const char*, int, ...)>("openat")(dir, path, flags, mode), path);
}

int openat64(int dir, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return Mark(Next<int (*)(int, const char*, int, ...)>("openat64")(dir, path, flags, mode), path);
}

// A descriptor number is used again for pipes and sockets, which read as they do.
int close(int fd) {
  if (fd >= 0 && fd < kMaxFd) slow[fd] = false;
  return Next<int (*)(int)>("close")(fd);
}

ssize_t read(int fd, void* buffer, size_t size) {
  const ssize_t got = Next<ssize_t (*)(int, void*, size_t)>("read")(fd, buffer, size);
  if (fd >= 0 && fd < kMaxFd && slow[fd]) Delay(got);
  return got;
}

}  // extern "C"

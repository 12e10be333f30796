// A FUSE file system that stands in for a network share that stopped
// answering: it holds one movie and one subtitle file, and every call into it
// (but looking at its top folder, so that it can be mounted) waits until a
// release file exists outside it, as a hung NFS, SMB or sshfs share holds its
// callers in the kernel.
//   zemba-silentfs MOUNTPOINT RELEASE_FILE [reads]
// With "reads" only opening and reading a file wait; looking at the files
// answers, as a share whose data server hangs while its metadata answers.
// Runs in the foreground until unmounted; multithreaded, so each stuck call
// waits on its own.
#define FUSE_USE_VERSION 31
#include <fuse3/fuse.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* release_file = nullptr;
bool only_reads_wait = false;
const char* const kFiles[] = {"/movie.mpg", "/movie.sub"};
constexpr off_t kFileSize = 4096;

void wait_for_release() {
  while (access(release_file, F_OK) != 0) usleep(20000);
}

bool is_file(const char* path) {
  for (const char* file : kFiles) {
    if (std::strcmp(path, file) == 0) return true;
  }
  return false;
}

int silent_getattr(const char* path, struct stat* st, struct fuse_file_info* fi) {
  (void)fi;
  std::memset(st, 0, sizeof *st);
  if (std::strcmp(path, "/") == 0) {
    st->st_mode = S_IFDIR | 0755;
    st->st_nlink = 2;
    return 0;
  }
  if (!only_reads_wait) wait_for_release();
  if (!is_file(path)) return -ENOENT;
  st->st_mode = S_IFREG | 0644;
  st->st_nlink = 1;
  st->st_size = kFileSize;
  return 0;
}

int silent_readdir(const char* path, void* buf, fuse_fill_dir_t fill, off_t offset, struct fuse_file_info* fi,
                   enum fuse_readdir_flags flags) {
  (void)offset;
  (void)fi;
  (void)flags;
  if (!only_reads_wait) wait_for_release();
  if (std::strcmp(path, "/") != 0) return -ENOENT;
  fill(buf, ".", nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
  fill(buf, "..", nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
  for (const char* file : kFiles) fill(buf, file + 1, nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
  return 0;
}

int silent_open(const char* path, struct fuse_file_info* fi) {
  (void)fi;
  wait_for_release();
  return is_file(path) ? 0 : -ENOENT;
}

int silent_read(const char* path, char* buf, size_t size, off_t offset, struct fuse_file_info* fi) {
  (void)path;
  (void)fi;
  wait_for_release();
  if (offset >= kFileSize) return 0;
  if (offset + static_cast<off_t>(size) > kFileSize) size = static_cast<size_t>(kFileSize - offset);
  std::memset(buf, 0, size);
  return static_cast<int>(size);
}

int silent_statfs(const char* path, struct statvfs* st) {
  (void)path;
  if (!only_reads_wait) wait_for_release();
  std::memset(st, 0, sizeof *st);
  st->f_bsize = 4096;
  st->f_namemax = 255;
  return 0;
}

int silent_rename(const char* from, const char* to, unsigned int flags) {
  (void)from;
  (void)to;
  (void)flags;
  wait_for_release();
  return -EROFS;
}

fuse_operations Operations() {
  fuse_operations operations{};
  operations.getattr = silent_getattr;
  operations.rename = silent_rename;
  operations.open = silent_open;
  operations.read = silent_read;
  operations.statfs = silent_statfs;
  operations.readdir = silent_readdir;
  return operations;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 4 && std::strcmp(argv[3], "reads") == 0)) return 2;
  release_file = argv[2];
  only_reads_wait = argc == 4;
  // Unmounted and gone with the test that started it, however that ends.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  std::vector<std::string> words{argv[0], "-f", "-o", "fsname=silentfs,subtype=silentfs", argv[1]};
  std::vector<char*> args;
  for (std::string& word : words) args.push_back(word.data());
  const fuse_operations operations = Operations();
  return fuse_main(static_cast<int>(args.size()), args.data(), &operations, nullptr);
}

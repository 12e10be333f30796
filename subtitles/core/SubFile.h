#pragma once
// Reading a subtitle file's bytes. The file is open only inside these calls.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The bytes of a whole file, in a buffer that is not filled before it is
// read into: for a long file, filling it first costs as much as the read.
class TSubFileBytes {
 public:
  std::string_view View() const { return std::string_view(data_.get(), size_); }

 private:
  friend TSubFileBytes ReadSubFileBytes(const QString& path);
  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
};

// The largest subtitle file that is read. Real ones are under a few megabytes;
// the whole file is held in memory while it is read.
inline constexpr std::int64_t kMaxSubFileBytes = std::int64_t{256} << 20;

// Refuses, without opening it, a file that is no regular file (a symbolic link
// is followed) or larger than kMaxSubFileBytes, with EInOutError. A missing
// file passes: reading it reports it.
void CheckSubFile(const QString& path);

// The whole file. Raises EInOutError: "File not found" for a missing file,
// "File access denied" for one that may not be read, the messages of
// CheckSubFile, "Too many open files", or "Disk read error".
TSubFileBytes ReadSubFileBytes(const QString& path);

// At most the first count bytes of the file, with the same errors.
std::string ReadSubFileStart(const QString& path, std::size_t count);

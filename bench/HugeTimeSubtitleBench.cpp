// Peak memory of the two waits that a huge time-based subtitle file causes,
// measured against twice the file's size: "Add" (the store reads the file)
// and "OK" (the paired file's index is built). Two files:
//
//   zemba-bench-huge-time-subtitles entries [N]   N time-based entries (default
//                                                 10 000 000, about 409 MB)
//   zemba-bench-huge-time-subtitles line [MB]     one entry whose text is one
//                                                 line of MB megabytes (default 400)
//
// Prints one "name value" line a figure: the file's size, and for each step
// its wall time and the peak resident memory (VmHWM, reset before the step)
// above the figure before the reading, in MB, beside twice the file's size.
// The file is written to a temporary folder first (so it is in the page cache,
// as a file just copied is).

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "subtitles/core/SubIndex.h"
#include "subtitles/core/SubtitleStore.h"

namespace {

using Clock = std::chrono::steady_clock;

double StatusMB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(key, 0) == 0) return std::strtod(line.c_str() + key.size(), nullptr) * 1024.0 / 1e6;
  }
  return 0;
}

void ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void AppendTime(std::string& out, long ms) {
  char text[32];
  const int n = std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld,%03ld", ms / 3600000, ms / 60000 % 60,
                              ms / 1000 % 60, ms % 1000);
  out.append(text, static_cast<std::size_t>(n));
}

// Blocks of a film's rhythm, about 42 bytes each: a number, the times and a
// short line, with LF line ends.
std::string MakeEntries(long entries) {
  const char* const lines[] = {"Go", "No", "Hi", "Ok", "Yes"};
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(entries) * 42);
  std::mt19937 random(11);
  long ms = 1000;
  for (long i = 0; i < entries; ++i) {
    const long end = ms + 1500 + static_cast<long>(random() % 2000);
    bytes += std::to_string(i + 1);
    bytes += "\n";
    AppendTime(bytes, ms);
    bytes += " --> ";
    AppendTime(bytes, end);
    bytes += "\n";
    bytes += lines[random() % 5];
    bytes += "\n\n";
    ms = end + 200 + static_cast<long>(random() % 1000);
  }
  return bytes;
}

std::string MakeLine(long megabytes) {
  std::string bytes = "1\r\n00:00:01,000 --> 00:00:05,000\r\n";
  const std::string words = "a long line ";
  const std::size_t size = static_cast<std::size_t>(megabytes) * 1000000;
  bytes.reserve(size + 64);
  while (bytes.size() < size) bytes += words;
  bytes += "\r\n\r\n";
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string kind = argc > 1 ? argv[1] : "entries";
  const long count = argc > 2 ? std::atol(argv[2]) : (kind == "line" ? 400 : 10000000);
  const QString name = QStringLiteral("huge.srt");
  QTemporaryDir folder;
  const QString path = folder.filePath(name);
  double fileMB = 0;
  {
    const std::string bytes = kind == "line" ? MakeLine(count) : MakeEntries(count);
    fileMB = static_cast<double>(bytes.size()) / 1e6;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  std::printf("file_mb %.1f\ntwice_file_mb %.1f\n", fileMB, 2 * fileMB);
  auto store = std::make_unique<TSubtitleStore>(QByteArray("CP1252"));
  store->SetSubRate(40, 25);
  const double idle = StatusMB("VmRSS");

  ResetPeak();
  Clock::time_point step = Clock::now();
  store->LoadSubFile(path, nullptr);
  std::printf("add_s %.3f\nadd_peak_mb %.1f\n", Since(step), StatusMB("VmHWM") - idle);
  std::printf("entries %zu\nlist_mb %.1f\n", store->SubList().Size(), StatusMB("VmRSS") - idle);

  TSubIndex index;
  ResetPeak();
  step = Clock::now();
  BuildSubIndex(store->SubList(), name, index);
  std::printf("ok_index_s %.3f\nok_peak_mb %.1f\n", Since(step), StatusMB("VmHWM") - idle);
  std::printf("list_and_index_mb %.1f\n", StatusMB("VmRSS") - idle);
  return index.SubCount == static_cast<int32_t>(store->SubList().Size()) ? 0 : 1;
}

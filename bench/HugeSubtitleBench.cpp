// A frame-based subtitle file of ten million entries (about 390 MB), read
// from disk by the frame-based reader as the store reads a file, piece by
// piece: reading time, peak resident memory above the figure before the
// reading (of the reading, and of building the paired file's index after
// it), and the show step over such a file.
//
//   zemba-bench-huge-subtitles [entries [read] [utf16]]
//                                 (default 10000000; with "read", only the
//                                 reading; with "utf16", the same text as a
//                                 UTF-16 file with its byte-order mark, twice
//                                 the bytes, which must cost no more memory)
//
// Prints one "name value" line a figure. The file is written to a temporary
// folder first (in the page cache then, as a file just copied or read before
// is) and read with the size limit lifted: the figures are those of the
// reader and the list, whatever limit the program puts on the size of files.

#include <sys/resource.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "subtitles/core/FrameSubReader.h"
#include "subtitles/core/SubEncoding.h"
#include "subtitles/core/SubFilePieces.h"
#include "subtitles/core/SubIndex.h"
#include "subtitles/core/SubList.h"
#include "subtitles/core/SubNumber.h"
#include "subtitles/core/SubTiming.h"

namespace {

using Clock = std::chrono::steady_clock;

// A field of /proc/self/status in MiB (VmRSS, VmHWM).
double StatusMiB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(key, 0) == 0) return std::strtod(line.c_str() + key.size(), nullptr) / 1024.0;
  }
  return 0;
}

void ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

const char* const kLines[] = {"Where are you?", "I told you, no.", "Wait for me!", "At the station",
                              "That's all."};

// Entries of a film's rhythm at 25 frames a second, about 38.8 bytes each.
std::string MakeFile(long entries) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(entries) * 40);
  std::mt19937 random(11);
  long frame = 25;
  char line[96];
  for (long i = 0; i < entries; ++i) {
    const long end = frame + 40 + static_cast<long>(random() % 80);
    const int n = std::snprintf(line, sizeof line, "{%ld}{%ld}- %s\r\n", frame, end, kLines[random() % 5]);
    bytes.append(line, static_cast<std::size_t>(n));
    frame = end + 5 + static_cast<long>(random() % 40);
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  const long entries = argc > 1 ? std::atol(argv[1]) : 10000000;
  const auto flag = [&](const char* word) {
    return std::any_of(argv + std::min(argc, 2), argv + argc,
                       [word](const char* a) { return std::strcmp(a, word) == 0; });
  };
  const bool utf16 = flag("utf16");
  const QString name = QStringLiteral("huge.sub");
  auto list = std::make_unique<TSubList>();
  QTemporaryDir folder;
  const QString path = folder.filePath(name);
  {
    std::string bytes = MakeFile(entries);
    if (utf16) {
      // The text is ASCII: each byte becomes a little-endian unit.
      std::string units = "\xFF\xFE";
      units.reserve(2 * bytes.size() + 2);
      for (const char c : bytes) {
        units += c;
        units += '\0';
      }
      bytes = std::move(units);
    }
    std::printf("file_mb %.1f\n", static_cast<double>(bytes.size()) / 1e6);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  const double idle = StatusMiB("VmRSS");
  ResetPeak();
  const Clock::time_point start = Clock::now();
  const double cpuStart = CpuSeconds();
  {
    list->BeginReading(name);
    TSubFilePieces pieces(path, TLegacyCodePage{"CP1252", false}, std::int64_t{1} << 40);
    const QByteArray utf8Name = name.toUtf8();
    int32_t lastEnd = 50000;
    TSubReading reading{*list, QUtf8StringView(utf8Name), lastEnd, pieces.Decoder()};
    ReadFrameSubs(pieces, reading);
  }
  const double readWall = Since(start), readCpu = CpuSeconds() - cpuStart;
  QFile::remove(path);
  std::printf("entries %zu\n", list->Size());
  std::printf("read_wall_s %.3f\nread_cpu_s %.3f\n", readWall, readCpu);
  std::printf("idle_rss_mib %.1f\npeak_above_idle_mib %.1f\nlist_rss_above_idle_mib %.1f\n", idle,
              StatusMiB("VmHWM") - idle, StatusMiB("VmRSS") - idle);

  if (flag("read")) {
    std::ifstream rollup("/proc/self/smaps_rollup");
    for (std::string line; std::getline(rollup, line);) {
      if (line.rfind("AnonHugePages", 0) == 0) std::printf("%s\n", line.c_str());
    }
    return 0;
  }

  TSubIndex index;
  ResetPeak();
  Clock::time_point step = Clock::now();
  BuildSubIndex(*list, name, index);
  std::printf("build_index_s %.3f\n", Since(step));
  std::printf("index_peak_above_idle_mib %.1f\n", StatusMiB("VmHWM") - idle);

  // Show steps as the show tick makes them: the entry that covers the frame
  // five ahead found in the index, and its lines copied out. While a film
  // plays, the tick comes every millisecond and the frame moves on every 40:
  // stretches of two seconds from random places.
  std::mt19937 random(5);
  std::vector<int32_t> starts;
  starts.reserve(list->Size());
  for (const ListRecordSub* n = list->Head(); n; n = n->Next) {
    starts.push_back(FrameNumberOf(n->Data().StartFrame));
  }
  const int32_t last = *std::max_element(starts.begin(), starts.end());
  long shown = 0;
  DataRecordSub onScreen;
  const auto showStep = [&](int32_t now) {
    const ListRecordSub* node = index.Cover.Covering(now + kSubLookAhead);
    if (!node) return;
    const SubRecordView entry = node->Data();
    onScreen.Line1 = entry.Line1.toString();
    onScreen.Line2 = entry.Line2.toString();
    onScreen.Line3 = entry.Line3.toString();
    ++shown;
  };
  constexpr int kSteps = 200000, kStretch = 2000;
  std::vector<int32_t> frames(kSteps);
  for (int i = 0; i < kSteps; i += kStretch) {
    const auto from = static_cast<int32_t>(random() % static_cast<uint32_t>(last));
    for (int tick = 0; tick < kStretch; ++tick) frames[i + tick] = from + tick / 40;
  }
  step = Clock::now();
  for (const int32_t now : frames) showStep(now);
  std::printf("show_step_playing_ns %.1f\n", Since(step) * 1e9 / kSteps);
  // Each step at a random place: nothing of the index or list in the caches.
  for (int32_t& f : frames) f = static_cast<int32_t>(random() % static_cast<uint32_t>(last));
  step = Clock::now();
  for (const int32_t now : frames) showStep(now);
  std::printf("show_step_cold_ns %.1f\n", Since(step) * 1e9 / kSteps);
  // The same steps, all of them at a frame just before a start: each finds one.
  for (std::size_t i = 0; i < frames.size(); ++i) {
    frames[i] = starts[random() % starts.size()] - 1 - static_cast<int32_t>(i % 5);
  }
  step = Clock::now();
  for (const int32_t now : frames) showStep(now);
  std::printf("show_step_cold_with_entry_ns %.1f\n", Since(step) * 1e9 / kSteps);
  std::printf("entries_shown %ld\n", shown);
  return 0;
}

// Subtitle reading speed (MB/s) on generated 20 MB files of each format, the
// cost of one show step (five index searches) over 100 000 entries, of
// deciding the screen anew after a seek (the entry covering a frame), and of
// refusing a file whose first number has ten million digits.
// Goals: at least 500 MB/s reading, at most 1 us a search step, a few us a
// seek's decision, at most 200 ms the refusal.

#include <benchmark/benchmark.h>
#include <iconv.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "subtitles/core/SubCover.h"
#include "subtitles/core/SubTiming.h"
#include "subtitles/core/SubtitleStore.h"

namespace {

constexpr std::size_t kFileBytes = 20u << 20;

const char* const kLatinLines[] = {"Where are you going?", "I told you, I don't know.",
                                   "Wait - listen to me!", "Twelve o'clock, at the station",
                                   "That's all, folks."};
const char* const kCyrillicLines[] = {"Куда ты идёшь?", "Я же сказал: не знаю.", "Подожди, послушай меня!",
                                      "В двенадцать, на вокзале", "Вот и всё, друзья."};

std::string TimeText(long ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld,%03ld", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60,
                ms % 1000);
  return text;
}

// A file of entries as films have them, up to kFileBytes long.
std::string MakeFile(bool timeBased, const char* const* lines) {
  std::mt19937 random(7);
  std::string bytes;
  bytes.reserve(kFileBytes + 256);
  long ms = 1000;
  for (int i = 1; bytes.size() < kFileBytes; ++i) {
    const long end = ms + 1500 + static_cast<long>(random() % 4000);
    const char* first = lines[random() % 5];
    const char* second = lines[random() % 5];
    const bool twoLines = random() % 2;
    if (timeBased) {
      bytes += std::to_string(i) + "\r\n" + TimeText(ms) + " --> " + TimeText(end) + "\r\n" + first + "\r\n";
      if (twoLines) bytes += std::string(second) + "\r\n";
      bytes += "\r\n";
    } else {
      char numbers[64];
      std::snprintf(numbers, sizeof numbers, "{%ld}{%ld}", ms / 40, end / 40);
      bytes += std::string(numbers) + first;
      if (twoLines) bytes += std::string("|") + second;
      bytes += "\r\n";
    }
    ms = end + 200 + static_cast<long>(random() % 3000);
  }
  return bytes;
}

std::string Encode(const std::string& utf8, const char* codePage) {
  iconv_t cd = iconv_open(codePage, "UTF-8");
  std::string out(utf8.size(), '\0');
  char* in = const_cast<char*>(utf8.data());
  char* o = out.data();
  size_t inLeft = utf8.size(), outLeft = out.size();
  iconv(cd, &in, &inLeft, &o, &outLeft);
  iconv_close(cd);
  out.resize(out.size() - outLeft);
  return out;
}

class TFiles {
 public:
  static TFiles& Get() {
    static TFiles files;
    return files;
  }
  // A generated file; in codePage when one is given, else in UTF-8.
  QString Path(const char* name, bool timeBased, const char* const* lines, const char* codePage = nullptr) {
    const QString path = dir_.filePath(QString::fromLatin1(name));
    if (QFile::exists(path)) return path;
    std::string bytes = MakeFile(timeBased, lines);
    if (codePage) bytes = Encode(bytes, codePage);
    return Path(name, bytes);
  }
  // A file of these bytes.
  QString Path(const char* name, const std::string& bytes) {
    const QString path = dir_.filePath(QString::fromLatin1(name));
    if (!QFile::exists(path)) {
      QFile file(path);
      file.open(QIODevice::WriteOnly);
      file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    return path;
  }

 private:
  QTemporaryDir dir_;
};

void ReadFile(benchmark::State& state, const QString& path) {
  const qint64 size = QFile(path).size();
  for (auto _ : state) {
    auto store = std::make_unique<TSubtitleStore>("CP1251");
    store->SetSubRate(40, 25);
    store->LoadSubFile(path, nullptr);
    benchmark::DoNotOptimize(store->SubList().Head());
    state.PauseTiming();  // freeing the list is not reading
    state.counters["entries"] = static_cast<double>(store->SubList().Size());
    store.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * size);
}

void BM_ReadFrameBased(benchmark::State& state) {
  ReadFile(state, TFiles::Get().Path("frame.sub", false, kLatinLines));
}
void BM_ReadTimeBased(benchmark::State& state) {
  ReadFile(state, TFiles::Get().Path("time.txt", true, kLatinLines));
}
void BM_ReadFrameBasedUtf8(benchmark::State& state) {
  ReadFile(state, TFiles::Get().Path("frame_utf8.sub", false, kCyrillicLines));
}
void BM_ReadTimeBasedUtf8(benchmark::State& state) {
  ReadFile(state, TFiles::Get().Path("time_utf8.txt", true, kCyrillicLines));
}

// One show step as the show timer makes it: the entry that covers the frame
// five after the current one, over an index of 100 000 entries.
void BM_ShowStepSearch(benchmark::State& state) {
  constexpr int32_t kEntries = 100000;
  std::vector<TSubCover::TEntry> entries;
  for (int32_t i = 1; i <= kEntries; ++i) entries.push_back({i * 97, i * 97 + 60, nullptr});
  TSubCover cover;
  cover.Build(std::move(entries));
  std::mt19937 random(3);
  std::vector<int32_t> frames(4096);
  for (int32_t& f : frames) f = static_cast<int32_t>(random() % (kEntries * 97));
  std::size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(cover.Covering(frames[next++ & 4095] + kSubLookAhead));
}

// After a seek: the entry that covers a random frame, among 100 000 entries
// of which every tenth overlaps the next.
void BM_SeekRedecision(benchmark::State& state) {
  constexpr int32_t kEntries = 100000;
  std::vector<TSubCover::TEntry> entries;
  for (int32_t i = 0; i < kEntries; ++i) {
    const int32_t length = i % 10 == 0 ? 150 : 60;
    entries.push_back({i * 97, i * 97 + length, nullptr});
  }
  TSubCover cover;
  cover.Build(std::move(entries));
  std::mt19937 random(5);
  std::vector<int32_t> frames(4096);
  for (int32_t& f : frames) f = static_cast<int32_t>(random() % (kEntries * 97));
  std::size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(cover.Covering(frames[next++ & 4095]));
}

// Reading a file in a legacy code page with the code page found from its bytes.
void BM_ReadTimeBasedDetected(benchmark::State& state) {
  const QString path = TFiles::Get().Path("time_cp1251.txt", true, kCyrillicLines, "CP1251");
  const qint64 size = QFile(path).size();
  for (auto _ : state) {
    auto store = std::make_unique<TSubtitleStore>();
    store->SetSubRate(40, 25);
    store->LoadSubFile(path, nullptr);
    benchmark::DoNotOptimize(store->SubList().Head());
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * size);
}

// A file whose first number has ten million digits: read up to that number
// and refused, the error quoting only its start.
void BM_RefuseTenMillionDigitNumber(benchmark::State& state) {
  const QString path =
      TFiles::Get().Path("digits.sub", '{' + std::string(10'000'000, '9') + "}{100}After\r\n");
  for (auto _ : state) {
    TSubtitleStore store("CP1251");
    store.SetSubRate(40, 25);
    try {
      store.LoadSubFile(path, nullptr);
      state.SkipWithError("the number was taken");
    } catch (const EConvertError& error) {
      benchmark::DoNotOptimize(error.what());
    }
  }
}

}  // namespace

BENCHMARK(BM_ReadFrameBased)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTimeBased)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFrameBasedUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTimeBasedUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTimeBasedDetected)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowStepSearch);
BENCHMARK(BM_SeekRedecision);
BENCHMARK(BM_RefuseTenMillionDigitNumber)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

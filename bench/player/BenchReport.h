#pragma once
// What the player benchmarks share: the process's CPU time, the median of a
// few runs, and one "key value" line a figure, so that scripts can read the
// output.

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

inline double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

inline void Report(const char* key, double value) { std::printf("%s %.3f\n", key, value); }

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

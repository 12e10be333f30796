#pragma once
// What the player benchmarks share: the process's CPU time, and one
// "key value" line a figure, so that scripts can read the output.

#include <sys/resource.h>

#include <cstdio>

inline double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

inline void Report(const char* key, double value) { std::printf("%s %.3f\n", key, value); }

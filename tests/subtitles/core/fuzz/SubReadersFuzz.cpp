// libFuzzer target: arbitrary bytes through both subtitle readers.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "SubReadersCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string broken = CheckSubReaders(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!broken.empty()) {
    std::fprintf(stderr, "%s\n", broken.c_str());
    std::abort();
  }
  return 0;
}

// libFuzzer target for the text routines that take what a user types or a file
// system gives: the text-to-integer conversion and StripExt.

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "TextCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const std::string broken = CheckTextRoutines(text);
  if (!broken.empty()) {
    std::fprintf(stderr, "%s\n", broken.c_str());
    std::abort();
  }
  return 0;
}

// Frame numbers written as decimal text, over the whole 32-bit range.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "subtitles/core/SubNumber.h"

TEST(DecimalText, WritesEveryLengthAndSign) {
  // Each side of every power of ten, both signs, and the ends of the range.
  std::vector<int64_t> values = {0, 86313, INT32_MAX, INT32_MIN, INT32_MIN + 1};
  for (int64_t power = 1; power <= 1000000000; power *= 10) {
    for (const int64_t v : {power - 1, power, power + 1, 2 * power, 9 * power}) {
      if (v <= INT32_MAX) {
        values.push_back(v);
        values.push_back(-v);
      }
    }
  }
  for (const int64_t value : values) {
    char text[12];
    const char* const end = WriteDecimal(text, static_cast<int32_t>(value));
    EXPECT_EQ(std::string(text, static_cast<std::size_t>(end - text)), std::to_string(value));
  }
}

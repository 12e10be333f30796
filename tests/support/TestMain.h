#pragma once
// What the entry points of the test programs share.

#include <cstring>

// CTest's discovery only lists the tests: that needs no application.
inline bool OnlyListsTests(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) return true;
  }
  return false;
}

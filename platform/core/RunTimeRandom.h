#pragma once
// The run time's pseudo-random generator: a 32-bit state that starts at 0 and is
// never seeded, so every run of the program draws the same sequence. The program
// keeps one instance; tests make their own to start from 0.

#include <cstdint>

class TRunTimeRandom {
 public:
  // A number in [0, range - 1]; 0 when range is 0. Each draw first advances the
  // state (state * 134775813 + 1, modulo 2^32) and returns the upper 32 bits of
  // the 64-bit product range * state.
  uint32_t Random(uint32_t range);

  uint32_t State() const { return state_; }

 private:
  uint32_t state_ = 0;
};

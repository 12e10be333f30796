/*
 * Steps a linear congruential state and scales it by multiplication.
 */
#include "platform/core/RunTimeRandom.h"

uint32_t TRunTimeRandom::Random(uint32_t range) {
  state_ = state_ * 134775813u + 1u;
  return static_cast<uint32_t>((uint64_t{range} * state_) >> 32);
}

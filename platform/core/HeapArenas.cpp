/*
 * Caps how many malloc arenas glibc may create for the process.
 */
#include "platform/core/HeapArenas.h"

#include <malloc.h>

namespace {
constexpr int kHeapArenas = 2;
}  // namespace

void LimitHeapArenas() { mallopt(M_ARENA_MAX, kHeapArenas); }

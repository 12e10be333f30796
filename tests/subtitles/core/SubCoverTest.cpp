// The entry that covers a frame, against a plain scan of every entry on
// random sets: overlaps, equal starts, empty entries and frames near the
// 32-bit limit.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include "subtitles/core/SubCover.h"

namespace {

// The scan: of the entries with start <= frame < end, the one with the
// largest start, the later in the file of equal starts.
const ListRecordSub* Scan(const std::vector<TSubCover::TEntry>& entries, int32_t frame) {
  const TSubCover::TEntry* best = nullptr;
  for (const TSubCover::TEntry& e : entries) {
    if (e.Start <= frame && frame < e.End && (!best || e.Start >= best->Start)) best = &e;
  }
  return best ? best->Node : nullptr;
}

// Distinct fake node addresses, one per entry: the lookup only hands them back.
const ListRecordSub* NodeOf(std::size_t i) {
  static const std::vector<char> storage(4096);
  return reinterpret_cast<const ListRecordSub*>(storage.data() + i);
}

TEST(SubCover, MatchesAScanOnRandomEntrySets) {
  std::mt19937 random(11);
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  for (int set = 0; set < 300; ++set) {
    // Small ranges make overlaps and equal starts common; some sets lie at
    // the top of the 32-bit range.
    const int32_t base = set % 5 == 0 ? kMax - 200 : 0;
    const int32_t span = set % 3 == 0 ? 60 : 190;
    const std::size_t count = random() % 200;
    std::vector<TSubCover::TEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
      const int32_t start = base + static_cast<int32_t>(random() % span);
      const auto length = static_cast<int32_t>(random() % 40);  // 0: an empty entry
      const int32_t end = start > kMax - length ? kMax : start + length;
      entries.push_back({start, end, NodeOf(i)});
    }
    TSubCover cover;
    cover.Build(entries);
    // Counted in 64 bits: at the top of the range, base + 240 does not fit.
    const int64_t last = std::min<int64_t>(int64_t{base} + 240, kMax);
    for (int64_t f = int64_t{base} - 5; f <= last; ++f) {
      const auto frame = static_cast<int32_t>(f);
      ASSERT_EQ(cover.Covering(frame), Scan(entries, frame)) << "set " << set << " frame " << frame;
    }
    ASSERT_EQ(cover.Covering(kMax), Scan(entries, kMax)) << "set " << set;
  }
}

TEST(SubCover, AnEmptyCoverFindsNothing) {
  TSubCover cover;
  EXPECT_EQ(cover.Covering(0), nullptr);
  cover.Build({});
  EXPECT_EQ(cover.Covering(0), nullptr);
  cover.Build({{0, 10, NodeOf(1)}});
  cover.Clear();
  EXPECT_EQ(cover.Covering(5), nullptr);
}

}  // namespace

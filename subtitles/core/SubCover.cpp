#include "subtitles/core/SubCover.h"

#include <algorithm>
#include <limits>

namespace {
constexpr int32_t kNoEnd = std::numeric_limits<int32_t>::min();
}  // namespace

void TSubCover::Clear() {
  entries_.clear();
  maxEnd_.clear();
  leaves_ = 0;
}

void TSubCover::Build(std::vector<TEntry> entries) {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const TEntry& a, const TEntry& b) { return a.Start < b.Start; });
  entries_ = std::move(entries);
  leaves_ = 1;
  while (static_cast<std::size_t>(leaves_) < entries_.size()) leaves_ *= 2;
  maxEnd_.assign(2 * static_cast<std::size_t>(leaves_), kNoEnd);
  for (std::size_t i = 0; i < entries_.size(); ++i) maxEnd_[leaves_ + i] = entries_[i].End;
  for (int32_t node = leaves_ - 1; node >= 1; --node) {
    maxEnd_[node] = std::max(maxEnd_[2 * node], maxEnd_[2 * node + 1]);
  }
}

int32_t TSubCover::RightmostEndingAfter(int32_t last, int32_t frame) const {
  // Climb from the leaf of `last`, looking at each left sibling on the way
  // only when something in it ends after frame; then descend into it, right
  // child first.
  int32_t node = leaves_ + last;
  if (maxEnd_[node] > frame) return last;
  while (node > 1) {
    if ((node & 1) && maxEnd_[node - 1] > frame) {
      node -= 1;
      while (node < leaves_) node = maxEnd_[2 * node + 1] > frame ? 2 * node + 1 : 2 * node;
      return node - leaves_;
    }
    node /= 2;
  }
  return -1;
}

const ListRecordSub* TSubCover::Covering(int32_t frame) const {
  // The last entry that has started by frame.
  const auto started = std::upper_bound(entries_.begin(), entries_.end(), frame,
                                        [](int32_t f, const TEntry& e) { return f < e.Start; });
  if (started == entries_.begin()) return nullptr;
  const auto last = static_cast<int32_t>(started - entries_.begin()) - 1;
  const int32_t found = RightmostEndingAfter(last, frame);
  return found < 0 ? nullptr : entries_[static_cast<std::size_t>(found)].Node;
}

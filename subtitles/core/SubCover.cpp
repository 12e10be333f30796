/*
 * Finds the entry covering a frame by way of parallel arrays sorted by start and a tree of largest
 * ends over groups of them. Both Build overloads set starts_ and ends_ and then call BuildTree, so
 * the three always match. Covering narrows to the entries already started, and
 * RightmostEndingAfter picks the last of these still running.
 */
#include "subtitles/core/SubCover.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {
// No frame is below this value, so an unused leaf never passes an "ends after frame" test.
constexpr int32_t kNoEnd = std::numeric_limits<int32_t>::min();
}  // namespace

void TSubCover::Clear() {
  own_ = {};
  starts_ = {};
  ends_ = {};
  maxEnd_ = {};
  leaves_ = 0;
}

void TSubCover::Build(std::vector<TEntry> entries) {
  const auto byStart = [](const TEntry& a, const TEntry& b) { return a.Start < b.Start; };
  if (!std::is_sorted(entries.begin(), entries.end(), byStart)) {
    // Stable, so entries with equal starts keep their file order and the later one wins a lookup.
    std::stable_sort(entries.begin(), entries.end(), byStart);
  }
  std::vector<TSubStart> own;
  std::vector<int32_t> ends;
  own.reserve(entries.size());
  ends.reserve(entries.size());
  for (const TEntry& e : entries) {
    own.push_back({e.Start, e.Node});
    ends.push_back(e.End);
  }
  entries = {};
  own_ = std::move(own);
  // A view into own_, which must stay unchanged until the next Build or Clear.
  starts_ = own_;
  ends_ = std::move(ends);
  BuildTree();
}

void TSubCover::Build(std::span<const TSubStart> byStart, std::vector<int32_t> ends) {
  own_ = {};
  starts_ = byStart;
  ends_ = std::move(ends);
  BuildTree();
}

void TSubCover::BuildTree() {
  const std::size_t groups = (ends_.size() + kGroup - 1) / kGroup;
  leaves_ = 1;
  while (static_cast<std::size_t>(leaves_) < groups) leaves_ *= 2;
  // 40 entries make 3 groups and 4 leaves: nodes 4 to 7, the last left at kNoEnd.
  maxEnd_.assign(2 * static_cast<std::size_t>(leaves_), kNoEnd);
  for (std::size_t i = 0; i < ends_.size(); ++i) {
    int32_t& leaf = maxEnd_[leaves_ + i / kGroup];
    leaf = std::max(leaf, ends_[i]);
  }
  for (int32_t node = leaves_ - 1; node >= 1; --node) {
    maxEnd_[node] = std::max(maxEnd_[2 * node], maxEnd_[2 * node + 1]);
  }
}

int32_t TSubCover::RightmostInGroup(int32_t last, int32_t frame) const {
  const int32_t first = last / kGroup * kGroup;
  for (int32_t i = last; i >= first; --i) {
    if (ends_[static_cast<std::size_t>(i)] > frame) return i;
  }
  return -1;
}

int32_t TSubCover::RightmostEndingAfter(int32_t last, int32_t frame) const {
  if (const int32_t found = RightmostInGroup(last, frame); found >= 0) return found;
  // Climb from the leaf of last's group, looking at each left sibling on the
  // way only when something in it ends after frame; then descend into it,
  // right child first, and look in the group found from its end.
  int32_t node = leaves_ + last / kGroup;
  while (node > 1) {
    // An odd node is a right child, so its left sibling holds only earlier groups, all started.
    // From entry 37 of 40, leaf 6 is even; its parent 3 is odd, and node 2 covers entries 0 to 31.
    if ((node & 1) && maxEnd_[node - 1] > frame) {
      node -= 1;
      while (node < leaves_) node = maxEnd_[2 * node + 1] > frame ? 2 * node + 1 : 2 * node;
      return RightmostInGroup((node - leaves_) * kGroup + kGroup - 1, frame);
    }
    node /= 2;
  }
  return -1;
}

const ListRecordSub* TSubCover::Covering(int32_t frame) const {
  // The last entry that has started by frame.
  const auto started = std::upper_bound(starts_.begin(), starts_.end(), frame,
                                        [](int32_t f, const TSubStart& e) { return f < e.Start; });
  // Nothing has started, or the list is empty: the tree is not touched.
  if (started == starts_.begin()) return nullptr;
  const auto last = static_cast<int32_t>(started - starts_.begin()) - 1;
  const int32_t found = RightmostEndingAfter(last, frame);
  return found < 0 ? nullptr : starts_[static_cast<std::size_t>(found)].Node;
}

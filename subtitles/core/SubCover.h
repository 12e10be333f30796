#pragma once
// Which entry of the paired file covers a frame (start <= frame < end), for
// deciding the screen anew after a jump of the position. Of several covering
// entries the one started last counts, and of two with one start the later in
// the file, as the show step leaves them. A lookup takes O(log n): a binary
// search over the starts and a walk down a tree of the largest ends of groups
// of entries, then a look at the entries of one group.

#include <cstdint>
#include <span>
#include <vector>

#include "subtitles/core/SubList.h"

class TSubCover {
 public:
  struct TEntry {
    int32_t Start = 0;
    int32_t End = 0;
    const ListRecordSub* Node = nullptr;
  };

  // entries in file order.
  void Build(std::vector<TEntry> entries);
  // The entries by start, of equal starts in file order, kept where they are
  // (the list's own array, which must outlive the cover or its next Build),
  // with their end frames in the same order. A file of millions of entries
  // then costs the cover a few bytes an entry.
  void Build(std::span<const TSubStart> byStart, std::vector<int32_t> ends);
  void Clear();

  // The entry covering frame; nullptr when none does.
  const ListRecordSub* Covering(int32_t frame) const;

 private:
  // The entries of a group share a leaf of the tree.
  static constexpr int32_t kGroup = 16;
  void BuildTree();
  // The rightmost position in [0, last] of the start-sorted entries whose end
  // lies after frame, or -1.
  int32_t RightmostEndingAfter(int32_t last, int32_t frame) const;
  // The same within the group of last, from last down.
  int32_t RightmostInGroup(int32_t last, int32_t frame) const;

  std::vector<TSubStart> own_;         // the entries, when they are not kept elsewhere
  std::span<const TSubStart> starts_;  // by start, file order among equal starts
  std::vector<int32_t> ends_;          // of starts_, position by position
  std::vector<int32_t> maxEnd_;        // a complete binary tree over the groups, root at 1
  int32_t leaves_ = 0;                 // a power of two >= the number of groups
};

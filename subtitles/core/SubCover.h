#pragma once
// Which entry of the paired file covers a frame (start <= frame < end), for
// deciding the screen anew after a jump of the position. Of several covering
// entries the one started last counts, and of two with one start the later in
// the file, as the show step leaves them. A lookup takes O(log n): a binary
// search over the starts and a walk down a tree of the largest ends.

#include <cstdint>
#include <vector>

struct ListRecordSub;

class TSubCover {
 public:
  struct TEntry {
    int32_t Start = 0;
    int32_t End = 0;
    const ListRecordSub* Node = nullptr;
  };

  // entries in file order.
  void Build(std::vector<TEntry> entries);
  void Clear();

  // The entry covering frame; nullptr when none does.
  const ListRecordSub* Covering(int32_t frame) const;

 private:
  // The rightmost position in [0, last] of the start-sorted entries whose end
  // lies after frame, or -1.
  int32_t RightmostEndingAfter(int32_t last, int32_t frame) const;

  std::vector<TEntry> entries_;  // by start, file order among equal starts
  std::vector<int32_t> maxEnd_;  // a complete binary tree over entries_, root at 1
  int32_t leaves_ = 0;           // a power of two >= entries_.size()
};

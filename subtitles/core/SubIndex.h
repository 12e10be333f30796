#pragma once
// The subtitle index: the start and end frames of the paired file's entries,
// each array in falling order (position 1, element 0, holds the largest), so
// that the show and hide steps find a frame by binary search on every tick.

#include <QString>
#include <cstdint>
#include <vector>

#include "subtitles/core/SubCover.h"
#include "subtitles/core/SubList.h"

struct TSubIndex {
  std::vector<int32_t> SubStarts;
  std::vector<int32_t> SubEnds;
  int32_t SubCount = 0;
  // The same entries, for finding the one that covers a frame.
  TSubCover Cover;

  void Clear() {
    SubStarts.clear();
    SubEnds.clear();
    SubCount = 0;
    Cover.Clear();
  }
};

// Fills the index from the newest reading of curSubFile in list. For a file
// whose frames rise from entry to entry, position i of both arrays belongs to
// the same entry, the file's last entry at position 1; the arrays are sorted
// each on its own, so that entries out of order, and ends of overlapping
// entries, are found as well. Builds Cover as well. Raises EConvertError for a frame that is not a
// 32-bit number.
void BuildSubIndex(const TSubList& list, const QString& curSubFile, TSubIndex& index);

// Whether frame is among positions 1 to count of SubStarts (SubEnds): a binary
// search over the falling array.
bool FindSubStart(const TSubIndex& index, int32_t count, int32_t frame);
bool FindSubEnd(const TSubIndex& index, int32_t count, int32_t frame);

#pragma once
// The subtitle index: the paired file's entries by the frames they cover, so
// that the show and hide steps and a jump find the entry that covers a frame
// on every tick.

#include <QString>
#include <cstdint>

#include "subtitles/core/SubCover.h"
#include "subtitles/core/SubList.h"

struct TSubIndex {
  // The entries of the file's reading, also those that are never due.
  int32_t SubCount = 0;
  // The entries that can be due, for finding the one that covers a frame.
  TSubCover Cover;

  void Clear() {
    SubCount = 0;
    Cover.Clear();
  }
};

// Fills the index from the newest reading of curSubFile in list. An entry
// whose start is written otherwise than as its frame number's decimal text
// (with leading zeros) is counted but never covers a frame. Raises
// EConvertError for a frame that is not a 32-bit number.
void BuildSubIndex(const TSubList& list, const QString& curSubFile, TSubIndex& index);

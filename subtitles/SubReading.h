#pragma once
// What a subtitle reader writes to while it reads one file.

#include <cstdint>
#include <string>
#include <string_view>

#include "subtitles/SubEncoding.h"
#include "subtitles/SubList.h"
#include "subtitles/SubNumber.h"

struct TSubReading {
  TSubList& List;
  DataRecordSub& DataSub;    // the staging record; SubFileName is set by the caller
  int32_t& LastEndFrame;     // the end frame read last
  const TSubTextDecoder& Text;
};

// The fields of one entry as bytes of the file, until the entry is made.
struct TSubEntryBytes {
  TDigits Start;
  TDigits End;
  std::string Line1, Line2, Line3;

  void Clear() {
    Start.Clear();
    End.Clear();
    Line1.clear();
    Line2.clear();
    Line3.clear();
  }
};

// Adds the entry to the list through the staging record, unless it lacks a
// start or an end number (such an entry could never be timed); then empties
// both. startText and endText are the numbers' texts.
void AddSubEntry(TSubReading& reading, const TSubEntryBytes& entry, std::string_view startText,
                 std::string_view endText);

// Minimum gap: a start less than 10 frames after the last end frame, or at it,
// moves to last end + 10. Returns whether it moved.
bool ApplyMinimumGap(int32_t& start, int32_t lastEndFrame);

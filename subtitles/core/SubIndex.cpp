#include "subtitles/core/SubIndex.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <functional>
#include <span>

#include "subtitles/core/SubNumber.h"

namespace {

bool FindInFalling(const std::vector<int32_t>& values, int32_t count, int32_t frame) {
  int32_t lo = 1;
  int32_t hi = std::min<int32_t>(count, static_cast<int32_t>(values.size()));
  while (hi >= lo) {
    const int32_t mid = lo + (hi - lo) / 2;
    const int32_t value = values[static_cast<std::size_t>(mid - 1)];
    if (frame == value) return true;
    if (frame < value) {
      lo = mid + 1;  // smaller values lie at higher positions
    } else {
      hi = mid - 1;
    }
  }
  return false;
}

}  // namespace

void BuildSubIndex(const TSubList& list, const QString& curSubFile, TSubIndex& index) {
  index.Clear();
  const uint32_t reading = list.LatestReading(curSubFile);
  if (reading == 0) return;
  // A reading's entries stand together in the list, so the walk ends after them.
  // (A reading holds the entries of one file name only.)
  const ListRecordSub* first = list.Head();
  while (first && first->Reading != reading) first = first->Next;
  if (!first) return;  // a reading without entries
  // Counted first, so that the arrays of a long file are not copied as they grow.
  std::size_t count = 0;
  for (const ListRecordSub* node = first; node && node->Reading == reading; node = node->Next) ++count;
  index.SubStarts.reserve(count);
  index.SubEnds.reserve(count);
  // The show step looks entries up by the decimal text of their start, so a
  // start written otherwise (with leading zeros) is never shown; nor is it
  // after a jump.
  const auto isFrameText = [](QUtf8StringView text, int32_t frame) {
    char digits[12];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), frame);
    return text == QUtf8StringView(digits, written.ptr - digits);
  };
  std::size_t frameTexts = 0;
  for (const ListRecordSub* node = first; node && node->Reading == reading; node = node->Next) {
    const SubRecordView data = node->Data();
    index.SubStarts.push_back(FrameNumberOf(data.StartFrame));
    index.SubEnds.push_back(FrameNumberOf(data.EndFrame));
    frameTexts += isFrameText(data.StartFrame, index.SubStarts.back());
  }
  // The cover needs the same entries by start as the list keeps for FindSub:
  // it shares the list's array, so that a file of millions of entries does
  // not pay for a second one at "OK".
  const std::span<const TSubStart> byStart = list.SortedStarts(*first);
  if (byStart.size() == frameTexts) {
    std::vector<int32_t> ends;
    ends.reserve(byStart.size());
    for (const TSubStart& entry : byStart) ends.push_back(FrameNumberOf(entry.Node->Data().EndFrame));
    index.Cover.Build(byStart, std::move(ends));
  } else {
    // Entries of several runs (not made by a reader): the cover's own copy.
    std::vector<TSubCover::TEntry> entries;
    for (const ListRecordSub* node = first; node && node->Reading == reading; node = node->Next) {
      const SubRecordView data = node->Data();
      const int32_t start = FrameNumberOf(data.StartFrame);
      if (isFrameText(data.StartFrame, start)) entries.push_back({start, FrameNumberOf(data.EndFrame), node});
    }
    // The list runs newest first: the last entry of the file at its head.
    std::reverse(entries.begin(), entries.end());
    index.Cover.Build(std::move(entries));
  }
  // Already falling for a file in time order: then the sort only checks.
  const auto falling = std::greater<int32_t>();
  if (!std::is_sorted(index.SubStarts.begin(), index.SubStarts.end(), falling)) {
    std::sort(index.SubStarts.begin(), index.SubStarts.end(), falling);
  }
  if (!std::is_sorted(index.SubEnds.begin(), index.SubEnds.end(), falling)) {
    std::sort(index.SubEnds.begin(), index.SubEnds.end(), falling);
  }
  index.SubCount = static_cast<int32_t>(index.SubStarts.size());
}

bool FindSubStart(const TSubIndex& index, int32_t count, int32_t frame) {
  return FindInFalling(index.SubStarts, count, frame);
}

bool FindSubEnd(const TSubIndex& index, int32_t count, int32_t frame) {
  return FindInFalling(index.SubEnds, count, frame);
}

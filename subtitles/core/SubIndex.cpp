#include "subtitles/core/SubIndex.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <span>

#include "subtitles/core/SubNumber.h"

void BuildSubIndex(const TSubList& list, const QString& curSubFile, TSubIndex& index) {
  index.Clear();
  const uint32_t reading = list.LatestReading(curSubFile);
  if (reading == 0) return;
  // A reading's entries stand together in the list, so the walk ends after them.
  // (A reading holds the entries of one file name only.)
  const ListRecordSub* first = list.Head();
  while (first && first->Reading != reading) first = first->Next;
  if (!first) return;  // a reading without entries
  // Entries are known by the decimal text of their start, so a start written
  // otherwise (with leading zeros) is never shown; nor is it after a jump.
  const auto isFrameText = [](QUtf8StringView text, int32_t frame) {
    char digits[12];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), frame);
    return text == QUtf8StringView(digits, written.ptr - digits);
  };
  std::size_t count = 0;
  std::size_t frameTexts = 0;
  for (const ListRecordSub* node = first; node && node->Reading == reading; node = node->Next) {
    const SubRecordView data = node->Data();
    const int32_t start = FrameNumberOf(data.StartFrame);
    (void)FrameNumberOf(data.EndFrame);  // raises for an end that is no frame number
    ++count;
    frameTexts += isFrameText(data.StartFrame, start);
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
  index.SubCount = static_cast<int32_t>(count);
}

/*
 * Passes complete entries to the list with their lines as UTF-8, and moves starts that follow the
 * last end too closely.
 */
#include "subtitles/SubReading.h"

void TSubEntryMaker::Add(const TSubEntryBytes& entry, std::string_view startText,
                         std::string_view endText) {
  if (startText.empty() || endText.empty()) return;
  const TSubLineBytes& lines = entry.Lines;
  uint32_t lengths[3];
  // Bytes that are already valid as UTF-8 go in unconverted, so their lengths still hold.
  if (reading_.Text.IsUtf8OrAscii(lines.Bytes())) {
    for (std::size_t i = 0; i < 3; ++i) lengths[i] = static_cast<uint32_t>(lines.Line(i).size());
    AddSubTexts(reading_.List, reading_.SubFileName, startText, endText, lines.Bytes(), lengths);
    return;
  }
  converted_.clear();
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t before = converted_.size();
    reading_.Text.AppendUtf8(lines.Line(i), converted_);
    lengths[i] = static_cast<uint32_t>(converted_.size() - before);
  }
  AddSubTexts(reading_.List, reading_.SubFileName, startText, endText, converted_, lengths);
}

bool ApplyMinimumGap(int32_t& start, int32_t lastEndFrame) {
  // Subtracting in 64 bits cannot overflow. After an end at 100, starts 100 to 109 become 110.
  const int64_t gap = int64_t{start} - lastEndFrame;
  if (gap < 0 || gap >= 10) return false;
  start = Wrap32(int64_t{lastEndFrame} + 10);
  return true;
}

/*
 * Hands an entry's texts to the list.
 */
#include "subtitles/core/SubReading.h"

void TSubEntryMaker::Add(const TSubEntryBytes& entry, std::string_view startText, std::string_view endText) {
  if (startText.empty() || endText.empty()) return;
  const TSubLineBytes& lines = entry.Lines;
  // Bytes() holds the three lines back to back, so their lengths tell where each begins; a line
  // never opened counts 0.
  const uint32_t lengths[3] = {static_cast<uint32_t>(lines.Line(0).size()),
                               static_cast<uint32_t>(lines.Line(1).size()),
                               static_cast<uint32_t>(lines.Line(2).size())};
  AddSubTexts(reading_.List, name_, startText, endText, lines.Bytes(), lengths);
}

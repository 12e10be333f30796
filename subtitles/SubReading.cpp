#include "subtitles/SubReading.h"

void AddSubEntry(TSubReading& reading, const TSubEntryBytes& entry, std::string_view startText,
                 std::string_view endText) {
  DataRecordSub& data = reading.DataSub;
  if (!startText.empty() && !endText.empty()) {
    data.StartFrame = QString::fromLatin1(startText.data(), static_cast<qsizetype>(startText.size()));
    data.EndFrame = QString::fromLatin1(endText.data(), static_cast<qsizetype>(endText.size()));
    data.Line1 = reading.Text.Decode(entry.Line1);
    data.Line2 = reading.Text.Decode(entry.Line2);
    data.Line3 = reading.Text.Decode(entry.Line3);
    AddSub(reading.List, data);
  }
  data.StartFrame.clear();
  data.EndFrame.clear();
  data.Line1.clear();
  data.Line2.clear();
  data.Line3.clear();
}

bool ApplyMinimumGap(int32_t& start, int32_t lastEndFrame) {
  const int64_t gap = int64_t{start} - lastEndFrame;
  if (gap < 0 || gap >= 10) return false;
  start = Wrap32(int64_t{lastEndFrame} + 10);
  return true;
}

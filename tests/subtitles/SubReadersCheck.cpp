/*
 * Runs one input through the frame-based and then the time-based subtitle reader and checks what
 * each leaves behind. Each run fills a fresh list, examines its entries, builds an index from them
 * and looks every entry up again. The result is a text naming the first broken rule, or an empty
 * string when all of them hold.
 */
#include "SubReadersCheck.h"

#include "platform/Errors.h"
#include "subtitles/FrameSubReader.h"
#include "subtitles/SubBytes.h"
#include "subtitles/SubIndex.h"
#include "subtitles/TimeSubReader.h"

namespace {

// The loop turns away forms that toInt alone would take, such as "+5" or " 5"; toInt then turns
// away "1-2" and numbers too large for an int.
bool IsDecimal(const QString& text) {
  if (text.isEmpty()) return false;
  for (QChar c : text) {
    if (!(c.isDigit() || c == QLatin1Char('-'))) return false;
  }
  bool ok = false;
  text.toInt(&ok);
  return ok;
}

// Only text characters reach a line.
bool IsCleanLine(const QString& line) {
  for (QChar c : line) {
    // Codes from 128 up pass unchecked; the test for them comes first, so the cast never cuts a
    // code short.
    if (c.unicode() < 128 && !subbytes::IsLegacyTextByte(static_cast<unsigned char>(c.unicode()))) {
      return false;
    }
  }
  return true;
}

std::string CheckOneReader(std::string_view input, bool timeBased) {
  const QString name = QStringLiteral("fuzz.sub");
  TSubList list;
  DataRecordSub data;
  data.SubFileName = name;
  int32_t lastEndFrame = 50000;
  list.BeginReading(name);
  std::string_view bytes = input;
  const TSubTextDecoder decoder = TakeTextEncoding(bytes, "CP1251");
  TSubReading reading{list, data, lastEndFrame, decoder};
  // At 24000/1001 frames a second a frame lasts about 41.7 ms, rounded here to 42.
  const TSubRate rate{42, 24000.0 / 1001.0};
  try {
    if (timeBased) {
      ReadTimeSubs(bytes, reading, rate);
    } else {
      ReadFrameSubs(bytes, reading);
    }
  } catch (const EZembaError&) {
    // A reading may stop with the program's own error; what it read stays.
  }
  const char* reader = timeBased ? "time-based: " : "frame-based: ";
  // This must hold even after a reading that stopped with an error.
  if (!data.Line1.isEmpty() || !data.Line2.isEmpty() || !data.Line3.isEmpty()) {
    return std::string(reader) + "staging lines left filled";
  }
  for (const ListRecordSub* n = list.Head(); n; n = n->Next) {
    const DataRecordSub& d = n->Data;
    if (d.SubFileName != name) return std::string(reader) + "wrong file name";
    if (!IsDecimal(d.StartFrame) || !IsDecimal(d.EndFrame)) {
      return std::string(reader) + "entry without numbers: " + d.StartFrame.toStdString() + "/" +
             d.EndFrame.toStdString();
    }
    if (!IsCleanLine(d.Line1) || !IsCleanLine(d.Line2) || !IsCleanLine(d.Line3)) {
      return std::string(reader) + "dropped character in a line";
    }
  }
  TSubIndex index;
  try {
    BuildSubIndex(list, name, index);
  } catch (const EZembaError& e) {
    return std::string(reader) + "index: " + e.message().toStdString();
  }
  if (static_cast<std::size_t>(index.SubCount) != list.Size()) {
    return std::string(reader) + "index count differs from the entries";
  }
  // The toInt calls need no check of their own, since the first loop has already returned on any
  // entry without valid numbers.
  for (const ListRecordSub* n = list.Head(); n; n = n->Next) {
    if (!FindSubStart(index, index.SubCount, n->Data.StartFrame.toInt()) ||
        !FindSubEnd(index, index.SubCount, n->Data.EndFrame.toInt())) {
      return std::string(reader) + "an entry is not found in the index";
    }
  }
  return std::string();
}

}  // namespace

std::string CheckSubReaders(std::string_view input) {
  std::string broken = CheckOneReader(input, false);
  if (broken.empty()) broken = CheckOneReader(input, true);
  return broken;
}

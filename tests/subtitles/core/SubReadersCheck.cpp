/*
 * Runs the same bytes through the frame-based and the time-based reader, each by its fast path and
 * byte by byte, and reports the first property that fails as text. Each run gets a fresh list, is
 * checked entry by entry and then through an index built from that list. Only when both paths pass
 * these checks are their outcomes compared, so a path that is wrong by itself is reported before a
 * disagreement.
 */
#include "SubReadersCheck.h"

#include <vector>

#include "platform/core/Errors.h"
#include "subtitles/core/FrameSubReader.h"
#include "subtitles/core/SubBytes.h"
#include "subtitles/core/SubIndex.h"
#include "subtitles/core/SubTags.h"
#include "subtitles/core/TimeSubReader.h"

namespace {

// The loop refuses what toInt alone would take, such as "+5"; toInt then refuses a misplaced dash,
// as in "1-2", and values beyond 32 bits.
bool IsDecimal(const QString& text) {
  if (text.isEmpty()) return false;
  for (QChar c : text) {
    if (!(c.isDigit() || c == QLatin1Char('-'))) return false;
  }
  bool ok = false;
  (void)text.toInt(&ok);
  return ok;
}

// Only text characters and the marks of style tags reach a line.
bool IsCleanLine(const QString& line) {
  for (QChar c : line) {
    // Characters from 128 up pass unchecked; only the ASCII range is restricted.
    if (c.unicode() < 128 && !subbytes::IsLegacyTextByte(static_cast<unsigned char>(c.unicode())) &&
        !subtags::IsMark(c.unicode())) {
      return false;
    }
  }
  return true;
}

// What one reading gives: its entries (head first), its last end frame and its error.
struct TOutcome {
  std::vector<std::string> entries;
  int32_t lastEndFrame = 0;
  std::string error;
  bool operator==(const TOutcome&) const = default;
};

std::string Describe(const DataRecordSub& d) {
  return (d.StartFrame + u'|' + d.EndFrame + u'|' + d.Line1 + u'|' + d.Line2 + u'|' + d.Line3).toStdString();
}

std::string CheckOneReader(std::string_view input, bool timeBased, TSubReadPath path, TOutcome& outcome) {
  const QString name = QStringLiteral("fuzz.sub");
  // The reading holds only a view of this name, so the array must stay alive until the reader
  // returns.
  const QByteArray utf8Name = name.toUtf8();
  TSubList list;
  int32_t lastEndFrame = 50000;
  list.BeginReading(name);
  std::string_view bytes = input;
  const TSubTextDecoder decoder = TakeTextEncoding(bytes, TLegacyCodePage{"CP1251", false});
  TSubReading reading{list, QUtf8StringView(utf8Name), lastEndFrame, decoder};
  const TSubRate rate{42, 24000.0 / 1001.0};
  // Other exception types pass through to the caller. After a caught error the checks below still
  // run on the entries read so far.
  try {
    if (timeBased) {
      ReadTimeSubs(bytes, reading, rate, path);
    } else {
      ReadFrameSubs(bytes, reading, path);
    }
  } catch (const EZembaError& e) {
    // A reading may stop with the program's own error; what it read stays.
    outcome.error = e.message().toStdString();
  }
  outcome.lastEndFrame = lastEndFrame;
  const char* reader = timeBased ? "time-based: " : "frame-based: ";
  for (const ListRecordSub* n = list.Head(); n; n = n->Next) {
    const DataRecordSub d = n->Record();
    outcome.entries.push_back(Describe(d));
    if (d.SubFileName != name) return std::string(reader) + "wrong file name";
    if (!IsDecimal(d.StartFrame) || !IsDecimal(d.EndFrame)) {
      return std::string(reader) + "entry without numbers: " + Describe(d);
    }
    if (!IsCleanLine(d.Line1) || !IsCleanLine(d.Line2) || !IsCleanLine(d.Line3)) {
      return std::string(reader) + "dropped character in a line: " + Describe(d);
    }
  }
  TSubIndex index;
  try {
    BuildSubIndex(list, name, index);
  } catch (const EZembaError& e) {
    // Unlike an error while reading, one raised while building the index counts as a broken
    // property.
    return std::string(reader) + "index: " + e.message().toStdString();
  }
  if (static_cast<std::size_t>(index.SubCount) != list.Size()) {
    return std::string(reader) + "index count differs from the entries";
  }
  // An entry due at its start frame is found there: it, or one of the same
  // start later in the file.
  for (const ListRecordSub* n = list.Head(); n; n = n->Next) {
    const DataRecordSub d = n->Record();
    const int32_t start = d.StartFrame.toInt();
    // Such entries are never due: "0100" is not the plain number 100, and an end at or before the
    // start covers no frame.
    if (d.StartFrame != QString::number(start) || d.EndFrame.toInt() <= start) continue;
    const ListRecordSub* found = index.Cover.Covering(start);
    // Only the start is compared, as with {100}{150} and {100}{160} the later entry may be the one
    // found for both.
    if (!found || found->Data().StartFrame.toString() != d.StartFrame) {
      return std::string(reader) + "an entry is not found in the index: " + Describe(d);
    }
  }
  return std::string();
}

}  // namespace

std::string CheckSubReaders(std::string_view input) {
  for (const bool timeBased : {false, true}) {
    TOutcome fast, byteByByte;
    std::string broken = CheckOneReader(input, timeBased, TSubReadPath::Fast, fast);
    // A failed check leaves its outcome incomplete, so the second path is skipped and nothing is
    // compared.
    if (broken.empty()) broken = CheckOneReader(input, timeBased, TSubReadPath::ByteByByte, byteByByte);
    if (broken.empty() && !(fast == byteByByte)) {
      broken = std::string(timeBased ? "time-based" : "frame-based") +
               ": the shortcuts and the rules byte by byte differ";
    }
    if (!broken.empty()) return broken;
  }
  return std::string();
}

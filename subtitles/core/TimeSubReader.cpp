#include "subtitles/core/TimeSubReader.h"

#include <cstring>
#include <string>

#include "platform/core/Errors.h"

#include "subtitles/core/SubBytes.h"
#include "subtitles/core/SubLines.h"

using namespace subbytes;

namespace {

// The decimal text of a frame number, or nothing.
class TFrameText {
 public:
  void Set(int32_t frame) { size_ = static_cast<std::size_t>(WriteDecimal(digits_, frame) - digits_); }
  void Clear() { size_ = 0; }
  std::string_view View() const { return std::string_view(digits_, size_); }

 private:
  char digits_[12];  // "-2147483648" at the longest
  std::size_t size_ = 0;
};

// The milliseconds of a time as written, before they are wrapped to 32 bits.
constexpr int64_t TimeMs(int64_t hours, int64_t minutes, int64_t seconds, int64_t ms) {
  return hours * 3600000 + minutes * 60000 + seconds * 1000 + ms;
}

// A time's frame. The milliseconds add up in 32 bits, as written.
int32_t FrameOfTime(const TSubRate& rate, int64_t hours, int64_t minutes, int64_t seconds, int64_t ms) {
  return rate.FrameOfMs(Wrap32(TimeMs(hours, minutes, seconds, ms)));
}

// A time of the usual layout from p on: hours of 1 to kSafeDigits digits,
// then ":mm:ss,mmm". Returns its end with its milliseconds in ms, or nullptr
// for anything else.
const char* UsualTime(const char* p, const char* end, int64_t& ms) {
  const char* const hoursFrom = p;
  int64_t hours = 0;
  for (unsigned digit; p != end && (digit = static_cast<unsigned char>(*p - '0')) <= 9; ++p) {
    if (static_cast<std::size_t>(p - hoursFrom) == kSafeDigits) return nullptr;
    hours = hours * 10 + digit;
  }
  if (p == hoursFrom || end - p < 10) return nullptr;
  // ":mm:ss,m" tested as one word: the signs in their places, and digits in
  // the others (high half 3, and adding 6 leaves it 3). A carry out of a
  // place comes only from a byte that fails itself.
  uint64_t word;
  std::memcpy(&word, p, 8);  // the first byte in the lowest place
  constexpr uint64_t kSigns = 0x00FF0000FF0000FFu, kSignBytes = 0x002C00003A00003Au;  // ',' ':' ':'
  constexpr uint64_t kHigh = 0xF000F0F000F0F000u, kThrees = 0x3000303000303000u;
  constexpr uint64_t kSixes = 0x0600060600060600u;
  if ((word & kSigns) != kSignBytes) return nullptr;
  if ((((word & kHigh) ^ kThrees) | (((word + kSixes) & kHigh) ^ kThrees)) != 0) return nullptr;
  const auto at = [p](int i) { return static_cast<unsigned>(static_cast<unsigned char>(p[i]) - '0'); };
  if (at(8) > 9 || at(9) > 9) return nullptr;
  ms = TimeMs(hours, at(1) * 10 + at(2), at(4) * 10 + at(5), at(7) * 100 + at(8) * 10 + at(9));
  return p + 10;
}

// Whether p, just after the end time's milliseconds, ends them: what follows
// them on the time line (position coordinates, a stray word) is no text.
bool AtTimeLineTail(const char* p, const char* end) {
  return p == end || !IsDigit(static_cast<unsigned char>(*p));
}

// A time line of the usual layout, "h:mm:ss,mmm --> h:mm:ss,mmm": the
// milliseconds of its two times; false for another line.
bool UsualTimeLine(std::string_view line, int64_t (&ms)[2]) {
  const char* const end = line.data() + line.size();
  const char* p = UsualTime(line.data(), end, ms[0]);
  if (!p || end - p < 5 || std::memcmp(p, " --> ", 5) != 0) return false;
  p = UsualTime(p + 5, end, ms[1]);
  return p && AtTimeLineTail(p, end);
}

// The four fields of a time and the marks of how far it has been read.
struct TTimeFields {
  TDigits Hours, Minutes, Seconds, Ms;
  bool HoursClosed = false, MinutesStarted = false, MinutesClosed = false;
  bool SecondsStarted = false, SecondsClosed = false, MsStarted = false;

  void Clear() {
    Hours.Clear();
    Minutes.Clear();
    Seconds.Clear();
    Ms.Clear();
    HoursClosed = MinutesStarted = MinutesClosed = false;
    SecondsStarted = SecondsClosed = MsStarted = false;
  }

  // Raises what working out the frame would raise: the fields are converted in
  // order, so the first bad one is the one reported, then the frame duration.
  void Check(const TSubRate& rate) const {
    Hours.Value();
    Minutes.Value();
    Seconds.Value();
    Ms.Value();
    if (rate.MsPerFrame == 0) throw EDivByZero();
  }

  // The time's frame.
  int32_t Frame(const TSubRate& rate) const {
    const int64_t hours = Hours.Value(), minutes = Minutes.Value();
    const int64_t seconds = Seconds.Value(), ms = Ms.Value();
    return FrameOfTime(rate, hours, minutes, seconds, ms);
  }

  // Marks every field of a time read and closed (a well-formed time line's
  // end, read at once: its digits are no longer looked at).
  void MarkAllRead() {
    HoursClosed = MinutesStarted = MinutesClosed = true;
    SecondsStarted = SecondsClosed = MsStarted = true;
  }
};

// Splits a well-formed time line "h:m:s,ms --> h:m:s,ms", each field of one
// to kSafeDigits digits, into its eight digit runs; false for another line.
bool SplitTimeLine(std::string_view line, std::string_view (&fields)[8]) {
  const char* p = line.data();
  const char* const end = p + line.size();
  const auto digits = [&](std::string_view& field) {
    const char* const from = p;
    p = SkipDigits(p, end);
    field = std::string_view(from, static_cast<std::size_t>(p - from));
    return !field.empty() && field.size() <= kSafeDigits;
  };
  const auto literal = [&](std::string_view text) {
    if (static_cast<std::size_t>(end - p) < text.size()) return false;
    for (const char c : text) {
      if (*p++ != c) return false;
    }
    return true;
  };
  for (int half = 0; half < 2; ++half) {
    std::string_view* f = fields + 4 * half;
    if (half == 1 && !literal(" --> ")) return false;
    if (!(digits(f[0]) && literal(":") && digits(f[1]) && literal(":") && digits(f[2]) && literal(",") &&
          digits(f[3]))) {
      return false;
    }
  }
  return AtTimeLineTail(p, end);
}

// The milliseconds of the two times of a well-formed time line, each field of
// one to kSafeDigits digits; false for another line.
bool TimeLineMs(std::string_view line, int64_t (&ms)[2]) {
  if (UsualTimeLine(line, ms)) return true;
  std::string_view f[8];
  if (!SplitTimeLine(line, f)) return false;
  for (int i = 0; i < 2; ++i) {
    const std::string_view* t = f + 4 * i;
    ms[i] = TimeMs(SmallNumber(t[0]), SmallNumber(t[1]), SmallNumber(t[2]), SmallNumber(t[3]));
  }
  return true;
}

// The most text lines of a block read at once; a block with more is read
// line by line.
constexpr std::size_t kBlockLines = 8;
// The longest decimal text of a frame number, "-2147483648".
constexpr std::size_t kFrameDigits = 11;

class TTimeBlockReader {
 public:
  TTimeBlockReader(TSubReading& reading, const TSubRate& rate, TSubReadPath path)
      : reading_(reading),
        rate_(rate),
        text_(reading.Text.TextTable()),
        shortcuts_(path == TSubReadPath::Fast) {}

  // Before each piece: the end of the bytes that may be read around it.
  void SetReadLimit(const char* readLimit) { readLimit_ = readLimit; }

  // Before each line: where a block starts, a whole block of the usual form
  // is read at once. Returns the start of the line after it, or p.
  const char* WholeBlocks(const char* p, const char* end) {
    if (!blockShortcut_ || !atBlockStart_) return p;
    while (const char* next = WholeBlock(p, end)) p = next;
    return p;
  }

  void Line(std::string_view line) {
    atBlockStart_ = false;
    lineEmpty_ = line.empty();
    // The line after a cut tag: its ">" makes it whole; an empty line, the
    // end of the entry, drops it (EndLine).
    if (cut_.pending && !line.empty()) {
      if (line.front() == '>') TakeCutTag();
      cut_.pending = false;
    }
    const char* const end = line.data() + line.size();
    const char* const cut = InTextLine() ? subtags::CutTagAt(line.data(), end) : nullptr;
    if (!cut) {
      LineBytes(line);
      return;
    }
    // The tag's bytes are read as they stand, and undone once the line after
    // shows what they are.
    LineBytes(std::string_view(line.data(), static_cast<std::size_t>(cut - line.data())));
    cut_ = TCutTag{.pending = true,
                   .mark = subtags::CutTagMark(cut, end),
                   .place = entry_.Lines.Place(),
                   .line1Started = line1Started_,
                   .line1Closed = line1Closed_,
                   .line2Started = line2Started_,
                   .line2Closed = line2Closed_};
    LineBytes(std::string_view(cut, static_cast<std::size_t>(end - cut)));
  }

  // The end of a line; an empty line ends the block and adds its entry.
  void EndLine() {
    numberLine_ = false;
    timeLineTail_ = false;
    if (endDigit_) {
      if (!endClosed_) CompleteEnd();
      endClosed_ = true;
    }
    if (line1Started_) line1Closed_ = true;
    if (line2Started_) line2Closed_ = true;
    if (!lineEmpty_) return;
    DropCutTag();
    maker_.Add(entry_, startText_.View(), endText_.View());
    entry_.Clear();
    startText_.Clear();
    endText_.Clear();
    time_.Clear();
    numberLine_ = true;
    startDone_ = firstDash_ = secondDash_ = secondBlank_ = endDigit_ = endClosed_ = false;
    endChecked_ = false;
    line1Started_ = line1Closed_ = line2Started_ = line2Closed_ = false;
    atBlockStart_ = true;
  }

  // A last line cut short by the end of the file: its end time still counts.
  void EndCutLine() {
    if (endDigit_ && !endClosed_) CompleteEnd();
  }

  // The end of the file. A last block whose text lines run to the end, with
  // or without a final line end, is as complete as one an empty line ends.
  void EndFile() {
    DropCutTag();
    if (!lineEmpty_ && !entry_.Lines.Bytes().empty()) {
      maker_.Add(entry_, startText_.View(), endText_.View());
    }
  }

 private:
  // A tag cut by a line end ("<i" at the end of one text line, ">" at the
  // start of the next) is that tag: its letters are undone, and its mark
  // goes where the text after it goes. One that the end of the entry leaves
  // open only loses its letters.
  struct TCutTag {
    bool pending = false;  // the last line ended with one
    char mark = 0;
    TSubLineBytes::TPlace place;  // the lines before its bytes
    bool line1Started = false, line1Closed = false, line2Started = false, line2Closed = false;
  };

  // The lines and their marks as before the cut tag's bytes, its line ended.
  void UndoCutTag() {
    entry_.Lines.Rewind(cut_.place);
    line1Started_ = cut_.line1Started;
    line1Closed_ = cut_.line1Closed || cut_.line1Started;
    line2Started_ = cut_.line2Started;
    line2Closed_ = cut_.line2Closed || cut_.line2Started;
  }

  void TakeCutTag() {
    UndoCutTag();
    if (cut_.mark != 0) TextMark(cut_.mark);
  }

  void DropCutTag() {
    if (cut_.pending) UndoCutTag();
    cut_.pending = false;
  }

  // The bytes of a line.
  void LineBytes(std::string_view line) {
    if (!shortcuts_) {
      Bytes(line);
      return;
    }
    const char* const end = line.data() + line.size();
    // A block number alone: rule 1 ignores its digits, and nothing else is there.
    if (numberLine_ && SkipDigits(line.data(), end) == end) return;
    if (WellFormedTimeLine(line)) return;
    if (InTextLine()) {
      // No rule but the text rules can apply: the whole line is text.
      TTextBuffer& target = entry_.Lines.Open(!line1Closed_ ? 0 : !line2Closed_ ? 1 : 2);
      const std::size_t before = target.Size();
      AppendText<false>(target, line, readLimit_, text_);
      if (target.Size() != before) {
        if (!line1Closed_) {
          line1Started_ = true;
        } else if (!line2Closed_) {
          line2Started_ = true;
        }
      }
      return;
    }
    Bytes(line);
  }

  // A well-formed time line "h:m:s,ms --> h:m:s,ms" where a time line is
  // expected is read here at once, with the effect of the rules byte by byte.
  // Returns false, having changed nothing, for any other line or place.
  bool WellFormedTimeLine(std::string_view line) {
    const TTimeFields& t = time_;
    const bool expected = !numberLine_ && !startDone_ && !firstDash_ && !secondDash_ && !secondBlank_ &&
                          !endDigit_ && !endClosed_ && !t.HoursClosed && !t.MinutesStarted &&
                          !t.MinutesClosed && !t.SecondsStarted && !t.SecondsClosed && !t.MsStarted &&
                          t.Hours.IsEmpty() && t.Minutes.IsEmpty() && t.Seconds.IsEmpty() && t.Ms.IsEmpty();
    if (!expected) return false;
    int64_t ms[2];
    if (!TimeLineMs(line, ms)) return false;

    // The effect of the rules on the whole line: the start is complete (the
    // gap rule applied), the end's fields are all read and, as nothing more
    // of the line can change it, its frame is worked out now rather than at
    // the line's end. No field can fail a conversion; a missing frame
    // duration fails at the start, as it would byte by byte.
    int32_t start = rate_.FrameOfMs(Wrap32(ms[0]));
    ApplyMinimumGap(start, reading_.LastEndFrame);
    startText_.Set(start);
    const int32_t endFrame = rate_.FrameOfMs(Wrap32(ms[1]));
    endText_.Set(endFrame);
    reading_.LastEndFrame = endFrame;
    time_.MarkAllRead();
    startDone_ = firstDash_ = secondDash_ = secondBlank_ = true;
    endDigit_ = endChecked_ = endClosed_ = true;
    return true;
  }

  // Whether every rule before the text rules is out of play: the time line has
  // been read in full, so only marks that are set stand in their way.
  bool InTextLine() const {
    const TTimeFields& t = time_;
    return !numberLine_ && startDone_ && endClosed_ && firstDash_ && secondDash_ && secondBlank_ &&
           t.MinutesStarted && t.SecondsStarted && t.MsStarted;
  }

  // A block of the usual form from p on, where a block starts: a line of
  // digits, a well-formed time line, up to kBlockLines text lines (none
  // ending in a cut tag), and an empty line, each ended by CR LF or LF (a CR taking what follows it up to
  // the LF, as always). Its entry is written straight into the list, with the
  // effect of the rules line by line: the number's digits are ignored, the
  // time line completes the start (gap rule) and the end, every byte of the
  // text lines is text or dropped, and a text line that put text into line
  // 1 or 2 closes it. Returns the start of the line after the empty line,
  // or nullptr, having changed nothing, for anything else.
  const char* WholeBlock(const char* p, const char* end) {
    const auto stopAt = [end](const char* from) {
      return reinterpret_cast<const char*>(FindLineStop(reinterpret_cast<const unsigned char*>(from),
                                                        reinterpret_cast<const unsigned char*>(end)));
    };
    const auto after = [end](const char* stop) {
      return reinterpret_cast<const char*>(AfterLineEnd(reinterpret_cast<const unsigned char*>(stop),
                                                        reinterpret_cast<const unsigned char*>(end)));
    };
    const auto isLineEnd = [end](const char* stop) {
      return stop != end && (*stop == '\r' || *stop == '\n');
    };

    const char* stop = SkipDigits(p, end);
    if (stop == p || !isLineEnd(stop)) return nullptr;
    const char* const timeLine = after(stop);
    stop = stopAt(timeLine);
    if (!isLineEnd(stop)) return nullptr;
    int64_t ms[2];
    if (!TimeLineMs(std::string_view(timeLine, static_cast<std::size_t>(stop - timeLine)), ms)) {
      return nullptr;
    }
    std::string_view lines[kBlockLines];
    std::size_t lineCount = 0, textSize = 0;
    for (const char* line = after(stop);; line = after(stop)) {
      stop = stopAt(line);
      if (!isLineEnd(stop)) return nullptr;
      if (stop == line) break;  // the empty line
      if (lineCount == kBlockLines) return nullptr;
      // A tag cut by the line end is read line by line.
      if (subtags::CutTagAt(line, stop)) return nullptr;
      lines[lineCount++] = std::string_view(line, static_cast<std::size_t>(stop - line));
      textSize += static_cast<std::size_t>(stop - line);
    }

    // The start closes before the end is read: the gap is to the end of the
    // block before.
    int32_t start = rate_.FrameOfMs(Wrap32(ms[0]));
    ApplyMinimumGap(start, reading_.LastEndFrame);
    const int32_t endFrame = rate_.FrameOfMs(Wrap32(ms[1]));
    char* o = maker_.Room(2 * kFrameDigits + 3 * textSize + 16);
    char* const numbers = o;
    o = WriteDecimal(o, start);
    uint32_t lengths[5] = {static_cast<uint32_t>(o - numbers)};
    o = WriteDecimal(o, endFrame);
    lengths[1] = static_cast<uint32_t>(o - numbers) - lengths[0];
    std::size_t open = 0;  // the text line that text goes to
    for (std::size_t i = 0; i < lineCount; ++i) {
      std::size_t read;
      char* const from = o;
      o = CopyText<false>(o, lines[i], readLimit_, text_, read);
      const auto written = static_cast<uint32_t>(o - from);
      lengths[2 + open] += written;
      if (written != 0 && open < 2) ++open;
    }
    maker_.AddWrittenFrame(lengths, start);
    reading_.LastEndFrame = endFrame;
    return after(stop);
  }

  // The bytes of a line by the rules; in a text line a tag first becomes its
  // marks, which go where text would.
  void Bytes(std::string_view line) {
    const bool tags = InTextLine();
    const char* const end = line.data() + line.size();
    for (const char* p = line.data(); p != end;) {
      if (tags && subtags::MayStartTag(static_cast<unsigned char>(*p))) {
        char marks[subtags::kMaxTagMarks];
        char* o = marks;
        if (const char* after = subtags::TakeTag(p, end, false, o)) {
          for (const char* m = marks; m != o; ++m) TextMark(*m);
          p = after;
          continue;
        }
      }
      Byte(static_cast<unsigned char>(*p++));
    }
  }

  // A mark goes to the line that text goes to.
  void TextMark(char mark) {
    const std::size_t line = !line1Closed_ ? 0 : !line2Closed_ ? 1 : 2;
    TTextBuffer& target = entry_.Lines.Open(line);
    char* const o = target.Room(1);
    *o = mark;
    target.Commit(o + 1);
    if (line == 0) line1Started_ = true;
    if (line == 1) line2Started_ = true;
  }

  // Each byte goes to the first rule that applies.
  void Byte(unsigned char c) {
    const bool digit = IsDigit(c);
    TTimeFields& t = time_;
    if (digit && numberLine_) return;
    // After the end time's milliseconds the rest of the time line is ignored.
    if (timeLineTail_) return;
    if (endDigit_ && !endClosed_ && !digit) {
      timeLineTail_ = true;
      return;
    }
    if (digit && !t.HoursClosed && !startDone_) {
      t.Hours.Add(static_cast<char>(c));
    } else if (c == ':' && !t.MinutesStarted) {
      t.HoursClosed = true;
    } else if (digit && !t.MinutesClosed && !startDone_) {
      t.Minutes.Add(static_cast<char>(c));
      t.MinutesStarted = true;
    } else if (c == ':' && !t.SecondsStarted) {
      t.MinutesClosed = true;
    } else if (digit && !t.SecondsClosed && !startDone_) {
      t.Seconds.Add(static_cast<char>(c));
      t.SecondsStarted = true;
    } else if (c == ',' && !t.MsStarted) {
      t.SecondsClosed = true;
    } else if (digit && !startDone_) {
      t.Ms.Add(static_cast<char>(c));
      t.MsStarted = true;
    } else if (c == ' ' && !startDone_) {
      CompleteStart();
    } else if (c == '-' && !firstDash_) {
      firstDash_ = true;
    } else if (c == '-' && !secondDash_) {
      secondDash_ = true;
    } else if (c == '>') {
      return;
    } else if (c == ' ' && !secondBlank_) {
      secondBlank_ = true;
    } else if (digit && !t.HoursClosed && !endClosed_) {
      t.Hours.Add(static_cast<char>(c));
    } else if (digit && !t.MinutesClosed && !endClosed_) {
      t.Minutes.Add(static_cast<char>(c));
      t.MinutesStarted = true;
    } else if (digit && !t.SecondsClosed && !endClosed_) {
      t.Seconds.Add(static_cast<char>(c));
      t.SecondsStarted = true;
    } else if (digit && !endClosed_) {
      EndMsDigit(static_cast<char>(c));
    } else if (text_.Utf8[c][0] != 0 && !line1Closed_) {
      AppendTextByte(entry_.Lines.Open(0), text_, c);
      line1Started_ = true;
    } else if (text_.Utf8[c][0] != 0 && !line2Closed_) {
      AppendTextByte(entry_.Lines.Open(1), text_, c);
      line2Started_ = true;
    } else if (text_.Utf8[c][0] != 0) {
      AppendTextByte(entry_.Lines.Open(2), text_, c);
    }
  }

  // A millisecond digit of the end time. The end frame is worked out from the
  // digits so far, and the value after the last one stands. As only the
  // milliseconds can still change, it is worked out once, when the line ends;
  // the conversion errors still come at the digit that meets them: at the
  // first digit for the other fields and the frame duration, at the digit
  // that takes the milliseconds past 32 bits for them.
  void EndMsDigit(char c) {
    TTimeFields& t = time_;
    t.Ms.Add(c);
    t.MsStarted = true;
    endDigit_ = true;
    if (!endChecked_ || t.Ms.IsOverflowed()) {
      t.Check(rate_);
      endChecked_ = true;
    }
  }

  void CompleteEnd() {
    const int32_t frame = time_.Frame(rate_);
    endText_.Set(frame);
    reading_.LastEndFrame = frame;
  }

  void CompleteStart() {
    int32_t start = time_.Frame(rate_);
    ApplyMinimumGap(start, reading_.LastEndFrame);
    startText_.Set(start);
    time_.Clear();
    startDone_ = true;
  }

  TSubReading& reading_;
  TSubEntryMaker maker_{reading_};
  const TSubRate& rate_;
  const TTextTable& text_;
  const bool shortcuts_;
  // Whole blocks at once: only while times can be turned into frames, so
  // that no block read at once could have raised an error.
  const bool blockShortcut_ = shortcuts_ && rate_.MsPerFrame != 0;
  const char* readLimit_ = nullptr;  // the end of the piece's bytes
  bool atBlockStart_ = true;         // every mark, field and text as at the start of the file
  TSubEntryBytes entry_;             // only its lines: the numbers are worked out as texts
  TTimeFields time_;
  TFrameText startText_, endText_;
  bool numberLine_ = true;
  bool startDone_ = false, firstDash_ = false, secondDash_ = false, secondBlank_ = false;
  bool endDigit_ = false, endClosed_ = false;
  bool endChecked_ = false;    // the end's fields converted once
  bool timeLineTail_ = false;  // past the end time on the time line
  bool lineEmpty_ = true;
  bool line1Started_ = false, line1Closed_ = false, line2Started_ = false, line2Closed_ = false;
  TCutTag cut_;
};

}  // namespace

void ReadTimeSubs(TSubPieces& pieces, TSubReading& reading, const TSubRate& rate, TSubReadPath path) {
  TTimeBlockReader block(reading, rate, path);
  const char* lineAt = nullptr;  // the line being read, for an error's message
  ReadNotingStopLine(pieces, reading, lineAt, [&] {
    const char* readLimit;
    for (std::string_view piece; !(piece = pieces.Next(readLimit)).empty();) {
      block.SetReadLimit(readLimit);
      lineAt = nullptr;
      const char* const end = piece.data() + piece.size();
      ForEachLine(
          piece, [&](const char* start) { return block.WholeBlocks(start, end); },
          [&](std::string_view line) {
            lineAt = line.data();
            block.Line(line);
          },
          [&] { block.EndLine(); }, [&] { block.EndCutLine(); });
    }
    block.EndFile();
  });
}

void ReadTimeSubs(std::string_view bytes, TSubReading& reading, const TSubRate& rate, TSubReadPath path) {
  TWholeSubBytes whole(bytes);
  ReadTimeSubs(whole, reading, rate, path);
}

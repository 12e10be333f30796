#include "subtitles/TimeSubReader.h"

#include <string>

#include "platform/Errors.h"

#include "subtitles/SubBytes.h"
#include "subtitles/SubLines.h"

using namespace subbytes;

namespace {

constexpr TTextBytes kLegacyText = TextBytes(false);
constexpr TTextBytes kUtf8Text = TextBytes(true);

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

  // The time's frame. The milliseconds add up in 32 bits, as written.
  int32_t Frame(const TSubRate& rate) const {
    const int64_t hours = Hours.Value(), minutes = Minutes.Value();
    const int64_t seconds = Seconds.Value(), ms = Ms.Value();
    return rate.FrameOfMs(Wrap32(hours * 3600000 + minutes * 60000 + seconds * 1000 + ms));
  }
};

class TTimeBlockReader {
 public:
  TTimeBlockReader(TSubReading& reading, const TSubRate& rate, TSubReadPath path)
      : reading_(reading),
        rate_(rate),
        text_(reading.Text.IsUtf8() ? kUtf8Text : kLegacyText),
        shortcuts_(path == TSubReadPath::Fast) {}

  void Line(std::string_view line) {
    lineEmpty_ = line.empty();
    if (shortcuts_ && WellFormedTimeLine(line)) return;
    if (shortcuts_ && InTextLine()) {
      // No rule but the text rules can apply: the whole line is text.
      std::string& target = entry_.Lines.Open(!line1Closed_ ? 0 : !line2Closed_ ? 1 : 2);
      const std::size_t before = target.size();
      AppendTextBytes(target, line, text_);
      if (target.size() != before) {
        if (!line1Closed_) {
          line1Started_ = true;
        } else if (!line2Closed_) {
          line2Started_ = true;
        }
      }
      return;
    }
    for (const char c : line) Byte(static_cast<unsigned char>(c));
  }

  // The end of a line; an empty line ends the block and adds its entry.
  void EndLine() {
    numberLine_ = false;
    if (endDigit_) {
      if (!endClosed_) CompleteEnd();
      endClosed_ = true;
    }
    if (line1Started_) line1Closed_ = true;
    if (line2Started_) line2Closed_ = true;
    if (!lineEmpty_) return;
    maker_.Add(entry_, startText_, endText_);
    entry_.Clear();
    startText_.clear();
    endText_.clear();
    time_.Clear();
    numberLine_ = true;
    startDone_ = firstDash_ = secondDash_ = secondBlank_ = endDigit_ = endClosed_ = false;
    endChecked_ = false;
    line1Started_ = line1Closed_ = line2Started_ = line2Closed_ = false;
  }

  // A last line cut short by the end of the file: its end time still counts.
  void EndCutLine() {
    if (endDigit_ && !endClosed_) CompleteEnd();
  }

 private:
  // A well-formed time line "h:m:s,ms --> h:m:s,ms" where a time line is
  // expected is read here at once, with the effect of the rules byte by byte.
  // Returns false, having changed nothing, for any other line or place.
  bool WellFormedTimeLine(std::string_view line) {
    const TTimeFields& t = time_;
    const bool expected = !numberLine_ && !startDone_ && !firstDash_ && !secondDash_ &&
                          !secondBlank_ && !endDigit_ && !endClosed_ && !t.HoursClosed &&
                          !t.MinutesStarted && !t.MinutesClosed && !t.SecondsStarted &&
                          !t.SecondsClosed && !t.MsStarted &&
                          t.Hours.IsEmpty() && t.Minutes.IsEmpty() && t.Seconds.IsEmpty() &&
                          t.Ms.IsEmpty();
    if (!expected) return false;
    // The four digit runs of a time and the separators between them.
    std::string_view fields[8];
    std::size_t at = 0;
    const auto digits = [&](std::string_view& field) {
      const std::size_t from = at;
      while (at < line.size() && IsDigit(static_cast<unsigned char>(line[at]))) ++at;
      field = line.substr(from, at - from);
      return !field.empty();
    };
    const auto literal = [&](std::string_view text) {
      if (line.substr(at, text.size()) != text) return false;
      at += text.size();
      return true;
    };
    for (int half = 0; half < 2; ++half) {
      std::string_view* f = fields + 4 * half;
      if (half == 1 && !literal(" --> ")) return false;
      if (!(digits(f[0]) && literal(":") && digits(f[1]) && literal(":") && digits(f[2]) &&
            literal(",") && digits(f[3]))) {
        return false;
      }
    }
    if (at != line.size()) return false;

    TTimeFields& time = time_;
    for (int half = 0; half < 2; ++half) {
      const std::string_view* f = fields + 4 * half;
      for (const char c : f[0]) time.Hours.Add(c);
      time.HoursClosed = true;
      for (const char c : f[1]) time.Minutes.Add(c);
      time.MinutesStarted = time.MinutesClosed = true;
      for (const char c : f[2]) time.Seconds.Add(c);
      time.SecondsStarted = time.SecondsClosed = true;
      if (half == 0) {
        for (const char c : f[3]) time.Ms.Add(c);
        time.MsStarted = true;
        CompleteStart();
        firstDash_ = secondDash_ = secondBlank_ = true;
      } else {
        for (const char c : f[3]) EndMsDigit(c);
      }
    }
    return true;
  }

  // Whether every rule before the text rules is out of play: the time line has
  // been read in full, so only marks that are set stand in their way.
  bool InTextLine() const {
    const TTimeFields& t = time_;
    return !numberLine_ && startDone_ && endClosed_ && firstDash_ && secondDash_ && secondBlank_ &&
           t.MinutesStarted && t.SecondsStarted && t.MsStarted;
  }

  // Each byte goes to the first rule that applies.
  void Byte(unsigned char c) {
    const bool digit = IsDigit(c);
    TTimeFields& t = time_;
    if (digit && numberLine_) return;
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
    } else if (text_[c] && !line1Closed_) {
      entry_.Lines.Open(0).push_back(static_cast<char>(c));
      line1Started_ = true;
    } else if (text_[c] && !line2Closed_) {
      entry_.Lines.Open(1).push_back(static_cast<char>(c));
      line2Started_ = true;
    } else if (text_[c]) {
      entry_.Lines.Open(2).push_back(static_cast<char>(c));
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
    endText_ = std::to_string(frame);
    reading_.LastEndFrame = frame;
  }

  void CompleteStart() {
    int32_t start = time_.Frame(rate_);
    ApplyMinimumGap(start, reading_.LastEndFrame);
    startText_ = std::to_string(start);
    time_.Clear();
    startDone_ = true;
  }

  TSubReading& reading_;
  TSubEntryMaker maker_{reading_};
  const TSubRate& rate_;
  const TTextBytes& text_;
  const bool shortcuts_;
  TSubEntryBytes entry_;  // only its lines: the numbers are worked out as texts
  TTimeFields time_;
  std::string startText_, endText_;
  bool numberLine_ = true;
  bool startDone_ = false, firstDash_ = false, secondDash_ = false, secondBlank_ = false;
  bool endDigit_ = false, endClosed_ = false;
  bool endChecked_ = false;  // the end's fields converted once
  bool lineEmpty_ = true;
  bool line1Started_ = false, line1Closed_ = false, line2Started_ = false, line2Closed_ = false;
};

}  // namespace

void ReadTimeSubs(std::string_view bytes, TSubReading& reading, const TSubRate& rate,
                  TSubReadPath path) {
  TTimeBlockReader block(reading, rate, path);
  ForEachLine(
      bytes, [&](std::string_view line) { block.Line(line); }, [&] { block.EndLine(); },
      [&] { block.EndCutLine(); });
}

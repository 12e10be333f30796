#include "subtitles/TimeSubReader.h"

#include <string>

#include "subtitles/SubBytes.h"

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

  // The time's frame; the fields are converted in order, so the first bad one
  // is the one reported. The milliseconds add up in 32 bits, as written.
  int32_t Frame(const TSubRate& rate) const {
    const int64_t hours = Hours.Value(), minutes = Minutes.Value();
    const int64_t seconds = Seconds.Value(), ms = Ms.Value();
    return rate.FrameOfMs(Wrap32(hours * 3600000 + minutes * 60000 + seconds * 1000 + ms));
  }
};

class TTimeBlockReader {
 public:
  TTimeBlockReader(TSubReading& reading, const TSubRate& rate)
      : reading_(reading), rate_(rate), text_(reading.Text.IsUtf8() ? kUtf8Text : kLegacyText) {}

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
      t.Ms.Add(static_cast<char>(c));
      t.MsStarted = true;
      endDigit_ = true;
      // Worked out anew after every digit: the value after the last one stands.
      const int32_t frame = t.Frame(rate_);
      endText_ = std::to_string(frame);
      reading_.LastEndFrame = frame;
    } else if (text_[c] && !line1Closed_) {
      entry_.Line1.push_back(static_cast<char>(c));
      line1Started_ = true;
    } else if (text_[c] && !line2Closed_) {
      entry_.Line2.push_back(static_cast<char>(c));
      line2Started_ = true;
    } else if (text_[c]) {
      entry_.Line3.push_back(static_cast<char>(c));
    }
  }

  // The end of a line; an empty line ends the block and adds its entry.
  void EndLine(bool lineWasEmpty) {
    numberLine_ = false;
    if (endDigit_) endClosed_ = true;
    if (line1Started_) line1Closed_ = true;
    if (line2Started_) line2Closed_ = true;
    if (!lineWasEmpty) return;
    AddSubEntry(reading_, entry_, startText_, endText_);
    entry_.Clear();
    startText_.clear();
    endText_.clear();
    time_.Clear();
    numberLine_ = true;
    startDone_ = firstDash_ = secondDash_ = secondBlank_ = endDigit_ = endClosed_ = false;
    line1Started_ = line1Closed_ = line2Started_ = line2Closed_ = false;
  }

 private:
  void CompleteStart() {
    int32_t start = time_.Frame(rate_);
    ApplyMinimumGap(start, reading_.LastEndFrame);
    startText_ = std::to_string(start);
    time_.Clear();
    startDone_ = true;
  }

  TSubReading& reading_;
  const TSubRate& rate_;
  const TTextBytes& text_;
  TSubEntryBytes entry_;  // only its lines: the numbers are worked out as texts
  TTimeFields time_;
  std::string startText_, endText_;
  bool numberLine_ = true;
  bool startDone_ = false, firstDash_ = false, secondDash_ = false, secondBlank_ = false;
  bool endDigit_ = false, endClosed_ = false;
  bool line1Started_ = false, line1Closed_ = false, line2Started_ = false, line2Closed_ = false;
};

}  // namespace

void ReadTimeSubs(std::string_view bytes, TSubReading& reading, const TSubRate& rate) {
  TTimeBlockReader block(reading, rate);
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = p + bytes.size();
  bool lineHasBytes = false;
  while (p != end) {
    const unsigned char c = *p++;
    if (c == kCtrlZ) break;
    if (c == kCR || c == kLF) {
      // From a CR up to and including the next LF is the line end; a bare LF
      // ends a line as well.
      if (c == kCR) {
        while (p != end && *p != kLF && *p != kCtrlZ) ++p;
        if (p != end && *p == kLF) ++p;
      }
      block.EndLine(!lineHasBytes);
      lineHasBytes = false;
      continue;
    }
    lineHasBytes = true;
    block.Byte(c);
  }
  // A last line without a line end holds bytes, so it ends no block.
  if (lineHasBytes) block.EndLine(false);
}

#include "subtitles/FrameSubReader.h"

#include <cstring>
#include <string>

#include "subtitles/SubBytes.h"
#include "subtitles/SubLines.h"

using namespace subbytes;

namespace {

class TFrameLineReader {
 public:
  TFrameLineReader(TSubReading& reading, TSubReadPath path, const char* readLimit)
      : reading_(reading),
        text_(reading.Text.TextTable()),
        shortcuts_(path == TSubReadPath::Fast),
        readLimit_(readLimit) {}

  void Line(std::string_view line) {
    if (!shortcuts_) {
      for (const char c : line) Byte(static_cast<unsigned char>(c));
      return;
    }
    // The numbers at once when they are well formed, else byte by byte; the
    // text after them in runs.
    std::size_t i = WellFormedNumbers(line);
    for (; i < line.size() && (startOpen_ || endOpen_); ++i) Byte(static_cast<unsigned char>(line[i]));
    line.remove_prefix(i);
    while (!line.empty()) {
      const std::size_t bar = AppendText<true>(entry_.Lines.Open(OpenLine()), line, readLimit_, text_);
      if (bar == line.size()) break;
      Bar();
      line.remove_prefix(bar + 1);
    }
  }

  // Every line makes one entry; then all is open again.
  void EndLine() {
    if (!numbersAtOnce_) {
      startText_ = moved_ ? std::string_view(movedStart_) : std::string_view(entry_.Start.Text());
      endText_ = entry_.End.Text();
    }
    maker_.Add(entry_, startText_, endText_);
    entry_.Clear();
    moved_ = numbersAtOnce_ = false;
    startOpen_ = endOpen_ = line1Open_ = line2Open_ = true;
  }

 private:
  // A line that starts "{digits}{digits}", with numbers of at most nine
  // digits, has its numbers read here at once, with the effect of the rules
  // byte by byte; their texts are taken from the line. Returns the bytes
  // read, 0 for another start.
  std::size_t WellFormedNumbers(std::string_view line) {
    const char* const begin = line.data();
    const char* const end = begin + line.size();
    if (begin == end || *begin != '{') return 0;
    int32_t startValue, endValue;
    const std::string_view start = DigitRun(begin + 1, end, readLimit_, startValue);
    const char* p = start.data() + start.size();
    if (start.empty() || start.size() > kSafeDigits || end - p < 2 || p[0] != '}' || p[1] != '{') return 0;
    const std::string_view finish = DigitRun(p + 2, end, readLimit_, endValue);
    p = finish.data() + finish.size();
    if (finish.empty() || finish.size() > kSafeDigits || p == end || *p != '}') return 0;

    // The start closes before the end is read: the gap is to the last end
    // frame of the line before.
    startText_ = start;
    if (ApplyMinimumGap(startValue, reading_.LastEndFrame)) {
      movedStart_ = std::to_string(startValue);
      startText_ = movedStart_;
    }
    // Each end digit sets the last end frame: the value after the last stands.
    endText_ = finish;
    reading_.LastEndFrame = endValue;
    numbersAtOnce_ = true;
    startOpen_ = endOpen_ = false;
    return static_cast<std::size_t>(p + 1 - begin);
  }

  // Each byte goes to the first rule that applies.
  void Byte(unsigned char c) {
    if (c == '{') return;
    if (IsDigit(c) && startOpen_) {
      entry_.Start.Add(static_cast<char>(c));
    } else if (c == '}' && entry_.End.IsEmpty()) {
      CloseStart();
    } else if (IsDigit(c) && endOpen_) {
      entry_.End.Add(static_cast<char>(c));
      reading_.LastEndFrame = entry_.End.Value();
    } else if (c == '}') {
      endOpen_ = false;
    } else if (c == '|') {
      Bar();
    } else if (text_.Utf8[c][0] != 0) {
      AppendTextByte(entry_.Lines.Open(OpenLine()), text_, c);
    }
  }

  // The line that text goes to: the first that no bar has closed.
  std::size_t OpenLine() const { return line1Open_ ? 0 : line2Open_ ? 1 : 2; }

  // A bar closes line 1 while line 2 holds nothing, else line 2.
  void Bar() {
    if (entry_.Lines.Line(1).empty()) {
      line1Open_ = false;
    } else {
      line2Open_ = false;
    }
  }

  void CloseStart() {
    startOpen_ = false;
    if (entry_.Start.IsEmpty()) return;
    int32_t start = moved_ ? startValue_ : entry_.Start.Value();
    if (ApplyMinimumGap(start, reading_.LastEndFrame)) {
      moved_ = true;
      startValue_ = start;
      movedStart_ = std::to_string(start);
    }
  }

  TSubReading& reading_;
  TSubEntryMaker maker_{reading_};
  const TTextTable& text_;
  const bool shortcuts_;
  const char* const readLimit_;  // the end of the file's bytes
  TSubEntryBytes entry_;
  bool moved_ = false;  // the gap rule replaced the start as written
  bool numbersAtOnce_ = false;  // WellFormedNumbers read them, into the two texts
  std::string_view startText_, endText_;
  int32_t startValue_ = 0;
  std::string movedStart_;
  bool startOpen_ = true, endOpen_ = true, line1Open_ = true, line2Open_ = true;
};

}  // namespace

void ReadFrameSubs(std::string_view bytes, TSubReading& reading, TSubReadPath path) {
  TFrameLineReader reader(reading, path, bytes.data() + bytes.size());
  const auto endLine = [&] { reader.EndLine(); };
  ForEachLine(bytes, [&](std::string_view line) { reader.Line(line); }, endLine, endLine);
}

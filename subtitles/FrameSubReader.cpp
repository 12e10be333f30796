#include "subtitles/FrameSubReader.h"

#include <cstring>
#include <string>

#include "subtitles/SubBytes.h"
#include "subtitles/SubLines.h"

using namespace subbytes;

namespace {

constexpr TTextBytes kLegacyText = TextBytes(false);
constexpr TTextBytes kUtf8Text = TextBytes(true);

class TFrameLineReader {
 public:
  TFrameLineReader(TSubReading& reading, TSubReadPath path)
      : reading_(reading),
        text_(reading.Text.IsUtf8() ? kUtf8Text : kLegacyText),
        shortcuts_(path == TSubReadPath::Fast) {}

  void Line(std::string_view line) {
    if (!shortcuts_) {
      for (const char c : line) Byte(static_cast<unsigned char>(c));
      return;
    }
    // The numbers byte by byte (at once when they are well formed); the text
    // after them in runs.
    std::size_t i = WellFormedNumbers(line);
    for (; i < line.size() && (startOpen_ || endOpen_); ++i) Byte(static_cast<unsigned char>(line[i]));
    line.remove_prefix(i);
    while (!line.empty()) {
      const std::size_t bar = line.find('|');
      AppendTextBytes(entry_.Lines.Open(OpenLine()), line.substr(0, bar), text_);
      if (bar == std::string_view::npos) break;
      Bar();
      line.remove_prefix(bar + 1);
    }
  }

  // Every line makes one entry; then all is open again.
  void EndLine() {
    const std::string& start = moved_ ? movedStart_ : entry_.Start.Text();
    maker_.Add(entry_, start, entry_.End.Text());
    entry_.Clear();
    moved_ = false;
    startOpen_ = endOpen_ = line1Open_ = line2Open_ = true;
  }

 private:
  // A line that starts "{digits}{digits}" has its numbers read here, with the
  // effect of the rules byte by byte: returns the bytes read, 0 for another
  // start.
  std::size_t WellFormedNumbers(std::string_view line) {
    const auto digitsAt = [&](std::size_t at) {
      std::size_t end = at;
      while (end < line.size() && IsDigit(static_cast<unsigned char>(line[end]))) ++end;
      return end;
    };
    if (line.empty() || line[0] != '{') return 0;
    const std::size_t startEnd = digitsAt(1);
    if (startEnd == 1 || line.substr(startEnd, 2) != "}{") return 0;
    const std::size_t endEnd = digitsAt(startEnd + 2);
    if (endEnd == startEnd + 2 || endEnd == line.size() || line[endEnd] != '}') return 0;

    for (std::size_t i = 1; i < startEnd; ++i) entry_.Start.Add(line[i]);
    CloseStart();
    // Each end digit sets the last end frame; a digit that takes the number
    // past 32 bits fails, the last end frame staying at the number before it.
    int32_t lastEnd = reading_.LastEndFrame;
    for (std::size_t i = startEnd + 2; i < endEnd; ++i) {
      entry_.End.Add(line[i]);
      if (entry_.End.IsOverflowed()) {
        reading_.LastEndFrame = lastEnd;
        entry_.End.Value();  // raises
      }
      lastEnd = entry_.End.Value();
    }
    reading_.LastEndFrame = lastEnd;
    endOpen_ = false;
    return endEnd + 1;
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
    } else if (text_[c]) {
      entry_.Lines.Open(OpenLine()).push_back(static_cast<char>(c));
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
  const TTextBytes& text_;
  const bool shortcuts_;
  TSubEntryBytes entry_;
  bool moved_ = false;  // the gap rule replaced the start as written
  int32_t startValue_ = 0;
  std::string movedStart_;
  bool startOpen_ = true, endOpen_ = true, line1Open_ = true, line2Open_ = true;
};

}  // namespace

void ReadFrameSubs(std::string_view bytes, TSubReading& reading, TSubReadPath path) {
  TFrameLineReader reader(reading, path);
  const auto endLine = [&] { reader.EndLine(); };
  ForEachLine(bytes, [&](std::string_view line) { reader.Line(line); }, endLine, endLine);
}

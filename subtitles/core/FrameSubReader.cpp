#include "subtitles/core/FrameSubReader.h"

#include <charconv>
#include <cstring>
#include <string>

#include "subtitles/core/SubBytes.h"
#include "subtitles/core/SubLines.h"

using namespace subbytes;

namespace {

class TFrameLineReader {
 public:
  TFrameLineReader(TSubReading& reading, TSubReadPath path)
      : reading_(reading), text_(reading.Text.TextTable()), shortcuts_(path == TSubReadPath::Fast) {}

  // Before each piece: the end of the bytes that may be read around it.
  void SetReadLimit(const char* readLimit) { readLimit_ = readLimit; }

  void Line(std::string_view line) {
    if (!shortcuts_) {
      Bytes(line);
      return;
    }
    if (WellFormedLine(line)) return;
    // The numbers byte by byte, the text after them in runs.
    std::size_t i = 0;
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
    if (!written_) {
      const std::string& start = moved_ ? movedStart_ : entry_.Start.Text();
      maker_.Add(entry_, start, entry_.End.Text());
    }
    entry_.Clear();
    moved_ = written_ = false;
    startOpen_ = endOpen_ = line1Open_ = line2Open_ = true;
  }

 private:
  // A line "{start}{end}text" with numbers of at most nine digits is read here
  // at once, with the effect of the rules byte by byte, and its entry written
  // straight into the list. Returns false, having changed nothing, for
  // another line.
  bool WellFormedLine(std::string_view line) {
    const char* const begin = line.data();
    const char* const end = begin + line.size();
    if (begin == end || *begin != '{') return false;
    int32_t startValue, endValue;
    const std::string_view start = DigitRun(begin + 1, end, readLimit_, startValue);
    const char* p = start.data() + start.size();
    if (start.empty() || start.size() > kSafeDigits || end - p < 2 || p[0] != '}' || p[1] != '{') {
      return false;
    }
    const std::string_view finish = DigitRun(p + 2, end, readLimit_, endValue);
    p = finish.data() + finish.size();
    if (finish.empty() || finish.size() > kSafeDigits || p == end || *p != '}') return false;

    // The start closes before the end is read: the gap is to the last end
    // frame of the line before.
    std::string_view startText = start;
    char moved[12];
    // A start with leading zeros is no frame number's decimal text.
    bool frameText = start.size() == 1 || start[0] != '0';
    if (ApplyMinimumGap(startValue, reading_.LastEndFrame)) {
      frameText = true;
      startText = std::string_view(
          moved,
          static_cast<std::size_t>(std::to_chars(moved, moved + sizeof moved, startValue).ptr - moved));
    }
    // Each end digit sets the last end frame: the value after the last stands.
    reading_.LastEndFrame = endValue;
    WriteEntry(startText, finish, std::string_view(p + 1, static_cast<std::size_t>(end - (p + 1))),
               frameText ? &startValue : nullptr);
    written_ = true;
    return true;
  }

  // Writes the entry of a line into the list: its numbers' texts, then the
  // text of the lines as the rules split it at the bars. frame, when given,
  // is the number that start is the decimal text of.
  void WriteEntry(std::string_view start, std::string_view finish, std::string_view text,
                  const int32_t* frame) {
    char* o = maker_.Room(start.size() + finish.size() + 3 * text.size() + 16);
    std::memcpy(o, start.data(), start.size());
    o += start.size();
    std::memcpy(o, finish.data(), finish.size());
    o += finish.size();
    uint32_t lengths[5] = {static_cast<uint32_t>(start.size()), static_cast<uint32_t>(finish.size())};
    bool line1Open = true, line2Open = true;
    for (;;) {
      const std::size_t line = line1Open ? 0 : line2Open ? 1 : 2;
      std::size_t read;
      char* const from = o;
      o = CopyText<true>(o, text, readLimit_, text_, read);
      lengths[2 + line] += static_cast<uint32_t>(o - from);
      if (read == text.size()) break;
      // A bar closes line 1 while line 2 holds nothing, else line 2.
      (lengths[3] == 0 ? line1Open : line2Open) = false;
      text.remove_prefix(read + 1);
    }
    if (frame) {
      maker_.AddWrittenFrame(lengths, *frame);
    } else {
      maker_.AddWritten(lengths);
    }
  }

  // The bytes of a line by the rules; once both numbers are closed, a tag
  // first becomes its marks, which go where text would.
  void Bytes(std::string_view line) {
    const char* const end = line.data() + line.size();
    for (const char* p = line.data(); p != end;) {
      if (!startOpen_ && !endOpen_ && subtags::MayStartTag(static_cast<unsigned char>(*p))) {
        char marks[subtags::kMaxTagMarks];
        char* o = marks;
        if (const char* after = subtags::TakeTag(p, end, true, o)) {
          TTextBuffer& target = entry_.Lines.Open(OpenLine());
          char* to = target.Room(subtags::kMaxTagMarks);
          std::memcpy(to, marks, static_cast<std::size_t>(o - marks));
          target.Commit(to + (o - marks));
          p = after;
          continue;
        }
      }
      Byte(static_cast<unsigned char>(*p++));
    }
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
  const char* readLimit_ = nullptr;  // the end of the piece's bytes
  TSubEntryBytes entry_;
  bool moved_ = false;    // the gap rule replaced the start as written
  bool written_ = false;  // WellFormedLine wrote the line's entry
  int32_t startValue_ = 0;
  std::string movedStart_;
  bool startOpen_ = true, endOpen_ = true, line1Open_ = true, line2Open_ = true;
};

}  // namespace

void ReadFrameSubs(TSubPieces& pieces, TSubReading& reading, TSubReadPath path) {
  TFrameLineReader reader(reading, path);
  const auto endLine = [&] { reader.EndLine(); };
  const char* lineAt = nullptr;  // the line being read, for an error's message
  ReadNotingStopLine(pieces, reading, lineAt, [&] {
    const char* readLimit;
    for (std::string_view piece; !(piece = pieces.Next(readLimit)).empty();) {
      reader.SetReadLimit(readLimit);
      ForEachLine(
          piece,
          [&](std::string_view line) {
            lineAt = line.data();
            reader.Line(line);
          },
          endLine, endLine);
    }
  });
}

void ReadFrameSubs(std::string_view bytes, TSubReading& reading, TSubReadPath path) {
  TWholeSubBytes whole(bytes);
  ReadFrameSubs(whole, reading, path);
}

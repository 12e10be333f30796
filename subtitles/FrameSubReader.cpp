#include "subtitles/FrameSubReader.h"

#include <string>

#include "subtitles/SubBytes.h"

using namespace subbytes;

namespace {

constexpr TTextBytes kLegacyText = TextBytes(false);
constexpr TTextBytes kUtf8Text = TextBytes(true);

class TFrameLineReader {
 public:
  explicit TFrameLineReader(TSubReading& reading)
      : reading_(reading), text_(reading.Text.IsUtf8() ? kUtf8Text : kLegacyText) {}

  // Each byte of a line goes to the first rule that applies.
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
    } else if (text_[c] && line1Open_) {
      entry_.Line1.push_back(static_cast<char>(c));
    } else if (c == '|' && entry_.Line2.empty()) {
      line1Open_ = false;
    } else if (text_[c] && line2Open_) {
      entry_.Line2.push_back(static_cast<char>(c));
    } else if (c == '|') {
      line2Open_ = false;
    } else if (text_[c]) {
      entry_.Line3.push_back(static_cast<char>(c));
    }
  }

  // Every line makes one entry; then all is open again.
  void EndLine() {
    const std::string& start = moved_ ? movedStart_ : entry_.Start.Text();
    AddSubEntry(reading_, entry_, start, entry_.End.Text());
    entry_.Clear();
    moved_ = false;
    startOpen_ = endOpen_ = line1Open_ = line2Open_ = true;
  }

 private:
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
  const TTextBytes& text_;
  TSubEntryBytes entry_;
  bool moved_ = false;  // the gap rule replaced the start as written
  int32_t startValue_ = 0;
  std::string movedStart_;
  bool startOpen_ = true, endOpen_ = true, line1Open_ = true, line2Open_ = true;
};

}  // namespace

void ReadFrameSubs(std::string_view bytes, TSubReading& reading) {
  TFrameLineReader line(reading);
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = p + bytes.size();
  bool lineHasBytes = false;
  while (p != end) {
    const unsigned char c = *p++;
    if (c == kCtrlZ) break;
    if (c == kCR || c == kLF) {
      // From a CR up to and including the next LF is the line end.
      if (c == kCR) {
        while (p != end && *p != kLF && *p != kCtrlZ) ++p;
        if (p != end && *p == kLF) ++p;
      }
      line.EndLine();
      lineHasBytes = false;
      continue;
    }
    lineHasBytes = true;
    line.Byte(c);
  }
  if (lineHasBytes) line.EndLine();
}

#pragma once
// What a subtitle reader writes to while it reads one file.

#include <QUtf8StringView>
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Errors.h"
#include "subtitles/core/SubEncoding.h"
#include "subtitles/core/SubLines.h"
#include "subtitles/core/SubList.h"
#include "subtitles/core/SubNumber.h"

// How a reader goes through a file: with its shortcuts for well-formed numbers
// and for runs of text, or byte by byte through its rules alone. Both give the
// same result; the tests compare them.
enum class TSubReadPath { Fast, ByteByByte };

struct TSubReading {
  TSubList& List;
  QUtf8StringView SubFileName;  // of every entry of the file
  int32_t& LastEndFrame;        // the end frame read last
  // May change between pieces (see TSubPieces), but not in what the bytes
  // handed out before the change make.
  const TSubTextDecoder& Text;
  // After a reading error: the number of the line it stopped at, from 1.
  std::int64_t StopLine = 0;
};

// The bytes of a file as a reader goes through them: pieces of whole lines,
// each with its line end, in order; only the last one may end inside a line,
// where the file ends.
class TSubPieces {
 public:
  virtual ~TSubPieces() = default;
  // The next piece, empty after the last. readLimit becomes the end of the
  // bytes that may be read around it (at or after the piece's end).
  virtual std::string_view Next(const char*& readLimit) = 0;
  // The number of the line, from 1, that holds the byte at `at` of the piece
  // handed out last: one more than the line feeds before it (a line end
  // always ends with one, or with the file).
  virtual std::int64_t LineOf(const char* at) = 0;
};

// The bytes of a whole file at once.
class TWholeSubBytes final : public TSubPieces {
 public:
  explicit TWholeSubBytes(std::string_view bytes) : bytes_(bytes), start_(bytes.data()) {}
  std::string_view Next(const char*& readLimit) override {
    readLimit = bytes_.data() + bytes_.size();
    return std::exchange(bytes_, std::string_view());
  }
  std::int64_t LineOf(const char* at) override { return 1 + std::count(start_, at, '\n'); }

 private:
  std::string_view bytes_;
  const char* start_;
};

// The three text lines of an entry, in UTF-8, in one buffer: line 1, then
// line 2, then line 3. Text goes to a line only once the lines before it are
// done, so each line is one run of the buffer.
class TSubLineBytes {
 public:
  void Clear() {
    bytes_.Clear();
    current_ = 0;
  }
  // The buffer to append to line `line` (0 to 2): the lines before it are done.
  subbytes::TTextBuffer& Open(std::size_t line) {
    for (; current_ < line && current_ < 2; ++current_) ends_[current_] = bytes_.Size();
    return bytes_;
  }
  std::string_view Line(std::size_t line) const {
    if (line > current_) return std::string_view();
    const std::size_t begin = line == 0 ? 0 : ends_[line - 1];
    // A line before the current one is line 1 or 2: ends_ holds its end.
    const std::size_t end = line < current_ ? ends_[std::min<std::size_t>(line, 1)] : bytes_.Size();
    return Bytes().substr(begin, end - begin);
  }
  std::string_view Bytes() const { return bytes_.View(); }

  // How far the lines are written, to go back to: what was written after it
  // is undone, the lines that it opened included.
  struct TPlace {
    std::size_t size = 0;
    std::size_t current = 0;
  };
  TPlace Place() const { return {bytes_.Size(), current_}; }
  void Rewind(TPlace place) {
    bytes_.Truncate(place.size);
    current_ = place.current;
  }

 private:
  subbytes::TTextBuffer bytes_;
  std::size_t current_ = 0;  // the line being written
  std::size_t ends_[2] = {};
};

// The fields of one entry as bytes of the file, until the entry is made.
struct TSubEntryBytes {
  TDigits Start;
  TDigits End;
  TSubLineBytes Lines;

  void Clear() {
    Start.Clear();
    End.Clear();
    Lines.Clear();
  }
};

// Makes entries and adds them to the list.
class TSubEntryMaker {
 public:
  explicit TSubEntryMaker(TSubReading& reading)
      : reading_(reading), name_(reading.List.KeepName(reading.SubFileName)) {}

  // Adds an entry with the lines of entry and the numbers' texts given,
  // unless it lacks a start or an end number (such an entry could never be
  // timed).
  void Add(const TSubEntryBytes& entry, std::string_view startText, std::string_view endText);

  // Making an entry in place (see TSubList::EntryRoom): room for its texts,
  // then the entry with their lengths.
  char* Room(std::size_t maxLength) { return reading_.List.EntryRoom(maxLength); }
  void AddWritten(const uint32_t (&lengths)[5]) { reading_.List.AddWritten(name_, lengths); }
  // ... with a start written as the decimal text of frame.
  void AddWrittenFrame(const uint32_t (&lengths)[5], int32_t frame) {
    reading_.List.AddWrittenFrame(name_, lengths, frame);
  }

 private:
  TSubReading& reading_;
  const std::string* name_;  // the file name as the list keeps it
};

// Runs read(); an error in the file's text it raises (a conversion or a
// division by zero) gets reading.StopLine set to the line that the last line
// seen (at the byte `at`) lies on, and passes on. Other errors (a read error,
// a file grown over the limit) name no line, so the file is not read again
// for them.
template <class Read>
void ReadNotingStopLine(TSubPieces& pieces, TSubReading& reading, const char*& at, Read&& read) {
  const auto note = [&] { reading.StopLine = at ? pieces.LineOf(at) : 1; };
  try {
    read();
  } catch (const EConvertError&) {
    note();
    throw;
  } catch (const EDivByZero&) {
    note();
    throw;
  }
}

// Minimum gap: a start less than 10 frames after the last end frame, or at it,
// moves to last end + 10. Returns whether it moved.
inline bool ApplyMinimumGap(int32_t& start, int32_t lastEndFrame) {
  const int64_t gap = int64_t{start} - lastEndFrame;
  if (gap < 0 || gap >= 10) return false;
  start = Wrap32(int64_t{lastEndFrame} + 10);
  return true;
}

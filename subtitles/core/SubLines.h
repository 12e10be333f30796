#pragma once
// Splitting a subtitle file into lines, and copying the text of a run.
// A CR ends the text of its line, and everything from it up to and including
// the next LF is the line end; a bare LF ends a line as well; Ctrl-Z (byte 26)
// ends the file.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

#include "subtitles/core/SubBytes.h"
#include "subtitles/core/SubTags.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace subbytes {

// The first CR, LF or Ctrl-Z from p on, or end.
inline const unsigned char* FindLineStop(const unsigned char* p, const unsigned char* end) {
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8(static_cast<char>(kCR));
  const __m128i lf = _mm_set1_epi8(static_cast<char>(kLF));
  const __m128i ctrlZ = _mm_set1_epi8(static_cast<char>(kCtrlZ));
  while (end - p >= 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf)),
                                      _mm_cmpeq_epi8(chunk, ctrlZ));
    const int mask = _mm_movemask_epi8(hits);
    if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
    p += 16;
  }
#endif
  while (p != end && *p != kCR && *p != kLF && *p != kCtrlZ) ++p;
  return p;
}

// The start of the line after the line end that begins at stop, a CR or an
// LF: a CR takes everything up to and including the next LF with it (but
// not a Ctrl-Z, which ends the file).
inline const unsigned char* AfterLineEnd(const unsigned char* stop, const unsigned char* end) {
  const unsigned char* p = stop + 1;
  if (*stop == kCR) {
    while (p != end && *p != kLF && *p != kCtrlZ) ++p;
    if (p != end && *p == kLF) ++p;
  }
  return p;
}

// Calls line(text) for every line of bytes, then lineEnd() when a line end
// closes it, or cutShort() when the file's end or Ctrl-Z does; a last line
// without any byte is no line. Before each line, skip(start) may take lines
// itself: it returns the start of the first line that it leaves (start when
// it takes none).
template <class Skip, class Line, class LineEnd, class CutShort>
void ForEachLine(std::string_view bytes, Skip&& skip, Line&& line, LineEnd&& lineEnd, CutShort&& cutShort) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = p + bytes.size();
  while (p != end) {
    p = reinterpret_cast<const unsigned char*>(skip(reinterpret_cast<const char*>(p)));
    if (p == end) return;
    const unsigned char* stop = FindLineStop(p, end);
    const std::string_view text(reinterpret_cast<const char*>(p), static_cast<std::size_t>(stop - p));
    if (stop == end || *stop == kCtrlZ) {
      if (!text.empty()) {
        line(text);
        cutShort();
      }
      return;
    }
    line(text);
    p = AfterLineEnd(stop, end);
    lineEnd();
  }
}

template <class Line, class LineEnd, class CutShort>
void ForEachLine(std::string_view bytes, Line&& line, LineEnd&& lineEnd, CutShort&& cutShort) {
  ForEachLine(
      bytes, [](const char* start) { return start; }, line, lineEnd, cutShort);
}

// A growing byte buffer that, unlike std::string, does not fill the room it
// hands out before it is written; readers append the texts of an entry here.
class TTextBuffer {
 public:
  // Room for at least count more bytes after the end; Commit says how many
  // were written.
  char* Room(std::size_t count) {
    if (capacity_ - size_ < count) Grow(count);
    return data_.get() + size_;
  }
  void Commit(const char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }
  // Empties the buffer; one grown for a very long text gives its memory back.
  void Clear() {
    size_ = 0;
    if (capacity_ > kKeptCapacity) {
      data_.reset();
      capacity_ = 0;
    }
  }
  std::string_view View() const { return std::string_view(data_.get(), size_); }
  std::size_t Size() const { return size_; }
  // Drops the bytes from `size` on.
  void Truncate(std::size_t size) { size_ = std::min(size, size_); }

 private:
  static constexpr std::size_t kKeptCapacity = std::size_t{4} << 20;

  // With realloc, which moves a large buffer by remapping its pages: a long
  // text is never held twice while it grows.
  void Grow(std::size_t count) {
    const std::size_t capacity = std::max<std::size_t>({64, 2 * capacity_, size_ + count});
    char* const grown = static_cast<char*>(std::realloc(data_.get(), capacity));
    if (!grown) throw std::bad_alloc();
    (void)data_.release();
    data_.reset(grown);
    capacity_ = capacity;
  }

  struct TFree {
    void operator()(char* p) const { std::free(p); }
  };
  std::unique_ptr<char, TFree> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

// Appends what byte c puts into a text line (see TTextTable).
inline void AppendTextByte(TTextBuffer& out, const TTextTable& table, unsigned char c) {
  const std::array<char, 4>& utf8 = table.Utf8[c];
  char* o = out.Room(4);
  std::memcpy(o, utf8.data() + 1, 3);  // copying three is cheaper than looping
  out.Commit(o + utf8[0]);
}

#if defined(__SSE2__)
// One bit per byte of x: set for a byte that is text and is copied as it
// stands. These are the ASCII text bytes (see IsLegacyTextByte), and in a
// UTF-8 file every byte from 128.
inline unsigned PlainTextMask(__m128i x, bool highBytesAsIs) {
  const auto in = [x](char lo, char hi) {
    const __m128i offset = _mm_sub_epi8(x, _mm_set1_epi8(lo));
    return _mm_cmpeq_epi8(_mm_min_epu8(offset, _mm_set1_epi8(static_cast<char>(hi - lo))), offset);
  };
  const __m128i text = _mm_or_si128(_mm_or_si128(in(32, 41), in(44, 46)),
                                    _mm_or_si128(in(48, 59), _mm_or_si128(in(63, 90), in(97, 122))));
  unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(text));
  if (highBytesAsIs) mask |= static_cast<unsigned>(_mm_movemask_epi8(x));
  return mask;
}
#endif

// Writes the text of run at o in UTF-8, dropping the bytes that are no text
// and turning tags into their marks (see SubTags.h);
// o must have room for 3 * run.size() + 16 bytes. With stopAtBar, stops at
// the first "|"; otherwise, and when there is none, at the end of run. Returns
// the end of what was written; read becomes the number of bytes of run read,
// up to the bar. readLimit is the end of the bytes that run lies in: 16 bytes
// are tested at a time, also past the end of the run while they lie before it.
template <bool stopAtBar>
char* CopyText(char* o, std::string_view run, const char* readLimit, const TTextTable& table,
               std::size_t& read) {
  const char* p = run.data();
  const char* const end = p + run.size();
  while (p != end) {
    const char* single = p + 1;  // bytes up to here are taken one at a time
#if defined(__SSE2__)
    if (readLimit - p >= 16) {
      const __m128i group = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o), group);
      const std::size_t left = static_cast<std::size_t>(end - p);
      unsigned plain = PlainTextMask(group, table.HighBytesAsIs);
      if (left < 16) plain = (plain | 0xFFFFu << left) & 0xFFFFu;  // past the run: nothing to stop at
      const std::size_t copied = plain == 0xFFFFu ? std::min<std::size_t>(16, left)
                                                  : static_cast<std::size_t>(__builtin_ctz(~plain));
      // The rest of a group that held a byte to drop or decode goes one byte
      // at a time: in a single-byte file's national text most bytes are such
      // bytes, and testing a group again for each would cost far more.
      single = p + std::min<std::size_t>(16, left);
      p += copied;
      o += copied;
      if (p == end) break;
      if (copied == 16) continue;
    }
#endif
    // A byte to drop, to decode, a bar, or a tag.
    while (p < single) {
      const unsigned char c = static_cast<unsigned char>(*p);
      if (stopAtBar && c == '|') {
        read = static_cast<std::size_t>(p - run.data());
        return o;
      }
      if (subtags::MayStartTag(c)) [[unlikely]] {
        if (const char* after = subtags::TakeTag(p, end, stopAtBar, o)) {
          p = after;
          continue;
        }
      }
      const std::array<char, 4>& utf8 = table.Utf8[c];
      std::memcpy(o, utf8.data() + 1, 3);  // copying three is cheaper than looping
      o += utf8[0];
      ++p;
    }
  }
  read = static_cast<std::size_t>(p - run.data());
  return o;
}

// The same appended to out; returns the bytes of run read.
template <bool stopAtBar>
std::size_t AppendText(TTextBuffer& out, std::string_view run, const char* readLimit,
                       const TTextTable& table) {
  std::size_t read;
  out.Commit(CopyText<stopAtBar>(out.Room(3 * run.size() + 16), run, readLimit, table, read));
  return read;
}

}  // namespace subbytes

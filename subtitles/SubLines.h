#pragma once
// Splitting a subtitle file into lines, and copying the text bytes of a run.
// A CR ends the text of its line, and everything from it up to and including
// the next LF is the line end; a bare LF ends a line as well; Ctrl-Z (byte 26)
// ends the file.

#include <cstddef>
#include <string>
#include <string_view>

#include "subtitles/SubBytes.h"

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

// Calls line(text) for every line of bytes, then lineEnd() when a line end
// closes it, or cutShort() when the file's end or Ctrl-Z does; a last line
// without any byte is no line.
template <class Line, class LineEnd, class CutShort>
void ForEachLine(std::string_view bytes, Line&& line, LineEnd&& lineEnd, CutShort&& cutShort) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = p + bytes.size();
  while (p != end) {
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
    p = stop + 1;
    if (*stop == kCR) {
      while (p != end && *p != kLF && *p != kCtrlZ) ++p;
      if (p != end && *p == kLF) ++p;
    }
    lineEnd();
  }
}

// Appends the text bytes of text to out, dropping the others.
inline void AppendTextBytes(std::string& out, std::string_view text, const TTextBytes& isText) {
  const std::size_t start = out.size();
  out.resize(start + text.size());
  char* o = out.data() + start;
  for (const char c : text) {
    *o = c;
    o += isText[static_cast<unsigned char>(c)];
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
}

}  // namespace subbytes

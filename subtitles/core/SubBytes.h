#pragma once
// The byte classes that both subtitle readers test each byte against.

#include <array>
#include <cstdint>

namespace subbytes {

inline constexpr unsigned char kCR = 13;
inline constexpr unsigned char kLF = 10;
inline constexpr unsigned char kCtrlZ = 26;  // ends the file

constexpr bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// The ASCII bytes that may enter a text line: blank to ")", "," "-" ".",
// digits, ":" ";", "?" "@" and the Latin letters. Every other byte below 128
// (control characters, "*" "+" "/" "<" "=" ">" "[" "\" "]" "^" "_" "`" "{" "|"
// "}" "~", 127) is dropped. Which bytes from 128 are text depends on the
// file's encoding (see SubEncoding.h).
constexpr bool IsLegacyTextByte(unsigned char c) {
  return (c >= 32 && c <= 41) || (c >= 44 && c <= 46) || (c >= 48 && c <= 59) || c == 63 || c == 64 ||
         (c >= 65 && c <= 90) || (c >= 97 && c <= 122);
}

// The text bytes of a file below 128, and in UTF-8 every byte of a
// multi-byte character (every byte from 128).
using TTextBytes = std::array<bool, 256>;

constexpr TTextBytes TextBytes(bool utf8) {
  TTextBytes table{};
  for (int c = 0; c < 256; ++c) {
    table[c] = IsLegacyTextByte(static_cast<unsigned char>(c)) || (utf8 && c >= 128);
  }
  return table;
}

// What each byte of a file puts into a text line, already in UTF-8: nothing
// for a byte that is no text, itself for ASCII text and for every byte of a
// UTF-8 file's multi-byte characters, its character of the code page for the
// upper half of a single-byte file. Decoding while the bytes are copied spares
// a second pass over every entry.
struct TTextTable {
  // Per byte: the length (0 to 3), then the UTF-8 bytes.
  std::array<std::array<char, 4>, 256> Utf8{};
  // Whether every byte from 128 is copied as it stands (a UTF-8 file).
  bool HighBytesAsIs = false;
};

}  // namespace subbytes

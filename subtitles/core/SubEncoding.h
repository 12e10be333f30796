#pragma once
// Text encoding of subtitle files. A file that starts with a UTF-8 byte-order
// mark, or is valid UTF-8 with at least one multi-byte sequence, is UTF-8: the
// mark is skipped and every byte of a multi-byte character is a text byte. Any
// other file is in a legacy code page, found from its bytes or else that of
// the user's language: a single-byte one is decoded (through iconv) when an
// entry is made, a double-byte one is converted to UTF-8 line by line before
// the readers take it.

#include <QByteArray>
#include <QString>
#include <array>
#include <string>
#include <string_view>

#include "subtitles/core/SubBytes.h"

// The legacy code page of a locale name such as "ru_RU.UTF-8" or "sr_RS@latin",
// as iconv names it: CP1251 for Cyrillic languages, CP1250 for Central
// European ones, CP1253 for Greek, CP1254 for Turkish, CP1255 for Hebrew and
// Yiddish, CP1256 for Arabic, Persian and Urdu, CP874 for Thai, CP1258 for
// Vietnamese, CP932 for Japanese, CP949 for Korean, GB18030 for Chinese
// (CP950 for Taiwan, Hong Kong and Macao), otherwise CP1252.
QByteArray LegacyCodePageOfLocale(const QString& localeName);

// The legacy code page of the user's locale (LC_ALL, LC_CTYPE, then LANG).
QByteArray SystemLegacyCodePage();

// Whether bytes are valid UTF-8 holding at least one multi-byte character.
bool IsMultiByteUtf8(std::string_view bytes);
// Whether bytes are valid UTF-8; sets multiByte when they hold a multi-byte
// character. Bytes split where a character starts check as the whole does.
bool IsValidUtf8(std::string_view bytes, bool& multiByte);

// The position of the first byte from 128, or the size when there is none.
std::size_t FirstHighByte(std::string_view bytes);

class TSubTextDecoder {
 public:
  // UTF-8 as it stands; invalid sequences (possible only after a byte-order
  // mark) become replacement characters when the text is shown.
  static TSubTextDecoder Utf8();
  // Decodes a single-byte code page; bytes that it leaves undefined or maps
  // to control characters are no text. A code page that iconv does not know
  // decodes as Latin-1. A double-byte code page (Shift-JIS, Big5, GBK...)
  // converts the file's bytes to UTF-8 before the readers see them (see
  // Converts), so that no second byte of a character is taken for a line
  // separator or a sign that is dropped.
  static TSubTextDecoder Legacy(const QByteArray& codePage);

  bool IsUtf8() const { return utf8_; }

  // Whether the readers take the bytes converted by ToUtf8 (and then read
  // them as UTF-8) rather than the file's.
  bool Converts() const { return !converted_.isEmpty(); }
  // Whole lines of the file (with their line ends) as UTF-8, into out. Bytes
  // that start no character of the code page, and control characters, are
  // left out.
  void ToUtf8(std::string_view bytes, std::string& out) const;

  // What each byte of the file puts into a text line, decoded already.
  const subbytes::TTextTable& TextTable() const { return text_; }

 private:
  bool utf8_ = false;
  subbytes::TTextTable text_;
  QByteArray converted_;  // the double-byte code page converted from
};

// The code page that single-byte files are read in: found from each file's
// bytes when Detect is set, CodePage when that finds nothing usable; CodePage
// always when Detect is off (a code page the user forces).
struct TLegacyCodePage {
  QByteArray CodePage;
  bool Detect = true;
  // CodePage is that of a language with national letters (the user's
  // locale's): a short text that it reads as that language's text is read in
  // it, whatever the detector answers (see LegacyDecoder).
  bool ReadsShortText = false;
};

// A locale's legacy code page, found from each file's bytes; short texts are
// read in it when it is the language's own single-byte code page: not for
// English, Vietnamese, Chinese, Japanese or Korean, nor for a language that
// LegacyCodePageOfLocale does not name (whose CP1252 is only a guess).
TLegacyCodePage LegacyChoiceOfLocale(const QString& localeName);
// That of the user's locale (LC_ALL, LC_CTYPE, then LANG).
TLegacyCodePage SystemLegacyChoice();

// Whether text (a single-byte file's detection sample) is short, and
// codePage reads it as text of its own script: fewer than 64 bytes from 128,
// each of them a letter or a typographic mark in codePage, and no word that
// the script could not write (for a Latin code page a word of five or more
// letters all from the upper half; for a Cyrillic, Greek, Hebrew, Arabic or
// Thai one a word that mixes Latin letters with the upper half's).
bool ReadsShortText(std::string_view text, const QByteArray& codePage);

// The stretch of a single-byte file that its code page is found from, when
// the first byte from 128 is at offset high: start and length, cut by the
// file's end.
struct TDetectionSample {
  std::size_t Start;
  std::size_t Length;
};
TDetectionSample DetectionSample(std::size_t high);

// The decoder of a single-byte file whose detection sample is sample: the
// detector's answer (UTF-8 too, for a file with a few stray bytes), unless
// legacy.ReadsShortText and the locale's code page reads a short sample as
// its own script's text; legacy.CodePage when the detector has no answer.
TSubTextDecoder LegacyDecoder(std::string_view sample, const TLegacyCodePage& legacy);

// Chooses the decoder of a whole file and skips a UTF-8 byte-order mark at the
// start of bytes. When the decoder Converts, the readers take the bytes
// after ToUtf8.
TSubTextDecoder TakeTextEncoding(std::string_view& bytes, const TLegacyCodePage& legacy);

// Whether bytes start with a UTF-8 byte-order mark.
bool HasUtf8Bom(std::string_view bytes);

// A UTF-16 file's byte order, from the byte-order mark that bytes start with.
enum class TUtf16Order { None, LittleEndian, BigEndian };
TUtf16Order Utf16OrderOf(std::string_view bytes);

// UTF-16 text (its byte-order mark skipped) as UTF-8; what is no UTF-16
// (a lone surrogate, an odd last byte) becomes a replacement character.
std::string Utf16ToUtf8(std::string_view bytes, TUtf16Order order);

// The same piece by piece, for a file read in pieces: each call takes the
// next bytes of the text and appends their UTF-8 to `out`; a character split
// between two calls (a byte, or a surrogate pair) waits for the next one.
// `last` says that no bytes follow.
class TUtf16ToUtf8 {
 public:
  explicit TUtf16ToUtf8(TUtf16Order order) : bigEndian_(order == TUtf16Order::BigEndian) {}
  void Convert(std::string_view bytes, bool last, std::string& out);

 private:
  void Put(char32_t c, std::string& out);

  bool bigEndian_;
  int oddByte_ = -1;   // the first byte of a unit split between calls
  char16_t high_ = 0;  // a high surrogate waiting for its low one
};

// The first character of a file that starts with bytes, as a byte: after a
// UTF-8 byte-order mark, and the first character of a UTF-16 file when it
// is ASCII; 0 for none.
char FirstTextByte(std::string_view bytes);

#pragma once
// Text encoding of subtitle files. A file that starts with a UTF-8 byte-order
// mark, or is valid UTF-8 with at least one multi-byte sequence, is UTF-8: the
// mark is skipped and every byte of a multi-byte character is a text byte. Any
// other file is in a single-byte legacy code page, found from its bytes or
// else that of the user's language, and is decoded from it (through iconv)
// when an entry is made.

#include <QByteArray>
#include <QString>
#include <array>
#include <string>
#include <string_view>

#include "subtitles/core/SubBytes.h"

// The legacy code page of a locale name such as "ru_RU.UTF-8" or "sr_RS@latin",
// as iconv names it: CP1251 for Cyrillic languages, CP1250 for Central
// European ones, CP1253 for Greek, CP1254 for Turkish, otherwise CP1252.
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
  // decodes as Latin-1.
  static TSubTextDecoder Legacy(const QByteArray& codePage);

  bool IsUtf8() const { return utf8_; }

  // What each byte of the file puts into a text line, decoded already.
  const subbytes::TTextTable& TextTable() const { return text_; }

 private:
  bool utf8_ = false;
  subbytes::TTextTable text_;
};

// The code page that single-byte files are read in: found from each file's
// bytes when Detect is set, CodePage when that finds nothing usable; CodePage
// always when Detect is off (a code page the user forces).
struct TLegacyCodePage {
  QByteArray CodePage;
  bool Detect = true;
};

// The stretch of a single-byte file that its code page is found from, when
// the first byte from 128 is at offset high: start and length, cut by the
// file's end.
struct TDetectionSample {
  std::size_t Start;
  std::size_t Length;
};
TDetectionSample DetectionSample(std::size_t high);

// The decoder of a single-byte file whose detection sample is sample.
TSubTextDecoder LegacyDecoder(std::string_view sample, const TLegacyCodePage& legacy);

// Chooses the decoder of a whole file and skips a UTF-8 byte-order mark at the
// start of bytes.
TSubTextDecoder TakeTextEncoding(std::string_view& bytes, const TLegacyCodePage& legacy);

// Whether bytes start with a UTF-8 byte-order mark.
bool HasUtf8Bom(std::string_view bytes);

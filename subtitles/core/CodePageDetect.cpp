#include "subtitles/core/CodePageDetect.h"

#include <uchardet.h>

#include <QByteArrayView>
#include <algorithm>
#include <memory>

namespace {

struct TDetectorDeleter {
  void operator()(uchardet* detector) const { uchardet_delete(detector); }
};

// The detector's name of a code page, and the table the file is decoded with.
struct TKnownCodePage {
  const char* Detected;
  const char* Decoded;
};

constexpr TKnownCodePage kKnown[] = {
    {"WINDOWS-1250", "CP1250"},
    {"WINDOWS-1251", "CP1251"},
    {"WINDOWS-1252", "CP1252"},
    {"WINDOWS-1253", "CP1253"},
    {"WINDOWS-1254", "CP1254"},
    {"ISO-8859-1", "CP1252"},
    {"ISO-8859-9", "CP1254"},
    {"ISO-8859-2", "ISO-8859-2"},
    {"ISO-8859-5", "ISO-8859-5"},
    {"ISO-8859-7", "ISO-8859-7"},
    {"ISO-8859-15", "ISO-8859-15"},
    {"KOI8-R", "KOI8-R"},
    {"KOI8-U", "KOI8-U"},
    {"ISO-8859-16", "ISO-8859-16"},
    // Cyrillic text with few capitals reads much alike in these DOS and Mac
    // code pages; a subtitle file in one of them is all but unknown, while
    // the detector takes Windows-1251 text of that kind for them.
    {"MAC-CYRILLIC", "CP1251"},
    {"IBM866", "CP1251"},
    {"IBM855", "CP1251"},
};

bool HoldsByte(std::string_view bytes, unsigned char c) {
  return bytes.find(static_cast<char>(c)) != std::string_view::npos;
}

// Bytes 0x80 to 0x9F: printable marks (quotes, dashes, the euro) only in the
// Windows code pages; control characters in ISO 8859 and letters in KOI8.
bool HoldsWindowsMarks(std::string_view bytes) {
  return std::any_of(bytes.begin(), bytes.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x80 && b <= 0x9F;
  });
}

// The detector names a family rather than its member: the bytes that only one
// member uses for a letter tell which one the file is in.
QByteArray RefinedCodePage(const QByteArray& decoded, std::string_view bytes) {
  // Romanian: s and t with a comma, a breve, in ISO-8859-16 where
  // Windows-1250 and ISO-8859-2 have them too (with a cedilla); only
  // Windows-1250 has its typographic quotes below 0xA0.
  if (decoded == "ISO-8859-16") return HoldsWindowsMarks(bytes) ? "CP1250" : "ISO-8859-16";
  // KOI8-U is KOI8-R with Ukrainian and Belarusian letters in place of
  // box-drawing signs that no subtitle holds.
  if (decoded == "KOI8-R") return "KOI8-U";
  // Greek: an alpha with tonos at 0xB6 is a pilcrow in Windows-1253.
  if (decoded == "CP1253" || decoded == "ISO-8859-7") {
    if (HoldsWindowsMarks(bytes)) return "CP1253";
    return HoldsByte(bytes, 0xB6) ? "ISO-8859-7" : decoded;
  }
  // Western: the euro sign at 0xA4 is ISO-8859-15's; Latin-1's currency sign
  // there is not written in subtitles, Windows-1252 has its euro at 0x80.
  if (decoded == "CP1252" || decoded == "ISO-8859-15") {
    if (HoldsWindowsMarks(bytes)) return "CP1252";
    return HoldsByte(bytes, 0xA4) ? "ISO-8859-15" : "CP1252";
  }
  return decoded;
}

}  // namespace

std::optional<QByteArray> DetectLegacyCodePage(std::string_view bytes) {
  const std::unique_ptr<uchardet, TDetectorDeleter> detector(uchardet_new());
  if (!detector) return std::nullopt;
  if (uchardet_handle_data(detector.get(), bytes.data(), bytes.size()) != 0) return std::nullopt;
  uchardet_data_end(detector.get());
  const char* name = uchardet_get_charset(detector.get());
  if (!name) return std::nullopt;
  const QByteArrayView detected(name);
  if (detected.compare("UTF-8", Qt::CaseInsensitive) == 0) return QByteArray("UTF-8");
  for (const TKnownCodePage& known : kKnown) {
    if (detected.compare(known.Detected, Qt::CaseInsensitive) == 0) {
      return RefinedCodePage(QByteArray(known.Decoded), bytes);
    }
  }
  return std::nullopt;
}

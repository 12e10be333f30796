#include "subtitles/core/CodePageDetect.h"

#include <iconv.h>
#include <uchardet.h>

#include <QByteArrayView>
#include <QChar>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>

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

// Code pages of other scripts. On a line or two of European text the
// detector names some of them too, so their answer stands only where the
// text reads as that script's (see ReadsAsScript).
constexpr TKnownCodePage kOtherScripts[] = {
    {"WINDOWS-1255", "CP1255"},
    // Visual Hebrew: its letters are where Windows-1255 has them.
    {"ISO-8859-8", "CP1255"},
    {"WINDOWS-1256", "CP1256"},
    {"ISO-8859-6", "ISO-8859-6"},
    // Windows-874 is TIS-620 with the typographic marks below 0xA0.
    {"TIS-620", "CP874"},
    {"ISO-8859-11", "CP874"},
    {"WINDOWS-1258", "CP1258"},
    {"VISCII", "VISCII"},
    // The Windows forms of the double-byte code pages: the ones subtitle
    // files are written in, each holding the whole standard one. Windows'
    // Shift-JIS keeps the backslash and the tilde of ASCII.
    {"SHIFT_JIS", "CP932"},
    {"EUC-JP", "EUC-JP"},
    {"UHC", "CP949"},
    {"EUC-KR", "CP949"},
    {"GB18030", "GB18030"},
    {"BIG5", "CP950"},
    {"EUC-TW", "EUC-TW"},
};

// bytes in codePage; undefined counts the bytes that start no character.
std::u32string DecodedText(std::string_view bytes, const QByteArray& codePage, int& undefined) {
  std::u32string text;
  iconv_t cd = iconv_open("UTF-32LE", codePage.constData());
  if (cd == reinterpret_cast<iconv_t>(-1)) return text;
  text.resize(bytes.size() + 1);
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char* out = reinterpret_cast<char*>(text.data());
  std::size_t outLeft = text.size() * sizeof(char32_t);
  while (inLeft > 0 && iconv(cd, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
    if (errno != EILSEQ) break;  // cut short where the sample ends
    ++undefined;
    ++in;
    --inLeft;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv(cd, nullptr, nullptr, &out, &outLeft);
  iconv_close(cd);
  text.resize(text.size() - outLeft / sizeof(char32_t));
  return text;
}

// The fewest characters from the upper half that tell another script's text.
constexpr int kFewestScriptCharacters = 12;

enum class TWordRule { None, NoMixedWord, FewSandwiched };

// How the letters of a script sit beside Latin ones. Hebrew and Arabic words
// never mix the two. Thai and Chinese, Japanese and Korean are written
// without spaces between words, so a Latin word may touch their characters,
// but one of their characters seldom stands alone between Latin letters as
// the accented letters of European text misread in them do. Vietnamese is
// written in Latin letters.
TWordRule WordRuleOf(const QByteArray& codePage) {
  if (codePage == "CP1255" || codePage == "CP1256" || codePage == "ISO-8859-6") return TWordRule::NoMixedWord;
  if (codePage == "CP1258" || codePage == "VISCII") return TWordRule::None;
  return TWordRule::FewSandwiched;
}

bool IsLatinLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Whether bytes read as text in codePage, a code page of kOtherScripts: at
// least kFewestScriptCharacters characters from the upper half, nearly all
// of them defined (double-byte characters whole), and their words as the
// script writes them beside Latin letters (see WordRuleOf).
bool ReadsAsScript(std::string_view bytes, const QByteArray& codePage) {
  int undefined = 0;
  const std::u32string text = DecodedText(bytes, codePage, undefined);
  const TWordRule rule = WordRuleOf(codePage);
  int characters = 0, sandwiched = 0;
  bool latinInWord = false, scriptInWord = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c >= 0x80) ++characters;
    const bool latin = IsLatinLetter(c);
    const bool script = c >= 0x80 && (QChar::isLetter(c) || QChar::isMark(c));
    if (script && i > 0 && i + 1 < text.size() && IsLatinLetter(text[i - 1]) && IsLatinLetter(text[i + 1])) {
      ++sandwiched;
    }
    if (!latin && !script) {
      latinInWord = scriptInWord = false;
      continue;
    }
    latinInWord |= latin;
    scriptInWord |= script;
    if (rule == TWordRule::NoMixedWord && latinInWord && scriptInWord) return false;
  }
  if (rule == TWordRule::FewSandwiched && sandwiched * 10 > characters) return false;
  return characters >= kFewestScriptCharacters && undefined * 50 <= characters;
}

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
  for (const TKnownCodePage& known : kOtherScripts) {
    if (detected.compare(known.Detected, Qt::CaseInsensitive) == 0) {
      const QByteArray decoded(known.Decoded);
      if (ReadsAsScript(bytes, decoded)) return decoded;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

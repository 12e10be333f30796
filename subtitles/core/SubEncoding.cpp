#include "subtitles/core/SubEncoding.h"

#include <iconv.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <QChar>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

#include "subtitles/core/CodePageDetect.h"

namespace {

QString LanguageOf(const QString& localeName) {
  QString lang = localeName;
  for (const QChar stop : {QLatin1Char('_'), QLatin1Char('.'), QLatin1Char('@'), QLatin1Char('-')}) {
    const qsizetype at = lang.indexOf(stop);
    if (at >= 0) lang.truncate(at);
  }
  return lang.toLower();
}

// What iconv makes of one code page: each byte converted on its own, and
// whether some byte from 128 only starts a character (a double-byte code page).
struct TCodePageTable {
  std::array<char16_t, 256> Utf16{};
  bool MultiByte = false;
};

TCodePageTable BuildTable(const QByteArray& codePage) {
  TCodePageTable table;
  for (int b = 0; b < 256; ++b) table.Utf16[b] = static_cast<char16_t>(b);
  iconv_t cd = iconv_open("UTF-16LE", codePage.constData());
  if (cd == reinterpret_cast<iconv_t>(-1)) return table;
  for (int b = 0; b < 256; ++b) {
    char in = static_cast<char>(b);
    unsigned char out[8] = {};
    char* inPtr = &in;
    char* outPtr = reinterpret_cast<char*>(out);
    size_t inLeft = 1, outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    if (done == static_cast<size_t>(-1) && errno == EINVAL) table.MultiByte = true;
    // Windows-1255 and 1258 hold a base letter back until they know whether
    // a combining mark follows: the end of the input lets it out.
    if (done != static_cast<size_t>(-1)) done = iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    if (done == static_cast<size_t>(-1) || sizeof out - outLeft != 2) {
      table.Utf16[b] = u'\uFFFD';
    } else {
      table.Utf16[b] = static_cast<char16_t>(out[0] | (out[1] << 8));
    }
  }
  iconv_close(cd);
  return table;
}

const TCodePageTable& CodePageTableOf(const QByteArray& codePage) {
  static std::mutex lock;
  static std::map<QByteArray, TCodePageTable> tables;
  std::lock_guard guard(lock);
  auto it = tables.find(codePage);
  if (it == tables.end()) it = tables.emplace(codePage, BuildTable(codePage)).first;
  return it->second;
}

const std::array<char16_t, 256>& TableOf(const QByteArray& codePage) {
  return CodePageTableOf(codePage).Utf16;
}

// Length of the valid UTF-8 sequence at p (lead byte >= 0x80), 0 if invalid.
int Utf8SequenceLength(const unsigned char* p, const unsigned char* end) {
  const unsigned char c = *p;
  int length;
  unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    if (c == 0xE0) lo = 0xA0;  // overlong
    if (c == 0xED) hi = 0x9F;  // surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    if (c == 0xF0) lo = 0x90;  // overlong
    if (c == 0xF4) hi = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  if (end - p < length) return 0;
  if (p[1] < lo || p[1] > hi) return 0;
  for (int i = 2; i < length; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

namespace {

// A language's legacy code page, and whether short texts are read in it
// when the detector cannot be trusted with them (see ReadsShortText): only
// where the code page is that language's own single-byte page.
struct TLocaleCodePage {
  QByteArray CodePage;
  bool ReadsShortText;
};

std::optional<TLocaleCodePage> OwnCodePageOfLocale(const QString& localeName) {
  static const QSet<QString> cyrillic = {
      QStringLiteral("ru"), QStringLiteral("uk"), QStringLiteral("be"), QStringLiteral("bg"),
      QStringLiteral("mk"), QStringLiteral("sr"), QStringLiteral("kk"), QStringLiteral("ky"),
      QStringLiteral("tt"), QStringLiteral("mn"), QStringLiteral("ba"), QStringLiteral("tg"),
      QStringLiteral("cv"), QStringLiteral("os"), QStringLiteral("ce"), QStringLiteral("sah")};
  static const QSet<QString> centralEuropean = {
      QStringLiteral("pl"), QStringLiteral("cs"),  QStringLiteral("sk"),  QStringLiteral("hu"),
      QStringLiteral("sl"), QStringLiteral("hr"),  QStringLiteral("ro"),  QStringLiteral("sq"),
      QStringLiteral("bs"), QStringLiteral("hsb"), QStringLiteral("dsb"), QStringLiteral("tk")};
  // The languages of Western Europe (and a few more written in its letters)
  // whose own code page is Windows-1252.
  static const QSet<QString> western = {
      QStringLiteral("af"), QStringLiteral("br"), QStringLiteral("ca"), QStringLiteral("co"),
      QStringLiteral("cy"), QStringLiteral("da"), QStringLiteral("de"), QStringLiteral("es"),
      QStringLiteral("eu"), QStringLiteral("fi"), QStringLiteral("fo"), QStringLiteral("fr"),
      QStringLiteral("fy"), QStringLiteral("ga"), QStringLiteral("gd"), QStringLiteral("gl"),
      QStringLiteral("id"), QStringLiteral("is"), QStringLiteral("it"), QStringLiteral("lb"),
      QStringLiteral("ms"), QStringLiteral("nb"), QStringLiteral("nl"), QStringLiteral("nn"),
      QStringLiteral("no"), QStringLiteral("oc"), QStringLiteral("pt"), QStringLiteral("rm"),
      QStringLiteral("sv"), QStringLiteral("sw"), QStringLiteral("wa")};
  const QString lang = LanguageOf(localeName);
  const bool latinScript = localeName.contains(QStringLiteral("@latin"), Qt::CaseInsensitive) ||
                           localeName.contains(QStringLiteral("Latn"));
  if (lang == QStringLiteral("sr") && latinScript) return TLocaleCodePage{"CP1250", true};
  if (cyrillic.contains(lang)) return TLocaleCodePage{"CP1251", true};
  if (centralEuropean.contains(lang)) return TLocaleCodePage{"CP1250", true};
  if (lang == QStringLiteral("el")) return TLocaleCodePage{"CP1253", true};
  if (lang == QStringLiteral("tr") || lang == QStringLiteral("az") || lang == QStringLiteral("uz")) {
    return TLocaleCodePage{"CP1254", true};
  }
  if (western.contains(lang)) return TLocaleCodePage{"CP1252", true};
  if (lang == QStringLiteral("he") || lang == QStringLiteral("iw") || lang == QStringLiteral("yi")) {
    return TLocaleCodePage{"CP1255", true};
  }
  if (lang == QStringLiteral("ar") || lang == QStringLiteral("fa") || lang == QStringLiteral("ur")) {
    return TLocaleCodePage{"CP1256", true};
  }
  if (lang == QStringLiteral("th")) return TLocaleCodePage{"CP874", true};
  // Vietnamese shares most letters with the Western code pages, so a short
  // text tells nothing; the double-byte code pages are no single-byte table.
  if (lang == QStringLiteral("vi")) return TLocaleCodePage{"CP1258", false};
  if (lang == QStringLiteral("ja")) return TLocaleCodePage{"CP932", false};
  if (lang == QStringLiteral("ko")) return TLocaleCodePage{"CP949", false};
  if (lang == QStringLiteral("zh")) {
    static const QRegularExpression traditional(QStringLiteral("[_-](TW|HK|MO|Hant)\\b"));
    return TLocaleCodePage{traditional.match(localeName).hasMatch() ? "CP950" : "GB18030", false};
  }
  return std::nullopt;
}

QString LocaleOfEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return QString::fromLocal8Bit(value);
  }
  return QString();
}

}  // namespace

QByteArray LegacyCodePageOfLocale(const QString& localeName) {
  const std::optional<TLocaleCodePage> own = OwnCodePageOfLocale(localeName);
  return own ? own->CodePage : QByteArray("CP1252");
}

QByteArray SystemLegacyCodePage() { return LegacyCodePageOfLocale(LocaleOfEnvironment()); }

namespace {

#if defined(__SSE2__)
// Steps over ASCII and two-byte characters 16 bytes at a time: the text of
// most languages that need UTF-8 at all. Stops at a group holding anything
// else (a longer character or an invalid byte), which is left to the byte by
// byte check; sets multiByte when it stepped over a two-byte character.
const unsigned char* SkipAsciiAndTwoByte(const unsigned char* p, const unsigned char* end, bool& multiByte) {
  // As signed bytes, lead bytes 0xC2 to 0xDF are -62 to -33, continuation
  // bytes 0x80 to 0xBF are -128 to -65.
  const __m128i beforeLead = _mm_set1_epi8(-63), afterLead = _mm_set1_epi8(-32);
  const __m128i afterContinuation = _mm_set1_epi8(-64);
  unsigned pending = 0;  // 1 when the last group ended with a lead byte
  unsigned leads = 0;
  // A fixed stride keeps the next load off the checks' path.
  for (; end - p >= 16; p += 16) {
    const __m128i group = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const unsigned high = static_cast<unsigned>(_mm_movemask_epi8(group));
    if ((high | pending) == 0) continue;  // ASCII only
    const unsigned lead = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_and_si128(_mm_cmpgt_epi8(group, beforeLead), _mm_cmplt_epi8(group, afterLead))));
    const unsigned continuation =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(group, afterContinuation)));
    // Every byte from 128 is a lead or a continuation, and the continuations
    // are exactly the bytes after the leads, the first one after a lead that
    // ended the group before.
    if ((lead | continuation) != high || continuation != (((lead << 1) | pending) & 0xFFFFu)) break;
    leads |= lead;
    pending = lead >> 15;
  }
  multiByte |= leads != 0;
  return p - pending;  // at the start of a character
}
#endif

}  // namespace

bool IsValidUtf8(std::string_view bytes, bool& multiByte) {
  auto p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto end = p + bytes.size();
  while (p < end) {
#if defined(__SSE2__)
    p = SkipAsciiAndTwoByte(p, end, multiByte);
#endif
    // Character by character through what the groups could not take: at
    // least one group's worth, so that text of longer characters does not
    // try a group at every character.
    const unsigned char* const stop = end - p > 16 ? p + 16 : end;
    while (p < stop) {
      if (*p < 0x80) {
        ++p;
        continue;
      }
      const int length = Utf8SequenceLength(p, end);
      if (length == 0) return false;
      multiByte = true;
      p += length;
    }
  }
  return true;
}

bool IsMultiByteUtf8(std::string_view bytes) {
  bool multiByte = false;
  return IsValidUtf8(bytes, multiByte) && multiByte;
}

std::size_t FirstHighByte(std::string_view bytes) {
  std::size_t i = 0;
#if defined(__SSE2__)
  for (; i + 16 <= bytes.size(); i += 16) {
    const __m128i group = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i));
    if (const int high = _mm_movemask_epi8(group)) {
      return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(high)));
    }
  }
#endif
  while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
  return i;
}

bool HasUtf8Bom(std::string_view bytes) { return bytes.starts_with("\xEF\xBB\xBF"); }

TUtf16Order Utf16OrderOf(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return TUtf16Order::LittleEndian;
  if (bytes.starts_with("\xFE\xFF")) return TUtf16Order::BigEndian;
  return TUtf16Order::None;
}

std::string Utf16ToUtf8(std::string_view bytes, TUtf16Order order) {
  std::string utf8;
  utf8.reserve(bytes.size() + bytes.size() / 2);
  TUtf16ToUtf8(order).Convert(bytes, true, utf8);
  return utf8;
}

void TUtf16ToUtf8::Put(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void TUtf16ToUtf8::Convert(std::string_view bytes, bool last, std::string& out) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto unitOf = [this](unsigned char a, unsigned char b) {
    return static_cast<char16_t>(bigEndian_ ? (a << 8) | b : (b << 8) | a);
  };
  const auto take = [&](char16_t unit) {
    if (high_ != 0) {
      if (unit >= 0xDC00 && unit <= 0xDFFF) {
        Put(0x10000 + ((static_cast<char32_t>(high_) - 0xD800) << 10) + (unit - 0xDC00), out);
        high_ = 0;
        return;
      }
      Put(kReplacement, out);  // a high surrogate alone
      high_ = 0;
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      high_ = unit;
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
      Put(kReplacement, out);  // a low surrogate alone
    } else {
      Put(unit, out);
    }
  };
  std::size_t i = 0;
  if (oddByte_ >= 0 && !bytes.empty()) {
    take(unitOf(static_cast<unsigned char>(oddByte_), static_cast<unsigned char>(bytes[0])));
    oddByte_ = -1;
    i = 1;
  }
  for (; i + 1 < bytes.size(); i += 2) {
    take(unitOf(static_cast<unsigned char>(bytes[i]), static_cast<unsigned char>(bytes[i + 1])));
  }
  if (i < bytes.size()) oddByte_ = static_cast<unsigned char>(bytes[i]);
  if (!last) return;
  if (high_ != 0) Put(kReplacement, out);
  if (oddByte_ >= 0) Put(kReplacement, out);
  high_ = 0;
  oddByte_ = -1;
}

char FirstTextByte(std::string_view bytes) {
  if (HasUtf8Bom(bytes)) bytes.remove_prefix(3);
  switch (Utf16OrderOf(bytes)) {
    case TUtf16Order::LittleEndian: return bytes.size() >= 4 && bytes[3] == 0 ? bytes[2] : 0;
    case TUtf16Order::BigEndian: return bytes.size() >= 4 && bytes[2] == 0 ? bytes[3] : 0;
    case TUtf16Order::None: break;
  }
  return bytes.empty() ? 0 : bytes.front();
}

namespace {

// The zero-width joiners, which Persian writes inside words, and the marks
// that set the direction of the signs around them in Hebrew and Arabic text:
// text, though they print nothing of their own.
bool IsJoinerOrDirectionMark(char16_t c) { return c >= 0x200C && c <= 0x200F; }

// The text table of a file: text bytes as decoded, other bytes dropped. In a
// single-byte file every upper-half byte that its code page maps to a
// printable character, or to a joiner or a direction mark, is text: the
// national letters and marks of every language; control and unmapped bytes
// are not.
subbytes::TTextTable MakeTextTable(bool utf8, const std::array<char16_t, 256>& utf16,
                                   const std::array<std::array<char, 4>, 256>& decoded) {
  subbytes::TTextTable table;
  table.HighBytesAsIs = utf8;
  const subbytes::TTextBytes isText = subbytes::TextBytes(utf8);
  for (int b = 0; b < 256; ++b) {
    if (utf8 || b < 0x80) {
      if (isText[b]) table.Utf8[b] = {1, static_cast<char>(b)};
    } else if (utf16[b] != u'\uFFFD' && (QChar(utf16[b]).isPrint() || IsJoinerOrDirectionMark(utf16[b]))) {
      table.Utf8[b] = decoded[b];
    }  // else stays {0}: nothing
  }
  return table;
}

}  // namespace

TSubTextDecoder TSubTextDecoder::Utf8() {
  TSubTextDecoder decoder;
  decoder.utf8_ = true;
  decoder.text_ = MakeTextTable(true, {}, {});
  return decoder;
}

TSubTextDecoder TSubTextDecoder::Legacy(const QByteArray& codePage) {
  if (CodePageTableOf(codePage).MultiByte) {
    TSubTextDecoder decoder = Utf8();
    decoder.converted_ = codePage;
    return decoder;
  }
  TSubTextDecoder decoder;
  const std::array<char16_t, 256>& utf16 = TableOf(codePage);
  // Each byte of the code page as UTF-8: its length and up to three bytes.
  std::array<std::array<char, 4>, 256> decoded{};
  for (int b = 0; b < 256; ++b) {
    const char32_t u = utf16[b];
    std::array<char, 4>& out = decoded[b];
    if (u < 0x80) {
      out = {1, static_cast<char>(u)};
    } else if (u < 0x800) {
      out = {2, static_cast<char>(0xC0 | (u >> 6)), static_cast<char>(0x80 | (u & 0x3F))};
    } else {
      out = {3, static_cast<char>(0xE0 | (u >> 12)), static_cast<char>(0x80 | ((u >> 6) & 0x3F)),
             static_cast<char>(0x80 | (u & 0x3F))};
    }
  }
  decoder.text_ = MakeTextTable(false, utf16, decoded);
  return decoder;
}

void TSubTextDecoder::ToUtf8(std::string_view bytes, std::string& out) const {
  out.clear();
  iconv_t cd = iconv_open("UTF-8", converted_.constData());
  if (cd == reinterpret_cast<iconv_t>(-1)) return;
  // A double-byte character takes at most four bytes and gives at most four.
  out.resize(bytes.size() * 2 + 8);
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char* o = out.data();
  std::size_t outLeft = out.size();
  while (inLeft > 0) {
    if (iconv(cd, &in, &inLeft, &o, &outLeft) != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) {
      const std::size_t written = out.size() - outLeft;
      out.resize(out.size() * 2);
      o = out.data() + written;
      outLeft = out.size() - written;
      continue;
    }
    // A byte that starts no character of the code page (or one cut short by
    // the file's end) is no text, as an undefined byte of a single-byte
    // code page is not; the bytes after it are read on their own.
    ++in;
    --inLeft;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  out.resize(out.size() - outLeft);
  iconv_close(cd);
  // Control characters of the upper half (U+0080 to U+009F) are no text
  // either.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '\xC2' && i + 1 < out.size() && static_cast<unsigned char>(out[i + 1]) < 0xA0) {
      ++i;
      continue;
    }
    out[kept++] = out[i];
  }
  out.resize(kept);
}

TSubTextDecoder TakeTextEncoding(std::string_view& bytes, const TLegacyCodePage& legacy) {
  if (HasUtf8Bom(bytes)) {
    bytes.remove_prefix(3);
    return TSubTextDecoder::Utf8();
  }
  if (IsMultiByteUtf8(bytes)) return TSubTextDecoder::Utf8();
  const std::size_t high = FirstHighByte(bytes);
  const TDetectionSample sample = DetectionSample(high);
  return LegacyDecoder(high == bytes.size() ? std::string_view() : bytes.substr(sample.Start, sample.Length),
                       legacy);
}

TDetectionSample DetectionSample(std::size_t high) {
  // Only the upper half differs between code pages: a file without it reads
  // the same in all. A stretch of text from its first national letters (a
  // few hundred subtitle lines) tells the code page as well as the whole
  // file would, and the detector reads only some megabytes a second.
  constexpr std::size_t kBefore = 1024, kSample = 32u << 10;
  const std::size_t start = high > kBefore ? high - kBefore : 0;
  return {start, kSample};
}

TSubTextDecoder LegacyDecoder(std::string_view sample, const TLegacyCodePage& legacy) {
  if (legacy.Detect && !sample.empty() &&
      !(legacy.ReadsShortText && ReadsShortText(sample, legacy.CodePage))) {
    if (const std::optional<QByteArray> detected = DetectLegacyCodePage(sample)) {
      if (*detected == "UTF-8") return TSubTextDecoder::Utf8();
      return TSubTextDecoder::Legacy(*detected);
    }
  }
  return TSubTextDecoder::Legacy(legacy.CodePage);
}

TLegacyCodePage LegacyChoiceOfLocale(const QString& localeName) {
  const std::optional<TLocaleCodePage> own = OwnCodePageOfLocale(localeName);
  if (!own) return {"CP1252", true, false};
  return {own->CodePage, true, own->ReadsShortText};
}

TLegacyCodePage SystemLegacyChoice() { return LegacyChoiceOfLocale(LocaleOfEnvironment()); }

namespace {

enum class TScript { Latin, Other };

TScript ScriptOf(const QByteArray& codePage) {
  static const QSet<QByteArray> other = {"CP1251",     "KOI8-R", "KOI8-U", "ISO-8859-5", "CP1253",
                                         "ISO-8859-7", "CP1255", "CP1256", "CP874"};
  return other.contains(codePage.toUpper()) ? TScript::Other : TScript::Latin;
}

bool IsMark(QChar c) { return c.isPunct() || c.isSpace(); }

// A letter, or a vowel sign or point written on one (Thai, Hebrew).
bool IsLetterPart(QChar c) { return c.isLetter() || c.isMark(); }

}  // namespace

bool ReadsShortText(std::string_view text, const QByteArray& codePage) {
  constexpr std::size_t kShortText = 64;
  const std::array<char16_t, 256>& table = TableOf(codePage);
  std::size_t high = 0;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) continue;
    if (++high == kShortText) return false;
    const QChar u(table[b]);
    if (table[b] == u'\uFFFD' || !(IsLetterPart(u) || IsMark(u))) return false;
  }
  const TScript script = ScriptOf(codePage);
  std::size_t latin = 0, national = 0;  // the letters of the word so far
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const auto b = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    const bool latinLetter = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
    const bool nationalLetter = b >= 0x80 && IsLetterPart(QChar(table[b]));
    if (latinLetter || nationalLetter) {
      ++(latinLetter ? latin : national);
      continue;
    }
    if (script == TScript::Latin && latin == 0 && national >= 5) return false;
    if (script == TScript::Other && latin != 0 && national != 0) return false;
    latin = national = 0;
  }
  return true;
}

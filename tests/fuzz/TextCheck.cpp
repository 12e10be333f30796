/*
 * Compares the conversion and StripExt with what their rules demand and reports the first mismatch
 * as text. The conversion is checked against a second, deliberately simple implementation, which
 * must agree on both acceptance and value; StrToInt must then agree with TryStrToInt, its error
 * message included. StripExt has no second implementation: its result is judged by the properties
 * that the kept and the removed part must have. Its check runs only when the conversion's has
 * passed.
 */
#include "TextCheck.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/core/Errors.h"
#include "platform/core/IntConvert.h"
#include "platform/core/StripExt.h"

namespace {

// Gives -1 for anything but an ASCII digit of the base, so other Unicode digits are refused.
int DigitValue(QChar c, int base) {
  const char16_t u = c.unicode();
  int value = -1;
  if (u >= '0' && u <= '9') value = u - '0';
  if (base == 16 && u >= 'a' && u <= 'f') value = u - 'a' + 10;
  if (base == 16 && u >= 'A' && u <= 'F') value = u - 'A' + 10;
  return value;
}

// The conversion's rules, one character at a time.
std::optional<int32_t> Reference(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
    negative = text[i] == QLatin1Char('-');
    ++i;
  }
  int base = 10;
  // The prefix comes after the sign: "-$10" is -16, while "$-10" fails at the '-'.
  if (i < text.size() &&
      (text[i] == QLatin1Char('$') || text[i] == QLatin1Char('x') || text[i] == QLatin1Char('X'))) {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == QLatin1Char('0') &&
             (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
    base = 16;
    i += 2;
  }
  // Refuses an empty text, spaces alone, and a sign or prefix with no digit after it, such as
  // "0x".
  if (i == text.size()) return std::nullopt;
  uint64_t value = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], base);
    if (digit < 0) return std::nullopt;
    value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
    // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  if (base == 10) {
    if (negative ? value > 2147483648ull : value > 2147483647ull) return std::nullopt;
    return static_cast<int32_t>(negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value));
  }
  // Hexadecimal digits fill the 32 bits directly: "$FFFFFFFF" is -1 and "-$FFFFFFFF" is 1.
  // Negating unsigned keeps this defined for every pattern.
  const auto pattern = static_cast<uint32_t>(value);
  return static_cast<int32_t>(negative ? 0u - pattern : pattern);
}

std::string CheckConversion(const QString& text) {
  int32_t value = 0;
  const bool ok = TryStrToInt(text, value);
  const std::optional<int32_t> expected = Reference(text);
  if (ok != expected.has_value())
    return ok ? "TryStrToInt accepts an invalid text" : "TryStrToInt refuses a valid text";
  if (ok && value != *expected) return "TryStrToInt gives the wrong value";
  try {
    const int32_t converted = StrToInt(text);
    if (!ok) return "StrToInt accepts what TryStrToInt refuses";
    if (converted != value) return "StrToInt and TryStrToInt give different values";
  } catch (const EConvertError& e) {
    if (ok) return "StrToInt refuses what TryStrToInt accepts";
    const QString tail = QStringLiteral("' is not a valid integer value");
    if (text.size() <= kQuotedIntegerChars) {
      // A text of up to kQuotedIntegerChars is quoted whole; of a longer one, the size limit below
      // leaves room for at most kQuotedIntegerChars - 1 characters before the ellipsis.
      if (e.message() != QLatin1Char('\'') + text + tail) return "StrToInt's message is wrong";
    } else if (!e.message().startsWith(QLatin1Char('\'') + text.first(kQuotedIntegerChars - 2)) ||
               !e.message().endsWith(QChar(0x2026) + tail) ||
               e.message().size() > kQuotedIntegerChars + tail.size() + 1) {
      return "StrToInt's message does not quote a long text by its start";
    }
  }
  return {};
}

std::string CheckStripExt(const QString& name) {
  const QString stripped = StripExt(name);
  if (!name.startsWith(stripped)) return "StripExt's result is not a start of the name";
  const QString extension = name.mid(stripped.size());
  if (extension.isEmpty()) {
    // No extension: no dot stands after the last path delimiter.
    const qsizetype delimiter =
        std::max({name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char(':')),
                  name.lastIndexOf(QLatin1Char('/'))});
    // A missing delimiter counts as -1, so any dot is then an extension; in "dir.d/file" the dot
    // at 3 precedes the delimiter at 5.
    if (name.lastIndexOf(QLatin1Char('.')) > delimiter) return "StripExt keeps an extension";
    return {};
  }
  // The extension is the last dot and what follows, with no delimiter in it.
  if (!extension.startsWith(QLatin1Char('.')) || extension.count(QLatin1Char('.')) != 1) {
    return "StripExt takes away more than the last dot and what follows";
  }
  for (const QChar c : {QLatin1Char('\\'), QLatin1Char(':'), QLatin1Char('/')}) {
    if (extension.contains(c)) return "StripExt takes away a path delimiter";
  }
  return {};
}

}  // namespace

std::string CheckTextRoutines(const QString& text) {
  std::string broken = CheckConversion(text);
  if (broken.empty()) broken = CheckStripExt(text);
  return broken;
}

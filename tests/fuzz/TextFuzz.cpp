// libFuzzer target for the text routines that take what a user types or a file
// system gives: the text-to-integer conversion and StripExt. Each input is
// checked against the rules written out plainly here.

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "platform/Errors.h"
#include "platform/IntConvert.h"
#include "playlist/StripExt.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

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
  if (i < text.size() && (text[i] == QLatin1Char('$') || text[i] == QLatin1Char('x') || text[i] == QLatin1Char('X'))) {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == QLatin1Char('0') &&
             (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
    base = 16;
    i += 2;
  }
  if (i == text.size()) return std::nullopt;
  uint64_t value = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], base);
    if (digit < 0) return std::nullopt;
    value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  if (base == 10) {
    if (negative ? value > 2147483648ull : value > 2147483647ull) return std::nullopt;
    return static_cast<int32_t>(negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value));
  }
  const auto pattern = static_cast<uint32_t>(value);
  return static_cast<int32_t>(negative ? 0u - pattern : pattern);
}

void CheckConversion(const QString& text) {
  int32_t value = 0;
  const bool ok = TryStrToInt(text, value);
  const std::optional<int32_t> expected = Reference(text);
  Check(ok == expected.has_value());
  if (ok) Check(value == *expected);
  try {
    const int32_t converted = StrToInt(text);
    Check(ok && converted == value);
  } catch (const EConvertError& e) {
    Check(!ok);
    Check(e.message() == QStringLiteral("'%1' is not a valid integer value").arg(text));
  }
}

void CheckStripExt(const QString& name) {
  const QString stripped = StripExt(name);
  Check(name.startsWith(stripped));
  const QString extension = name.mid(stripped.size());
  if (extension.isEmpty()) {
    // No extension: no dot stands after the last path delimiter.
    const qsizetype delimiter = std::max({name.lastIndexOf(QLatin1Char('\\')),
                                          name.lastIndexOf(QLatin1Char(':')),
                                          name.lastIndexOf(QLatin1Char('/'))});
    Check(name.lastIndexOf(QLatin1Char('.')) <= delimiter);
  } else {
    // The extension is the last dot and what follows, with no delimiter in it.
    Check(extension.startsWith(QLatin1Char('.')));
    Check(extension.count(QLatin1Char('.')) == 1);
    for (const QChar c : {QLatin1Char('\\'), QLatin1Char(':'), QLatin1Char('/')}) {
      Check(!extension.contains(c));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  CheckConversion(text);
  CheckStripExt(text);
  return 0;
}

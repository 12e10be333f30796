/*
 * Parses text in one left-to-right pass over blanks, sign, hex prefix and digits, and divides
 * without undefined overflow. TryStrToInt does the parsing and leaves its output untouched on
 * failure; StrToInt wraps it and turns a false into an EConvertError that quotes the text,
 * shortened when long.
 */
#include "platform/core/IntConvert.h"

#include <limits>

#include "platform/core/Errors.h"

namespace {

int HexDigitValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  return -1;
}

}  // namespace

bool TryStrToInt(const QString& text, int32_t& value) {
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n && text[i] == u' ') ++i;

  bool negative = false;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }

  bool hex = false;
  if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    hex = true;
    i += 2;
  }

  if (i == n) return false;  // no digits at all

  if (hex) {
    uint32_t pattern = 0;
    for (; i < n; ++i) {
      const int d = HexDigitValue(text[i]);
      if (d < 0) return false;
      // Tested before the shift, which would push the top four bits out; leading zeros keep the
      // pattern at 0, so their number is not limited.
      if (pattern > 0x0FFFFFFFu) return false;  // a ninth significant digit
      pattern = (pattern << 4) | static_cast<uint32_t>(d);
    }
    const int32_t v = static_cast<int32_t>(pattern);
    value = negative ? WrapSub32(0, v) : v;
    return true;
  }

  // Decimal: gather the magnitude in 64 bits and check the signed range.
  int64_t magnitude = 0;
  for (; i < n; ++i) {
    const char16_t u = text[i].unicode();
    if (u < u'0' || u > u'9') return false;
    magnitude = magnitude * 10 + (u - u'0');
    // Tested at each digit, so a long run cannot overflow 64 bits. 2147483648 passes here because
    // its negative fits; the range test below rejects it when positive.
    if (magnitude > int64_t{1} << 31) return false;
  }
  const int64_t v = negative ? -magnitude : magnitude;
  if (v > std::numeric_limits<int32_t>::max()) return false;
  value = static_cast<int32_t>(v);
  return true;
}

int32_t StrToInt(const QString& text) {
  int32_t value = 0;
  if (!TryStrToInt(text, value)) {
    throw EConvertError(NotAnIntegerMessage(text));
  }
  return value;
}

QString NotAnIntegerMessage(QStringView text) {
  QStringView quoted = text;
  QString ellipsis;
  if (text.size() > kQuotedIntegerChars) {
    // One place goes to the ellipsis: 41 characters are quoted as 39 and "…".
    qsizetype kept = kQuotedIntegerChars - 1;
    // Never half of a surrogate pair.
    if (text[kept - 1].isHighSurrogate()) --kept;
    quoted = text.first(kept);
    ellipsis = QString(QChar(0x2026));
  }
  // Both arguments go into one arg call, so a "%2" inside the quoted text is not itself replaced.
  return QStringLiteral("'%1%2' is not a valid integer value").arg(quoted, ellipsis);
}

int32_t Div32(int32_t dividend, int32_t divisor) {
  if (divisor == 0) throw EDivByZero();
  if (divisor == -1) return WrapSub32(0, dividend);
  return dividend / divisor;
}

int64_t Div64(int64_t dividend, int64_t divisor) {
  if (divisor == 0) throw EDivByZero();
  // INT64_MIN / -1 does not fit; the unsigned subtraction wraps it back to INT64_MIN.
  if (divisor == -1) {
    return static_cast<int64_t>(uint64_t{0} - static_cast<uint64_t>(dividend));
  }
  return dividend / divisor;
}

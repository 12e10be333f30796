#pragma once
// The standard text-to-integer conversion and the explicit 32-bit arithmetic
// that the jump dialogs and the read-outs rely on. Nothing here is left to
// undefined behaviour or to the hardware: overflow wraps where the caller asks
// for wrapping, and a zero divisor raises EDivByZero.

#include <QString>
#include <cstdint>

// Converts text to a signed 32-bit integer, or raises EConvertError with
// NotAnIntegerMessage(text).
//
// Accepted: leading blanks (spaces), an optional "+" or "-", then either decimal
// digits or hexadecimal digits after "$", "x" or "0x" (letters in either case).
// Decimal values must lie in [-2147483648, 2147483647]. Hexadecimal digits may
// give any 32-bit pattern ("$FFFFFFFF" is -1, "$80000000" is -2147483648), and
// a minus sign negates that pattern with wrapping. Nothing may follow the
// digits, not even a blank.
int32_t StrToInt(const QString& text);

// Same rules; false instead of the error.
bool TryStrToInt(const QString& text, int32_t& value);

// The most characters of the text that a conversion error quotes.
inline constexpr qsizetype kQuotedIntegerChars = 40;

// "'<text>' is not a valid integer value". A text longer than
// kQuotedIntegerChars is quoted by its start and an ellipsis ("…"), so that
// a run of millions of digits makes a message that a box can show at once;
// only the first kQuotedIntegerChars + 1 characters of text are looked at.
QString NotAnIntegerMessage(QStringView text);

// Two's-complement wrapping arithmetic on 32-bit integers.
constexpr int32_t WrapAdd32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t WrapSub32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t WrapMul32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// Signed division truncating toward zero; raises EDivByZero ("Division by zero")
// when the divisor is 0. The one quotient that does not fit, INT32_MIN / -1,
// wraps to INT32_MIN.
int32_t Div32(int32_t dividend, int32_t divisor);
int64_t Div64(int64_t dividend, int64_t divisor);

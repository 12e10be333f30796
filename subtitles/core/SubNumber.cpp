/*
 * Raises the conversion error for text that is no 32-bit integer, and converts frame numbers,
 * leaving to StrToInt whatever the digit loop cannot take.
 */
#include "subtitles/core/SubNumber.h"

#include "platform/core/Errors.h"
#include "platform/core/IntConvert.h"

#include <algorithm>
#include <string_view>

void TDigits::RaiseInvalid() const {
  // The message quotes only the start of a long run of digits.
  const std::size_t quoted = std::min<std::size_t>(text_.size(), kQuotedIntegerChars + 1);
  RaiseNotAnInteger(QString::fromLatin1(text_.data(), static_cast<qsizetype>(quoted)));
}

void RaiseNotAnInteger(const QString& text) { throw EConvertError(NotAnIntegerMessage(text)); }

int32_t FrameNumberOf(QUtf8StringView text) {
  // Nine digits give at most 999999999, so the loop cannot overflow; empty or longer text goes to
  // StrToInt.
  if (text.size() > 0 && text.size() <= 9) {
    int32_t value = 0;
    for (const char c : std::string_view(text.data(), static_cast<std::size_t>(text.size()))) {
      if (c < '0' || c > '9') return StrToInt(text.toString());
      value = value * 10 + (c - '0');
    }
    return value;
  }
  return StrToInt(text.toString());
}

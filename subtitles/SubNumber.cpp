#include "subtitles/SubNumber.h"

#include "platform/Errors.h"

int32_t TDigits::Value() const {
  if (text_.empty() || value_ > INT32_MAX) RaiseNotAnInteger(QString::fromLatin1(text_));
  return static_cast<int32_t>(value_);
}

void RaiseNotAnInteger(const QString& text) {
  throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

int32_t DecimalToInt32(const QString& text) {
  qsizetype i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
    negative = text[i] == QLatin1Char('-');
    ++i;
  }
  if (i == text.size()) RaiseNotAnInteger(text);
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9') RaiseNotAnInteger(text);
    value = value * 10 + (c - u'0');
    if (value > int64_t{INT32_MAX} + 1) RaiseNotAnInteger(text);
  }
  if (negative) value = -value;
  if (value > INT32_MAX) RaiseNotAnInteger(text);
  return static_cast<int32_t>(value);
}

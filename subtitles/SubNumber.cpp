/*
 * Turns collected digits into a 32-bit integer, raising EConvertError when they are empty or
 * exceed INT32_MAX.
 */
#include "subtitles/SubNumber.h"

#include "platform/Errors.h"

int32_t TDigits::Value() const {
  if (text_.empty() || value_ > INT32_MAX) RaiseNotAnInteger(QString::fromLatin1(text_));
  return static_cast<int32_t>(value_);
}

void RaiseNotAnInteger(const QString& text) {
  throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

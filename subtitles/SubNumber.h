#pragma once
// Decimal numbers as the subtitle readers collect them: the digits as written,
// with their value kept up to date digit by digit, so that converting after
// every digit costs nothing and a long run of digits is read in linear time.

#include <QString>
#include <QUtf8StringView>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TDigits {
 public:
  void Add(char digit) {
    text_.push_back(digit);
    if (value_ <= INT32_MAX) value_ = value_ * 10 + (digit - '0');
  }
  // Adds a run of digits at once, as Add does one by one.
  void Append(std::string_view digits) {
    text_.append(digits);
    int64_t value = value_;  // a local: the stores to text_ could alias a member
    for (const char digit : digits) {
      if (value <= INT32_MAX) value = value * 10 + (digit - '0');
    }
    value_ = value;
  }
  void Clear() {
    text_.clear();
    value_ = 0;
  }
  bool IsEmpty() const { return text_.empty(); }
  bool IsOverflowed() const { return value_ > INT32_MAX; }
  const std::string& Text() const { return text_; }

  // The number as a 32-bit integer. An empty text or a number beyond 32 bits
  // raises EConvertError "'<text>' is not a valid integer value".
  int32_t Value() const {
    if (text_.empty() || value_ > INT32_MAX) RaiseInvalid();
    return static_cast<int32_t>(value_);
  }

 private:
  [[noreturn]] void RaiseInvalid() const;

  std::string text_;
  int64_t value_ = 0;  // saturates just past INT32_MAX
};

// The readers' shortcuts read a well-formed number at once, when it has at
// most this many digits: then it cannot pass 32 bits, so no digit can fail.
inline constexpr std::size_t kSafeDigits = 9;

// The end of the run of digits that starts at p.
inline const char* SkipDigits(const char* p, const char* end) {
  while (p != end && static_cast<unsigned char>(*p - '0') <= 9) ++p;
  return p;
}

// The value of a run of at most kSafeDigits digits.
inline int32_t SmallNumber(std::string_view digits) {
  int32_t value = 0;
  for (const char digit : digits) value = value * 10 + (digit - '0');
  return value;
}

// Raises EConvertError for text as the integer conversion does.
[[noreturn]] void RaiseNotAnInteger(const QString& text);

// A frame number's text as a 32-bit integer, by the standard conversion
// (StrToInt): plain decimal digits are read at once, anything else raises or
// converts as StrToInt does.
int32_t FrameNumberOf(QUtf8StringView text);

// Two's-complement wrap of a 64-bit result into 32 bits, as 32-bit arithmetic gives.
constexpr int32_t Wrap32(int64_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

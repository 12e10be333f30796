#pragma once
// Decimal numbers as the subtitle readers collect them: the digits as written,
// with their value kept up to date digit by digit, so that converting after
// every digit costs nothing and a long run of digits is read in linear time.

#include <QString>
#include <QUtf8StringView>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

class TDigits {
 public:
  void Add(char digit) {
    text_.push_back(digit);
    if (value_ <= INT32_MAX) value_ = value_ * 10 + (digit - '0');
  }
  void Clear() {
    text_.clear();
    value_ = 0;
  }
  bool IsEmpty() const { return text_.empty(); }
  bool IsOverflowed() const { return value_ > INT32_MAX; }
  const std::string& Text() const { return text_; }

  // The number as a 32-bit integer. An empty text or a number beyond 32 bits
  // raises EConvertError "'<text>' is not a valid integer value", a long text
  // quoted by its start (see NotAnIntegerMessage).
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

// The run of up to eight digits at the start of the eight bytes at p, and its
// value, worked out on the eight bytes at once (SWAR): returns the run's
// length, 8 when it may go on.
inline std::size_t EightDigits(const char* p, uint32_t& value) {
  uint64_t bytes;
  std::memcpy(&bytes, p, 8);  // the first byte in the lowest place
  constexpr uint64_t kHigh = 0xF0F0F0F0F0F0F0F0u, kZeros = 0x3030303030303030u;
  constexpr uint64_t kSix = 0x0606060606060606u;
  // Nonzero in each byte that is no digit (its high half is not 3, or adding
  // 6 carries it past 9). A carry out of such a byte changes only later bytes.
  const uint64_t notDigit = ((bytes & kHigh) ^ kZeros) | (((bytes + kSix) & kHigh) ^ kZeros);
  const std::size_t count = notDigit == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(notDigit)) / 8;
  if (count == 0) {
    value = 0;
    return 0;
  }
  // The digits moved up to the highest places, zeros before them; then pairs,
  // fours and the eight are combined.
  uint64_t digits = (bytes - kZeros) << (8 * (8 - count));
  digits = digits * 10 + (digits >> 8);
  digits = (((digits & 0x000000FF000000FFu) * (100 + (1000000ull << 32))) +
            (((digits >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32)))) >>
           32;
  value = static_cast<uint32_t>(digits);
  return count;
}

// The run of digits from p on, up to end, and its value when it has at most
// kSafeDigits digits. Eight bytes are looked at together while they lie before
// readLimit, the end of the bytes that p lies in.
inline std::string_view DigitRun(const char* p, const char* end, const char* readLimit, int32_t& value) {
  if (readLimit - p >= 8) {
    uint32_t eight;
    const std::size_t count = EightDigits(p, eight);
    // Eight digits make the whole run when no digit follows them.
    const bool whole =
        count < 8 || end - p == 8 || (end - p > 8 && static_cast<unsigned char>(p[8] - '0') > 9);
    if (whole && count <= static_cast<std::size_t>(end - p)) {
      value = static_cast<int32_t>(eight);
      return std::string_view(p, count);
    }
  }
  const std::string_view run(p, static_cast<std::size_t>(SkipDigits(p, end) - p));
  value = run.size() <= kSafeDigits ? SmallNumber(run) : 0;
  return run;
}

// Writes the decimal text of value at o, at most 11 bytes, and returns its
// end. (std::to_chars, called out of line, took a good part of the time of a
// time-based block.)
inline char* WriteDecimal(char* o, int32_t value) {
  static constexpr uint32_t kPowers[10] = {1,      10,      100,      1000,      10000,
                                           100000, 1000000, 10000000, 100000000, 1000000000};
  static constexpr std::array<char, 200> kPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
      pairs[2 * i] = static_cast<char>('0' + i / 10);
      pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
  }();
  uint32_t rest = static_cast<uint32_t>(value);
  if (value < 0) {
    *o++ = '-';
    rest = 0u - rest;
  }
  // The digits: about log10 from the bit length, then one power of ten decides.
  // (0 counts as 1, so that it has its one digit.)
  const uint32_t counted = rest | 1u;
  const auto below = static_cast<std::size_t>((std::bit_width(counted) * 1233) >> 12);
  char* const end = o + below + (counted >= kPowers[below] ? 1 : 0);
  char* d = end;
  for (; rest >= 100; rest /= 100) {
    d -= 2;
    std::memcpy(d, kPairs.data() + 2 * (rest % 100), 2);
  }
  if (rest >= 10) {
    std::memcpy(d - 2, kPairs.data() + 2 * rest, 2);
  } else {
    d[-1] = static_cast<char>('0' + rest);
  }
  return end;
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

/*
 * Checks the conversion of text to 32-bit integers and the integer arithmetic that wraps or
 * raises. Tables of texts go through StrToInt, which either gives the value or raises
 * EConvertError quoting the text; the refused texts also go through TryStrToInt, which reports
 * failure by its result. The arithmetic tests then pin the edges of the ranges.
 */
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/core/IntConvert.h"

TEST(StrToInt, ValidTexts) {
  struct Row {
    const char* text;
    int32_t value;
  };
  // Accepted are leading spaces, one sign, a $, x or 0x prefix, then digits. The sign applies
  // after the hexadecimal pattern is read: $FFFFFFFF is -1, so -$FFFFFFFF is 1.
  const Row rows[] = {
      {"0", 0},
      {"00", 0},
      {"42", 42},
      {"007", 7},
      {"+5", 5},
      {"-5", -5},
      {"-0", 0},
      {"   12", 12},
      {"  -12", -12},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"00000000002147483647", INT32_MAX},
      {"$1F", 31},
      {"$1f", 31},
      {"x1F", 31},
      {"X1f", 31},
      {"0x1F", 31},
      {"0X1f", 31},
      {"-$10", -16},
      {"+0x10", 16},
      {"  $A", 10},
      {"$7FFFFFFF", INT32_MAX},
      {"$80000000", INT32_MIN},  // hexadecimal gives any 32-bit pattern
      {"$FFFFFFFF", -1},
      {"-$FFFFFFFF", 1},
      {"$000000000001", 1},  // leading zeros are not significant
  };
  for (const Row& r : rows) {
    EXPECT_EQ(StrToInt(QString::fromLatin1(r.text)), r.value) << r.text;
  }
}

TEST(StrToInt, InvalidTextsRaiseWithTheTextAsGiven) {
  // The decimal limit depends on the sign: 2147483648 is refused though -2147483648 is valid.
  // Hexadecimal stops at eight significant digits, so $100000000 is refused.
  const char* const rows[] = {
      "",           "   ",         "-",    "+",   "abc", "12a",        "1.5",         "1,5",
      "12 ",        " 12 ",        "1 2",  "- 5", "--5", "+-5",        "$",           "x",
      "0x",         "$G",          "0x1G", "$ 1", "\t5", "2147483648", "-2147483649", "99999999999",
      "$100000000", "0x123456789", "1e3",  "٣",   "５",
  };
  for (const char* text : rows) {
    const QString t = QString::fromUtf8(text);
    try {
      StrToInt(t);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(t)) << text;
    }
    // The 123 is a marker: a failed conversion must leave the caller's variable untouched.
    int32_t v = 123;
    EXPECT_FALSE(TryStrToInt(t, v)) << text;
    EXPECT_EQ(v, 123) << text;
  }
}

TEST(StrToInt, LongTextsAreQuotedByTheirStartAndAnEllipsis) {
  const QString tail = QStringLiteral("' is not a valid integer value");
  const QString nines39(39, u'9');
  const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units
  struct Row {
    QString text;
    QString quoted;
  };
  // A shortened quote takes at most 40 UTF-16 units, ellipsis included. In the last row, 39 units
  // would cut the pair in two, so only the 38 letters before it stay.
  const Row rows[] = {
      {QString(40, u'9'), QString(40, u'9')},  // the longest quoted whole
      {QString(41, u'9'), nines39 + u'…'},
      {QString(10'000'000, u'9'), nines39 + u'…'},
      {QString(38, u'a') + pair + QStringLiteral("bc"), QString(38, u'a') + u'…'},  // never half a pair
  };
  for (const Row& r : rows) {
    try {
      StrToInt(r.text);
      ADD_FAILURE() << "accepted " << r.text.size() << " characters";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.message(), u'\'' + r.quoted + tail) << r.text.size() << " characters";
    }
  }
}

TEST(Int32Arithmetic, WrapsExplicitly) {
  EXPECT_EQ(WrapAdd32(INT32_MAX, 1), INT32_MIN);
  EXPECT_EQ(WrapSub32(INT32_MIN, 1), INT32_MAX);
  EXPECT_EQ(WrapMul32(2'147'483, 1000), 2'147'483'000);
  EXPECT_EQ(WrapMul32(3'000'000, 1000), -1'294'967'296);  // 3e9 - 2^32
  // The product is 2^31, one above INT32_MAX, and wraps back to INT32_MIN.
  EXPECT_EQ(WrapMul32(-1, INT32_MIN), INT32_MIN);
  // 596 h 31 min 24 s in milliseconds passes the top and wraps.
  const int32_t seconds = WrapAdd32(WrapAdd32(WrapMul32(596, 3600), WrapMul32(31, 60)), 24);
  // The sum is 2'147'484 seconds; 2'147'484'000 - 2^32 = -2'147'483'296.
  EXPECT_EQ(WrapMul32(seconds, 1000), -2'147'483'296);
}

TEST(Int32Arithmetic, DivisionTruncatesAndRaisesOnZero) {
  EXPECT_EQ(Div32(7, 2), 3);
  EXPECT_EQ(Div32(-7, 2), -3);
  // The true quotient, 2^31, does not fit, and the built-in division is undefined here; the helper
  // must give the dividend back.
  EXPECT_EQ(Div32(INT32_MIN, -1), INT32_MIN);
  EXPECT_EQ(Div64(INT64_MIN, -1), INT64_MIN);
  try {
    Div32(1, 0);
    ADD_FAILURE() << "nothing raised";
  } catch (const EDivByZero& e) {
    EXPECT_EQ(e.message(), "Division by zero");
  }
  EXPECT_THROW(Div64(1, 0), EDivByZero);
}

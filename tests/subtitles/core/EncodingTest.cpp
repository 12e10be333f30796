// Text encoding: legacy single-byte files decoded from a given code page,
// UTF-8 files with or without a byte-order mark.

#include <gtest/gtest.h>

#include "SubTestSupport.h"
#include "subtitles/core/SubEncoding.h"
#include "subtitles/core/SubtitleStore.h"

namespace {

// entry is the one entry the file must make, its frames as text; lines left out of it are expected
// to be empty.
struct EncodingCase {
  const char* name;
  const char* codePage;
  std::string bytes;
  SubEntry entry;
};

void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }

class Encoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(Encoding, ShowsTheRightLetters) {
  const EncodingCase& c = GetParam();
  SubFiles files;
  TSubtitleStore store(c.codePage);
  store.SetSubRate(40, 25);
  store.LoadSubFile(files.Write("m.sub", c.bytes), nullptr);
  // The whole list is compared, so an extra entry fails as well as a wrong letter.
  EXPECT_EQ(FileOrder(store.SubList(), "m.sub"), std::vector<SubEntry>{c.entry});
}

// With the rate set in the test, 4 s becomes frame 100 and 6 s frame 150, which is 25 frames to
// the second. It has to stand above the table that joins it into its rows, since initialisation
// follows the order of definition.
const std::string kSrtHead = "1\r\n00:00:04,000 --> 00:00:06,000\r\n";

// In the UTF-8 rows the given code page is the one that must not be used: in CP1252 the two bytes
// of "ü" would show as "Ã¼".
const EncodingCase kEncodingCases[] = {
    {"Windows1251FrameBased",
     "CP1251",
     "{1}{2}\xcf\xf0\xe8\xe2\xe5\xf2|\xec\xe8\xf0\r\n",
     {"1", "2", QString::fromUtf8("Привет"), QString::fromUtf8("мир")}},
    // Every letter of the code page is text, "ё" (184) among them.
    {"Windows1251TimeBased",
     "CP1251",
     kSrtHead + "\xcf\xf0\xe8\xe2\xe5\xf2\r\n\xb8\xe6\xe8\xea\r\n\r\n",
     {"100", "150", QString::fromUtf8("Привет"), QString::fromUtf8("ёжик")}},
    {"Utf8WithoutMark",
     "CP1251",
     "{1}{2}Привет, ёжик|Ωmega ©\r\n",
     {"1", "2", QString::fromUtf8("Привет, ёжик"), QString::fromUtf8("Ωmega ©")}},
    {"Utf8WithMarkIsStillFrameBased",
     "CP1252",
     "\xEF\xBB\xBF{1}{2}Grüße\r\n",
     {"1", "2", QString::fromUtf8("Grüße")}},
    {"Utf8WithMarkTimeBased",
     "CP1252",
     "\xEF\xBB\xBF" + kSrtHead + "Ça va 😀\r\n\r\n",
     {"100", "150", QString::fromUtf8("Ça va 😀")}},
    // The upper half: every byte the code page maps to a printable character
    // is text; unmapped bytes (129, 141) and the soft hyphen (173) are not.
    {"Windows1252UpperHalf",
     "CP1252",
     "{1}{2}\xa9\xae\xc0\xff\xa8\x80\x9c\x92\x85\x81\x8d\xad\r\n",
     {"1", "2", QString::fromUtf8("©®Àÿ¨€œ’…")}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Encoding, testing::ValuesIn(kEncodingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LegacyCodePage, FollowsTheLanguageOfTheLocale) {
  // The language decides, with or without an encoding after the dot. A modifier can change the
  // answer: sr_RS gives CP1251 but sr_RS@latin gives CP1250. An empty name and C give CP1252.
  const std::pair<const char*, const char*> cases[] = {
      {"ru_RU.UTF-8", "CP1251"},
      {"uk_UA", "CP1251"},
      {"sr_RS", "CP1251"},
      {"sr_RS@latin", "CP1250"},
      {"pl_PL.UTF-8", "CP1250"},
      {"cs_CZ", "CP1250"},
      {"el_GR.UTF-8", "CP1253"},
      {"tr_TR", "CP1254"},
      {"de_DE.UTF-8", "CP1252"},
      {"C.UTF-8", "CP1252"},
      {"", "CP1252"},
  };
  for (const auto& [locale, codePage] : cases) {
    EXPECT_EQ(LegacyCodePageOfLocale(QString::fromLatin1(locale)), QByteArray(codePage)) << locale;
  }
}

// Plain ASCII answers false although it is valid UTF-8, because the function asks for a multi-byte
// character as well. One bad sequence is enough for false, even after a good "é".
TEST(Utf8Detection, NeedsValidUtf8WithAMultiByteCharacter) {
  EXPECT_TRUE(IsMultiByteUtf8("plain ascii then \xc3\xa9"));
  EXPECT_FALSE(IsMultiByteUtf8("plain ascii only"));
  EXPECT_FALSE(IsMultiByteUtf8("\xcf\xf0\xe8\xe2\xe5\xf2"));   // Windows-1251
  EXPECT_FALSE(IsMultiByteUtf8("ok \xc3\xa9 then \xc0\xaf"));  // overlong
  // ED A0 80 would be U+D800, half of a surrogate pair, which UTF-8 does not allow.
  EXPECT_FALSE(IsMultiByteUtf8("surrogate \xed\xa0\x80"));
  // E2 82 are the first two of the three bytes of "€" (E2 82 AC), so the text ends inside a
  // character.
  EXPECT_FALSE(IsMultiByteUtf8("cut short \xe2\x82"));
}

}  // namespace

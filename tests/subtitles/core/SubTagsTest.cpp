// The marks that style tags leave in a line: runs of text in one style, and
// the styles that go on in the later lines (an open tag, a {Y:...} code) or
// end with their line (a {y:...} code).

#include <gtest/gtest.h>

#include "subtitles/core/SubTags.h"
#include "support/QtPrinters.h"

// Beside the type, where the test framework's printer looks for it.
void PrintTo(const TStyledRun& run, std::ostream* os) {
  *os << "{" << run.Length << "," << int{run.Style} << "}";
}

namespace {

TEST(StyledLine, MarksMakeRunsAndOnwardStylesCarryToTheLaterLines) {
  struct Case {
    const char* name;
    std::vector<QString> lines;
    std::vector<QString> texts;
    std::vector<std::vector<TStyledRun>> runs;
  };
  const Case cases[] = {
      {"Plain", {"plain"}, {"plain"}, {{}}},
      {"ItalicWord",
       {"a \x01"
        "bc\x02 d"},
       {"a bc d"},
       {{{2, kPlain}, {2, kItalic}, {2, kPlain}}}},
      {"Nested",
       {"\x03\x01"
        "ab\x02"
        "c\x04"},
       {"abc"},
       {{{2, kBold | kItalic}, {1, kBold}}}},
      {"OpenTagGoesOnInTheNextLine",
       {"\x05"
        "u",
        "v\x06"
        "w"},
       {"u", "vw"},
       {{{1, kUnderline}}, {{1, kUnderline}, {1, kPlain}}}},
      {"OnwardCarries",
       {"x",
        "\x11"
        "y",
        "z\x02"
        "w"},
       {"x", "y", "zw"},
       {{}, {{1, kItalic}}, {{1, kItalic}, {1, kPlain}}}},
      {"LineCodeEndsWithItsLine",
       {"\x15"
        "b\x01"
        "i",
        "v"},
       {"bi", "v"},
       {{{1, kBold}, {1, kBold | kItalic}}, {{1, kItalic}}}},
      {"MarksAloneAreNoText", {"\x01\x02"}, {""}, {{}}},
  };
  for (const Case& c : cases) {
    std::uint8_t open = kPlain;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      const TStyledLine line = StyledLine(c.lines[i], open);
      EXPECT_EQ(line.Text, c.texts[i]) << c.name << " " << i;
      EXPECT_EQ(line.Runs, c.runs[i]) << c.name << " " << i;
      EXPECT_EQ(WithoutMarks(c.lines[i]), c.texts[i]) << c.name << " " << i;
    }
  }
}

}  // namespace

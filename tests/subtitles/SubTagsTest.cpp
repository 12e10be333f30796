// The marks that style tags leave in a line: runs of text in one style, and
// styles that a frame-based {Y:...} code carries to the later lines.

#include <gtest/gtest.h>

#include "support/QtPrinters.h"
#include "subtitles/core/SubTags.h"

namespace {

void PrintTo(const TStyledRun& run, std::ostream* os) {
  *os << "{" << run.Length << "," << int{run.Style} << "}";
}

TEST(StyledLine, MarksMakeRunsAndOnwardStylesCarryToTheLaterLines) {
  struct Case {
    const char* name;
    std::vector<QString> lines;
    std::vector<QString> texts;
    std::vector<std::vector<TStyledRun>> runs;
  };
  const Case cases[] = {
      {"Plain", {"plain"}, {"plain"}, {{}}},
      {"ItalicWord", {"a \x01" "bc\x02 d"}, {"a bc d"}, {{{2, kPlain}, {2, kItalic}, {2, kPlain}}}},
      {"Nested", {"\x03\x01" "ab\x02" "c\x04"}, {"abc"}, {{{2, kBold | kItalic}, {1, kBold}}}},
      {"UnclosedEndsWithItsLine", {"\x05" "u", "v"}, {"u", "v"}, {{{1, kUnderline}}, {}}},
      {"OnwardCarries", {"x", "\x11" "y", "z\x02" "w"}, {"x", "y", "zw"},
       {{}, {{1, kItalic}}, {{1, kItalic}, {1, kPlain}}}},
      {"MarksAloneAreNoText", {"\x01\x02"}, {""}, {{}}},
  };
  for (const Case& c : cases) {
    std::uint8_t onward = kPlain;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      const TStyledLine line = StyledLine(c.lines[i], onward);
      EXPECT_EQ(line.Text, c.texts[i]) << c.name << " " << i;
      EXPECT_EQ(line.Runs, c.runs[i]) << c.name << " " << i;
      EXPECT_EQ(WithoutMarks(c.lines[i]), c.texts[i]) << c.name << " " << i;
    }
  }
}

}  // namespace

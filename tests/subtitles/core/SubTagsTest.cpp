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

TEST(TakeTag, OverrideCodesAreDroppedAndATopPlacementLeavesItsMark) {
  struct Case {
    std::string input;
    bool barEnds;
    std::string marks;  // what the tag writes
    bool isTag;         // the tag ends at the first "}"
  };
  const std::string top(1, subtags::kTop);
  const Case cases[] = {
      {"{\\an8}x", false, top, true},
      {"{\\an7}", false, top, true},
      {"{\\an9}", false, top, true},
      {"{\\an2}x", false, "", true},
      {"{\\an80}", false, "", true},
      {"{\\i1}x", false, "", true},
      {"{\\pos(10,20)\\an8}", false, top, true},
      {"{\\fad(200,200)\\an8\\an8}", true, top, true},
      {"{\\}", false, "", true},
      // Not closed, or a brace or (in a frame-based line) a bar first: letters.
      {"{\\an8", false, "", false},
      {"{\\an{8}", false, "", false},
      {"{\\an|8}", true, "", false},
      {"{\\an|8}", false, "", true},
      {"{y:i}", false, "\x14", true},
  };
  for (const Case& c : cases) {
    char out[subtags::kMaxTagMarks] = {};
    char* o = out;
    const char* const end = c.input.data() + c.input.size();
    const char* const after = subtags::TakeTag(c.input.data(), end, c.barEnds, o);
    const std::size_t taken = c.isTag ? c.input.find('}') + 1 : 0;
    EXPECT_EQ(after ? static_cast<std::size_t>(after - c.input.data()) : 0, taken) << c.input;
    EXPECT_EQ(std::string(out, o), c.marks) << c.input;
  }
}

TEST(StyledLine, ATopMarkPlacesTheSubtitleAndIsNoText) {
  std::uint8_t open = kPlain;
  const TStyledLine line = StyledLine(QStringLiteral("\x17\x01x\x02 y"), open);
  EXPECT_TRUE(line.Top);
  EXPECT_EQ(line.Text, "x y");
  EXPECT_EQ(line.Runs, (std::vector<TStyledRun>{{1, kItalic}, {2, kPlain}}));
  EXPECT_FALSE(StyledLine(QStringLiteral("x"), open).Top);
  EXPECT_EQ(WithoutMarks(QStringLiteral("\x17x")), "x");
}

}  // namespace

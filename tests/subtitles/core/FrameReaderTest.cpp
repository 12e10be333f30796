// The frame-based reader: one table of files and the entries they give.

#include <gtest/gtest.h>

#include "SubTestSupport.h"
#include "subtitles/core/SubtitleStore.h"

namespace {

// Loads small frame-based subtitle files into a fresh store and compares the entries with expected
// ones. The table rows run through one parameterized test, which writes the bytes to a file, loads
// it, then checks the entries in file order and the last end frame left in the store. Two separate
// tests cover what the table can't show: the raw order of the list, and a second load into the
// same store.
struct FrameCase {
  const char* name;
  std::string bytes;
  // Frames are compared as text, so "0100" and "100" differ; text lines left out of a row are
  // expected empty.
  std::vector<SubEntry> entries;  // in file order
  // Stays 50000 when no end frame is read. A line that adds no entry can still set it: "{}{7}y"
  // leaves 7.
  int32_t lastEndFrame;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in failure
// messages.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class FrameReader : public testing::TestWithParam<FrameCase> {};

TEST_P(FrameReader, ReadsEntries) {
  const FrameCase& c = GetParam();
  SubFiles files;
  TSubtitleStore store("CP1252");
  store.LoadSubFile(files.Write("movie.sub", c.bytes), nullptr);
  EXPECT_EQ(FileOrder(store.SubList(), "movie.sub"), c.entries);
  EXPECT_EQ(store.LastEndFrame(), c.lastEndFrame);
}

// Starts are adjusted against the previous end, which begins at 50000: 50003 becomes 50010, and
// 105 after 100 becomes 110. A start 10 frames after (310 after 300) or before that end (195 after
// 200) stays.
const FrameCase kFrameCases[] = {
    {"MinimumGap",
     "{50003}{50100}a\r\n{5}{5}b\r\n{60}{100}c\r\n{105}{200}d\r\n{195}{300}e\r\n{310}{400}f\r\n",
     {{"50010", "50100", "a"},
      {"5", "5", "b"},
      {"60", "100", "c"},
      {"110", "200", "d"},
      {"195", "300", "e"},
      {"310", "400", "f"}},
     400},
    {"BarsSplitLines",
     "{1}{2}one||two\r\n{30}{40}one|two|three|four\r\n{50}{60}|only two\r\n",
     {{"1", "2", "one", "two"}, {"30", "40", "one", "two", "threefour"}, {"50", "60", "", "only two"}},
     60},
    {"OneBraceGroupTakesDigitsOfTheText", "{100}text 25 more\r\n", {{"100", "25", "text  more"}}, 25},
    {"DigitsAfterBothNumbersAreText", "{1}{2}Year 2024!\r\n", {{"1", "2", "Year 2024!"}}, 2},
    {"DroppedCharacters",
     "{1}{2}<i>a*b</i> [c]~_=+/\\^`\t{x}\r\n",
     {{"1", "2",
       "\x01"
       "ab\x02 cx"}},
     2},
    // {y:...} styles its line, {Y:...} the rest of the entry; other codes
    // and tags go, a brace or angle bracket that starts no tag is dropped.
    {"StyleCodesAndTags",
     "{1}{2}{y:i}one|{Y:b,u}two|<i>three</i>{c:$0000FF}<font color=\"red\">x</font>\r\n"
     "{3}{4}{y:i|a}b<c\r\n",
     {{"1", "2", "\x14one", "\x12\x13two", "\x01three\x02x"}, {"12", "4", "y:i", "abc"}},
     4},
    {"LastLineWithoutLineEnd", "{1}{2}a\r\n{30}{40}b", {{"1", "2", "a"}, {"30", "40", "b"}}, 40},
    {"LfLineEnds", "{1}{2}a\n{30}{40}b\n", {{"1", "2", "a"}, {"30", "40", "b"}}, 40},
    {"EverythingFromCrToLfIsTheLineEnd",
     "{1}{2}a\rjunk{9}{9}\n{30}{40}b\r\r\n",
     {{"1", "2", "a"}, {"30", "40", "b"}},
     40},
    {"CtrlZEndsTheFile",
     "{1}{2}ab\x1a"
     "cd\r\n{3}{4}b\r\n",
     {{"1", "2", "ab"}},
     2},
    {"LinesWithoutBothNumbersAddNothing",
     "{1}{2}a\r\n\r\nplain text\r\n{5}x\r\n{}{7}y\n",
     {{"1", "2", "a"}},
     7},
    {"LeadingZerosStayAsWritten", "{0100}{0200}a\r\n", {{"0100", "0200", "a"}}, 200},
    {"EmptyFile", "", {}, 50000},
    // Only the first byte chooses the reader: this file is read as time-based.
    {"FirstByteNotABraceIsTimeBased", "\t{1}{2}a\r\n\r\n", {}, 50000},
};

// Row names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FrameReader, testing::ValuesIn(kFrameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Walks the nodes directly, since FileOrder would hide that the list runs newest first.
TEST(FrameReaderList, NewestEntryAtTheHeadAndFileNameWithoutFolder) {
  SubFiles files;
  TSubtitleStore store("CP1252");
  store.LoadSubFile(files.Write("dir.x/Movie.sub", "{1}{2}first\r\n{3}{4}second\r\n"), nullptr);
  const ListRecordSub* head = store.SubList().Head();
  // ASSERT ends the test here, before a null head is dereferenced.
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->Data().Line1.toString(), "second");
  EXPECT_EQ(head->Data().SubFileName.toString(), "Movie.sub");
  ASSERT_NE(head->Next, nullptr);
  EXPECT_EQ(head->Next->Data().Line1.toString(), "first");
  EXPECT_EQ(head->Next->Next, nullptr);
}

// If the end 100 of a.sub carried over, the start 105 would move to 110.
TEST(FrameReaderList, EachFileStartsAgainAtLastEnd50000) {
  SubFiles files;
  TSubtitleStore store("CP1252");
  store.LoadSubFile(files.Write("a.sub", "{1}{100}a\r\n"), nullptr);
  store.LoadSubFile(files.Write("b.sub", "{105}{200}b\r\n"), nullptr);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(FileOrder(store.SubList(), "b.sub"), (std::vector<SubEntry>{{"105", "200", "b"}}));
}

}  // namespace

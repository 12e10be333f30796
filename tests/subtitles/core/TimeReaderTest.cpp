// The time-based reader: one table of files and the entries they give, read
// for a 25 fps movie (40 ms a frame).

#include <gtest/gtest.h>

#include "SubTestSupport.h"
#include "subtitles/core/SubtitleStore.h"

namespace {

struct TimeCase {
  const char* name;
  std::string bytes;
  std::vector<SubEntry> entries;  // in file order
};

void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

class TimeReader : public testing::TestWithParam<TimeCase> {};

TEST_P(TimeReader, ReadsEntries) {
  const TimeCase& c = GetParam();
  SubFiles files;
  TSubtitleStore store("CP1252");
  store.SetSubRate(40, 25);
  store.LoadSubFile(files.Write("movie.srt", c.bytes), nullptr);
  EXPECT_EQ(FileOrder(store.SubList(), "movie.srt"), c.entries);
}

const TimeCase kTimeCases[] = {
    {"CrLfBlocks",
     "1\r\n00:00:04,000 --> 00:00:06,000\r\nHello\r\nWorld\r\n\r\n"
     "2\r\n00:01:00,000 --> 01:00:00,040\r\nAgain\r\n\r\n",
     {{"100", "150", "Hello", "World"}, {"1500", "90001", "Again"}}},
    {"BareLfEndsLinesToo",
     "1\n00:00:04,000 --> 00:00:06,000\nHello\nWorld\n\n2\n00:01:00,000 --> 00:01:01,000\nAgain\n\n",
     {{"100", "150", "Hello", "World"}, {"1500", "1525", "Again"}}},
    {"ThirdAndFurtherLinesJoinLine3",
     "1\r\n00:00:04,000 --> 00:00:06,000\r\na\r\nb\r\nc\r\nd\r\n\r\n",
     {{"100", "150", "a", "b", "cd"}}},
    {"TimeLineTailIsIgnored",
     "1\r\n00:00:04,000 --> 00:00:06,000 \r\nHello\r\nWorld\r\n\r\n"
     "2\n00:00:07,000 --> 00:00:08,850  X1:010 X2:71\nA\n\n"
     "3\n0:0:9,0 --> 0:0:9,5x9\nB\n\n",
     {{"100", "150", "Hello", "World"}, {"175", "221", "A"}, {"231", "225", "B"}}},
    {"DigitsColonsCommasDashesAreTextAngleBracketsDropped",
     "1\r\n00:00:04,000 --> 00:00:06,000\r\n<i>At 12:30, well->done</i>\r\n\r\n",
     {{"100", "150",
       "\x01"
       "At 12:30, well-done\x02"}}},
    // <i> <b> <u> become the marks of their styles; other tags go whole.
    {"StyleTags",
     "1\n00:00:04,000 --> 00:00:06,000\n<b><i>Hi,</i></b> <font color=\"#00ff00\">green</font>\n"
     "<u>u</u> a < b > c <3\n\n",
     {{"100", "150", "\x03\x01Hi,\x02\x04 green", "\x05u\x06 a  b  c 3"}}},
    // A tag that a line end cuts, "<i" and ">", is that tag: the text after
    // its ">" goes where it would go after the whole tag. One that the end of
    // the entry leaves open drops its letters; text that only looks like one
    // stays.
    {"TagsCutByLineEnds",
     "1\n00:00:04,000 --> 00:00:06,000\n<i\n>Hi</i\n>, you <B\n>x</font\n>y\n\n"
     "2\r\n00:00:07,000 --> 00:00:08,000\r\nHello</i\r\n\r\n"
     "3\n00:00:09,000 --> 00:00:10,000\nLook at <b\nI <3 it, a < b\n<b>bold</b",
     {{"100", "150", "\x01Hi", "\x02, you ", "\x03xy"},
      {"175", "200", "Hello"},
      {"225", "250", "Look at b", "I 3 it, a  b",
       "\x03"
       "bold"}}},
    // Override codes go whole; a placement at the top leaves its mark.
    {"OverrideCodes",
     "1\n00:00:04,000 --> 00:00:06,000\n{\\an8}\xE2\x99\xAA {\\i1}x{\\i0}{\\pos(1,2)}\n{\\fad(9,9)}y\n\n",
     {{"100", "150", "\x17\xE2\x99\xAA x", "y"}}},
    {"LastBlockWithoutEmptyLineIsKept",
     "1\n00:00:01,000 --> 00:00:02,000\nA\n\n2\n00:00:03,000 --> 00:00:04,000\nB\n",
     {{"25", "50", "A"}, {"75", "100", "B"}}},
    {"LastBlockWithoutLineEndIsKept",
     "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\nB",
     {{"25", "50", "A", "B"}}},
    {"LastBlockWithoutTextAddsNothing", "1\n00:00:01,000 --> 00:00:02,000\n", {}},
    {"MinimumGapAgainstThePreviousEnd",
     "1\n00:00:04,000 --> 00:00:06,000\nA\n\n2\n00:00:06,200 --> 00:00:08,000\nB\n\n"
     "3\n00:00:08,400 --> 00:00:09,000\nC\n\n",
     {{"100", "150", "A"}, {"160", "200", "B"}, {"210", "225", "C"}}},
    {"MillisecondsAsWritten", "1\n00:00:01,5 --> 00:00:01,500\nA\n\n", {{"25", "37", "A"}}},
    {"CtrlZEndsTheFile",
     "1\r\n00:00:04,000 --> 00:00:06,000\r\nA\r\n\r\n\x1a"
     "2\r\n00:00:07,000 --> 00:00:08,000\r\nB\r\n\r\n",
     {{"100", "150", "A"}}},
    {"EmptyLinesAddNothing",
     "\r\n\r\n1\r\n00:00:04,000 --> 00:00:06,000\r\nA\r\n\r\n\r\n\r\n"
     "2\r\n00:00:07,000 --> 00:00:08,000\r\nB\r\n\r\n",
     {{"100", "150", "A"}, {"175", "200", "B"}}},
    {"EndWithoutMillisecondsAddsNothing", "1\n00:00:04,000 --> 00:00:06\nA\n\n", {}},
    {"EmptyFile", "", {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, TimeReader, testing::ValuesIn(kTimeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TimeReaderRate, TimesCountFramesAtTheExactRate) {
  SubFiles files;
  TSubtitleStore store("CP1252");
  store.SetSubRate(42, 24000.0 / 1001.0);
  store.LoadSubFile(files.Write("m.srt", "1\n01:00:00,000 --> 01:00:01,000\nA\n\n"), nullptr);
  EXPECT_EQ(FileOrder(store.SubList(), "m.srt"), (std::vector<SubEntry>{{"86313", "86337", "A"}}));
  EXPECT_EQ(store.LastEndFrame(), 86337);
}

}  // namespace

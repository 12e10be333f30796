// The time-based reader takes a block of the usual form (number, time line,
// text lines, empty line) at once, and falls back to its rules line by line
// for anything else. Blocks at the edge of that form, cut at every place, and
// with a line end, Ctrl-Z or another byte put at every place, must read as
// the rules byte by byte read them.

#include <gtest/gtest.h>

#include <string>

#include "SubReadersCheck.h"

namespace {

// Blocks of the usual form, and blocks just outside it.
const std::string kBlocks =
    "1\r\n00:00:01,000 --> 00:00:02,000\r\nOne\r\n\r\n"
    // Bare LF; a start within the minimum gap of the last end.
    "2\n00:00:02,005 --> 00:00:03,000\nbare <i>LF</i>\nsecond\n\n"
    // A text line of dropped characters only: it closes no line.
    "3\r\n00:00:04,000 --> 00:00:05,000\r\n<>\r\nafter {dropped}\r\n\r\n"
    // No text line at all.
    "4\r\n00:00:06,000 --> 00:00:07,000\r\n\r\n"
    // A CR that takes bytes up to the LF with it; lines past the third.
    "5\rjunk\n00:00:08,000 --> 00:00:09,000\r\na\r\nb\r\nc\r\nd\r\n\r\n"
    // Empty lines between blocks.
    "\r\n\n\r\n"
    // More text lines than are read at once.
    "6\r\n00:00:10,000 --> 00:00:11,000\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n\r\n"
    // A blank after the end time; short and long fields.
    "7\r\n00:00:12,000 --> 00:00:13,000 \r\ntrailing blank\r\n\r\n"
    "8\r\n1:2:3,4 --> 1:2:3,45\r\nshort fields\r\n\r\n"
    "9\r\n123456789:00:00,000 --> 123456789:00:01,000\r\nlong hours\r\n\r\n"
    "9\r\n1234567890:00:00,000 --> 1:00:00,000\r\nhours past nine digits\r\n\r\n"
    // Digits, a time and arrows inside text lines.
    "10\r\n00:00:20,000 --> 00:00:21,000\r\n12\r\n00:00:22,000 --> 00:00:23,000\r\n\r\n"
    // Tags cut by line ends: whole with the ">" of the next line, or left
    // open by the end of the block; one that the next line does not close.
    "12\r\n00:00:26,000 --> 00:00:27,000\r\n<i\r\n>cut</i\r\n>tag <b\r\n\r\n"
    "13\n00:00:28,000 --> 00:00:29,000\nsee <u\nnot closed\n\n"
    // A block whose empty line is a CR at the end of the file.
    "11\r\n00:00:24,000 --> 00:00:25,000\r\nlast\r\n\r";

TEST(WholeTimeBlocks, CutAtEveryPlaceAgreeWithTheRules) {
  for (std::size_t size = 0; size <= kBlocks.size(); ++size) {
    EXPECT_EQ(CheckSubReaders(kBlocks.substr(0, size)), "") << "cut at " << size;
  }
}

TEST(WholeTimeBlocks, ABytePutAtEveryPlaceAgreesWithTheRules) {
  // Line ends and Ctrl-Z that move or end blocks, a blank that ends a start
  // time, a digit, a dash and a multi-byte character's first byte.
  const char bytes[] = {'\r', '\n', 26, ' ', '7', '-', ':', static_cast<char>(0xD0)};
  for (const char b : bytes) {
    for (std::size_t at = 0; at < kBlocks.size(); ++at) {
      std::string inserted = kBlocks;
      inserted.insert(at, 1, b);
      EXPECT_EQ(CheckSubReaders(inserted), "") << "byte " << int(b) << " put before " << at;
      std::string replaced = kBlocks;
      replaced[at] = b;
      EXPECT_EQ(CheckSubReaders(replaced), "") << "byte " << int(b) << " in place of " << at;
    }
  }
}

TEST(WholeTimeBlocks, HoursBeyond32BitsAgreeWithTheRules) {
  // The reading stops at the conversion error; the block before stays.
  EXPECT_EQ(CheckSubReaders("1\r\n00:00:01,000 --> 00:00:02,000\r\nOne\r\n\r\n"
                            "2\r\n12345678901234567890:00:00,000 --> 1:00:00,000\r\nTwo\r\n\r\n"),
            "");
}

}  // namespace

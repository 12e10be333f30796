// The readers' shortcuts on inputs built to reach them: 16-byte groups of
// text with every byte value in every place, numbers of eight and nine
// digits, times with long hours, UTF-8 checked in groups; each input read
// with the shortcuts and by the rules byte by byte must give the same.
// Also a file large enough for the list's largest blocks.

#include <gtest/gtest.h>

#include <string>

#include "SubReadersCheck.h"
#include "SubTestSupport.h"
#include "subtitles/core/SubEncoding.h"
#include "subtitles/core/SubtitleStore.h"

namespace {

// Frame lines whose text holds byte b at each place of a 16-byte group, and
// "|" splits before and after it; numbers around eight digits.
std::string FrameLinesWithByte(unsigned char b) {
  std::string bytes;
  const char* const numbers[] = {"{12345678}{23456789}", "{1234567}{99999999}", "{123456789}{223456789}",
                                 "{00000001}{00000002}"};
  for (int at = 0; at < 20; ++at) {
    bytes += numbers[at % 4];
    const std::string text = "Where are you going?|I told you so";
    const std::size_t place = static_cast<std::size_t>(at);
    bytes += text.substr(0, place) + static_cast<char>(b) + text.substr(place) + (at % 2 ? "\r\n" : "\n");
  }
  return bytes;
}

// Time blocks with byte b at each place of the text line, hours of one to
// three digits, and one time line where b stands in the time.
std::string TimeBlocksWithByte(unsigned char b) {
  std::string bytes;
  const char* const times[] = {"01:02:03,456 --> 01:02:04,567", "123:00:01,000 --> 123:00:02,500",
                               "1:2:3,4 --> 1:2:3,45", "00:00:10,000 --> 00:00:12,000 "};
  for (int at = 0; at < 20; ++at) {
    const std::string text = "Wait - listen to me! Twelve o'clock";
    const std::size_t place = static_cast<std::size_t>(at);
    bytes += std::to_string(at + 1) + "\r\n" + times[at % 4] + "\r\n" + text.substr(0, place) +
             static_cast<char>(b) + text.substr(place) + "\r\nsecond line\r\n\r\n";
  }
  std::string time = "02:00:00,000 --> 02:00:01,000";
  time[static_cast<std::size_t>(b) % time.size()] = static_cast<char>(b);
  bytes += "21\r\n" + time + "\r\ntext\r\n\r\n";
  return bytes;
}

TEST(ReaderShortcuts, AgreeWithTheRulesForEveryByteInEveryPlace) {
  for (int b = 0; b < 256; ++b) {
    const unsigned char c = static_cast<unsigned char>(b);
    // As it stands (single-byte, or UTF-8 where the byte leaves it valid),
    // and after a byte-order mark, so that high bytes are UTF-8 text.
    for (const std::string& input : {FrameLinesWithByte(c), TimeBlocksWithByte(c)}) {
      EXPECT_EQ(CheckSubReaders(input), "") << "byte " << b;
      EXPECT_EQ(CheckSubReaders("\xEF\xBB\xBF" + input), "") << "byte " << b << " after a mark";
    }
  }
}

TEST(ReaderShortcuts, Utf8CheckedInGroupsFindsEveryBadByte) {
  // Two-byte characters after an ASCII start of every length, so that each
  // character falls in every place of a group, and a broken, overlong or
  // longer character where they begin.
  std::string good;
  for (int i = 0; i < 6; ++i) good += "\xD0\x9A\xD1\x83\xD0\xB4\xD0\xB0 ";  // "Куда "
  for (std::size_t start = 0; start < 40; ++start) {
    const std::string ascii(start, 'a');
    EXPECT_TRUE(IsMultiByteUtf8(ascii + good)) << start;
    EXPECT_FALSE(IsMultiByteUtf8(ascii + "\xD0" + good)) << start;         // lead alone
    EXPECT_FALSE(IsMultiByteUtf8(ascii + "\x80" + good)) << start;         // continuation alone
    EXPECT_FALSE(IsMultiByteUtf8(ascii + "\xC1\xBF" + good)) << start;     // overlong
    EXPECT_TRUE(IsMultiByteUtf8(ascii + "\xE2\x82\xAC" + good)) << start;  // euro sign
    EXPECT_FALSE(IsMultiByteUtf8(ascii + good + "\xE2\x82")) << start;     // cut short
    EXPECT_FALSE(IsMultiByteUtf8(ascii + good + "\xD0")) << start;         // lead at the end
  }
}

// One frame-based line. (Built with append: GCC 12 warns, wrongly, about
// "literal" + std::to_string(...).)
std::string FrameLine(int start, int end, const std::string& text) {
  std::string line = "{";
  line.append(std::to_string(start)).append("}{").append(std::to_string(end)).append("}");
  return line.append(text).append("\r\n");
}

TEST(ReaderShortcuts, LargeFileFillsTheListsLargestBlocks) {
  // About 6 MB: the list's blocks grow past the size that is mapped on huge
  // pages; one entry's text is larger than a quarter of a block.
  std::string bytes;
  int entries = 0;
  for (int i = 0; bytes.size() < (6u << 20); ++i, ++entries) {
    bytes += FrameLine(100 * i, 100 * i + 50,
                       "Subtitle line number " + std::to_string(i) + "|and its second line");
    if (i == 1000) {
      bytes += FrameLine(100 * i + 60, 100 * i + 70, std::string(300000, 'x'));
      ++entries;
    }
  }
  SubFiles files;
  TSubtitleStore store("CP1252");
  store.LoadSubFile(files.Write("large.sub", bytes), nullptr);
  ASSERT_EQ(store.SubList().Size(), static_cast<std::size_t>(entries));
  // The list runs newest first: the file's last entry, ..., its first.
  std::vector<const ListRecordSub*> nodes;
  for (const ListRecordSub* n = store.SubList().Head(); n; n = n->Next) nodes.push_back(n);
  const auto entry = [&](std::size_t inFile) {
    const DataRecordSub d = nodes[nodes.size() - 1 - inFile]->Record();
    return SubEntry{d.StartFrame, d.EndFrame, d.Line1, d.Line2, d.Line3};
  };
  EXPECT_EQ(entry(0), (SubEntry{"0", "50", "Subtitle line number 0", "and its second line"}));
  EXPECT_EQ(entry(1001), (SubEntry{"100060", "100070", QString(300000, QLatin1Char('x'))}));
  EXPECT_EQ(entry(nodes.size() - 1),
            (SubEntry{QString::number(100 * (entries - 2)), QString::number(100 * (entries - 2) + 50),
                      "Subtitle line number " + QString::number(entries - 2), "and its second line"}));
}

}  // namespace

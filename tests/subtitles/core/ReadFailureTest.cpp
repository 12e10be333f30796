// Readings that fail: the message, what stays in the list, the file closed and
// the staging record's lines empty.

#include <gtest/gtest.h>

#include "SubTestSupport.h"
#include "playlist/core/MovieList.h"
#include "subtitles/core/SubFile.h"
#include "subtitles/core/SubtitleStore.h"

namespace {

struct FailureCase {
  const char* name;
  std::string bytes;
  QString message;
  std::vector<SubEntry> kept;  // entries read before the failure
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ReadFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(ReadFailure, StopsWithTheMessageKeepingWhatWasRead) {
  const FailureCase& c = GetParam();
  SubFiles files;
  const QString path = files.Write("m.srt", c.bytes);
  TSubtitleStore store("CP1252");
  store.SetSubRate(40, 25);
  store.DataSub().Line1 = "on screen";
  store.DataSub().Line3 = "third";
  const int openBefore = OpenFileCount();
  EXPECT_EQ(ErrorOf([&] { store.LoadSubFile(path, nullptr); }), c.message);
  EXPECT_EQ(OpenFileCount(), openBefore);
  EXPECT_EQ(FileOrder(store.SubList(), "m.srt"), c.kept);
  // The subtitle on screen stays, whether the reading ends well or not.
  EXPECT_EQ(store.DataSub().Line1, "on screen");
  EXPECT_TRUE(store.DataSub().Line2.isEmpty());
  EXPECT_EQ(store.DataSub().Line3, "third");
}

const std::string kGoodBlock = "1\r\n00:00:04,000 --> 00:00:06,000\r\nFirst\r\nline two\r\n\r\n";

const FailureCase kFailureCases[] = {
    {"StartWithoutMilliseconds",
     kGoodBlock + "2\r\n00:00:07 --> 00:00:08,000\r\nB\r\n\r\n",
     "\"m.srt\", line 7: '' is not a valid integer value",
     {{"100", "150", "First", "line two"}}},
    {"BlockWithoutNumberLine",
     kGoodBlock + "00:00:07,000 --> 00:00:08,000\r\nB\r\n\r\n",
     "\"m.srt\", line 6: '' is not a valid integer value",
     {{"100", "150", "First", "line two"}}},
    {"BlankOnTheNumberLine", "1 \r\n", "\"m.srt\", line 1: '' is not a valid integer value", {}},
    {"HoursBeyond32Bits",
     kGoodBlock + "2\r\n99999999999:00:00,000 --> 0:0:1,0\r\n",
     "\"m.srt\", line 7: '99999999999' is not a valid integer value",
     {{"100", "150", "First", "line two"}}},
    // Bare line feeds and a CR that takes the text up to the next line feed count as the file's lines.
    {"LineCountedAcrossLineEnds",
     "1\n00:00:04,000 --> 00:00:06,000\nA\r junk\nB\n\n2\n0:0:7 --> 0:0:8,0\nC\n\n",
     "\"m.srt\", line 7: '' is not a valid integer value",
     {{"100", "150", "A", "B"}}},
    // The end frame is converted after every digit: the tenth fails.
    {"FrameBeyond32Bits",
     "{1}{2}a\r\n{3}{99999999999}b\r\n",
     "\"m.srt\", line 2: '9999999999' is not a valid integer value",
     {{"1", "2", "a"}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReadFailure, testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadFailureFile, MissingFileIsNotFound) {
  SubFiles files;
  TSubtitleStore store("CP1252");
  store.SetSubRate(40, 25);
  for (auto load : {+[](TSubtitleStore&s, const QString&p) { s.LoadSubFile(p, nullptr); },
                    +[](TSubtitleStore&s, const QString&p) { s.LoadFrameSubs(p); },
                    +[](TSubtitleStore&s, const QString&p) { s.LoadTimeSubs(p, nullptr); }}) {
    EXPECT_EQ(ErrorOf([&] { load(store, files.Path("none.srt")); }), "File not found");
    EXPECT_EQ(ErrorOf([&] { load(store, files.Path("no/such/dir/none.srt")); }), "File not found");
  }
  EXPECT_EQ(store.SubList().Size(), 0u);
}

// The size limit holds to the byte, both before opening and when reading;
// nothing of a refused file is read.
TEST(ReadFailureFile, FilesOverTheLimitAreRefusedUnread) {
  SubFiles files;
  const QString path = files.Write("big.sub", "");
  for (const std::int64_t size : {kMaxSubFileBytes, kMaxSubFileBytes + 1}) {
    ASSERT_TRUE(QFile::resize(path, size));
    const QString expected =
        size > kMaxSubFileBytes
            ? "\"big.sub\" is not read: it holds 513 MB, and a subtitle file may hold at most 512 MB"
            : "";
    EXPECT_EQ(ErrorOf([&] { CheckSubFile(path); }), expected);
    if (!expected.isEmpty()) {
      EXPECT_EQ(ErrorOf([&] { TSubFile file(path); }), expected);
    }
  }
}

TEST(ReadFailureRate, NoFrameDurationYetIsDivisionByZero) {
  SubFiles files;
  TSubtitleStore store("CP1252");
  const QString path = files.Write("m.srt", kGoodBlock);
  EXPECT_EQ(ErrorOf([&] { store.LoadSubFile(path, nullptr); }), "\"m.srt\", line 2: Division by zero");
}

// A help player that fails, or measures 0 frames: the error, the help player
// closed, and nothing of the file read.
TEST(ReadFailureRate, HelpPlayerFailuresStopTheReading) {
  struct Case {
    FakePlayer::FailAt failAt;
    int32_t ms, frames;
    QString message;
  };
  const Case cases[] = {
      {FakePlayer::FailAt::Open, 4000, 100, "Cannot open the movie"},
      {FakePlayer::FailAt::Length, 4000, 100, "Length unknown"},
      {FakePlayer::FailAt::Nothing, 4000, 0, "Floating point division by zero"},
      {FakePlayer::FailAt::Nothing, 0, 0, "Invalid floating point operation"},
  };
  for (const Case& c : cases) {
    SubFiles files;
    TMovList movies;
    AddMov(movies, {"m", "m.mpg", "/films/m.mpg"});
    FakePlayer main = FakePlayer::Closed(), help = FakePlayer::Closed();
    main.fileName = "/films/other.mpg";
    help.failAt = c.failAt;
    help.lengthMs = c.ms;
    help.lengthFrames = c.frames;
    const TSubRateSources sources{MovieFinder(movies), main, help, 40};
    TSubtitleStore store("CP1252");
    const QString path = files.Write("m.srt", kGoodBlock);
    EXPECT_EQ(ErrorOf([&] { store.LoadSubFile(path, &sources); }), c.message);
    EXPECT_FALSE(help.IsOpen());
    EXPECT_EQ(help.closes, help.opens - (c.failAt == FakePlayer::FailAt::Open ? 1 : 0));
    EXPECT_EQ(store.SubList().Size(), 0u);
  }
}

}  // namespace

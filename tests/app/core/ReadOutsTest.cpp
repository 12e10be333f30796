/*
 * Feeds a FakePlayer plain numbers and compares the texts that the read-out functions make of
 * them: clock times, frame counts, frame and data rates, and the status. CalcMsPerFrame gives the
 * rounded milliseconds per frame that the frame functions take as an argument; they count with it
 * where the player has no frame rate, and with the exact rate otherwise. The data rate also needs
 * a file on disk, so its tests make one in a temporary folder. Each test has its own player, so no
 * values carry over.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/core/ReadOuts.h"
#include "support/FakePlayer.h"

using readouts::Piece;
using readouts::Which;

TEST(TimeText, TableOfPositionsAndPieces) {
  struct Row {
    int32_t ms;
    const char* whole;
    const char* h;
    const char* m;
    const char* s;
  };
  // Milliseconds are cut to whole seconds before they are split. The hours are a zero followed by
  // the number once they reach ten, so 10 hours read "010", while minutes and seconds stay at two
  // digits. INT32_MAX is 2 147 483 s: 596 h take 2 145 600 s, and the remaining 1883 s are 31 min
  // 23 s.
  const Row rows[] = {
      {0, "00:00:00", "00", "00", "00"},
      {999, "00:00:00", "00", "00", "00"},  // never rounded up
      {9'999, "00:00:09", "00", "00", "09"},
      {10'000, "00:00:10", "00", "00", "10"},
      {70'000, "00:01:10", "00", "01", "10"},
      {600'000, "00:10:00", "00", "10", "00"},
      {3'599'999, "00:59:59", "00", "59", "59"},
      {3'600'000, "01:00:00", "01", "00", "00"},
      {3'725'000, "01:02:05", "01", "02", "05"},
      {36'000'000, "010:00:00", "010", "00", "00"},
      {360'000'000, "0100:00:00", "0100", "00", "00"},
      {INT32_MAX, "0596:31:23", "0596", "31", "23"},
  };
  FakePlayer player;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.ms);
    player.position = r.ms;
    // Both values are equal here, so a mix-up of position and length would pass; the next test
    // tells them apart.
    player.lengthMs = r.ms;
    for (Which w : {Which::Position, Which::Length}) {
      EXPECT_EQ(TimeText(player, w, Piece::Whole), QString::fromLatin1(r.whole));
      EXPECT_EQ(TimeText(player, w, Piece::Hours), QString::fromLatin1(r.h));
      EXPECT_EQ(TimeText(player, w, Piece::Minutes), QString::fromLatin1(r.m));
      EXPECT_EQ(TimeText(player, w, Piece::Seconds), QString::fromLatin1(r.s));
    }
  }
}

TEST(TimeText, WhichChoosesPositionOrLength) {
  FakePlayer player;
  player.position = 70'000;
  player.lengthMs = 3'600'000;
  EXPECT_EQ(TimeText(player, Which::Position, Piece::Whole), "00:01:10");
  EXPECT_EQ(TimeText(player, Which::Length, Piece::Whole), "01:00:00");
}

TEST(FrameTexts, WholeMillisecondRateAgreesWithDivision) {
  FakePlayer player;  // 25 fps, 40 ms per frame
  // One millisecond short of frame 50: 1999 div 40 is 49, and 2000 gives 50.
  player.position = 1'999;
  player.lengthMs = 4'000;
  EXPECT_EQ(CurrentFrameText(player, 40), "49");
  EXPECT_EQ(TotalFramesText(player, 40), "100");
  player.position = 2'000;
  EXPECT_EQ(CurrentFrameText(player, 40), "50");
}

TEST(FrameTexts, FractionalRateUsesExactRateNotRoundedMsPerFrame) {
  FakePlayer player;
  player.frameRate = 24000.0 / 1001.0;             // 23.976 fps; MsPerFrame rounds to 42
  // A position exactly on a frame boundary also catches floating-point error: a product a hair
  // under 240 would be cut to 239. One millisecond earlier, 239 is the right answer.
  player.position = 10'010;                        // exactly the start of frame 240
  player.lengthMs = 60'060;                        // 1440 frames
  EXPECT_EQ(CurrentFrameText(player, 42), "240");  // 10010 div 42 would give 238
  EXPECT_EQ(TotalFramesText(player, 42), "1440");
  player.position = 10'009;
  EXPECT_EQ(CurrentFrameText(player, 42), "239");

  player.frameRate = 30000.0 / 1001.0;  // 29.97 fps; MsPerFrame rounds to 33
  player.lengthMs = 60'027;
  EXPECT_EQ(TotalFramesText(player, 33), "1799");  // 60027 div 33 would give 1819
}

// 614 frames at 29.97 fps last 20.487133 s: cut to 20 487 ms first, they
// would count 613. At the end the position equals the length: the same count.
TEST(FrameTexts, TotalFramesCountFromTheExactLength) {
  FakePlayer player;
  player.frameRate = 30000.0 / 1001.0;
  // The exact length in seconds is kept beside the whole milliseconds, and the total is counted
  // from it.
  player.lengthSeconds = 614 * 1001.0 / 30000.0;
  player.lengthMs = 20'487;
  EXPECT_EQ(TotalFramesText(player, 33), "614");
  player.position = 20'487;
  EXPECT_EQ(CurrentFrameText(player, 33), "614");
  // Away from the end the position itself is counted: 20.486 s at 29.97 fps is 613.97, cut to 613.
  player.position = 20'486;
  EXPECT_EQ(CurrentFrameText(player, 33), "613");
}

TEST(FrameTexts, WithoutVideoCountsWholeMillisecondsPerFrame) {
  FakePlayer player;
  player.frameRate = 0;
  player.position = 1'999;
  player.lengthMs = 10'000;
  EXPECT_EQ(CurrentFrameText(player, 40), "49");
  EXPECT_EQ(TotalFramesText(player, 40), "250");
}

TEST(FrameTexts, AMovieWithoutFramesStandsAtFrameZero) {
  FakePlayer player;  // a sound-only movie: MsPerFrame 0, no frame rate
  player.frameRate = 0;
  player.position = 1'000;
  player.lengthMs = 4'000;
  // Neither a rate nor a frame duration is there to count with, and the zero must not become a
  // divisor.
  EXPECT_EQ(CurrentFrameText(player, 0), "0");
  EXPECT_EQ(TotalFramesText(player, 0), "0");
}

// The length is needed both in milliseconds and in frames, so the player's time format is switched
// and then put back. The quotient is rounded to the nearest whole number, with exact halves going
// to the even neighbour.
TEST(CalcMsPerFrame, RoundsHalvesToEvenAndLeavesMilliseconds) {
  struct Row {
    int32_t lengthMs, frames, expected;
  };
  const Row rows[] = {
      {60'000, 1'500, 40},  // 25 fps
      {60'000, 1'800, 33},  // 30 fps: 33.33
      {60'060, 1'800, 33},  // 29.97 fps: 33.37
      {60'000, 1'440, 42},  // 24 fps: 41.67
      {60'060, 1'440, 42},  // 23.976 fps: 41.71
      {60'000, 900, 67},    // 15 fps: 66.67
      {125, 2, 62},         // 62.5: half to even, down
      {83, 2, 42},          // 41.5: half to even, up
      {5, 2, 2},            // 2.5
      {7, 2, 4},            // 3.5
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.lengthMs);
    FakePlayer player;
    player.lengthMs = r.lengthMs;
    player.lengthFrames = r.frames;
    EXPECT_EQ(CalcMsPerFrame(player), r.expected);
    EXPECT_EQ(player.format, TMPTimeFormats::tfMilliseconds);
    // One change to frames and one back; without the second, later readers of position and length
    // would get frames for milliseconds.
    EXPECT_EQ(player.formatChanges, 2);
  }
}

TEST(CalcMsPerFrame, ZeroFrameCountMeansNoFrames) {
  FakePlayer player;
  player.lengthFrames = 0;
  // A length of 4000 would divide by zero and a length of 0 would give 0 / 0; both must come out
  // as 0, with the format restored as well.
  for (int32_t lengthMs : {4'000, 0}) {
    player.lengthMs = lengthMs;
    EXPECT_EQ(CalcMsPerFrame(player), 0);
    EXPECT_EQ(player.format, TMPTimeFormats::tfMilliseconds);
  }
}

// The rate is the whole number of frames in the movie divided by its whole seconds, both cut. At
// 42 ms per frame, 60 000 ms hold 1428 frames, and 1428 div 60 is 23, although the quotient is
// 23.8.
TEST(FramesPerSecond, ExamplesShortMoviesAndNoFrames) {
  FakePlayer player;
  player.lengthMs = 60'000;
  EXPECT_EQ(FramesPerSecondText(player, 40), "25");
  EXPECT_EQ(FramesPerSecondText(player, 33), "30");  // 1818 div 60
  EXPECT_EQ(FramesPerSecondText(player, 42), "23");
  EXPECT_EQ(FramesPerSecondText(player, 0), "0");  // no frames
  // There are no whole seconds to divide by, so the rate comes from 1000 div the frame duration:
  // 25 for 40 ms and 30 for 33 ms. The zero length below takes the same way.
  player.lengthMs = 999;                           // shorter than one second: the rate of one frame
  EXPECT_EQ(FramesPerSecondText(player, 40), "25");
  EXPECT_EQ(FramesPerSecondText(player, 33), "30");
  player.lengthMs = 0;
  EXPECT_EQ(FramesPerSecondText(player, 40), "25");
}

class KbPerSec : public ::testing::Test {
 protected:
  // Returns the full path of a new file of the given size. The checks are EXPECT because ASSERT
  // cannot be used in a function that returns a value.
  QString MakeFile(const QString& name, qint64 size) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_TRUE(f.resize(size));  // sparse: no data is written
    return path;
  }
  // Deleted with its files when the fixture goes, after each test.
  QTemporaryDir dir;
  FakePlayer player;
};

// Kilobytes rounded up, over the length's whole seconds; a movie shorter
// than one second over its milliseconds.
TEST_F(KbPerSec, KilobytesOverWholeSecondsOrOverTheMillisecondsOfAShortMovie) {
  struct Row {
    qint64 bytes;
    int32_t lengthMs;
    const char* shown;
  };
  // 620 544 bytes are exactly 606 KB; over 11 s that gives 55, where 11.97 s would give 50. In the
  // last row there is no time to divide by, and the figure is 0.
  const Row rows[] = {
      {1'500'000, 60'000, "24"},  // 1465 KB over 60 s
      {620'544, 11'970, "55"},    // 606 KB over 11 s
      {79'872, 1'880, "78"},      // 78 KB over 1 s
      {10'000, 1'500, "10"},      // the half second does not count
      {1, 1'000, "1"},            // one byte is one kilobyte
      {10'000, 500, "20"},        // 10 KB over half a second
      {10'000, 0, "0"},
  };
  for (const Row& row : rows) {
    // Rows with the same byte count share a name; opening for writing empties the earlier file
    // before it is resized.
    player.fileName = MakeFile(QStringLiteral("movie%1.mpg").arg(row.bytes), row.bytes);
    player.lengthMs = row.lengthMs;
    EXPECT_EQ(KbPerSecText(player), row.shown) << row.bytes << " B, " << row.lengthMs << " ms";
  }
}

TEST_F(KbPerSec, FileLargerThan32BitsGivesPositiveFigure) {
  // The shift is done in 64 bits, since 3 221 225 472 is above INT32_MAX and a 32-bit size would
  // turn negative.
  const qint64 threeGb = qint64{3} << 30;
  player.fileName = MakeFile("big.mpg", threeGb);
  player.lengthMs = 7'200'000;  // two hours
  EXPECT_EQ(FileSizeOf(player.fileName), threeGb);
  EXPECT_EQ(KbPerSecText(player), "436");  // 3 145 728 KB over 7200 s
}

TEST_F(KbPerSec, MissingFileOrFolderCountsAsZero) {
  player.lengthMs = 60'000;
  player.fileName = dir.filePath("absent.mpg");
  EXPECT_EQ(KbPerSecText(player), "0");
  // A folder exists and may have a size of its own on disk, but it must not count as a movie file.
  EXPECT_EQ(FileSizeOf(dir.path()), 0);
  EXPECT_EQ(FileSizeOf(QString()), 0);
}

TEST_F(KbPerSec, RelativeNameIsTakenFromTheCurrentFolder) {
  MakeFile("here.mpg", 2'048);
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  // The size is kept and the old folder restored before the check, so the process does not stay in
  // a folder that is about to be deleted.
  const int64_t size = FileSizeOf("here.mpg");
  QDir::setCurrent(previous);
  EXPECT_EQ(size, 2'048);
}

TEST(StatusText, TableOfModes) {
  EXPECT_EQ(StatusTextForMode(TMPModes::mpNotReady), QString("Not Ready"));
  EXPECT_EQ(StatusTextForMode(TMPModes::mpStopped), QString("Stopped"));
  EXPECT_EQ(StatusTextForMode(TMPModes::mpPlaying), QString("Playing"));
  EXPECT_EQ(StatusTextForMode(TMPModes::mpSeeking), QString("Seeking"));
  EXPECT_EQ(StatusTextForMode(TMPModes::mpPaused), QString("Paused"));
  // Modes without a text give no value rather than an empty string, so a caller can tell that
  // there is nothing to show.
  EXPECT_EQ(StatusTextForMode(TMPModes::mpRecording), std::nullopt);
  EXPECT_EQ(StatusTextForMode(TMPModes::mpOpen), std::nullopt);

  FakePlayer player;
  player.mode = TMPModes::mpPaused;
  EXPECT_EQ(StatusText(player), QString("Paused"));
}

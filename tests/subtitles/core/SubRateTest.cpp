// CalcSubMsPerFrame: the frame duration of the movie that a time-based file
// belongs to, from the main player or measured on the help player.

#include <gtest/gtest.h>

#include "SubTestSupport.h"
#include "playlist/core/MovieList.h"
#include "subtitles/core/SubtitleStore.h"

namespace {

// Two movies are named Matrix, so a lookup has to choose between them, while Other is open on the
// main player. The help player starts closed, so its open count tells whether a file was measured.
class SubRate : public testing::Test {
 protected:
  SubRate() {
    AddMov(movies, {"Matrix", "Matrix.mpg", "/old/Matrix.mpg"});
    AddMov(movies, {"Other", "Other.avi", "/films/Other.avi"});
    AddMov(movies, {"Matrix", "Matrix.mpg", "/new/Matrix.mpg"});
    main.fileName = "/films/Other.avi";
    main.frameRate = 29.97;
    main.Open();
  }
  // The finder keeps a reference to the fixture's movies, so the sources must not outlive it.
  TSubRateSources Sources() { return {MovieFinder(movies), main, help, 33}; }

  TMovList movies;
  FakePlayer main = FakePlayer::Closed(), help = FakePlayer::Closed();
  TSubtitleStore store{"CP1252"};
};

TEST_F(SubRate, MovieOnTheMainPlayerTakesTheMainWindowsFigures) {
  store.CalcSubMsPerFrame("Other.srt", Sources());
  EXPECT_EQ(store.SubMsPerFrame(), 33);
  EXPECT_DOUBLE_EQ(store.SubRate().FrameRate, 29.97);
  EXPECT_EQ(help.opens, 0);
}

TEST_F(SubRate, OtherMovieIsMeasuredOnTheHelpPlayerAndClosed) {
  help.lengthMs = 4004;
  help.lengthFrames = 96;
  help.frameRate = 24000.0 / 1001.0;
  store.CalcSubMsPerFrame("Matrix.srt", Sources());
  EXPECT_EQ(help.fileName, "/new/Matrix.mpg");  // the newest movie of the name
  // 4004 / 96 is 41.7, which rounds to 42; the same figures give exactly 24000/1001 frames a
  // second.
  EXPECT_EQ(store.SubMsPerFrame(), 42);
  EXPECT_DOUBLE_EQ(store.SubRate().FrameRate, 24000.0 / 1001.0);
  EXPECT_EQ(help.opens, 1);
  EXPECT_FALSE(help.IsOpen());
}

TEST_F(SubRate, MillisecondsPerFrameRoundHalvesToEven) {
  // 100 / 8 is 12.5 and goes down to 12, 108 / 8 is 13.5 and goes up to 14. The last two, 41.7 and
  // 41.49, go to the nearest whole number.
  const std::tuple<int32_t, int32_t, int32_t> cases[] = {
      {100, 8, 12}, {108, 8, 14}, {4000, 100, 40}, {4170, 100, 42}, {4149, 100, 41}};
  for (const auto& [ms, frames, expected] : cases) {
    help.lengthMs = ms;
    help.lengthFrames = frames;
    store.CalcSubMsPerFrame("Matrix.srt", Sources());
    EXPECT_EQ(store.SubMsPerFrame(), expected) << ms << "/" << frames;
  }
}

TEST_F(SubRate, WithoutAMovieOfTheNameTheRateStays) {
  store.SetSubRate(40, 25);
  store.CalcSubMsPerFrame("matrix.srt", Sources());  // case counts
  store.CalcSubMsPerFrame("Unknown.srt", Sources());
  EXPECT_EQ(store.SubMsPerFrame(), 40);
  EXPECT_EQ(help.opens, 0);
}

TEST_F(SubRate, TimeBasedFileIsConvertedWithItsMoviesRate) {
  SubFiles files;
  help.lengthMs = 4004;
  help.lengthFrames = 96;
  help.frameRate = 24000.0 / 1001.0;
  const TSubRateSources sources = Sources();
  store.LoadSubFile(files.Write("Matrix.srt", "1\n01:00:00,000 --> 01:00:02,000\nA\n\n"), &sources);
  // 3600 s at 24000/1001 is 86313.7 frames and 3602 s is 86361.6, both cut to whole frames.
  // Counting by 42 ms would give 85714 for the start, so this needs the exact rate.
  EXPECT_EQ(FileOrder(store.SubList(), "Matrix.srt"), (std::vector<SubEntry>{{"86313", "86361", "A"}}));
  EXPECT_FALSE(help.IsOpen());
}

TEST_F(SubRate, FrameBasedFileMeasuresNothing) {
  SubFiles files;
  const TSubRateSources sources = Sources();
  store.LoadSubFile(files.Write("Matrix.sub", "{1}{2}A\r\n"), &sources);
  EXPECT_EQ(help.opens, 0);
  // The file already counts in frames, so the store keeps its initial 0 although sources were
  // passed.
  EXPECT_EQ(store.SubMsPerFrame(), 0);
}

}  // namespace

// The frame duration of a real movie, measured on a probe media player.

#include <gtest/gtest.h>

#include "platform/MediaPlayer.h"
#include "playlist/core/MovieList.h"
#include "subtitles/core/SubTestSupport.h"
#include "subtitles/core/SubtitleStore.h"
#include "support/Clips.h"

TEST(HelpPlayerRate, MeasuresA23976FpsClip) {
  TMovList movies;
  AddMov(movies, {"m4_23976", "m4_23976.avi", clips::Path("m4_23976.avi")});
  FakePlayer main = FakePlayer::Closed();
  // The main player names another clip, of 25 fps or 40 ms a frame, so the 42 expected below
  // cannot have come from it.
  main.fileName = clips::Path("m1_25fps.mpg");
  TMediaPlayer help(nullptr, TMediaPlayerOptions{QStringLiteral("null"), true});
  const TSubRateSources sources{MovieFinder(movies), main, help, 40};

  SubFiles files;
  TSubtitleStore store("CP1252");
  store.LoadSubFile(files.Write("m4_23976.txt", "1\n01:00:00,000 --> 01:00:01,000\nA\n\n"), &sources);
  // 1001 / 24000 s is 41.7 ms, which rounds to 42.
  EXPECT_EQ(store.SubMsPerFrame(), 42);
  EXPECT_NEAR(store.SubRate().FrameRate, 24000.0 / 1001.0, 1e-3);
  EXPECT_FALSE(help.IsOpen());
  // The frames follow the exact rate, cut to whole numbers: 3600 s x 23.976 is 86313.7, giving
  // 86313. The rounded 42 ms would give 85714.
  EXPECT_EQ(FileOrder(store.SubList(), "m4_23976.txt"), (std::vector<SubEntry>{{"86313", "86337", "A"}}));
}

TEST(HelpPlayerRate, MovieThatCannotBeOpenedStopsTheReading) {
  TMovList movies;
  AddMov(movies, {"random", "random.mpg", clips::Path("random.mpg")});
  FakePlayer main = FakePlayer::Closed();
  TMediaPlayer help(nullptr, TMediaPlayerOptions{QStringLiteral("null"), true});
  const TSubRateSources sources{MovieFinder(movies), main, help, 40};

  SubFiles files;
  TSubtitleStore store("CP1252");
  const QString path = files.Write("random.txt", "1\n00:00:01,000 --> 00:00:02,000\nA\n\n");
  // The subtitle file itself is well formed, so the error comes from the movie; the reading does
  // not carry on with the 40 ms given above.
  EXPECT_FALSE(ErrorOf([&] { store.LoadSubFile(path, &sources); }).isEmpty());
  EXPECT_FALSE(help.IsOpen());
  EXPECT_EQ(store.SubList().Size(), 0u);
}

// A load that fails while another movie is loaded: by "OK" while it plays or
// is paused, and by the automatic advance at its end. One box, the open's; no
// timer reports the missing movie afterwards; the read-outs show that nothing
// is loaded, and the next movie plays.

#include <sys/stat.h>

#include <QProgressBar>
#include <functional>

#include "RobustnessFixture.h"
#include "windows/NormalScreen.h"
#include "windows/SubtitleLayer.h"

namespace {

struct BadFile {
  const char* name;
  // Replaces the listed file "b.mpg" at `path`.
  std::function<void(const QString& path)> make;
  // The reason in the box after `Cannot open "<path>": `.
  QString reason;
};

const BadFile kBadFiles[] = {
    {"RandomBytes",
     [](const QString& path) { ASSERT_TRUE(WriteFile(path, ReadFile(clips::Path("random.mpg")))); },
     "it is not a movie that can be played."},
    {"SubRipTextNamedMpg",
     [](const QString& path) {
       ASSERT_TRUE(WriteFile(path, "1\n00:00:01,000 --> 00:00:02,000\nHello\n\n2\n00:00:03,000 --> "
                                   "00:00:04,000\nAgain\n\n"));
     },
     {}},
    {"Fifo",
     [](const QString& path) {
       QFile::remove(path);
       ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
     },
     "it is not a regular file."},
};

enum class Way { OkWhilePlaying, OkWhilePaused, AutomaticAdvance };

struct FailedLoadCase {
  BadFile bad;
  Way way;
};

void PrintTo(const FailedLoadCase& c, std::ostream* os) { *os << c.bad.name; }

class FailedLoad : public RobustnessTest, public testing::WithParamInterface<FailedLoadCase> {};

TEST_P(FailedLoad, ShowsOneBoxLeavesNothingLoadedAndTheNextMoviePlays) {
  const FailedLoadCase& c = GetParam();
  // "a.mpg" plays with its subtitles shown; "b.mpg" comes after it.
  Put("m1_25fps.mpg", QStringLiteral("a.mpg"));
  const QString bad = Put("m1_25fps.mpg", QStringLiteral("b.mpg"));
  ASSERT_TRUE(WriteFile(folder.filePath("a.sub"), "{1}{200}Shown\r\n"));
  Add(QStringLiteral("a.mpg"));
  Add(QStringLiteral("b.mpg"));
  Add(QStringLiteral("a.sub"));
  c.bad.make(bad);
  ASSERT_FALSE(HasFailure());
  PressOk(QStringLiteral("a.mpg"));
  TMediaPlayer& player = *MainForm->mpVideoPlayer;
  ASSERT_TRUE(IsPlaying(player)) << BoxText();
  ASSERT_TRUE(QTest::qWaitFor([] { return OpenForm->Subs.DataSub().Line1 == "Shown"; }, 3000));

  switch (c.way) {
    case Way::OkWhilePlaying:
      PressOk(QStringLiteral("b.mpg"));
      break;
    case Way::OkWhilePaused:
      MainForm->mnPause->trigger();
      ASSERT_TRUE(IsReady(player));
      PressOk(QStringLiteral("b.mpg"));
      break;
    case Way::AutomaticAdvance:
      // Near its end; the state stays Playing, the update tick advances.
      player.Seek(3000);
      player.Play();
      ASSERT_TRUE(QTest::qWaitFor([this] { return !Boxes().isEmpty(); }, 8000)) << "no advance";
      break;
  }
  ASSERT_EQ(Boxes().size(), 1) << BoxText();
  const QString prefix = QStringLiteral("Cannot open \"%1\": ").arg(bad);
  EXPECT_TRUE(Boxes().first().startsWith(prefix)) << BoxText();
  if (!c.bad.reason.isEmpty()) {
    EXPECT_EQ(Boxes().first(), prefix + c.bad.reason);
  }

  // Nothing is loaded, and every read-out says so, as before the first movie.
  EXPECT_FALSE(player.IsOpen());
  EXPECT_EQ(player.EnabledButtons(), NoMovieButtons);
  EXPECT_EQ(MainForm->lbStatus->text(), "Stopped");
  EXPECT_EQ(MainForm->lbCurrent->text(), "00:00:00");
  EXPECT_EQ(MainForm->lbTotal->text(), "00:00:00");
  EXPECT_EQ(MainForm->lbFrmsPerSec->text(), "0");
  EXPECT_EQ(MainForm->lbResolution->text(), "0");
  EXPECT_EQ(MainForm->pbProgress->value(), 0);
  // The old movie's subtitle is no longer on the video window.
  const TSubtitleLayer* layer = TSubtitleLayer::Of(NormalScreenForm);
  ASSERT_NE(layer, nullptr);
  EXPECT_TRUE(layer->IsEmpty());
  // The timers run on (the update tick every second) and report nothing;
  // Play has no movie to start.
  MainForm->mnPlay->trigger();
  QTest::qWait(2500);
  EXPECT_EQ(Boxes().size(), 1) << BoxText();
  ExpectAGoodMovieStillPlays();
}

std::vector<FailedLoadCase> AllCases() {
  std::vector<FailedLoadCase> cases;
  for (const BadFile& bad : kBadFiles) {
    for (const Way way : {Way::OkWhilePlaying, Way::OkWhilePaused, Way::AutomaticAdvance}) {
      cases.push_back({bad, way});
    }
  }
  return cases;
}

const char* const kWayNames[] = {"OkWhilePlaying", "OkWhilePaused", "AutomaticAdvance"};

INSTANTIATE_TEST_SUITE_P(Cases, FailedLoad, testing::ValuesIn(AllCases()), [](const auto& info) {
  return std::string(info.param.bad.name) + "_" + kWayNames[static_cast<int>(info.param.way)];
});

}  // namespace

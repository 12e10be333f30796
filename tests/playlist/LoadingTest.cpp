// Loading movies from the play list: "OK", Next and Previous, shuffle, the
// read-outs of each kind of movie, and a failed open.

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

#include "PlayListFixture.h"
#include "platform/core/PlayerState.h"
#include "support/Files.h"
#include "windows/NormalScreen.h"

namespace {

TEST_F(PlayListTest, OkPlaysTheSelectedMovieAndFillsTheReadOuts) {
  const QString path = Put("m1_25fps.mpg", "Matrix.mpg");
  Add("Matrix.mpg");
  MainForm->mnOpen->trigger();
  OpenForm->btOK->click();

  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  TMediaPlayer& player = *MainForm->mpVideoPlayer;
  EXPECT_EQ(player.FileName(), path);
  EXPECT_TRUE(IsPlaying(player));
  EXPECT_EQ(player.Mode(), TMPModes::mpPlaying);
  EXPECT_FALSE(OpenForm->isVisible());
  EXPECT_FALSE(MainForm->mnOpen->isChecked());
  EXPECT_EQ(MainForm->lbStatus->text(), "Loading");
  EXPECT_EQ(MainForm->MsPerFrame, 40);
  EXPECT_EQ(MainForm->lbFrmsPerSec->text(), "25");
  EXPECT_EQ(MainForm->lbResolution->text(), "320x240");
  const qint64 kb = (QFileInfo(path).size() + 1023) / 1024;
  EXPECT_EQ(MainForm->lbKbPerSec->text(), QString::number(kb / (player.Length() / 1000)));
  EXPECT_EQ(NormalScreenForm->windowTitle(), "Matrix.mpg");
  EXPECT_EQ(player.Display(), NormalScreenForm);
  EXPECT_EQ(player.DisplayRect(), QRect(QPoint(0, 0), NormalScreenForm->size()));
}

// The form hands the load sequence its sorted list, the loaded movie, the
// Shuffle item and its own generator; the choices themselves, the wrap-around,
// one entry and the draws of a whole run, are tested over a fake list.
TEST_F(PlayListTest, NextPreviousAndShuffleGoThroughTheSortedList) {
  for (const char* name : {"b.mpg", "A.mpg", "c.mpg"}) {
    Put("m1_25fps.mpg", name);
    Add(name);
  }
  EXPECT_EQ(OpenForm->flbVideoFiles->Items(), (QStringList{"A.mpg", "b.mpg", "c.mpg"}));
  Select("A.mpg");
  OpenForm->PlaySelected();
  OpenForm->PlayNext();
  EXPECT_EQ(Playing(), "b.mpg");
  EXPECT_EQ(OpenForm->flbVideoFiles->SelectedName(), "b.mpg");
  // Choosing another entry without playing it does not change what comes next.
  Select("c.mpg");
  OpenForm->PlayPrevious();
  EXPECT_EQ(Playing(), "A.mpg");
  EXPECT_EQ(OpenForm->flbVideoFiles->SelectedName(), "A.mpg");
  // A new program's generator draws the first entry first, so the playing
  // movie opens again; without Shuffle "b.mpg" would come.
  MainForm->mnShuffle->setChecked(true);
  OpenForm->PlayNext();
  EXPECT_EQ(Playing(), "A.mpg");
  EXPECT_NE(OpenForm->Random.State(), 0u);
  EXPECT_TRUE(IsPlaying(*MainForm->mpVideoPlayer));
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PlayListTest, OkWithNothingSelectedFailsToOpenAndLeavesNothingLoaded) {
  Put("m1_25fps.mpg", "a.mpg");
  Add("a.mpg");
  OpenForm->flbVideoFiles->SetItemIndex(-1);
  MainForm->mnOpen->trigger();
  OpenForm->btOK->click();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(MainForm->lbStatus->text(), "Stopped");
  EXPECT_FALSE(OpenForm->isVisible());
  EXPECT_EQ(MainForm->mpVideoPlayer->EnabledButtons(), NoMovieButtons);
}

TEST_F(PlayListTest, OkWithAnEmptyListDoesNothing) {
  MainForm->mnOpen->trigger();
  OpenForm->btOK->click();
  EXPECT_TRUE(OpenForm->isVisible());
  EXPECT_TRUE(errors.isEmpty());
}

// ffprobe's frame rate of a clip's first video stream, asked now and read by RateOf.
std::unique_ptr<QProcess> StartProbe(const QString& path) {
  auto ffprobe = std::make_unique<QProcess>();
  ffprobe->start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries", "stream=r_frame_rate",
                             "-of", "default=noprint_wrappers=1:nokey=1", path});
  return ffprobe;
}

double RateOf(QProcess& ffprobe) {
  ffprobe.waitForFinished(10000);
  const QStringList parts = QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed().split('/');
  return parts.size() == 2 ? parts[0].toDouble() / parts[1].toDouble() : parts[0].toDouble();
}

TEST_F(PlayListTest, ReadOutsOfEachKindOfMovieAgreeWithFfprobe) {
  struct Case {
    const char* clip;
    const char* name;
    const char* listed;  // an AVI file is listed under its new .mpg name
    const char* resolution;
  };
  const Case cases[] = {{"m1_25fps.mpg", "one.mpg", "one.mpg", "320x240"},
                        {"m2.mpeg", "two.mpeg", "two.mpeg", "720x576"},
                        {"m4_23976.avi", "three.avi", "three.mpg", "320x240"},
                        {"wmv2.asf", "four.asf", "four.asf", "320x240"}};
  // The probes run beside the loads (a copy has its clip's streams).
  std::vector<std::unique_ptr<QProcess>> probes;
  for (const Case& c : cases) probes.push_back(StartProbe(clips::Path(QString::fromLatin1(c.clip))));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.clip);
    Put(c.clip, c.name);
    Add(c.name);
    Select(c.listed);
    OpenForm->PlaySelected();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(MainForm->lbResolution->text(), c.resolution);
    const double rate = RateOf(*probes[i]);
    EXPECT_LT(std::abs(MainForm->lbFrmsPerSec->text().toInt() - rate), 1.0) << rate;
    EXPECT_EQ(MainForm->MsPerFrame, static_cast<int>(std::lround(1000.0 / rate)));
  }
}

}  // namespace

namespace {

// The engine moves on to the next frame as soon as playback starts; an entry
// that starts at the first frames must still come on screen.
TEST_F(PlayListTest, AnEntryAtTheStartOfTheMovieIsShown) {
  Put("m1_25fps.mpg", "Start.mpg");
  ASSERT_TRUE(WriteFile(folder.filePath("Start.sub"), "{1}{60}At the start\r\n"));
  Add("Start.mpg");
  Add("Start.sub");
  Select("Start.mpg");
  OpenForm->PlaySelected();
  EXPECT_TRUE(QTest::qWaitFor([] { return OpenForm->Subs.DataSub().Line1 == "At the start"; }, 2000))
      << OpenForm->Subs.DataSub().Line1.toStdString();
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

}  // namespace

// Movies as real files bring them, loaded as "OK" loads them: files whose
// length the engine only estimates at load (a raw video stream, an AVI file
// cut off before its index), a coded size that differs from the display
// size, and sound that starts before the first picture. The read-outs at
// load follow the read-out rules with ffprobe's count of the frames, and a
// jump to a frame shows that picture.

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

#include "PlaybackFixture.h"
#include "windows/JumpFrame.h"
#include "windows/NormalScreen.h"

namespace {

using MovieFactsTest = PlaybackTest;

// The video frames that ffprobe decodes in a clip.
int CountedFrames(const QString& path) {
  QProcess ffprobe;
  ffprobe.start(QStringLiteral("ffprobe"),
                {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                 "stream=nb_read_frames", "-of", "csv=p=0", path});
  ffprobe.waitForFinished(30000);
  return QString::fromUtf8(ffprobe.readAllStandardOutput()).section(QLatin1Char(','), 0, 0).trimmed().toInt();
}

// The frame number modulo 50 that the picture on the normal window tells by
// its grey (the clips' frames are 16 + 4 n bright).
int PicturedFrame() {
  const QImage image = NormalScreenForm->grab().toImage();
  const int grey = qGreen(image.pixel(image.width() / 2, image.height() / 2));
  return static_cast<int>(std::lround(grey * 219.0 / 255.0 / 4.0)) % 50;
}

struct FactsCase {
  const char* clip;
  const char* totalTime;
  const char* framesPerSecond;
  const char* resolution;
};

TEST_F(MovieFactsTest, ReadOutsAtLoadFollowTheRulesWithTheFramesTheFileHolds) {
  const FactsCase cases[] = {
      // 10 s at 30 fps; the engine guesses 1 s from the first bytes.
      {"raw_mpeg2.mpg", "00:00:10", "30", "320x240"},
      // 191 frames at 20 fps (9 550 ms: 191 div 9); the header counts 20.
      {"cut_avi.avi", "00:00:09", "21", "320x240"},
      // 61 pictures at 25 fps from the first one; the sound starts 0.84 s earlier.
      {"sound_first.mpg", "00:00:02", "30", "320x240"},
      // 16:9 on the screen, 720x576 pixels in the file.
      {"wide169.mpg", "00:00:02", "25", "720x576"},
  };
  for (const FactsCase& c : cases) {
    SCOPED_TRACE(c.clip);
    const QString path = clips::Path(QString::fromLatin1(c.clip));
    List({path});
    Play(path);
    EXPECT_EQ(MainForm->lbFrmsPerSec->text(), c.framesPerSecond);
    EXPECT_EQ(MainForm->lbResolution->text(), c.resolution);
    MainForm->mnPause->trigger();
    MainForm->mnDisModTime->trigger();
    EXPECT_EQ(MainForm->lbTotal->text(), c.totalTime);
    MainForm->mnDisModFrames->trigger();
    EXPECT_EQ(MainForm->lbTotal->text(), QString::number(CountedFrames(path)));
    MainForm->mnDisModTime->trigger();
  }
  EXPECT_TRUE(errors.isEmpty()) << Shown();
}

// The read-out gives the pixels as stored; the picture on the screen keeps
// the shape they are meant to be seen in.
TEST_F(MovieFactsTest, AWidePictureKeepsItsShapeWhileResolutionReadsItsPixels) {
  const QString path = clips::Path(QStringLiteral("wide169.mpg"));
  List({path});
  NormalScreenForm->show();
  Play(path);
  MainForm->mnPause->trigger();
  EXPECT_EQ(MainForm->lbResolution->text(), "720x576");
  // What is not black of the window is the picture.
  QRect picture;
  ASSERT_TRUE(QTest::qWaitFor(
      [&picture] {
        const QImage image = NormalScreenForm->grab().toImage();
        picture = QRect();
        for (int y = 0; y < image.height(); ++y) {
          for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 24) picture |= QRect(x, y, 1, 1);
          }
        }
        return !picture.isEmpty();
      },
      3000));
  EXPECT_NEAR(static_cast<double>(picture.width()) / picture.height(), 16.0 / 9.0, 0.03)
      << picture.width() << "x" << picture.height();
  EXPECT_TRUE(errors.isEmpty()) << Shown();
}

// Frames far beyond what the engine estimated at load, and frames counted
// from the first picture where the sound starts earlier.
TEST_F(MovieFactsTest, JumpToFrameShowsThatPicture) {
  const struct {
    const char* clip;
    int frame;
  } cases[] = {{"raw_mpeg2.mpg", 281}, {"cut_avi.avi", 183}, {"sound_first.mpg", 35}};
  NormalScreenForm->show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clip);
    const QString path = clips::Path(QString::fromLatin1(c.clip));
    List({path});
    Play(path);
    TickByHand();
    MainForm->mnPause->trigger();
    MainForm->mnDisModFrames->trigger();
    if (!MainForm->mnJumpFrame->isChecked()) MainForm->mnJumpFrame->trigger();
    JumpFrameForm->edFrame->setText(QString::number(c.frame));
    JumpFrameForm->btJump->click();
    EXPECT_EQ(PicturedFrame(), c.frame % 50);
    EXPECT_EQ(MainForm->lbCurrent->text(), QString::number(c.frame));
    MainForm->mnPause->trigger();
  }
  EXPECT_TRUE(errors.isEmpty()) << Shown();
}

// A clip shorter than one tick has ended before the first tick comes: its
// window comes up with its last picture, and the next movie follows a tick later.
TEST_F(MovieFactsTest, AClipShorterThanATickShowsItsPictureBeforeTheNextMovie) {
  const QString shortClip = clips::Path(QStringLiteral("short05.mpg"));
  const QString next = clips::Path(QStringLiteral("m1_25fps.mpg"));
  List({shortClip, next});
  TickByHand();
  Play(shortClip);
  ASSERT_TRUE(QTest::qWaitFor([this] { return Player().Position() == Player().Length(); }, 5000));
  Tick();
  EXPECT_TRUE(NormalScreenForm->isVisible());
  EXPECT_EQ(Loaded(), "short05.mpg");
  Tick();
  EXPECT_EQ(Loaded(), "m1_25fps.mpg");
  EXPECT_TRUE(errors.isEmpty()) << Shown();
}

}  // namespace

// Subtitles over a real movie: a frame-based and a time-based file paired
// through the play list, the video window grabbed while an entry should be on
// screen and after it should be gone; and the fast timers, which run only
// while a movie plays with "Show Subtitles" checked.

#include <QPushButton>
#include <QTimer>

#include "app/PlayerState.h"
#include "playlistwindow/PlayListFixture.h"
#include "subtitles/PreviewForm.h"
#include "subtitles/SubStyleDialogs.h"
#include "windows/NormalScreen.h"
#include "windows/SubtitleLayer.h"

namespace {

// A band colour that the test pattern of the clips does not hold.
const QColor kBand(13, 117, 211);

class SubDisplay : public PlayListTest {
 protected:
  // Adds the clip as `movie` and the subtitle file beside it, and plays it.
  void Play(const char* clip, const QString& movie, const QString& subName, const QByteArray& bytes) {
    Put(clip, movie);
    Add(movie);
    QFile file(folder.filePath(subName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    Add(subName);
    ASSERT_TRUE(MainForm->mnShowSub->isChecked());
    PreviewForm->cdBkColorSub->Color = kBand;
    NormalScreenForm->show();
    Select(OpenForm->flbVideoFiles->Items().first());
    OpenForm->PlaySelected();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    ASSERT_TRUE(IsPlaying(*MainForm->mpVideoPlayer));
  }

  // Waits until the movie has played to ms; false when it stopped short.
  static bool PlayTo(int32_t ms) {
    return QTest::qWaitFor([ms] { return MainForm->mpVideoPlayer->Position() >= ms; }, 8000);
  }

  // The pixels of the band colour in a grab of the video window, and the
  // white ones among them (the text).
  static std::pair<int, int> SubtitlePixels() {
    const QImage image = NormalScreenForm->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int band = 0;
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == kBand.rgb()) {
          ++band;
          box |= QRect(x, y, 1, 1);
        }
      }
    }
    int white = 0;
    for (int y = box.top(); band && y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) white += image.pixel(x, y) == qRgb(255, 255, 255);
    }
    return {band, white};
  }

  // Before its start, during it, and after its end.
  void ExpectShownBetween(int32_t before, int32_t during, int32_t after) {
    ASSERT_TRUE(PlayTo(before));
    EXPECT_EQ(SubtitlePixels().first, 0) << "before";
    ASSERT_TRUE(PlayTo(during));
    const auto [band, text] = SubtitlePixels();
    EXPECT_GT(band, 1000) << "during";
    EXPECT_GT(text, 50) << "during";
    ASSERT_TRUE(PlayTo(after));
    EXPECT_EQ(SubtitlePixels().first, 0) << "after";
    EXPECT_TRUE(OpenForm->Subs.DataSub().Line1.isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  }
};

TEST_F(SubDisplay, AFrameBasedFileKeepsStepWithA23976FpsMovie) {
  // Frames 36 to 60 at 24000/1001 fps: 1.50 s to 2.50 s.
  Play("m4_23976.avi", "clip.avi", "clip.sub", "{36}{60}Frame based\r\n");
  ExpectShownBetween(1000, 1800, 2700);
}

TEST_F(SubDisplay, ATimeBasedFileIsShownFromShortlyBeforeItsStartToShortlyBeforeItsEnd) {
  Play("m1_25fps.mpg", "clip.mpg", "clip.txt",
       "1\r\n00:00:01,500 --> 00:00:02,500\r\nTime based\r\nsecond line\r\n\r\n");
  ExpectShownBetween(1000, 1800, 2700);
}

TEST_F(SubDisplay, TheFastTimersWakeOnlyWhilePlayingWithSubtitlesShown) {
  int ticks = 0;
  for (QTimer* timer : {OpenForm->tmShowSub, OpenForm->tmHideSub}) {
    QObject::connect(timer, &QTimer::timeout, [&ticks] { ++ticks; });
  }
  const auto ticksIn = [&ticks](int ms) {
    ticks = 0;
    QTest::qWait(ms);
    return ticks;
  };
  EXPECT_TRUE(OpenForm->tmRefreshSub->isActive());
  EXPECT_EQ(ticksIn(300), 0) << "no movie";
  Play("m1_25fps.mpg", "clip.mpg", "clip.sub", "{40}{90}Shown\r\n");
  EXPECT_GT(ticksIn(300), 0) << "playing";
  MainForm->mnPauseClick();
  EXPECT_EQ(ticksIn(300), 0) << "paused";
  // Paused before the entry's start: a tick does nothing.
  OpenForm->tmShowSubTimer();
  EXPECT_TRUE(OpenForm->Subs.DataSub().Line1.isEmpty());
  MainForm->mnPlayClick();
  EXPECT_GT(ticksIn(300), 0) << "playing again";
  MainForm->mnShowSubClick();  // unchecks "Show Subtitles"
  EXPECT_EQ(ticksIn(300), 0) << "subtitles hidden";
  ASSERT_TRUE(PlayTo(1700));  // past the entry's start
  EXPECT_TRUE(OpenForm->Subs.DataSub().Line1.isEmpty());
  EXPECT_TRUE(TSubtitleLayer::Of(NormalScreenForm)->IsEmpty());
  MainForm->mnShowSubClick();
  EXPECT_GT(ticksIn(300), 0) << "shown again";
  // The entry started while hidden: the refresh tick has nothing to paint.
  OpenForm->tmRefreshSubTimer();
  EXPECT_TRUE(TSubtitleLayer::Of(NormalScreenForm)->IsEmpty());
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

}  // namespace

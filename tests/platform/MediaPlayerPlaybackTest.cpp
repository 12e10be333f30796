// Playing, pausing, stopping, the end of a movie, and the picture on screen.

#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include "PlayerFixture.h"
#include "platform/MediaEngine.h"
#include "platform/VideoRenderer.h"
#include "support/Clips.h"

namespace {

TEST(MediaPlayerPlayback, PlaysToTheEndWherePositionEqualsLengthThenPlayRewinds) {
  for (const char* clip : {"short05.mpg", "m4_23976.avi", "wmv2.asf", "audioonly.mpg"}) {
    SCOPED_TRACE(clip);
    auto player = MakeTestPlayer();
    OpenClip(*player, clips::Path(QString::fromLatin1(clip)));
    // The longer clips play their last quarter second only: the end is what counts.
    if (player->Length() > 1000) {
      player->Seek(player->Length() - 250);
      ASSERT_LT(player->Position(), player->Length());
    }
    player->Play();
    ASSERT_TRUE(WaitFor([&] { return player->Position() == player->Length(); }, 8000));
    EXPECT_EQ(player->Mode(), TMPModes::mpStopped);
    EXPECT_FALSE(WaitFor([&] { return player->Position() != player->Length(); }, 200)) << "stays at the end";

    player->Play();
    EXPECT_EQ(player->Mode(), TMPModes::mpPlaying);
    EXPECT_LT(player->Position(), 100);
    EXPECT_TRUE(WaitFor([&] { return player->Position() > 100; }, 5000));
  }
}

TEST(MediaPlayerPlayback, PauseTogglesAndStopHolds) {
  auto player = MakeTestPlayer();
  OpenClip(*player, clips::Path(QStringLiteral("m1_25fps.mpg")));
  player->Pause();  // nothing to pause yet
  EXPECT_EQ(player->Mode(), TMPModes::mpStopped);

  player->Play();
  ASSERT_TRUE(WaitFor([&] { return player->Position() > 300; }, 5000));
  player->Pause();
  EXPECT_EQ(player->Mode(), TMPModes::mpPaused);
  QTest::qWait(100);  // a position report already on its way may still land
  const int paused = player->Position();
  EXPECT_FALSE(WaitFor([&] { return player->Position() != paused; }, 300)) << player->Position();

  player->Pause();
  EXPECT_EQ(player->Mode(), TMPModes::mpPlaying);
  EXPECT_TRUE(WaitFor([&] { return player->Position() > paused + 200; }, 5000));

  player->Stop();
  EXPECT_EQ(player->Mode(), TMPModes::mpStopped);
  QTest::qWait(100);  // a position report already on its way may still land
  const int stopped = player->Position();
  EXPECT_FALSE(WaitFor([&] { return player->Position() != stopped; }, 300)) << player->Position();
  EXPECT_GT(stopped, 0);
}

TEST(MediaPlayerPlayback, SeekToEndThenPlayStartsAgain) {
  auto player = MakeTestPlayer();
  OpenClip(*player, clips::Path(QStringLiteral("m1_25fps.mpg")));
  player->SeekToEnd();
  EXPECT_EQ(player->Position(), player->Length());
  EXPECT_EQ(player->Mode(), TMPModes::mpStopped);
  player->Play();
  EXPECT_LT(player->Position(), 100);
  EXPECT_EQ(player->Mode(), TMPModes::mpPlaying);
}

bool IsBlack(QRgb pixel) { return qRed(pixel) < 16 && qGreen(pixel) < 16 && qBlue(pixel) < 16; }

int ColouredPixels(const QImage& image, const QRect& area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); y += 2) {
    for (int x = area.left(); x <= area.right(); x += 2) {
      const QColor c = QColor(image.pixel(x, y));
      if (c.saturation() > 100 && c.value() > 100) ++count;
    }
  }
  return count;
}

// The display's own background around the rectangle, which the renderer paints
// itself around the picture only.
TEST(MediaPlayerPlayback, PictureFillsTheRectangleWithItsProportionsKept) {
  const QColor background(0, 0, 96);
  QWidget display;
  display.setAutoFillBackground(true);
  QPalette palette = display.palette();
  palette.setColor(QPalette::Window, background);
  display.setPalette(palette);
  display.resize(480, 320);
  display.show();

  auto player = MakeTestPlayer();
  player->SetDisplay(&display);
  OpenClip(*player, clips::Path(QStringLiteral("m1_25fps.mpg")));
  // A wide rectangle: the 4:3 picture stands in its middle, 200 x 150.
  const QRect rect(40, 20, 400, 150);
  player->SetDisplayRect(rect);
  player->Play();
  const qint64 rendered = player->Engine().Renderer()->FramesRendered();
  ASSERT_TRUE(WaitFor([&] { return player->Engine().Renderer()->FramesRendered() > rendered + 5; }, 5000));
  player->Pause();

  const QImage shot = display.grab().toImage();
  const QRect picture(rect.left() + 100, rect.top(), 200, 150);
  EXPECT_GT(ColouredPixels(shot, picture.adjusted(4, 4, -4, -4)), 500);
  // Bars on both sides inside the rectangle, and the background outside it.
  for (const QPoint p :
       {QPoint(rect.left() + 50, rect.center().y()), QPoint(rect.right() - 50, rect.center().y())}) {
    EXPECT_TRUE(IsBlack(shot.pixel(p))) << p.x() << "," << p.y();
  }
  for (const QPoint p : {QPoint(10, 10), QPoint(470, 300), QPoint(rect.center().x(), rect.bottom() + 20)}) {
    EXPECT_EQ(QColor(shot.pixel(p)), background) << p.x() << "," << p.y();
  }
  // Without a picture (the movie closed) the background fills the display.
  player->Close();
  const QImage empty = display.grab().toImage();
  EXPECT_EQ(QColor(empty.pixel(rect.center())), background);
}

}  // namespace

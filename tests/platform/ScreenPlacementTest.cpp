// Every window on the screen the test runs on (CTest runs this program on
// screens of several sizes): each window's frame lies wholly within the
// screen's available area, at the window's own place wherever that fits, and
// the main window clear of the video window's subtitle rows.

#include <QGuiApplication>
#include <QScreen>

#include "app/AboutBox.h"
#include "app/SpineFixture.h"
#include "platform/Panel.h"
#include "platform/ScreenPlacement.h"
#include "playlist/OpenForm.h"
#include "subtitles/PreviewForm.h"
#include "windows/FullScreen.h"
#include "windows/JumpFrame.h"
#include "windows/JumpTime.h"
#include "windows/NormalScreen.h"

namespace {

class ScreenPlacement : public SpineTest {};

TEST_F(ScreenPlacement, EveryWindowOpensWhollyOnScreenAtItsOwnPlaceWhereThatFits) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // A main window widened for its font grows to the left.
  const QPoint mainPlace(243 - (MainForm->width() - 289), 476);
  struct Place {
    QWidget* window;
    QPoint at;  // the frame's own place
  };
  const Place places[] = {
      {MainForm, mainPlace},      {NormalScreenForm, {0, -1}}, {JumpFrameForm, {244, 314}},
      {JumpTimeForm, {539, 477}}, {OpenForm, {539, 153}},      {PreviewForm, {499, 161}},
  };
  for (const Place& place : places) {
    place.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(place.window));
  }
  AboutBox->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(AboutBox));
  EXPECT_TRUE(area.contains(AboutBox->frameGeometry())) << "AboutBox";

  for (const Place& place : places) {
    SCOPED_TRACE(place.window->objectName().toStdString());
    const QRect frame = place.window->frameGeometry();
    EXPECT_TRUE(area.contains(frame))
        << "frame " << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x' << frame.height();
    if (area.contains(QRect(place.at, frame.size()))) {
      EXPECT_EQ(frame.topLeft(), place.at);
    }
  }
  // The usual screens leave the main window and the play list where they belong.
  if (area.width() >= 1024 && area.height() >= 768) {
    EXPECT_EQ(MainForm->frameGeometry().topLeft(), mainPlace);
    EXPECT_EQ(OpenForm->frameGeometry().topLeft(), QPoint(539, 153));
  }
  // The normal video window ends above the main window whenever both fit at their places.
  if (MainForm->frameGeometry().topLeft() == mainPlace) {
    EXPECT_LT(NormalScreenForm->frameGeometry().bottom(), MainForm->frameGeometry().top());
  }

  // The main window leaves the video window's subtitle rows free.
  EXPECT_FALSE(MainForm->frameGeometry().intersects(SubtitleZoneOf(NormalScreenForm->frameGeometry())));

  // Full screen still covers the whole screen.
  QTest::mouseClick(MainForm->pnFullScreen, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(FullScreenForm));
  EXPECT_EQ(FullScreenForm->geometry(), QGuiApplication::primaryScreen()->geometry());
  EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

}  // namespace

// The video windows: the full-screen toggle, the bring-forward step of a click
// and the picture following the normal window's client area.

#include <QGuiApplication>
#include <QScreen>

#include "../app/SpineFixture.h"
#include "platform/Panel.h"
#include "playlist/OpenForm.h"
#include "subtitles/PreviewForm.h"
#include "windows/FullScreen.h"
#include "windows/JumpFrame.h"
#include "windows/JumpTime.h"
#include "windows/NormalScreen.h"

namespace {

// Names is the type of the expected lists that are compared with a RaiseRecorder's record, where
// order counts as well as content.
class VideoWindows : public SpineTest {
 protected:
  // The whole screen, including any part that a desktop panel reserves, since the full-screen
  // window has to cover that too.
  static QRect Screen() { return QGuiApplication::primaryScreen()->geometry(); }

  // Every tool window marked open in the menu, none of them shown yet.
  static void CheckAllToolWindows() {
    for (QAction* item :
         {MainForm->mnOpen, MainForm->mnJumpTime, MainForm->mnJumpFrame, MainForm->mnPreviewSub}) {
      // setChecked changes the mark without emitting triggered, so code that opens a window on
      // that signal does not run.
      item->setChecked(true);
    }
  }

  using Names = std::vector<QString>;
};

TEST_F(VideoWindows, TwoTogglesLeaveThePictureOnTheNormalWindowScaledToItsClientArea) {
  TMediaPlayer* player = MainForm->mpVideoPlayer;
  NormalScreenForm->resize(640, 360);
  NormalScreenForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(NormalScreenForm));
  // Its frame makes the outer size larger than the client area.
  ASSERT_NE(NormalScreenForm->frameGeometry().size(), NormalScreenForm->size());
  player->SetDisplay(NormalScreenForm);
  // An arbitrary rectangle that fits neither window, so a toggle that left the picture's place
  // alone would be noticed.
  player->SetDisplayRect(QRect(5, 6, 7, 8));

  // Full screen is entered by key and left by the panel, so both routes have to share one state.
  Press(MainForm, Qt::Key_F);
  EXPECT_EQ(player->Display(), FullScreenForm);
  // The rectangle is relative to the window that shows the picture, hence the origin 0,0 wherever
  // the screen itself begins.
  EXPECT_EQ(player->DisplayRect(), QRect(QPoint(0, 0), Screen().size()));
  EXPECT_TRUE(MainForm->mnFullScreen->isChecked());
  EXPECT_EQ(MainForm->pnFullScreen->BevelOuter(), TBevelCut::bvLowered);

  QTest::mouseClick(MainForm->pnFullScreen, Qt::LeftButton);
  EXPECT_EQ(player->Display(), NormalScreenForm);
  // The client area's 640 by 360, neither the larger framed size nor the rectangle set at the
  // start.
  EXPECT_EQ(player->DisplayRect(), QRect(0, 0, 640, 360));
  EXPECT_FALSE(FullScreenForm->isVisible());
  EXPECT_FALSE(MainForm->mnFullScreen->isChecked());
  EXPECT_EQ(MainForm->pnFullScreen->BevelOuter(), TBevelCut::bvRaised);
  EXPECT_EQ(MainForm->pnFullScreen->BevelInner(), TBevelCut::bvRaised);
  EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(VideoWindows, EnteringFullScreenWithoutAMovieKeepsTheMainAndOpenToolWindowsInFront) {
  CheckAllToolWindows();
  // Made just before the click, so that raises from the set-up stay out of the record.
  RaiseRecorder recorder;
  QTest::mouseClick(MainForm->pnFullScreen, Qt::LeftButton);
  // The full-screen window must come first: a window raised later lands above it, and raised last
  // it would cover the others.
  EXPECT_EQ(recorder.raised, (Names{"FullScreenForm", "MainForm", "OpenForm", "JumpTimeForm", "JumpFrameForm",
                                    "PreviewForm"}));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(FullScreenForm));
  EXPECT_EQ(FullScreenForm->geometry(), Screen());
  EXPECT_EQ(FullScreenForm->palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_TRUE(FullScreenForm->windowFlags() & Qt::FramelessWindowHint);
  // These windows were only marked open in the menu, so being visible now shows that bringing
  // forward also shows them.
  for (QWidget* window : {static_cast<QWidget*>(OpenForm), static_cast<QWidget*>(JumpTimeForm),
                          static_cast<QWidget*>(JumpFrameForm), static_cast<QWidget*>(PreviewForm)}) {
    EXPECT_TRUE(window->isVisible()) << window->objectName().toStdString();
  }
  EXPECT_FALSE(NormalScreenForm->isVisible());
}

TEST_F(VideoWindows, AClickOnAVideoWindowBringsForwardTheMainWindowPlayListAndJumpDialogsOnly) {
  CheckAllToolWindows();
  for (QWidget* video : {static_cast<QWidget*>(NormalScreenForm), static_cast<QWidget*>(FullScreenForm)}) {
    SCOPED_TRACE(video->objectName().toStdString());
    video->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(video));
    RaiseRecorder recorder;
    // The right button must raise nothing; the same recorder then has to hold the left click's
    // windows alone.
    QTest::mouseClick(video, Qt::RightButton);
    EXPECT_TRUE(recorder.raised.empty());
    QTest::mouseClick(video, Qt::LeftButton);
    // The preview is missing here although its menu item is checked: entering full screen brings
    // it forward, a click on the picture does not.
    EXPECT_EQ(recorder.raised, (Names{"MainForm", "OpenForm", "JumpTimeForm", "JumpFrameForm"}));
    EXPECT_FALSE(PreviewForm->isVisible());
    EXPECT_FALSE(MainForm->mnFullScreen->isChecked());
    video->hide();
  }
}

TEST_F(VideoWindows, ResizingTheNormalWindowScalesThePictureToItsClientAreaAndBringsForward) {
  // Only the play list is marked open, so it is the one tool window expected behind the main
  // window's name in the record.
  MainForm->mnOpen->setChecked(true);
  NormalScreenForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(NormalScreenForm));
  EXPECT_EQ(NormalScreenForm->windowTitle(), QString());
  RaiseRecorder recorder;
  NormalScreenForm->resize(500, 300);
  // The resize event may arrive after resize() returns, so this waits for the new rectangle before
  // the record is read.
  QTRY_COMPARE(MainForm->mpVideoPlayer->DisplayRect(), QRect(0, 0, 500, 300));
  EXPECT_EQ(recorder.raised, (Names{"MainForm", "OpenForm"}));
  // The close box only hides it.
  NormalScreenForm->close();
  EXPECT_FALSE(NormalScreenForm->isVisible());
  // Closing the video window must not take the main window with it.
  EXPECT_TRUE(MainForm->isVisible());
}

}  // namespace

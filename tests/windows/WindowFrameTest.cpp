// The windows under a real window manager (CTest runs this program on Xvfb
// with openbox, at several screen sizes): where the frames end up, as the X
// server and the window manager's _NET_FRAME_EXTENTS tell it, not as Qt
// believes it.

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include "app/SpineFixture.h"
#include "platform/ScreenPlacement.h"
#include "playlist/OpenForm.h"
#include "windows/BringForward.h"
#include "windows/NormalScreen.h"

// After Qt's headers: Xlib's macros clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

Display* XDisplay() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

// The frame the window manager put around a shown window: its client area
// on the root window grown by the frame extents. Empty until it is framed.
QRect FrameOf(QWidget* window) {
  Display* display = XDisplay();
  const ::Window id = window->winId();
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
  if (XGetWindowProperty(display, id, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) != Success ||
      count != 4 || format != 32) {
    if (data) XFree(data);
    return {};
  }
  const auto* sides = reinterpret_cast<const long*>(data);
  const QMargins margins(static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                         static_cast<int>(sides[3]));
  XFree(data);
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, id, &attributes);
  int x = 0;
  int y = 0;
  ::Window child = 0;
  XTranslateCoordinates(display, id, DefaultRootWindow(display), 0, 0, &x, &y, &child);
  return QRect(x, y, attributes.width, attributes.height).marginsAdded(margins);
}

// Shows a window and waits until its frame has stayed put for a while: the
// window manager frames it, then the program may still place it.
QRect SettledFrame(QWidget* window) {
  window->show();
  QRect last;
  int steady = 0;
  for (int i = 0; i < 100 && steady < 5; ++i) {
    QTest::qWait(50);
    XSync(XDisplay(), False);
    const QRect now = FrameOf(window);
    steady = (!now.isEmpty() && now == last) ? steady + 1 : 0;
    last = now;
  }
  return last;
}

std::string Text(const QRect& r) {
  return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at (" + std::to_string(r.x()) +
         ", " + std::to_string(r.y()) + ")";
}

// The program's top-level windows from the bottom of the stack to the top,
// as the window manager keeps them.
std::vector<::Window> Stacking() {
  Display* display = XDisplay();
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const Atom list = XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False);
  std::vector<::Window> windows;
  if (XGetWindowProperty(display, DefaultRootWindow(display), list, 0, 1024, False, XA_WINDOW, &type, &format,
                         &count, &after, &data) == Success &&
      data) {
    const auto* ids = reinterpret_cast<const ::Window*>(data);
    windows.assign(ids, ids + count);
  }
  if (data) XFree(data);
  return windows;
}

class WindowFrame : public SpineTest {
 protected:
  void SetUp() override {
    if (!XDisplay()) GTEST_SKIP() << "not on an X server";
    SpineTest::SetUp();
  }
};

// Shown as a load shows it: the whole window with its title bar on the screen.
TEST_F(WindowFrame, TheNormalVideoWindowsFrameIsOnTheScreenAtTheTopLeft) {
  const QRect frame = SettledFrame(NormalScreenForm);
  EXPECT_EQ(frame, QRect(0, 0, 787, 476)) << Text(frame);
  // The title bar really is a title bar: the client area starts below it.
  EXPECT_GT(NormalScreenForm->geometry().top(), frame.top());
}

// However late the window manager tells the frame's size, the normal video
// window comes up with the same outer size: each round is a new window shown
// as the update tick shows it at a load, the program then busy for a while
// or not (a load of the next movie), so that the window manager's answers
// come one by one or all at once.
TEST_F(WindowFrame, TheNormalVideoWindowsOuterSizeIsTheSameAtEveryShow) {
  for (int round = 0; round < 50; ++round) {
    delete NormalScreenForm;
    NormalScreenForm = new TNormalScreenForm;
    ShowBehindTheTools(NormalScreenForm);
    QThread::msleep(static_cast<unsigned long>(round % 4 * 50));
    const QRect frame = SettledFrame(NormalScreenForm);
    EXPECT_EQ(frame.size(), QSize(787, 476)) << "round " << round << ": " << Text(frame);
  }
}

// A frame told after the window was placed, with no move and no new size
// (as a window manager that frames a window late does): the window fits its
// outer size to it all the same. Here the test tells a taller title bar.
TEST_F(WindowFrame, TheNormalVideoWindowFitsAFrameToldLate) {
  SettledFrame(NormalScreenForm);
  Display* display = XDisplay();
  const long sides[4] = {1, 1, 30, 1};  // left, right, top, bottom
  XChangeProperty(display, NormalScreenForm->winId(), XInternAtom(display, "_NET_FRAME_EXTENTS", False),
                  XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(sides), 4);
  XSync(display, False);
  EXPECT_TRUE(QTest::qWaitFor([] { return NormalScreenForm->size() == QSize(785, 445); }, 2000))
      << NormalScreenForm->width() << "x" << NormalScreenForm->height();
}

// The play list opens where it leaves the main window's title bar (with its
// close box) uncovered, and the main window keeps its place.
TEST_F(WindowFrame, ThePlayListLeavesTheMainWindowsTitleBarUncovered) {
  const QRect main = SettledFrame(MainForm);
  const QRect list = SettledFrame(OpenForm);
  const int titleHeight = MainForm->geometry().top() - MainForm->frameGeometry().top();
  ASSERT_GT(titleHeight, 0);
  const QRect titleBar(main.topLeft(), QSize(main.width(), titleHeight));
  EXPECT_FALSE(titleBar.intersects(list)) << "main " << Text(main) << ", play list " << Text(list);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(area.contains(main)) << Text(main);
  EXPECT_TRUE(area.contains(list)) << Text(list);
}

// The video window comes up as a load shows it, over the main window and the
// open play list on a small screen: they stay in front of it.
TEST_F(WindowFrame, TheVideoWindowComesUpBehindTheMainWindowAndTheOpenPlayList) {
  SettledFrame(MainForm);
  MainForm->mnOpen->trigger();
  SettledFrame(OpenForm);
  // As after a user's click: the window manager then puts a new window on
  // top of the others, and gives it the focus.
  const QRect main = FrameOf(MainForm);
  QProcess::execute(QStringLiteral("xdotool"), {"mousemove", QString::number(main.center().x()),
                                                QString::number(main.bottom() - 8), "click", "1"});
  QTest::qWait(200);
  ShowBehindTheTools(NormalScreenForm);
  const QRect video = SettledFrame(NormalScreenForm);
  const std::vector<::Window> stack = Stacking();
  const auto place = [&stack](QWidget* window) {
    return std::find(stack.begin(), stack.end(), static_cast<::Window>(window->winId())) - stack.begin();
  };
  ASSERT_LT(place(NormalScreenForm), static_cast<long>(stack.size()));
  for (QWidget* tool : {static_cast<QWidget*>(MainForm), static_cast<QWidget*>(OpenForm)}) {
    SCOPED_TRACE(tool->objectName().toStdString());
    if (!FrameOf(tool).intersects(video)) continue;
    EXPECT_GT(place(tool), place(NormalScreenForm));
  }
}

// A load shows the video window without taking the focus from the main
// window, whose frame leaves the picture's subtitle rows (its lowest third)
// free, on a small screen too.
TEST_F(WindowFrame, TheVideoWindowComesUpWithoutTheFocusAndItsSubtitleRowsFree) {
  const QRect main = SettledFrame(MainForm);
  MainForm->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
  ShowBehindTheTools(NormalScreenForm);
  const QRect video = SettledFrame(NormalScreenForm);
  QTest::qWait(300);
  EXPECT_EQ(QApplication::activeWindow(), MainForm);
  EXPECT_FALSE(main.intersects(SubtitleZoneOf(video))) << "main " << Text(main) << ", video " << Text(video);
}

}  // namespace

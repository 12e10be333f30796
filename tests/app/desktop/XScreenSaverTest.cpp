// The X server's own screen saver, suspended and let go, on a virtual X server
// of the test's own (skipped when Xvfb is not installed).

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <string>
#include <vector>

#include "app/desktop/SaverProgram.h"
#include "app/desktop/XScreenSaver.h"

// After Qt: Xlib's macros clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace {

class XServer {
 public:
  XServer() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) return;
    installed_ = true;
    // -displayfd: the server picks a free display and reports its number.
    process_.start(xvfb, {"-displayfd", "1", "-screen", "0", "320x240x24", "-nolisten", "tcp"});
    if (!QTest::qWaitFor([&] { return process_.canReadLine(); }, 10000)) return;
    const QByteArray name = ":" + process_.readLine().trimmed();
    // Another X server starting at the same moment can refuse a first client
    // while it probes display numbers: the connection is tried again.
    (void)QTest::qWaitFor([&] { return (display_ = XOpenDisplay(name.constData())) != nullptr; }, 5000);
  }
  // Whether Xvfb is installed at all; a server that is there must answer.
  bool Installed() const { return installed_; }
  ~XServer() {
    if (display_) XCloseDisplay(display_);
    process_.kill();
    process_.waitForFinished();
  }
  Display* Get() const { return display_; }

  // Whether the saver is on now.
  bool SaverOn() const {
    XScreenSaverInfo info{};
    XScreenSaverQueryInfo(display_, DefaultRootWindow(display_), &info);
    return info.state == ScreenSaverOn;
  }

 private:
  QProcess process_;
  Display* display_ = nullptr;
  bool installed_ = false;
};

TEST(XScreenSaverTest, SuspendedUntilLetGo) {
  XServer server;
  if (!server.Installed()) GTEST_SKIP() << "no Xvfb";
  ASSERT_NE(server.Get(), nullptr) << "Xvfb did not answer";
  TXScreenSaver saver(server.Get());
  ASSERT_TRUE(saver.Available());
  saver.Suspend(true);
  // Blank after one second of idleness.
  XSetScreenSaver(server.Get(), 1, 0, DefaultBlanking, DefaultExposures);
  XResetScreenSaver(server.Get());
  XSync(server.Get(), False);
  // Unsuspended, the saver would come on one second after the reset (the
  // server's shortest timeout): half a second past that it must still be off.
  QTest::qWait(1500);
  EXPECT_FALSE(server.SaverOn());

  saver.Suspend(false);
  EXPECT_TRUE(QTest::qWaitFor([&] { return server.SaverOn(); }, 5000));
  // Playing starts with the screen blanked (a media key, no X input): it wakes.
  saver.Suspend(true);
  XSync(server.Get(), False);
  EXPECT_FALSE(server.SaverOn());
}

// A saver program of its own (xscreensaver 6) as its command finds it: a
// window of another client that carries its version, and the messages sent to it.
class StandInSaverProgram {
 public:
  explicit StandInSaverProgram(const char* display) : display_(XOpenDisplay(display)) {
    if (!display_) return;
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    const unsigned char version[] = "6.06";
    XChangeProperty(display_, window_, XInternAtom(display_, "_SCREENSAVER_VERSION", False), XA_STRING, 8,
                    PropModeReplace, version, 4);
    XSync(display_, False);
  }
  ~StandInSaverProgram() {
    if (display_) XCloseDisplay(display_);
  }
  // The commands received since last asked ("DEACTIVATE", ...).
  std::vector<std::string> Commands() {
    std::vector<std::string> commands;
    XSync(display_, False);
    XEvent event;
    while (XCheckTypedWindowEvent(display_, window_, ClientMessage, &event)) {
      if (event.xclient.message_type != XInternAtom(display_, "SCREENSAVER", False)) continue;
      char* name = XGetAtomName(display_, static_cast<Atom>(event.xclient.data.l[0]));
      commands.emplace_back(name ? name : "");
      if (name) XFree(name);
    }
    return commands;
  }

 private:
  Display* display_ = nullptr;
  Window window_ = 0;
};

TEST(XScreenSaverTest, ASaverProgramIsToldOfActivityWhilePlayingOnly) {
  XServer server;
  if (!server.Installed()) GTEST_SKIP() << "no Xvfb";
  ASSERT_NE(server.Get(), nullptr) << "Xvfb did not answer";
  TSaverProgram program(server.Get());
  EXPECT_FALSE(program.Deactivate());  // none runs yet
  StandInSaverProgram saver(DisplayString(server.Get()));
  const std::vector<std::string> once{"DEACTIVATE"};
  program.KeepOff(true);  // playing starts: told at once
  EXPECT_EQ(saver.Commands(), once);
  program.KeepOff(true);  // the next tick: not yet again
  EXPECT_TRUE(saver.Commands().empty());
  program.KeepOff(false);  // paused: nothing
  EXPECT_TRUE(saver.Commands().empty());
  program.KeepOff(true);  // playing again: at once
  EXPECT_EQ(saver.Commands(), once);
}

TEST(XScreenSaverTest, NothingWithoutX11) {
  // The tests run on the offscreen platform: no X connection to use.
  TXScreenSaver saver;
  EXPECT_FALSE(saver.Available());
  saver.Suspend(true);
  EXPECT_FALSE(saver.Suspended());
}

}  // namespace

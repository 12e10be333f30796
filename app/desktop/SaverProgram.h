#pragma once
// A screen saver program of its own on X, such as xscreensaver 6: it watches
// the input itself, so neither the X server's saver suspension nor the X
// server's reset reaches it, and it hears the desktop's screen-saver service
// only through a session helper that may not run. It is told of activity the
// way its own command tells it ("deactivate": a client message to the window
// that carries its version), which resets its idle time and wakes a blanked
// screen. Does nothing without X11 or without such a program.

#include <QElapsedTimer>

struct _XDisplay;

class TSaverProgram {
 public:
  // `display` is the X connection to use; none takes the application's own
  // connection when it runs on X11.
  explicit TSaverProgram(_XDisplay* display = nullptr);

  // Called at every tick: while `keepOff`, tells a running saver program of
  // activity at once and then every kIntervalMs (its shortest idle time is a
  // minute).
  void KeepOff(bool keepOff);
  // Tells it now; false when no saver program runs on the display.
  bool Deactivate();

  static constexpr int kIntervalMs = 20000;

 private:
  _XDisplay* display_ = nullptr;
  QElapsedTimer sinceTold_;
};

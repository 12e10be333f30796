#pragma once
// The busy cursor over a wait that blocks the GUI thread. Created when the
// wait begins, ticked while it lasts: once the wait has lasted longer than a
// moment the application shows the wait cursor, and the cursor it had comes
// back when the guard goes out of scope, however the wait ends (an exception
// included). A wait shorter than the moment shows nothing, so that quick seeks
// made one after another do not make the cursor flicker. Work that cannot
// tick (reading a file in one call) shows it at once with ShowNow.

#include <QElapsedTimer>

class BusyCursor {
 public:
  // How long a wait may last before the cursor says the window is busy.
  static constexpr qint64 kDelayMs = 100;

  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

  // Shows the wait cursor once the delay has passed (does nothing before, and
  // nothing more after).
  void Tick();
  void ShowNow();
  bool Shown() const { return shown_; }

  // How many waits have shown the cursor since the program started (tests
  // check that a long wait showed it).
  static int TimesShown();

 private:
  QElapsedTimer clock_;
  bool shown_ = false;
};

#pragma once
// The X server's own screen saver (blanking and power saving), suspended for
// this client through the screen-saver extension. Does nothing when the
// program does not run on X11 or the server lacks the extension. Suspending
// also wakes a screen the saver has already blanked. The server
// ends the suspension by itself when the client disconnects.

struct _XDisplay;

class TXScreenSaver {
 public:
  // `display` is the X connection to use; none takes the application's own
  // connection when it runs on X11.
  explicit TXScreenSaver(_XDisplay* display = nullptr);
  ~TXScreenSaver();
  TXScreenSaver(const TXScreenSaver&) = delete;
  TXScreenSaver& operator=(const TXScreenSaver&) = delete;

  // Whether suspending has any effect here.
  bool Available() const { return display_ != nullptr; }
  void Suspend(bool suspend);
  bool Suspended() const { return suspended_; }

 private:
  _XDisplay* display_ = nullptr;
  bool suspended_ = false;
};

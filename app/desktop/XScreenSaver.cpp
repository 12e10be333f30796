#include "app/desktop/XScreenSaver.h"

#include <QGuiApplication>

// Xlib's macros (None, Bool, Status...) clash with Qt's names: after Qt.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace {

Display* ApplicationDisplay() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

// Suspending needs version 1.1 of the extension.
bool CanSuspend(Display* display) {
  int event = 0, error = 0, major = 0, minor = 0;
  return XScreenSaverQueryExtension(display, &event, &error) &&
         XScreenSaverQueryVersion(display, &major, &minor) && (major > 1 || (major == 1 && minor >= 1));
}

}  // namespace

TXScreenSaver::TXScreenSaver(Display* display) {
  if (!display) display = ApplicationDisplay();
  if (display && CanSuspend(display)) display_ = display;
}

TXScreenSaver::~TXScreenSaver() { Suspend(false); }

void TXScreenSaver::Suspend(bool suspend) {
  if (!display_ || suspend == suspended_) return;
  // Suspensions of one client nest on the server: one call each way.
  XScreenSaverSuspend(display_, suspend ? True : False);
  // Playing may start with the screen already blanked and no X input to wake
  // it (a media key): it wakes as with a key press.
  if (suspend) XResetScreenSaver(display_);
  XFlush(display_);
  suspended_ = suspend;
}

/*
 * Finds the window of a separate saver program on the X display and sends it a client message.
 * KeepOff is meant to be called over and over and uses sinceTold_ to limit how often Deactivate
 * does the search and the sending. Without a display neither does anything.
 */
#include "app/desktop/SaverProgram.h"

#include <QGuiApplication>

// Xlib's macros (None, Bool, Status...) clash with Qt's names: after Qt.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

Display* ApplicationDisplay() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

// The saver program's window: a child of the root that carries its version.
Window SaverWindow(Display* display) {
  const Atom version = XInternAtom(display, "_SCREENSAVER_VERSION", False);
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  Window found = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    // A length of zero asks for the property's type without its value; a window lacking the
    // property reports no type and fails the test. Xlib may still hand back a buffer, which is
    // freed on each round.
    if (XGetWindowProperty(display, children[i], version, 0, 0, False, XA_STRING, &type, &format, &items,
                           &left, &data) == Success &&
        type == XA_STRING) {
      found = children[i];
    }
    if (data) XFree(data);
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

TSaverProgram::TSaverProgram(Display* display) : display_(display ? display : ApplicationDisplay()) {}

void TSaverProgram::KeepOff(bool keepOff) {
  if (!display_) return;
  if (!keepOff) {
    // Forgetting the time makes the next KeepOff(true) tell the program at once, however recent
    // the last message was.
    sinceTold_.invalidate();
    return;
  }
  if (sinceTold_.isValid() && sinceTold_.elapsed() < kIntervalMs) return;
  sinceTold_.start();
  Deactivate();
}

bool TSaverProgram::Deactivate() {
  if (!display_) return false;
  // A window that goes between the search and the message is no error of ours.
  XSync(display_, False);
  const auto previous = XSetErrorHandler(&IgnoreErrors);
  const Window saver = SaverWindow(display_);
  if (saver) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.display = display_;
    event.xclient.window = saver;
    event.xclient.message_type = XInternAtom(display_, "SCREENSAVER", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "DEACTIVATE", False));
    XSendEvent(display_, saver, False, 0L, &event);
  }
  // Waits until the server has handled the message, so that an error it causes still meets
  // IgnoreErrors and not the handler restored next.
  XSync(display_, False);
  XSetErrorHandler(previous);
  return saver != 0;
}

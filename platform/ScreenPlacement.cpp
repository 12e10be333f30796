#include "platform/ScreenPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// One axis: the start that keeps [start, start + length) inside [low, high).
int Within(int start, int length, int low, int high) {
  return std::clamp(start, low, std::max(low, high - length));
}

class ScreenKeeper : public QObject {
 public:
  explicit ScreenKeeper(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show) {
      waited_ = 0;
      PlaceOnceFramed();
    }
    return false;
  }

 private:
  // A window manager frames a window some time after it is shown, and tells
  // the frame's extents then. Placed before that, the window's client area
  // would be taken for its frame, and the title bar would land above the
  // screen. Without a window manager no frame ever comes: after a while the
  // window is placed as it is.
  void PlaceOnceFramed() {
    if (!window_->isVisible()) return;
    const QWindow* handle = window_->windowHandle();
    const bool mayBeFramed = QGuiApplication::platformName() == QLatin1String("xcb");
    if (mayBeFramed && handle && handle->frameMargins().isNull() && waited_ < kFrameWaitMs) {
      waited_ += kFrameCheckMs;
      QTimer::singleShot(kFrameCheckMs, this, [this] { PlaceOnceFramed(); });
      return;
    }
    Place();
  }

  void Place() {
    const QMargins margins = window_->windowHandle() ? window_->windowHandle()->frameMargins() : QMargins();
    const QRect frame = window_->geometry().marginsAdded(margins);
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen) screen = window_->screen();
    if (!screen) return;
    const QRect placed = PlaceWithin(frame, screen->availableGeometry());
    if (placed == frame) return;
    if (placed.size() != frame.size()) {
      const QSize client = placed.size().shrunkBy(margins);
      if (window_->minimumSize() == window_->maximumSize()) {
        window_->setFixedSize(client);
      } else {
        window_->resize(client);
      }
    }
    // A window's place is that of its frame.
    window_->move(placed.topLeft());
  }

  static constexpr int kFrameCheckMs = 20;
  static constexpr int kFrameWaitMs = 2000;
  QWidget* window_;
  int waited_ = 0;
};

}  // namespace

QRect PlaceWithin(const QRect& frame, const QRect& area) {
  const QSize size = frame.size().boundedTo(area.size());
  return {QPoint(Within(frame.x(), size.width(), area.left(), area.left() + area.width()),
                 Within(frame.y(), size.height(), area.top(), area.top() + area.height())),
          size};
}

void KeepOnScreen(QWidget* window) { new ScreenKeeper(window); }

#include "platform/ScreenPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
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
  ScreenKeeper(QWidget* window, QWidget* videoWindow)
      : QObject(window), window_(window), videoWindow_(videoWindow) {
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
    const QRect area = screen->availableGeometry();
    QRect placed = PlaceWithin(frame, area);
    // At its own place a window is clear of the video window by design; pushed
    // to stay on a small screen, it must not land on the subtitle rows.
    if (videoWindow_ && placed != frame) {
      placed = PlaceClearOf(frame, area, SubtitleZoneOf(PlaceWithin(VideoFrame(), area)));
    }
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

  // The video window's frame; before it is first shown, its own place and size.
  QRect VideoFrame() const {
    return videoWindow_->isVisible() ? videoWindow_->frameGeometry()
                                     : QRect(videoWindow_->pos(), videoWindow_->frameGeometry().size());
  }

  static constexpr int kFrameCheckMs = 20;
  static constexpr int kFrameWaitMs = 2000;
  QWidget* window_;
  QPointer<QWidget> videoWindow_;
  int waited_ = 0;
};

}  // namespace

QRect PlaceWithin(const QRect& frame, const QRect& area) {
  const QSize size = frame.size().boundedTo(area.size());
  return {QPoint(Within(frame.x(), size.width(), area.left(), area.left() + area.width()),
                 Within(frame.y(), size.height(), area.top(), area.top() + area.height())),
          size};
}

QRect SubtitleZoneOf(const QRect& frame) {
  const int top = frame.top() + frame.height() * 2 / 3;
  return QRect(frame.left(), top, frame.width(), frame.bottom() + 1 - top);
}

QRect PlaceClearOf(const QRect& frame, const QRect& area, const QRect& zone) {
  const QRect within = PlaceWithin(frame, area);
  if (!within.intersects(zone)) return within;
  const QPoint beside[] = {
      {within.x(), zone.bottom() + 1},             // below
      {within.x(), zone.top() - within.height()},  // above
      {zone.right() + 1, within.y()},              // right
      {zone.left() - within.width(), within.y()},  // left
  };
  QRect best = within;
  int bestDistance = -1;
  for (const QPoint& at : beside) {
    const QRect candidate(at, within.size());
    if (!area.contains(candidate) || candidate.intersects(zone)) continue;
    const int distance = (candidate.topLeft() - within.topLeft()).manhattanLength();
    if (bestDistance < 0 || distance < bestDistance) {
      best = candidate;
      bestDistance = distance;
    }
  }
  return best;
}

void KeepOnScreen(QWidget* window, QWidget* videoWindow) { new ScreenKeeper(window, videoWindow); }

#pragma once
// Times a load up to the first frame shown in a video window: from Start()
// to the end of the window's first paint that follows a newly rendered frame,
// once that paint has gone out to the screen (the event loop's next turn,
// after the window's backing store was flushed).

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <functional>

class TFirstFrameWatch : public QObject {
 public:
  // `framesRendered` counts the frames the player has rendered so far.
  TFirstFrameWatch(QWidget* window, std::function<qint64()> framesRendered)
      : window_(window), framesRendered_(std::move(framesRendered)) {
    window_->installEventFilter(this);
    deadline_.setSingleShot(true);
    QObject::connect(&deadline_, &QTimer::timeout, &loop_, &QEventLoop::quit);
  }
  ~TFirstFrameWatch() override { window_->removeEventFilter(this); }

  // The clock starts; frames rendered before now belong to the last movie.
  void Start() {
    baseline_ = framesRendered_();
    armed_ = false;
    shownMs_ = -1;
    clock_.start();
  }
  // The load was started (and, the load sequence being synchronous, has run):
  // waits until its first frame is shown; the milliseconds since Start(), or
  // -1 when nothing was shown within `timeoutMs`.
  double Wait(int timeoutMs) {
    armed_ = true;
    deadline_.start(timeoutMs);
    if (shownMs_ < 0) loop_.exec();
    deadline_.stop();
    armed_ = false;
    return shownMs_;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (armed_ && watched == window_ && event->type() == QEvent::Paint && framesRendered_() > baseline_) {
      armed_ = false;
      QTimer::singleShot(0, this, [this] {
        shownMs_ = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
        loop_.quit();
      });
    }
    return false;
  }

 private:
  QWidget* window_;
  std::function<qint64()> framesRendered_;
  qint64 baseline_ = 0;
  bool armed_ = false;
  double shownMs_ = -1;
  QElapsedTimer clock_;
  QEventLoop loop_;
  QTimer deadline_;
};

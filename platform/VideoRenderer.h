#pragma once
// Draws the engine's picture into a display widget. The engine renders each
// new frame in software into an image the size of the destination rectangle
// (letterboxed there with its proportions kept); the display widget paints that
// image at the rectangle's place. Rendering never waits for a frame's display
// time, so it can run on the GUI thread.

#include <mpv/client.h>
#include <mpv/render.h>

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <atomic>

class VideoRenderer : public QObject {
  Q_OBJECT

 public:
  explicit VideoRenderer(mpv_handle* handle, QObject* parent = nullptr);
  ~VideoRenderer() override;

  QWidget* Display() const { return display_; }
  void SetDisplay(QWidget* display);
  QRect TargetRect() const { return rect_; }
  void SetTargetRect(const QRect& rect);

  // Whether the open movie has a picture; without one nothing is painted.
  void SetHasPicture(bool hasPicture);

  // Renders a pending frame, if the engine announced one. Called from the
  // update callback's queued call and from the engine's synchronous waits.
  void ServiceUpdate();

  // Lets go of the display and of the engine's callback, and hands the render
  // context over to be freed by the caller, on any thread, before the engine
  // itself is destroyed.
  mpv_render_context* Release();

  // Frames rendered since creation (tests and benchmarks read it).
  qint64 FramesRendered() const { return framesRendered_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static void OnUpdate(void* self);
  void Render();
  void AllocateImage();

  mpv_render_context* context_ = nullptr;
  QPointer<QWidget> display_;
  QRect rect_;
  QImage image_;
  bool hasPicture_ = false;
  bool haveFrame_ = false;
  std::atomic<bool> updateQueued_{false};
  std::atomic<bool> updatePending_{false};
  qint64 framesRendered_ = 0;
};

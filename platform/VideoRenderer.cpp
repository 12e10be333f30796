#include "platform/VideoRenderer.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/MpvHandle.h"
#include "platform/core/Errors.h"

namespace {
// Without a display the frames are still consumed, into a token image, so the
// engine's video output never stalls waiting for them.
constexpr QSize kIdleTarget(16, 16);
}  // namespace

VideoRenderer::VideoRenderer(mpv_handle* handle, QObject* parent) : QObject(parent) {
  mpv_render_param params[] = {
      {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)},
      {MPV_RENDER_PARAM_INVALID, nullptr},
  };
  const int rc = mpv_render_context_create(&context_, handle, params);
  if (rc < 0) {
    context_ = nullptr;
    throw EMCIDeviceError(QStringLiteral("The video output could not be started: %1").arg(MpvErrorText(rc)));
  }
  AllocateImage();
  mpv_render_context_set_update_callback(context_, &VideoRenderer::OnUpdate, this);
}

VideoRenderer::~VideoRenderer() { mpv_render_context_free(Release()); }

mpv_render_context* VideoRenderer::Release() {
  mpv_render_context* context = context_;
  context_ = nullptr;
  // The callback is cleared under the engine's lock: once this returns it is
  // not called again, so nothing posts to this object any more.
  if (context) mpv_render_context_set_update_callback(context, nullptr, nullptr);
  if (display_) {
    display_->removeEventFilter(this);
    display_->setAttribute(Qt::WA_OpaquePaintEvent, false);
    display_ = nullptr;
  }
  return context;
}

void VideoRenderer::OnUpdate(void* self) {
  auto* renderer = static_cast<VideoRenderer*>(self);
  renderer->updatePending_.store(true);
  // One queued call at a time is enough: it renders whatever is newest.
  if (!renderer->updateQueued_.exchange(true)) {
    QMetaObject::invokeMethod(renderer, &VideoRenderer::ServiceUpdate, Qt::QueuedConnection);
  }
}

void VideoRenderer::ServiceUpdate() {
  updateQueued_.store(false);
  if (!updatePending_.exchange(false) || !context_) return;
  const uint64_t flags = mpv_render_context_update(context_);
  if (flags & MPV_RENDER_UPDATE_FRAME) Render();
}

void VideoRenderer::SetDisplay(QWidget* display) {
  if (display == display_) return;
  if (display_) {
    display_->removeEventFilter(this);
    display_->setAttribute(Qt::WA_OpaquePaintEvent, false);
    display_->update();
  }
  display_ = display;
  if (display_) {
    display_->installEventFilter(this);
    // The filter paints the display's background itself, around the picture
    // only: filling the whole display first and the picture over it would
    // write every pixel twice a frame.
    display_->setAttribute(Qt::WA_OpaquePaintEvent, true);
  }
  AllocateImage();
  if (haveFrame_) Render();
}

void VideoRenderer::SetTargetRect(const QRect& rect) {
  if (rect == rect_) return;
  if (display_ && hasPicture_) display_->update(rect_);
  rect_ = rect;
  AllocateImage();
  if (haveFrame_) Render();
}

void VideoRenderer::SetHasPicture(bool hasPicture) {
  hasPicture_ = hasPicture;
  if (!hasPicture_) haveFrame_ = false;
  if (display_) display_->update();
}

void VideoRenderer::AllocateImage() {
  QSize size = kIdleTarget;
  qreal ratio = 1.0;
  if (display_ && rect_.width() > 0 && rect_.height() > 0) {
    ratio = display_->devicePixelRatioF();
    size = (QSizeF(rect_.size()) * ratio).toSize();
  }
  if (image_.size() == size && image_.devicePixelRatio() == ratio) return;
  image_ = QImage(size, QImage::Format_RGB32);
  image_.setDevicePixelRatio(ratio);
  image_.fill(Qt::black);
}

void VideoRenderer::Render() {
  if (!context_) return;
  int size[2] = {image_.width(), image_.height()};
  size_t stride = static_cast<size_t>(image_.bytesPerLine());
  int block = 0;
  mpv_render_param params[] = {
      {MPV_RENDER_PARAM_SW_SIZE, size},
      {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char*>("bgr0")},
      {MPV_RENDER_PARAM_SW_STRIDE, &stride},
      {MPV_RENDER_PARAM_SW_POINTER, image_.bits()},
      {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &block},
      {MPV_RENDER_PARAM_INVALID, nullptr},
  };
  if (mpv_render_context_render(context_, params) < 0) return;
  haveFrame_ = true;
  ++framesRendered_;
  if (display_ && hasPicture_ && display_->isVisible()) display_->update(rect_);
}

bool VideoRenderer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == display_ && event->type() == QEvent::Paint) {
    const bool picture = hasPicture_ && haveFrame_ && rect_.isValid();
    QPainter painter(display_);
    QRegion background = static_cast<QPaintEvent*>(event)->region();
    if (picture) background -= rect_;
    const QBrush brush = display_->palette().brush(display_->backgroundRole());
    for (const QRect& part : background) painter.fillRect(part, brush);
    if (picture) painter.drawImage(rect_.topLeft(), image_);
  }
  // The display paints itself afterwards, over the picture.
  return false;
}

#include "windows/SubtitleLayer.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPaintEvent>

#include "platform/MediaPlayer.h"
#include "windows/SubtitleLayerAccessible.h"

namespace {
// More pictures than this on top of each other only happen while nothing
// wipes the layer; the oldest then go, as text painted over long ago would.
constexpr std::size_t kMaxPictures = 16;
}  // namespace

TSubtitleLayer::TSubtitleLayer(QWidget* window, TMediaPlayer* player) : QWidget(window) {
  setObjectName(QStringLiteral("SubtitleLayer"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(window->rect());
  window->installEventFilter(this);
  if (player) connect(player, &TMediaPlayer::DisplayRectSet, this, &TSubtitleLayer::Clear);
  raise();
  show();
}

TSubtitleLayer* TSubtitleLayer::Of(const QWidget* window) {
  if (!window) return nullptr;
  return window->findChild<TSubtitleLayer*>(QString(), Qt::FindDirectChildrenOnly);
}

QRect TSubtitleLayer::Bounds(const TSubPicture& picture) const {
  const QFontMetrics metrics(picture.Font);
  QRect bounds;
  for (const TTextCell& cell : picture.Cells) {
    if (cell.Text.isEmpty()) continue;
    // The text cell, with room for glyphs that reach out of it.
    const QRect cellRect(cell.TopLeft, QSize(metrics.horizontalAdvance(cell.Text), metrics.height()));
    bounds |= cellRect.adjusted(-metrics.maxWidth(), -2, metrics.maxWidth(), 2);
  }
  return bounds;
}

void TSubtitleLayer::Paint(const TSubPicture& picture) {
  if (picture.Cells.empty()) return;
  if (!pictures_.empty() && pictures_.back() == picture) return;
  const QString before = SubtitleLayerText(*this);
  if (pictures_.size() == kMaxPictures) pictures_.erase(pictures_.begin());
  pictures_.push_back(picture);
  const QRect bounds = Bounds(picture);
  painted_ |= bounds;
  update(bounds);
  AnnounceSubtitleText(this, before);
}

void TSubtitleLayer::Clear() {
  if (pictures_.empty()) return;
  const QString before = SubtitleLayerText(*this);
  pictures_.clear();
  update(painted_);
  painted_ = QRect();
  AnnounceSubtitleText(this, before);
}

QImage TSubtitleLayer::Snapshot() const {
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  for (const TSubPicture& picture : pictures_) PaintSubPicture(painter, picture);
  return image;
}

bool TSubtitleLayer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    // A new size repaints the whole picture.
    setGeometry(parentWidget()->rect());
    Clear();
  }
  return false;
}

void TSubtitleLayer::paintEvent(QPaintEvent* event) {
  if (pictures_.empty() || !event->region().intersects(painted_)) return;
  QPainter painter(this);
  for (const TSubPicture& picture : pictures_) PaintSubPicture(painter, picture);
}

#include "windows/SubtitleLayer.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "platform/MediaPlayer.h"
#include "windows/SubtitleLayerAccessible.h"

TSubtitleLayer::TSubtitleLayer(QWidget* window, TMediaPlayer* player) : QWidget(window) {
  setObjectName(QStringLiteral("SubtitleLayer"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(window->rect());
  window->installEventFilter(this);
  if (player) connect(player, &TMediaPlayer::DisplayRectSet, this, &TSubtitleLayer::ClearForNewPlaces);
  raise();
  show();
}

TSubtitleLayer* TSubtitleLayer::Of(const QWidget* window) {
  if (!window) return nullptr;
  return window->findChild<TSubtitleLayer*>(QString(), Qt::FindDirectChildrenOnly);
}

QRect TSubtitleLayer::Bounds(const TSubPicture& picture) const {
  const QFontMetrics metrics(picture.Font, this);
  QRect bounds;
  for (const TTextCell& cell : picture.Cells) {
    if (cell.Text.isEmpty()) continue;
    const QRect cellRect(cell.TopLeft, QSize(CellWidth(cell, picture.Font, this), metrics.height()));
    // Marks above and below the letters of some scripts (Thai, Vietnamese),
    // drawn by taller faces, reach further out of the cell than Latin ones.
    const int out = metrics.height() / 2;
    bounds |= cellRect.adjusted(-metrics.maxWidth(), -out, metrics.maxWidth(), out);
  }
  return bounds;
}

void TSubtitleLayer::Paint(const TSubPicture& picture) {
  if (picture.Cells.empty()) {
    Clear();
    return;
  }
  if (picture == picture_) return;
  const QRect old = Bounds(picture_);
  picture_ = picture;
  update(old | Bounds(picture_));
  AnnounceSubtitleText(this);
}

void TSubtitleLayer::Clear() {
  ClearForNewPlaces();
  // Also when the layer is already empty: it may have been emptied for new
  // places of a subtitle that is now over.
  AnnounceSubtitleText(this);
}

void TSubtitleLayer::ClearForNewPlaces() {
  if (IsEmpty()) return;
  update(Bounds(picture_));
  picture_.Cells.clear();
}

QStringList TSubtitleLayer::Lines() const {
  // Read from the top row down, as the lines stand on screen.
  std::vector<const TTextCell*> cells;
  for (const TTextCell& cell : picture_.Cells) {
    if (!cell.Text.isEmpty()) cells.push_back(&cell);
  }
  std::stable_sort(cells.begin(), cells.end(),
                   [](const TTextCell* a, const TTextCell* b) { return a->TopLeft.y() < b->TopLeft.y(); });
  // A line wrapped into rows is one line, the blanks it was wrapped at kept.
  QStringList lines;
  bool continued = false;
  for (const TTextCell* cell : cells) {
    if (continued) {
      lines.back() += cell->Text;
    } else {
      lines << cell->Text;
    }
    if (cell->Wrapped) lines.back() += cell->Break;
    continued = cell->Wrapped;
  }
  return lines;
}

QImage TSubtitleLayer::Snapshot() const {
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  PaintSubPicture(painter, picture_);
  return image;
}

bool TSubtitleLayer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    setGeometry(parentWidget()->rect());
    ClearForNewPlaces();
  }
  return false;
}

void TSubtitleLayer::paintEvent(QPaintEvent*) {
  if (IsEmpty()) return;
  QPainter painter(this);
  PaintSubPicture(painter, picture_);
}

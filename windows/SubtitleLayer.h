#pragma once
// TSubtitleLayer: the layer of a video window that subtitles are painted into,
// over the picture, in the window's client coordinates. It covers the whole
// client area, lets clicks through to the window and keeps what was painted
// into it until the picture is painted anew: the main player's destination
// rectangle is set (also to the same value), another movie is opened, or the
// window changes its size. The video redraws every frame beneath it; the text
// stays on top.

#include <QPointer>
#include <QWidget>
#include <vector>

#include "subtitles/SubPicture.h"

class TMediaPlayer;

class TSubtitleLayer : public QWidget {
  Q_OBJECT

 public:
  // A layer over window, wiped whenever player paints its picture anew.
  TSubtitleLayer(QWidget* window, TMediaPlayer* player);

  // The layer of a video window; nullptr for a window without one.
  static TSubtitleLayer* Of(const QWidget* window);

  // Paints picture over what the layer already holds. Painting the very
  // picture painted last adds nothing, so it is not kept twice.
  void Paint(const TSubPicture& picture);
  // Takes everything painted away.
  void Clear();

  bool IsEmpty() const { return pictures_.empty(); }
  const std::vector<TSubPicture>& Pictures() const { return pictures_; }

  // What the layer shows, on a transparent image of its size.
  QImage Snapshot() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect Bounds(const TSubPicture& picture) const;

  std::vector<TSubPicture> pictures_;
  QRect painted_;  // what the pictures cover, for repainting only that
};

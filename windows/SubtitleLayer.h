#pragma once
// TSubtitleLayer: the layer of a video window that subtitles are painted into,
// over the picture, in the window's client coordinates. It covers the whole
// client area and lets clicks through to the window. It holds the subtitle it
// shows (one picture: its lines, their places and style) and repaints from it
// whenever Qt asks; a new picture takes the old one's place, and Clear takes
// the text away at once. The video redraws every frame beneath it; the text
// stays on top. A new movie, a new destination rectangle or a new size empty
// the layer, as the lines' places no longer hold.

#include <QStringList>
#include <QWidget>

#include "subtitles/core/SubPicture.h"

class TMediaPlayer;

class TSubtitleLayer : public QWidget {
  Q_OBJECT

 public:
  // A layer over window, emptied whenever player paints its picture anew.
  TSubtitleLayer(QWidget* window, TMediaPlayer* player);

  // The layer of a video window; nullptr for a window without one.
  static TSubtitleLayer* Of(const QWidget* window);

  // Shows picture in place of what the layer showed.
  void Paint(const TSubPicture& picture);
  // Takes the text away: the subtitle is over.
  void Clear();

  bool IsEmpty() const { return picture_.Cells.empty(); }
  // What the layer shows.
  const TSubPicture& Picture() const { return picture_; }
  // The lines it shows, top to bottom (a line wrapped into rows as one).
  QStringList Lines() const;

  // What the layer shows, on a transparent image of its size.
  QImage Snapshot() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Takes the text away while the lines' places change; the same lines come
  // back in their new places, so assistive technology hears nothing.
  void ClearForNewPlaces();

  // What picture covers, with room for glyphs that reach out of their cells.
  QRect Bounds(const TSubPicture& picture) const;

  TSubPicture picture_;
};

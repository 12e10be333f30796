#pragma once
// A paint box: a plain area that shows what was last drawn into it. It keeps
// the drawing (a fill with a one-pixel black outline and a subtitle picture)
// and asks its owner to draw again, through OnPaint, whenever it is repainted.

#include <QWidget>
#include <functional>

#include "subtitles/core/SubPicture.h"

class TPaintBox : public QWidget {
  Q_OBJECT

 public:
  explicit TPaintBox(QWidget* parent, const QString& name);

  // Runs on every repaint before the box paints what it holds.
  std::function<void()> OnPaint;

  // Fills the whole box with fill, outlined in black, and puts picture over it.
  void Draw(const QColor& fill, const TSubPicture& picture);

  const QColor& Fill() const { return fill_; }
  const TSubPicture& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
  TSubPicture picture_;
  bool painting_ = false;
};

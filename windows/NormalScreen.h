#pragma once
// TNormalScreenForm: the sizeable black window that shows the movie while
// full screen is off. The player paints the picture into its client area. It
// opens with an outer size (frame included) of 787 x 476 at (0, -1); the
// client area is what the desktop's frame leaves of that.

#include <QTimer>
#include <QWidget>

class TNormalScreenForm : public QWidget {
  Q_OBJECT

 public:
  explicit TNormalScreenForm(QWidget* parent = nullptr);

  // A click into the window brings the main window and the open tool windows forward.
  void FormClick();
  // The window has taken a new client size: the picture follows it.
  void FormCanResize(int newWidth, int newHeight, bool& resize);

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Gives the client area the size that makes the outer size 787 x 476.
  void FitOuterSize();

  // The window manager frames a shown window a moment later, and tells the
  // frame's size later still, with no event that reaches the window: for a
  // while after each show the frame is looked at again.
  void WatchFrame();

  bool pressed_ = false;
  QSize fitted_;  // the client size last given by FitOuterSize
  QTimer frameWatch_;
  int frameLooks_ = 0;
};

extern TNormalScreenForm* NormalScreenForm;

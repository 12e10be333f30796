#pragma once
// TNormalScreenForm: the sizeable black window that shows the movie while
// full screen is off. The player paints the picture into it.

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
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool pressed_ = false;
};

extern TNormalScreenForm* NormalScreenForm;

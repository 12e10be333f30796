#pragma once
// TFullScreenForm: the borderless black window over the whole screen that
// shows the movie while full screen is on. Escape in it leaves full screen.

#include <QWidget>

class TFullScreenForm : public QWidget {
  Q_OBJECT

 public:
  explicit TFullScreenForm(QWidget* parent = nullptr);

  // A click into the window brings the main window and the open tool windows forward.
  void FormClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

extern TFullScreenForm* FullScreenForm;

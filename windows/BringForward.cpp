/*
 * Stacks the program's windows by showing and raising them one after another, so that the last one
 * raised ends up on top.
 */
#include "windows/BringForward.h"

#include <QAction>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "app/MainForm.h"
#include "playlist/OpenForm.h"
#include "windows/JumpFrame.h"
#include "windows/JumpTime.h"

void ShowInFront(QWidget* window) {
  window->show();
  window->raise();
}

void BringForward() {
  ShowInFront(MainForm);
  if (MainForm->mnOpen->isChecked()) ShowInFront(OpenForm);
  if (MainForm->mnJumpTime->isChecked()) ShowInFront(JumpTimeForm);
  if (MainForm->mnJumpFrame->isChecked()) ShowInFront(JumpFrameForm);
}

void ShowBehindTheTools(QWidget* videoWindow) {
  videoWindow->show();
  // After the window system has taken the new window, which it puts on top.
  QTimer::singleShot(0, videoWindow, [video = QPointer<QWidget>(videoWindow)] {
    // The window may have been hidden again or deleted before the timer fires; then nothing is
    // raised.
    if (video && video->isVisible() && MainForm) BringForward();
  });
}

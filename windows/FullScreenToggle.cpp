// The full-screen toggle of the main window, reached from the menu item
// "Full Screen" and from the panel of the same caption. It works with and
// without a movie: without one the player only records its display.

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

#include "app/MainForm.h"
#include "app/Panel.h"
#include "playlist/OpenForm.h"
#include "subtitles/PreviewForm.h"
#include "windows/BringForward.h"
#include "windows/FullScreen.h"
#include "windows/JumpFrame.h"
#include "windows/JumpTime.h"
#include "windows/NormalScreen.h"

void TMainForm::ToggleFullScreen() {
  if (!mnFullScreen->isChecked()) {
    mpVideoPlayer->SetDisplay(FullScreenForm);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    mpVideoPlayer->SetDisplayRect(QRect(QPoint(0, 0), screen));
    ShowInFront(FullScreenForm);
    pnFullScreen->SetBevelOuter(TBevelCut::bvLowered);
    // The main window and the open tool windows stay in front of the picture.
    ShowInFront(this);
    if (mnOpen->isChecked()) ShowInFront(OpenForm);
    if (mnJumpTime->isChecked()) ShowInFront(JumpTimeForm);
    if (mnJumpFrame->isChecked()) ShowInFront(JumpFrameForm);
    if (mnPreviewSub->isChecked()) ShowInFront(PreviewForm);
    mnFullScreen->setChecked(true);
  } else {
    mpVideoPlayer->SetDisplay(NormalScreenForm);
    // The picture fills the normal window's client area, where it is shown.
    mpVideoPlayer->SetDisplayRect(QRect(QPoint(0, 0), NormalScreenForm->size()));
    FullScreenForm->hide();
    pnFullScreen->SetBevelOuter(TBevelCut::bvRaised);
    mnFullScreen->setChecked(false);
  }
}

// The full-screen toggle of the main window, reached from the menu item
// "Full Screen" and from the panel of the same caption. It works with and
// without a movie: without one the player only records its display.

#include <QAction>

#include "app/MainForm.h"
#include "platform/Panel.h"
#include "playlist/OpenForm.h"
#include "subtitles/PreviewForm.h"
#include "windows/BringForward.h"
#include "windows/FullScreen.h"
#include "windows/JumpFrame.h"
#include "windows/JumpTime.h"
#include "windows/NormalScreen.h"
#include "windows/VideoTarget.h"

void TMainForm::ToggleFullScreen() {
  if (!mnFullScreen->isChecked()) {
    ShowPictureIn(*mpVideoPlayer, true);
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
    ShowPictureIn(*mpVideoPlayer, false);
    FullScreenForm->hide();
    pnFullScreen->SetBevelOuter(TBevelCut::bvRaised);
    mnFullScreen->setChecked(false);
  }
}

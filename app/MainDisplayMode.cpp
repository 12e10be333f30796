// The main window's display-mode commands: positions as time or as frame numbers.

#include <QAction>

#include "app/MainForm.h"
#include "platform/core/PlayerState.h"

void TMainForm::mnDisModTimeClick() {
  if (!HasMovie(*mpVideoPlayer)) return;
  ShowCurrentTime();
  ShowTotalTime();
  mnDisModTime->setChecked(true);
  mnDisModFrames->setChecked(false);
}

void TMainForm::mnDisModFramesClick() {
  if (!HasMovie(*mpVideoPlayer)) return;
  ShowCurrentFrame();
  ShowTotalFrames();
  mnDisModTime->setChecked(false);
  mnDisModFrames->setChecked(true);
}

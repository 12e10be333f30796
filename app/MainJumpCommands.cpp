// The main window's commands that open and close the jump dialogs.

#include <QAction>

#include "app/MainForm.h"
#include "app/PlayerState.h"

void TMainForm::mnJumpTimeClick() { ToggleJumpTime(); }
void TMainForm::pnJumpTimeClick() { ToggleJumpTime(); }
void TMainForm::mnJumpFrameClick() { ToggleJumpFrame(); }
void TMainForm::pnJumpFrameClick() { ToggleJumpFrame(); }

void TMainForm::ToggleJumpTime() {
  if (!HasMovie(*mpVideoPlayer)) return;
}

void TMainForm::ToggleJumpFrame() {
  if (!HasMovie(*mpVideoPlayer)) return;
}


// The main window's commands that open and close the jump dialogs. The jump
// itself is a playback command (MainPlayback.cpp).

#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include "app/MainForm.h"
#include "app/core/ReadOuts.h"
#include "platform/Panel.h"
#include "platform/core/PlayerState.h"
#include "windows/JumpFrame.h"
#include "windows/JumpTime.h"

using readouts::Piece;
using readouts::Which;

void TMainForm::mnJumpTimeClick() { ToggleJumpTime(); }
void TMainForm::pnJumpTimeClick() { ToggleJumpTime(); }
void TMainForm::mnJumpFrameClick() { ToggleJumpFrame(); }
void TMainForm::pnJumpFrameClick() { ToggleJumpFrame(); }

// The menu item's check mark is the record of whether the dialog is open. The menu item and the
// panel both come through here, which keeps the mark, the bevel and the dialog in step.
void TMainForm::ToggleJumpTime() {
  if (!HasMovie(*mpVideoPlayer)) return;
  if (mnJumpTime->isChecked()) {
    // The mark still holds the old state here, so checked means this call closes the dialog.
    pnJumpTime->SetBevelOuter(TBevelCut::bvRaised);
  } else {
    // The fields show where the movie stands when the dialog opens; they are
    // not refreshed while it stays open.
    const IMediaPlayer& player = *mpVideoPlayer;
    JumpTimeForm->edHrs->setText(TimeText(player, Which::Position, Piece::Hours));
    JumpTimeForm->edMin->setText(TimeText(player, Which::Position, Piece::Minutes));
    JumpTimeForm->edSec->setText(TimeText(player, Which::Position, Piece::Seconds));
    // The movie's length goes into labels beside the edit fields, as the upper end for the user's
    // entry.
    JumpTimeForm->lbHrs->setText(TimeText(player, Which::Length, Piece::Hours));
    JumpTimeForm->lbMin->setText(TimeText(player, Which::Length, Piece::Minutes));
    JumpTimeForm->lbSec->setText(TimeText(player, Which::Length, Piece::Seconds));
    pnJumpTime->SetBevelOuter(TBevelCut::bvLowered);
  }
  // The flip waits until the branch above has read the old state; setVisible then follows the new
  // one. ToggleFullScreen reads the same mark to decide whether to raise the dialog.
  mnJumpTime->setChecked(!mnJumpTime->isChecked());
  JumpTimeForm->setVisible(mnJumpTime->isChecked());
}

void TMainForm::ToggleJumpFrame() {
  if (!HasMovie(*mpVideoPlayer)) return;
  if (mnJumpFrame->isChecked()) {
    pnJumpFrame->SetBevelOuter(TBevelCut::bvRaised);
  } else {
    // Both texts are worked out with the same MsPerFrame, so the current frame and the total share
    // one scale.
    JumpFrameForm->edFrame->setText(CurrentFrameText(*mpVideoPlayer, MsPerFrame));
    JumpFrameForm->lbFrame->setText(TotalFramesText(*mpVideoPlayer, MsPerFrame));
    pnJumpFrame->SetBevelOuter(TBevelCut::bvLowered);
  }
  mnJumpFrame->setChecked(!mnJumpFrame->isChecked());
  JumpFrameForm->setVisible(mnJumpFrame->isChecked());
}

// The main window's playback commands, its player buttons, the progress bar
// and the update loop.

#include <QAction>

#include "app/MainForm.h"
#include "app/PlayerState.h"

void TMainForm::mnPlayClick() {
  if (!IsReady(*mpVideoPlayer)) return;
}

void TMainForm::mnPauseClick() {
  if (!IsPlaying(*mpVideoPlayer)) return;
}

void TMainForm::mnStopClick() {
  if (!IsPlaying(*mpVideoPlayer)) return;
}

void TMainForm::mnNextClick() {
  if (!HasMovie(*mpVideoPlayer)) return;
}

void TMainForm::mnPreviousClick() {
  if (!HasMovie(*mpVideoPlayer)) return;
}

void TMainForm::mnBack5SecClick() {
  if (!HasMovie(*mpVideoPlayer)) return;
}

void TMainForm::mnFwd5SecClick() {
  if (!HasMovie(*mpVideoPlayer)) return;
}

void TMainForm::mnBack10SecClick() {
  if (!HasMovie(*mpVideoPlayer)) return;
}

void TMainForm::mnFwd10SecClick() {
  if (!HasMovie(*mpVideoPlayer)) return;
}

void TMainForm::pbProgressMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers /*shift*/,
                                    int /*x*/, int /*y*/) {
  if (!HasMovie(*mpVideoPlayer) || button != Qt::LeftButton) return;
}

// Only enabled buttons can be pressed, so this serves every state.
void TMainForm::mpVideoPlayerPostClick(TMPBtnType button) {
  switch (button) {
    case btEject: mnOpenClick(); break;
    default: break;
  }
}

void TMainForm::tmUpdateTimer() {
  if (!IsPlaying(*mpVideoPlayer)) return;
}


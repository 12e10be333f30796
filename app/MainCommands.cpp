// The main window's command handlers and their connections. Each command
// starts with its state guard; the ones that come with playback, the
// read-outs, the jump dialogs and the subtitle style have their guard and
// nothing more yet.

#include <QAction>
#include <QTimer>

#include "app/AboutBox.h"
#include "app/MainForm.h"
#include "app/MenuItems.h"
#include "app/Panel.h"
#include "app/PlayerState.h"
#include "platform/ErrorBox.h"
#include "playlist/OpenForm.h"
#include "subtitles/PreviewForm.h"
#include "windows/BringForward.h"

void TMainForm::ConnectHandlers() {
  const std::pair<QAction*, void (TMainForm::*)()> clicks[] = {
      {mnOpen, &TMainForm::mnOpenClick},
      {mnExit, &TMainForm::mnExitClick},
      {mnFullScreen, &TMainForm::mnFullScreenClick},
      {mnDisModTime, &TMainForm::mnDisModTimeClick},
      {mnDisModFrames, &TMainForm::mnDisModFramesClick},
      {mnJumpTime, &TMainForm::mnJumpTimeClick},
      {mnJumpFrame, &TMainForm::mnJumpFrameClick},
      {mnPlay, &TMainForm::mnPlayClick},
      {mnPause, &TMainForm::mnPauseClick},
      {mnStop, &TMainForm::mnStopClick},
      {mnNext, &TMainForm::mnNextClick},
      {mnPrevious, &TMainForm::mnPreviousClick},
      {mnBack5Sec, &TMainForm::mnBack5SecClick},
      {mnFwd5Sec, &TMainForm::mnFwd5SecClick},
      {mnBack10Sec, &TMainForm::mnBack10SecClick},
      {mnFwd10Sec, &TMainForm::mnFwd10SecClick},
      {mnShuffle, &TMainForm::mnShuffleClick},
      {mnShowSub, &TMainForm::mnShowSubClick},
      {mnFontSub, &TMainForm::mnFontSubClick},
      {mnColorSub, &TMainForm::mnColorSubClick},
      {mnBkColorSub, &TMainForm::mnBkColorSubClick},
      {mnTransparent, &TMainForm::mnTransparentClick},
      {mnPreviewSub, &TMainForm::mnPreviewSubClick},
      {mnAbout, &TMainForm::mnAboutClick},
  };
  for (const auto& [item, handler] : clicks) {
    OnClick(item, [this, handler = handler] { (this->*handler)(); });
  }
  connect(pnFullScreen, &TPanel::Click, this, [this] { RunGuarded([this] { pnFullScreenClick(); }); });
  connect(pnJumpTime, &TPanel::Click, this, [this] { RunGuarded([this] { pnJumpTimeClick(); }); });
  connect(pnJumpFrame, &TPanel::Click, this, [this] { RunGuarded([this] { pnJumpFrameClick(); }); });
  connect(mpVideoPlayer, &TMediaPlayer::PostClick, this,
          [this](TMPBtnType button) { RunGuarded([&] { mpVideoPlayerPostClick(button); }); });
  connect(tmUpdate, &QTimer::timeout, this, [this] { RunGuarded([this] { tmUpdateTimer(); }); });
}

// Commands of the start-up and the menu: no state guard.

void TMainForm::mnOpenClick() {
  mnOpen->setChecked(!mnOpen->isChecked());
  if (mnOpen->isChecked()) {
    ShowInFront(OpenForm);
  } else {
    OpenForm->hide();
  }
}

void TMainForm::mnExitClick() { close(); }

void TMainForm::mnShuffleClick() { mnShuffle->setChecked(!mnShuffle->isChecked()); }

void TMainForm::mnShowSubClick() { mnShowSub->setChecked(!mnShowSub->isChecked()); }

void TMainForm::mnAboutClick() { AboutBox->exec(); }

void TMainForm::mnFullScreenClick() { ToggleFullScreen(); }
void TMainForm::pnFullScreenClick() { ToggleFullScreen(); }

// The jump dialogs.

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

// Display mode.

void TMainForm::mnDisModTimeClick() {
  if (!HasMovie(*mpVideoPlayer)) return;
}

void TMainForm::mnDisModFramesClick() {
  if (!HasMovie(*mpVideoPlayer)) return;
}

// Playback.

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

// Subtitle style.

void TMainForm::mnFontSubClick() {}
void TMainForm::mnColorSubClick() {}
void TMainForm::mnBkColorSubClick() {}
void TMainForm::mnTransparentClick() {}

void TMainForm::mnPreviewSubClick() {
  mnPreviewSub->setChecked(!mnPreviewSub->isChecked());
  if (mnPreviewSub->isChecked()) {
    ShowInFront(PreviewForm);
  } else {
    PreviewForm->hide();
  }
}

// The main window's command handlers and their connections, and the commands
// of the start-up and the menu. The other commands live beside this file:
// MainPlayback.cpp, MainDisplayMode.cpp, MainJumpCommands.cpp and
// MainSubtitleMenu.cpp. Each command starts with its state guard.

#include <QAction>
#include <QTimer>

#include "app/AboutBox.h"
#include "app/MainForm.h"
#include "app/MenuItems.h"
#include "platform/ErrorBox.h"
#include "platform/Panel.h"
#include "platform/core/PlayerState.h"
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
  // Queued: the engine reports a dropped movie while reading its events, which
  // may happen inside another handler's seek; the box opens after it.
  connect(
      mpVideoPlayer, &TMediaPlayer::Failed, this,
      [this](const QString& message) { RunGuarded([&] { mpVideoPlayerFailed(message); }); },
      Qt::QueuedConnection);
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

#include "app/desktop/DesktopLink.h"

#include <QAction>
#include <QTimer>

#include "app/MainForm.h"
#include "app/desktop/MprisService.h"
#include "app/desktop/SaverProgram.h"
#include "app/desktop/SessionScreenSaver.h"
#include "app/desktop/XScreenSaver.h"
#include "platform/ErrorBox.h"

TDesktopLink::TDesktopLink(TMainForm& form, const QDBusConnection& bus)
    : form_(form),
      mpris_(new TMprisService(form, bus, this)),
      sessionSaver_(new TSessionScreenSaver(bus, this)),
      xSaver_(std::make_unique<TXScreenSaver>()),
      saverProgram_(std::make_unique<TSaverProgram>()) {
  connect(form_.mpVideoPlayer, &TMediaPlayer::EnabledButtonsChanged, this, &TDesktopLink::Schedule);
  connect(form_.mnShuffle, &QAction::toggled, this, &TDesktopLink::Schedule);
  // Connected after the main window's own handler: runs after each tick.
  connect(form_.tmUpdate, &QTimer::timeout, this, &TDesktopLink::Follow);
}

TDesktopLink::~TDesktopLink() {
  // Waits until the service has the release; the X server's saver is let go
  // with xSaver_.
  delete sessionSaver_;
}

void TDesktopLink::Schedule() {
  if (scheduled_) return;
  scheduled_ = true;
  QTimer::singleShot(0, this, &TDesktopLink::Follow);
}

void TDesktopLink::Follow() {
  scheduled_ = false;
  RunGuarded([this] {
    TMprisState state = TMprisState::Of(*form_.mpVideoPlayer, mpris_->State());
    state.shuffle = form_.mnShuffle->isChecked();
    const bool playing = state.status == TPlaybackStatus::Playing;
    sessionSaver_->Inhibit(playing);
    xSaver_->Suspend(playing);
    // A saver program that neither reaches, only while the service is missing.
    saverProgram_->KeepOff(playing && sessionSaver_->Missing());
    mpris_->Update(state);
  });
}

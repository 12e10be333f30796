// The main window's playback commands, its player buttons, the progress bar
// and the update loop.

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <exception>

#include "app/MainForm.h"
#include "platform/core/PlayerState.h"
#include "platform/core/Errors.h"
#include "platform/core/IntConvert.h"
#include "platform/ErrorBox.h"
#include "platform/FileListBox.h"
#include "playlist/OpenForm.h"
#include "windows/BringForward.h"
#include "windows/NormalScreen.h"

namespace {

// The state a command leaves behind it, with the status it shows.
void EnterReady(TMainForm& form, const QString& status) {
  form.mpVideoPlayer->SetEnabledButtons(ReadyButtons);
  form.lbStatus->setText(status);
}

// Stop's read-out: the current position back at 0, the total kept.
void ResetCurrentReadOut(TMainForm& form) {
  form.lbCurrent->setText(form.mnDisModTime->isChecked() ? QStringLiteral("00:00:00")
                                                         : QStringLiteral("0"));
  form.pbProgress->setValue(0);
}

// Playing cannot go on: the movie is stopped where it stands and the state
// becomes Ready, so that a failing refresh is reported once and not again at
// every tick; Play tries again. With no movie left open, nothing is loaded
// (a failed load has said so already, keeping its entry to go on from).
void LeavePlaying(TMainForm& form) {
  TMediaPlayer& player = *form.mpVideoPlayer;
  if (!player.IsOpen()) {
    if (!IsAfterFailedLoad(player)) form.ShowNoMovie();
    return;
  }
  player.Stop();
  EnterReady(form, QStringLiteral("Stopped"));
}

// A seek that keeps the movie running: an engine seek leaves it stopped. A
// target outside the movie is refused by the player, and playback goes on
// from where it stands.
void SeekAndPlay(TMainForm& form, int32_t target) {
  TMediaPlayer& player = *form.mpVideoPlayer;
  player.Seek(target);
  form.ShowCurrent();
  player.Play();
  player.SetEnabledButtons(PlayingButtons);
  emit form.Jumped();
}

// At the end of a movie the list plays on past a movie that does not load,
// showing each failure once, and stops after a whole round of failures, so a
// list of bad files ends in the last one's box and not in a loop.
void AdvanceAtEnd() {
  const int entries = OpenForm->flbVideoFiles->Count();
  for (int tried = 1;; ++tried) {
    try {
      OpenForm->PlayNext();
      return;
    } catch (...) {
      if (tried >= entries || !IsAfterFailedLoad(*MainForm->mpVideoPlayer)) throw;
      const std::exception_ptr failure = std::current_exception();
      RunGuarded([&failure] { std::rethrow_exception(failure); });
    }
  }
}

void Skip(TMainForm& form, int32_t offsetMs) {
  SeekAndPlay(form, WrapAdd32(form.mpVideoPlayer->Position(), offsetMs));
}

}  // namespace

void TMainForm::mnPlayClick() {
  if (!IsReady(*mpVideoPlayer) || !mpVideoPlayer->IsOpen()) return;
  mpVideoPlayer->Play();
  mpVideoPlayer->SetEnabledButtons(PlayingButtons);
  lbStatus->setText(QStringLiteral("Playing"));
}

void TMainForm::mnPauseClick() {
  if (!IsPlaying(*mpVideoPlayer)) return;
  mpVideoPlayer->Pause();
  EnterReady(*this, QStringLiteral("Paused"));
}

void TMainForm::mnStopClick() {
  if (!IsPlaying(*mpVideoPlayer)) return;
  // Rewinding stops the movie; no stop of its own is sent.
  mpVideoPlayer->Rewind();
  EnterReady(*this, QStringLiteral("Stopped"));
  ResetCurrentReadOut(*this);
  mpVideoPlayer->Seek(0);
}

void TMainForm::mnNextClick() {
  if (!CanMoveThroughList(*mpVideoPlayer)) return;
  EnterReady(*this, QStringLiteral("Loading"));
  OpenForm->PlayNext();
}

void TMainForm::mnPreviousClick() {
  if (!CanMoveThroughList(*mpVideoPlayer)) return;
  EnterReady(*this, QStringLiteral("Loading"));
  OpenForm->PlayPrevious();
}

void TMainForm::mnBack5SecClick() {
  if (!HasMovie(*mpVideoPlayer)) return;
  Skip(*this, -5000);
}

void TMainForm::mnFwd5SecClick() {
  if (!HasMovie(*mpVideoPlayer)) return;
  Skip(*this, 5000);
}

void TMainForm::mnBack10SecClick() {
  if (!HasMovie(*mpVideoPlayer)) return;
  Skip(*this, -10000);
}

void TMainForm::mnFwd10SecClick() {
  if (!HasMovie(*mpVideoPlayer)) return;
  Skip(*this, 10000);
}

void TMainForm::pbProgressMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers /*shift*/,
                                    int x, int /*y*/) {
  if (!HasMovie(*mpVideoPlayer) || button != Qt::LeftButton) return;
  // x lies inside the bar, so the share of the length fits 32 bits; the
  // product does not for movies longer than about two hours.
  const auto shareOfLength = [&] {
    return static_cast<int32_t>(
        Div64(static_cast<int64_t>(x) * mpVideoPlayer->Length(), pbProgress->width()));
  };
  mpVideoPlayer->Seek(shareOfLength());
  pbProgress->setValue(shareOfLength());
  ShowCurrent();
  mpVideoPlayer->Play();
  mpVideoPlayer->SetEnabledButtons(PlayingButtons);
  emit Jumped();
}

// Only enabled buttons can be pressed, so this serves every state. The
// control has done the button's own action already.
void TMainForm::mpVideoPlayerPostClick(TMPBtnType button) {
  switch (button) {
    case btPlay:
      mpVideoPlayer->SetEnabledButtons(PlayingButtons);
      lbStatus->setText(QStringLiteral("Playing"));
      break;
    case btPause:
      EnterReady(*this, QStringLiteral("Paused"));
      break;
    case btStop:
      EnterReady(*this, QStringLiteral("Stopped"));
      mpVideoPlayer->Rewind();
      ResetCurrentReadOut(*this);
      mpVideoPlayer->Seek(0);
      break;
    case btNext:
      EnterReady(*this, QStringLiteral("Loading"));
      OpenForm->PlayNext();
      break;
    case btPrev:
      EnterReady(*this, QStringLiteral("Loading"));
      OpenForm->PlayPrevious();
      break;
    case btEject:
      mnOpenClick();
      break;
    case btStep:
    case btBack:
    case btRecord:
      break;
  }
}

void TMainForm::mpVideoPlayerFailed(const QString& message) {
  // The engine has closed the movie.
  ShowNoMovie();
  throw EMCIDeviceError(message);
}

void TMainForm::tmUpdateTimer() {
  if (!IsPlaying(*mpVideoPlayer)) return;
  // Nobody asked for this tick: a movie that is gone is no error to show.
  if (!mpVideoPlayer->IsOpen()) {
    ShowNoMovie();
    return;
  }
  try {
    if (mnDisModTime->isChecked()) {
      ShowCurrentTime();
      ShowTotalTime();
    } else {
      ShowCurrentFrame();
      ShowTotalFrames();
    }
    // The player reports the length itself at the end of a movie.
    if (mpVideoPlayer->Length() == CurPosition) AdvanceAtEnd();
    ShowStatus();
    if (!mnFullScreen->isChecked() && !NormalScreenForm->isVisible()) ShowBehindTheTools(NormalScreenForm);
  } catch (...) {
    // Ready before the error box opens: ticks go on while it is shown.
    LeavePlaying(*this);
    throw;
  }
}

// The main window's playback commands, its player buttons, the progress bar
// and the update loop. What each does in each state is decided in
// app/core/PlayerCommands.h; this file lends it the window.

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <exception>

#include "app/MainForm.h"
#include "app/core/PlayerCommands.h"
#include "platform/ErrorBox.h"
#include "platform/FileListBox.h"
#include "playlist/OpenForm.h"
#include "windows/BringForward.h"
#include "windows/NormalScreen.h"

namespace {

// The main window as the player commands see it.
class TMainPlayerWindow final : public IPlayerWindow {
 public:
  // Keeps only a reference to the form and no state of its own, so a fresh instance can be made
  // for each command and dropped afterwards.
  explicit TMainPlayerWindow(TMainForm& form) : form_(form) {}

  // The commands over the main player and this window.
  TPlayerCommands Commands() { return {*form_.mpVideoPlayer, *this}; }

  void SetStatus(const QString& text) override { form_.lbStatus->setText(text); }
  // Resets the label and the bar only; form_.CurPosition keeps its last value until the next
  // read-out call sets it.
  void ResetCurrent() override {
    form_.lbCurrent->setText(form_.mnDisModTime->isChecked() ? QStringLiteral("00:00:00")
                                                             : QStringLiteral("0"));
    form_.pbProgress->setValue(0);
  }
  void ShowCurrent() override { form_.ShowCurrent(); }
  void SetBar(int32_t position) override { form_.pbProgress->setValue(position); }
  // Both branches store the player's position in form_.CurPosition before it is returned, so the
  // result is a player position even when the label shows a frame number.
  int32_t ShowPositionAndLength() override {
    if (form_.mnDisModTime->isChecked()) {
      form_.ShowCurrentTime();
      form_.ShowTotalTime();
    } else {
      form_.ShowCurrentFrame();
      form_.ShowTotalFrames();
    }
    return form_.CurPosition;
  }
  void ShowNoMovie() override { form_.ShowNoMovie(); }
  void Jumped() override { emit form_.Jumped(); }
  void KeepNormalWindowShown() override {
    // A window that is already visible is left alone, so this never raises it over others during
    // playback.
    if (!form_.mnFullScreen->isChecked() && !NormalScreenForm->isVisible()) {
      ShowBehindTheTools(NormalScreenForm);
    }
  }
  // In full screen this is false whatever the state of NormalScreenForm, since the picture is not
  // expected there.
  bool PictureHidden() const override {
    return !form_.mnFullScreen->isChecked() && !NormalScreenForm->isVisible();
  }
  int ListEntries() const override { return OpenForm->flbVideoFiles->Count(); }
  void PlayNext() override { OpenForm->PlayNext(); }
  void PlayPrevious() override { OpenForm->PlayPrevious(); }
  void ToggleList() override { form_.mnOpenClick(); }
  void ShowError(std::exception_ptr error) override {
    // Rethrowing inside RunGuarded sends a stored exception through the same display as one thrown
    // directly by a menu handler.
    RunGuarded([&error] { std::rethrow_exception(error); });
  }

 private:
  TMainForm& form_;
};

// The window object is a temporary that lives until the end of the whole expression, which covers
// Run(). Commands() hands out a reference to it, so keeping the returned commands in a variable
// would leave them pointing at a destroyed window.
void Run(TMainForm& form, TPlayerCommand command) { TMainPlayerWindow(form).Commands().Run(command); }

}  // namespace

void TMainForm::mnPlayClick() { Run(*this, TPlayerCommand::Play); }
void TMainForm::mnPauseClick() { Run(*this, TPlayerCommand::Pause); }
void TMainForm::mnStopClick() { Run(*this, TPlayerCommand::Stop); }
void TMainForm::mnNextClick() { Run(*this, TPlayerCommand::Next); }
void TMainForm::mnPreviousClick() { Run(*this, TPlayerCommand::Previous); }
void TMainForm::mnBack5SecClick() { Run(*this, TPlayerCommand::Back5Sec); }
void TMainForm::mnFwd5SecClick() { Run(*this, TPlayerCommand::Fwd5Sec); }
void TMainForm::mnBack10SecClick() { Run(*this, TPlayerCommand::Back10Sec); }
void TMainForm::mnFwd10SecClick() { Run(*this, TPlayerCommand::Fwd10Sec); }

void TMainForm::pbProgressMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers /*shift*/, int x,
                                    int /*y*/) {
  // The width is read at each press, so x is measured against the bar's present size even after
  // the window was resized.
  TMainPlayerWindow(*this).Commands().BarPressed(button, x, pbProgress->width());
}

void TMainForm::mpVideoPlayerPostClick(TMPBtnType button) {
  TMainPlayerWindow(*this).Commands().ButtonClicked(button);
}

void TMainForm::JumpTo(int32_t position) { TMainPlayerWindow(*this).Commands().JumpTo(position); }

void TMainForm::mpVideoPlayerFailed(const QString& message) {
  TMainPlayerWindow(*this).Commands().MovieDropped(message);
}

void TMainForm::tmUpdateTimer() { TMainPlayerWindow(*this).Commands().Tick(); }

// The main window's read-outs: current and total position as time or frames,
// the progress bar, the status, and the facts of a loaded movie.

#include <QAction>
#include <QLabel>
#include <QProgressBar>

#include "app/MainForm.h"
#include "app/core/PlayerCommands.h"
#include "app/core/ReadOuts.h"
#include "platform/core/PlayerState.h"
#include "windows/Resolution.h"

using readouts::Piece;
using readouts::Which;

void TMainForm::ShowCurrentTime() {
  Label2->setText(QStringLiteral("Current Time:"));
  // The position is read once and stored, so the label, the bar and CurPosition agree even while
  // the movie moves on.
  CurPosition = mpVideoPlayer->Position();
  lbCurrent->setText(readouts::TimeTextOfMs(CurPosition, Piece::Whole));
  pbProgress->setValue(CurPosition);
}

void TMainForm::ShowTotalTime() {
  Label3->setText(QStringLiteral("Total Time:"));
  const int32_t length = mpVideoPlayer->Length();
  lbTotal->setText(readouts::TimeTextOfMs(length, Piece::Whole));
  // The bar runs from position to length in milliseconds in both display modes, so switching
  // between time and frames needs no rescaling.
  pbProgress->setMaximum(length);
}

void TMainForm::ShowCurrentFrame() {
  Label2->setText(QStringLiteral("Current Frame:"));
  CurPosition = mpVideoPlayer->Position();
  // Depends on MsPerFrame, which ShowFrmsPerSec sets for the loaded movie and ShowNoMovie clears
  // to 0. The frame number goes to the label only.
  lbCurrent->setText(QString::number(CurrentFrameNumber(*mpVideoPlayer, CurPosition, MsPerFrame)));
  pbProgress->setValue(CurPosition);
}

void TMainForm::ShowTotalFrames() {
  Label3->setText(QStringLiteral("Total Frames:"));
  lbTotal->setText(TotalFramesText(*mpVideoPlayer, MsPerFrame));
  pbProgress->setMaximum(mpVideoPlayer->Length());
}

void TMainForm::ShowCurrent() {
  if (mnDisModTime->isChecked()) {
    ShowCurrentTime();
  } else {
    ShowCurrentFrame();
  }
}

// Clears the stored position and frame duration along with the labels, so no later read-out works
// with values from the previous movie. The bar's maximum stays as it was.
void TMainForm::ShowNoMovie() {
  mpVideoPlayer->SetEnabledButtons(NoMovieButtons);
  CurPosition = 0;
  MsPerFrame = 0;
  const QString zero = mnDisModTime->isChecked() ? QStringLiteral("00:00:00") : QStringLiteral("0");
  lbStatus->setText(QStringLiteral("Stopped"));
  lbCurrent->setText(zero);
  lbTotal->setText(zero);
  lbFrmsPerSec->setText(QStringLiteral("0"));
  lbResolution->setText(QStringLiteral("0"));
  lbKbPerSec->setText(QStringLiteral("0"));
  pbProgress->setValue(0);
}

void TMainForm::ShowFrmsPerSec() {
  // MsPerFrame keeps its new value even when the division below fails.
  MsPerFrame = CalcMsPerFrame(*mpVideoPlayer);
  // The text is built before the label is touched, so if building it throws, the label keeps its
  // earlier text.
  lbFrmsPerSec->setText(FramesPerSecondText(*mpVideoPlayer, MsPerFrame));
}

QString TMainForm::ResolutionText(IMediaPlayer& player) {
  // The display is set first because the rectangle is asked for that display. It is not put back
  // afterwards, so the player still points at ResolutionForm on return.
  player.SetDisplay(ResolutionForm);
  const QRect picture = player.DisplayRect();
  if (picture.isEmpty()) return QStringLiteral("none");
  // The numbers are read back from the form, not from the rectangle, so the form's own size limits
  // apply. Within them, a 640 by 480 picture gives "640x480".
  ResolutionForm->setGeometry(picture);
  return QStringLiteral("%1x%2").arg(ResolutionForm->width()).arg(ResolutionForm->height());
}

void TMainForm::ShowResolution() { lbResolution->setText(ResolutionText(*mpVideoPlayer)); }

void TMainForm::ShowKbPerSec() { lbKbPerSec->setText(KbPerSecText(*mpVideoPlayer)); }

void TMainForm::ShowStatus() {
  // An empty result means there is nothing new to say, and the label keeps its text.
  if (const auto text = TickStatus(*mpVideoPlayer)) lbStatus->setText(*text);
}

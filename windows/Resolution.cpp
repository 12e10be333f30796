/*
 * Creates the window that owns the help player, which is its child and is destroyed with it.
 */
#include "windows/Resolution.h"

#include "platform/MediaPlayer.h"

TResolutionForm* ResolutionForm = nullptr;

TResolutionForm::TResolutionForm(const TMediaPlayerOptions& options, QWidget* parent)
    : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("ResolutionForm"));
  setWindowTitle(QStringLiteral("Resolution"));
  move(314, 233);
  resize(379, 250);

  // The caller's options are const, so the measuring flag is set on a copy.
  TMediaPlayerOptions probe = options;
  probe.probe = true;
  mpHelpPlayer = new TMediaPlayer(this, probe);
  mpHelpPlayer->setObjectName(QStringLiteral("mpHelpPlayer"));
  mpHelpPlayer->setGeometry(24, 24, 253, 30);
}

// The main window's subtitle-style commands.

#include <QAction>

#include "app/MainForm.h"
#include "app/PlayerState.h"
#include "platform/ErrorBox.h"
#include "subtitles/PreviewForm.h"
#include "windows/BringForward.h"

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

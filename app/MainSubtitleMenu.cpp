// The main window's subtitle-style commands. They run the preview window's
// style routines with its own components, also while it is hidden.

#include <QAction>
#include <QCheckBox>

#include "app/MainForm.h"
#include "subtitles/PreviewForm.h"
#include "subtitles/SubPaintBox.h"
#include "subtitles/SubStyleDialogs.h"
#include "windows/BringForward.h"

void TMainForm::mnFontSubClick() {
  TPreviewForm& p = *PreviewForm;
  p.ChooseFontSub(*p.fdFontSub, *p.cdColorSub, *p.cdBkColorSub, *p.pbPreviewSub,
                  p.cbTransparent->isChecked());
}

void TMainForm::mnColorSubClick() {
  TPreviewForm& p = *PreviewForm;
  p.ChooseColorSub(*p.fdFontSub, *p.cdColorSub, *p.cdBkColorSub, *p.pnColorSub, *p.pbPreviewSub,
                   p.cbTransparent->isChecked());
}

void TMainForm::mnBkColorSubClick() {
  // The background colour is not chosen while the text background is transparent.
  if (mnTransparent->isChecked()) return;
  PreviewForm->pnBkColorSubClick();
}

void TMainForm::mnTransparentClick() {
  TPreviewForm& p = *PreviewForm;
  // The preview first shows the mode about to be set; the check box then
  // follows the menu item, and its own handler brings the swatch in step.
  p.SetTransparentSub(*p.fdFontSub, *p.cdColorSub, *p.cdBkColorSub, *p.pbPreviewSub,
                      mnTransparent->isChecked());
  mnTransparent->setChecked(!mnTransparent->isChecked());
  p.cbTransparent->setChecked(mnTransparent->isChecked());
}

void TMainForm::mnPreviewSubClick() {
  mnPreviewSub->setChecked(!mnPreviewSub->isChecked());
  if (mnPreviewSub->isChecked()) {
    ShowInFront(PreviewForm);
  } else {
    PreviewForm->hide();
  }
}

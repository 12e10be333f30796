/*
 * Builds the subtitle preview window and keeps its sample in step with the chosen style. The three
 * dialogs hold font, text colour and background colour, and the check box holds transparency;
 * every draw reads them afresh. A handler passes these to a style routine, which redraws the
 * sample and emits StyleChanged for an accepted change. The check marks in the main form's menu
 * are updated from here, so MainForm must exist before the check box is toggled or the window
 * closed.
 */
#include "subtitles/PreviewForm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <algorithm>

#include "app/MainForm.h"
#include "platform/ErrorBox.h"
#include "platform/FacePalette.h"
#include "platform/FormControls.h"
#include "platform/FormFont.h"
#include "platform/Panel.h"
#include "subtitles/SubPaintBox.h"
#include "subtitles/SubStyleDialogs.h"
#include "subtitles/SwatchButton.h"
#include "subtitles/core/SubLayout.h"

// The constructor does not assign this; DialogParent passes it on as it stands, null included.
TPreviewForm* PreviewForm = nullptr;

namespace {

// Colours a swatch panel.
void SetSwatchColor(TPanel& swatch, const QColor& color) {
  // The palette is changed in a copy and set back. Without the auto-fill below, a child widget
  // would not paint its Window colour.
  QPalette palette = swatch.palette();
  palette.setColor(QPalette::Window, color);
  swatch.setPalette(palette);
  swatch.setAutoFillBackground(true);
}

const QColor kSkyBlue(166, 202, 240);

// The style a run of the program starts with: Arial at 22 points (29 pixels at
// 96 dots per inch), the font bold, white text on black.
QFont InitialFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(22);
  font.setBold(true);
  return font;
}

TPanel* MakeSwatch(QWidget* parent, const char* name, const QColor& color, QRect geometry,
                   const QString& accessibleName) {
  auto* swatch = new TPanel(parent);
  // Before anything makes Qt look up (and keep) its accessibility.
  MakeSwatchButton(*swatch);
  swatch->setObjectName(QString::fromLatin1(name));
  swatch->setGeometry(geometry);
  swatch->SetBevelOuter(TBevelCut::bvLowered);
  swatch->setCursor(Qt::PointingHandCursor);
  swatch->setAccessibleName(accessibleName);
  SetSwatchColor(*swatch, color);
  return swatch;
}

// The window the user works in, for the dialogs to stand over.
QWidget* DialogParent() {
  // Null while no window of the application is active, hence the fallback to the preview window.
  QWidget* active = QApplication::activeWindow();
  return active ? active : PreviewForm;
}

}  // namespace

TPreviewForm::TPreviewForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("PreviewForm"));
  setWindowTitle(QStringLiteral("Preview subtitles"));
  setFont(FormFont());
  // The sky-blue box and its black outline were designed on the light face
  // colour; under a dark theme the window keeps it.
  UseFacePalette(this);
  // The size has to hold the fixed positions in CreateControls: the preview group ends at 369
  // across, the OK button at 256 + 25 = 281 down.
  setFixedSize(371, 287);
  move(499, 161);
  // The order matters: ConnectHandlers and the first draw both use the controls and dialogs made
  // here. As the handlers are connected last, nothing set during creation can run one.
  CreateControls();
  ConnectHandlers();
  pbPreviewSubPaint();
}

void TPreviewForm::CreateControls() {
  gbFontColor = MakeGroup(this, "gbFontColor", QStringLiteral("Font and Color"), {0, 0, 193, 81});
  btFontSub = MakeButton(gbFontColor, "btFontSub", QStringLiteral("Font"), {8, 32, 75, 25});
  pnColorSub =
      MakeSwatch(gbFontColor, "pnColorSub", Qt::white, {104, 32, 73, 25}, QStringLiteral("Text color"));

  gbBkColor = MakeGroup(this, "gbBkColor", QStringLiteral("Background color"), {200, 0, 169, 81});
  cbTransparent = new QCheckBox(QStringLiteral("Transparent"), gbBkColor);
  cbTransparent->setObjectName(QStringLiteral("cbTransparent"));
  // As wide as its caption needs in the desktop's font, so that it is not cut.
  cbTransparent->setGeometry(24, 24, std::max(81, cbTransparent->sizeHint().width()), 17);
  pnBkColorSub =
      MakeSwatch(gbBkColor, "pnBkColorSub", Qt::black, {24, 48, 73, 25}, QStringLiteral("Background color"));

  gbPreview = MakeGroup(this, "gbPreview", QStringLiteral("Preview"), {0, 88, 369, 161});
  pbPreviewSub = new TPaintBox(gbPreview, QStringLiteral("pbPreviewSub"));
  pbPreviewSub->setGeometry(8, 16, 353, 135);

  btOK = MakeButton(this, "btOK", QStringLiteral("OK"), {288, 256, 75, 25});
  for (QPushButton* button : {btFontSub, btOK}) UseDesktopButtonColours(button);

  // These dialogs live as long as the form and carry the style between uses. Their starting
  // colours must match those given to the swatches above, since a swatch is recoloured only after
  // its dialog is accepted.
  fdFontSub = new TFontDialog(this, QStringLiteral("fdFontSub"), InitialFont());
  cdColorSub = new TColorDialog(this, QStringLiteral("cdColorSub"), Qt::white);
  cdBkColorSub = new TColorDialog(this, QStringLiteral("cdBkColorSub"), Qt::black);
}

void TPreviewForm::ConnectHandlers() {
  // Makes a slot that runs a handler inside RunGuarded. The member pointer is captured by value,
  // because the slot is called long after this function has returned.
  const auto guarded = [this](void (TPreviewForm::*handler)()) {
    return [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); };
  };
  connect(btFontSub, &QPushButton::clicked, this, guarded(&TPreviewForm::btFontSubClick));
  connect(pnColorSub, &TPanel::Click, this, guarded(&TPreviewForm::pnColorSubClick));
  connect(pnBkColorSub, &TPanel::Click, this, guarded(&TPreviewForm::pnBkColorSubClick));
  // Runs on a click and whenever the program changes the check.
  connect(cbTransparent, &QCheckBox::toggled, this, guarded(&TPreviewForm::cbTransparentClick));
  connect(btOK, &QPushButton::clicked, this, guarded(&TPreviewForm::btOKClick));
  pbPreviewSub->OnPaint = [this] { pbPreviewSubPaint(); };
}

// The style routines.

void TPreviewForm::DrawPreviewSub(const TFontDialog& fd, const TColorDialog& cd, const TColorDialog& cdBk,
                                  TPaintBox& box, bool transparent) {
  const TSubStyle style = SubStyleOf(fd, cd, cdBk, transparent);
  // The picture is built for the box's own vertical dots per inch, then laid out to the box's
  // size, and only then drawn.
  TSubPicture picture = StyledPicture(style, box.logicalDpiY());
  LayoutPreviewLines(picture, box.size(), style.Points);
  box.Draw(kSkyBlue, picture);
}

void TPreviewForm::ChooseFontSub(TFontDialog& fd, const TColorDialog& cd, const TColorDialog& cdBk,
                                 TPaintBox& box, bool transparent) {
  // A dialog that returns false ends the routine here, with no redraw and no StyleChanged.
  if (!fd.Execute(DialogParent())) return;
  DrawPreviewSub(fd, cd, cdBk, box, transparent);
  emit StyleChanged();
}

void TPreviewForm::ChooseColorSub(const TFontDialog& fd, TColorDialog& cd, const TColorDialog& cdBk,
                                  TPanel& swatch, TPaintBox& box, bool transparent) {
  if (!cd.Execute(DialogParent())) return;
  // Execute has left the choice in cd.Color, so the swatch and the draw below both take it from
  // the dialog.
  SetSwatchColor(swatch, cd.Color);
  DrawPreviewSub(fd, cd, cdBk, box, transparent);
  emit StyleChanged();
}

void TPreviewForm::ChooseBkColorSub(const TFontDialog& fd, const TColorDialog& cd, TColorDialog& cdBk,
                                    TPanel& swatch, TPaintBox& box) {
  if (!cdBk.Execute(DialogParent())) return;
  SetSwatchColor(swatch, cdBk.Color);
  // Drawn as opaque without asking the check box: the background swatch is enabled only while
  // "Transparent" is unchecked.
  DrawPreviewSub(fd, cd, cdBk, box, false);
  emit StyleChanged();
}

void TPreviewForm::SetTransparentSub(const TFontDialog& fd, const TColorDialog& cd, const TColorDialog& cdBk,
                                     TPaintBox& box, bool opaque) {
  // The flag arrives in the opposite sense to the one DrawPreviewSub takes. A checked box comes in
  // as opaque = false and is drawn with transparent = true.
  DrawPreviewSub(fd, cd, cdBk, box, !opaque);
  emit StyleChanged();
}

// Event handlers.

void TPreviewForm::btFontSubClick() {
  ChooseFontSub(*fdFontSub, *cdColorSub, *cdBkColorSub, *pbPreviewSub, cbTransparent->isChecked());
}

void TPreviewForm::pnColorSubClick() {
  ChooseColorSub(*fdFontSub, *cdColorSub, *cdBkColorSub, *pnColorSub, *pbPreviewSub,
                 cbTransparent->isChecked());
}

void TPreviewForm::pnBkColorSubClick() {
  ChooseBkColorSub(*fdFontSub, *cdColorSub, *cdBkColorSub, *pnBkColorSub, *pbPreviewSub);
}

void TPreviewForm::cbTransparentClick() {
  const bool transparent = cbTransparent->isChecked();
  SetTransparentSub(*fdFontSub, *cdColorSub, *cdBkColorSub, *pbPreviewSub, !transparent);
  // A disabled widget gets no mouse clicks, so the background colour cannot be picked by mouse
  // while it is not in use.
  pnBkColorSub->setEnabled(!transparent);
  // Should the menu entry set the check box in turn, the exchange ends there: toggled is emitted
  // only when the state really changes.
  MainForm->mnTransparent->setChecked(transparent);
}

void TPreviewForm::pbPreviewSubPaint() {
  // Serves both the constructor and the box's OnPaint. It emits no StyleChanged, as a repaint
  // changes nothing in the style.
  DrawPreviewSub(*fdFontSub, *cdColorSub, *cdBkColorSub, *pbPreviewSub, cbTransparent->isChecked());
}

void TPreviewForm::btOKClick() {
  // hide() sends no close event, so closeEvent does not run and the menu's check mark has to be
  // cleared here as well.
  hide();
  MainForm->mnPreviewSub->setChecked(false);
}

void TPreviewForm::closeEvent(QCloseEvent* event) {
  // The close box only hides the window; the menu's check mark follows.
  MainForm->mnPreviewSub->setChecked(false);
  // The base class accepts the event. As the constructor does not set Qt::WA_DeleteOnClose, the
  // form and the style in its dialogs survive for the next showing.
  QWidget::closeEvent(event);
}

/*
 * Lays out the dialog at a fixed size and turns the typed frame number into a player position. A
 * click on Jump reads the field, computes the position, closes the dialog and then hands the
 * position to the main window. The base class does the closing, finding this dialog's menu item
 * and panel through the two overrides.
 */
#include "windows/JumpFrame.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "app/MainForm.h"
#include "platform/ErrorBox.h"
#include "platform/FormControls.h"
#include "platform/Panel.h"
#include "platform/core/IntConvert.h"
#include "windows/core/JumpArithmetic.h"

TJumpFrameForm* JumpFrameForm = nullptr;

TJumpFrameForm::TJumpFrameForm(QWidget* parent)
    : TJumpDialog(parent, QStringLiteral("JumpFrameForm"), QStringLiteral("Jump To Frame")) {
  setFixedSize(231, 134);
  move(244, 314);

  // Created in tab order: Jump, Cancel, then the group box with its field.
  btJump = MakeButton(this, "btJump", QStringLiteral("Jump"), QRect(64, 104, 75, 25));
  btJump->setDefault(true);
  btCancel = MakeButton(this, "btCancel", QStringLiteral("Cancel"), QRect(152, 104, 75, 25));
  gbEnterPos = new QGroupBox(QStringLiteral("Enter Position:"), this);
  gbEnterPos->setObjectName(QStringLiteral("gbEnterPos"));
  gbEnterPos->setGeometry(8, 8, 217, 81);
  Label1 = MakeLabel(gbEnterPos, "Label1", QStringLiteral("Frame:"), {16, 32});
  edFrame = new QLineEdit(gbEnterPos);
  edFrame->setObjectName(QStringLiteral("edFrame"));
  edFrame->setGeometry(56, 24, 121, 21);
  Label1->setBuddy(edFrame);
  edFrame->setAccessibleName(QStringLiteral("Frame"));
  Label2 = MakeLabel(gbEnterPos, "Label2", QStringLiteral("Total frames:"), {16, 56});
  // The count starts after its caption, whatever the font's width, and
  // reaches to the group box's edge: frame counts grow long.
  const int countLeft = std::max(88, Label2->x() + Label2->width() + 4);
  lbFrame = MakeLabel(gbEnterPos, "lbFrame", QStringLiteral("00"), {countLeft, 56});
  // With the count starting at 88, its width is 217 - 8 - 88 = 121.
  lbFrame->resize(gbEnterPos->width() - 8 - lbFrame->x(), lbFrame->height());
  Label2->setBuddy(lbFrame);
  setTabOrder(btJump, btCancel);
  setTabOrder(btCancel, edFrame);

  connect(btJump, &QPushButton::clicked, this, [this] { RunGuarded([this] { btJumpClick(); }); });
  connect(btCancel, &QPushButton::clicked, this, [this] { RunGuarded([this] { btCancelClick(); }); });
}

void TJumpFrameForm::btJumpClick() {
  // Reading and converting come before hide(), so an exception from either leaves the dialog open
  // with its text. At 25 frames per second, frame 250 gives position 10000.
  const int32_t frame = StrToInt(edFrame->text());
  const int32_t position = PositionOfFrame(frame, *MainForm->mpVideoPlayer, MainForm->MsPerFrame);
  hide();
  // hide() sends no close event, so the check mark and the panel must be reset by this call.
  FormClose();
  MainForm->JumpTo(position);
}

QAction* TJumpFrameForm::MenuItem() const { return MainForm->mnJumpFrame; }
TPanel* TJumpFrameForm::Panel() const { return MainForm->pnJumpFrame; }

/*
 * Lays out a fixed-size dialog for typing hours, minutes and seconds, and turns a press of Jump
 * into a seek of the main player. The constructor creates the controls and wires both buttons;
 * btJumpClick converts the three texts, has PositionOfTime make milliseconds of them, closes the
 * dialog and passes the position to the main window. MenuItem and Panel give the base class the
 * main window's controls that belong to this dialog, so MainForm must be set before they or the
 * Jump handler run.
 */
#include "windows/JumpTime.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/MainForm.h"
#include "platform/ButtonKeys.h"
#include "platform/ErrorBox.h"
#include "platform/FormControls.h"
#include "platform/Panel.h"
#include "platform/core/IntConvert.h"
#include "windows/core/JumpArithmetic.h"

TJumpTimeForm* JumpTimeForm = nullptr;

namespace {

// The colon between two fields, level with their text.
QLabel* MakeSeparator(QWidget* parent, const char* name, QPoint at) {
  QLabel* label = MakeLabel(parent, name, QStringLiteral(":"), at);
  // 21 is also the height of the edit boxes, so centring the colon vertically lines it up with the
  // digits typed beside it.
  label->resize(label->width(), 21);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

// A total-time field: room for three-digit hours ("010").
QLabel* MakeField(QWidget* parent, const char* name, QPoint at) {
  QLabel* label = MakeLabel(parent, name, QStringLiteral("00"), at);
  // Measured in the label's own font, so the room of four digits holds whatever font is in use;
  // the height stays as MakeLabel set it.
  label->resize(label->fontMetrics().horizontalAdvance(QStringLiteral("0000")), label->height());
  return label;
}

// The visible captions are separate labels above the boxes, so each box carries its own spoken
// name for screen readers.
QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& geometry, const QString& spokenName) {
  auto* edit = new QLineEdit(QStringLiteral("00"), parent);
  edit->setObjectName(QLatin1String(name));
  edit->setAccessibleName(spokenName);
  edit->setGeometry(geometry);
  // Two digits fit the small box only without Qt's inner margins.
  edit->setTextMargins(0, 0, 0, 0);
  SelectTextOnFocus(edit);
  return edit;
}

}  // namespace

TJumpTimeForm::TJumpTimeForm(QWidget* parent)
    : TJumpDialog(parent, QStringLiteral("JumpTimeForm"), QStringLiteral("Jump To Time")) {
  setFixedSize(240, 160);
  move(539, 477);

  // Created in tab order: the group box with its three fields, Jump, Cancel.
  gbEnterPos = new QGroupBox(QStringLiteral("Enter Position:"), this);
  gbEnterPos->setObjectName(QStringLiteral("gbEnterPos"));
  gbEnterPos->setGeometry(8, 8, 225, 105);
  Label3 = MakeLabel(gbEnterPos, "Label3", QStringLiteral("Hrs"), {64, 24});
  Label4 = MakeLabel(gbEnterPos, "Label4", QStringLiteral("Min"), {104, 24});
  Label5 = MakeLabel(gbEnterPos, "Label5", QStringLiteral("Sec"), {144, 24});
  edHrs = MakeEdit(gbEnterPos, "edHrs", QRect(64, 40, 25, 21), QStringLiteral("Hours"));
  Label1 = MakeSeparator(gbEnterPos, "Label1", {96, 40});
  edMin = MakeEdit(gbEnterPos, "edMin", QRect(104, 40, 25, 21), QStringLiteral("Minutes"));
  Label2 = MakeSeparator(gbEnterPos, "Label2", {136, 40});
  edSec = MakeEdit(gbEnterPos, "edSec", QRect(144, 40, 25, 21), QStringLiteral("Seconds"));
  Label6 = MakeLabel(gbEnterPos, "Label6", QStringLiteral("Total time:"), {8, 72});
  lbHrs = MakeField(gbEnterPos, "lbHrs", {72, 72});
  Label7 = MakeLabel(gbEnterPos, "Label7", QStringLiteral(":"), {99, 72});
  lbMin = MakeField(gbEnterPos, "lbMin", {112, 72});
  Label8 = MakeLabel(gbEnterPos, "Label8", QStringLiteral(":"), {139, 72});
  lbSec = MakeField(gbEnterPos, "lbSec", {152, 72});
  btJump = MakeButton(this, "btJump", QStringLiteral("Jump"), QRect(72, 128, 75, 25));
  btJump->setDefault(true);
  btCancel = MakeButton(this, "btCancel", QStringLiteral("Cancel"), QRect(160, 128, 75, 25));
  setTabOrder(edHrs, edMin);
  setTabOrder(edMin, edSec);
  setTabOrder(edSec, btJump);
  setTabOrder(btJump, btCancel);

  // Both handlers run inside RunGuarded because Qt does not support exceptions that pass through
  // its event loop.
  connect(btJump, &QPushButton::clicked, this, [this] { RunGuarded([this] { btJumpClick(); }); });
  connect(btCancel, &QPushButton::clicked, this, [this] { RunGuarded([this] { btCancelClick(); }); });
}

void TJumpTimeForm::btJumpClick() {
  // Every field is read before anything moves: one bad field stops the jump.
  const int32_t hours = StrToInt(edHrs->text());
  const int32_t minutes = StrToInt(edMin->text());
  const int32_t seconds = StrToInt(edSec->text());
  // 1, 2 and 3 give 3723 seconds, so 3723000 ms. Minutes and seconds may exceed 59: 0, 90 and 0
  // give 5400000, the same as 1, 30 and 0.
  const int32_t position = PositionOfTime(hours, minutes, seconds);
  // Closing waits until the conversions are done, so a field that fails to convert leaves the
  // dialog open with its text. It precedes the seek, so the dialog is already hidden when JumpTo
  // runs.
  hide();
  FormClose();
  MainForm->JumpTo(position);
}

QAction* TJumpTimeForm::MenuItem() const { return MainForm->mnJumpTime; }
TPanel* TJumpTimeForm::Panel() const { return MainForm->pnJumpTime; }

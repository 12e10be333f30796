#pragma once
// TJumpTimeForm: the modeless dialog that jumps to a typed time. The main
// window opens and closes it (TMainForm::ToggleJumpTime) and fills its fields;
// "Jump" seeks the main player there and plays, "Cancel" and the close box
// only close it. Its open state is the check mark of the menu item "Time".

#include "windows/JumpDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TJumpTimeForm : public TJumpDialog {
  Q_OBJECT

 public:
  explicit TJumpTimeForm(QWidget* parent = nullptr);

  QGroupBox* gbEnterPos = nullptr;
  QLabel* Label3 = nullptr;  // "Hrs"
  QLabel* Label4 = nullptr;  // "Min"
  QLabel* Label5 = nullptr;  // "Sec"
  QLineEdit* edHrs = nullptr;
  QLabel* Label1 = nullptr;  // ":" between hours and minutes
  QLineEdit* edMin = nullptr;
  QLabel* Label2 = nullptr;  // ":" between minutes and seconds
  QLineEdit* edSec = nullptr;
  QLabel* Label6 = nullptr;  // "Total time:"
  QLabel* lbHrs = nullptr;
  QLabel* Label7 = nullptr;  // ":" of the total, after the hours
  QLabel* lbMin = nullptr;
  QLabel* Label8 = nullptr;  // ":" of the total, after the minutes
  QLabel* lbSec = nullptr;
  QPushButton* btJump = nullptr;
  QPushButton* btCancel = nullptr;

  // Event handlers.
  void btJumpClick();

 protected:
  QAction* MenuItem() const override;
  TPanel* Panel() const override;
};

extern TJumpTimeForm* JumpTimeForm;

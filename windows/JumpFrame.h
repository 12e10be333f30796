#pragma once
// TJumpFrameForm: the modeless dialog that jumps to a typed frame number. The
// main window opens and closes it (TMainForm::ToggleJumpFrame) and fills its
// fields; "Jump" seeks the main player to the frame and plays, "Cancel" and
// the close box only close it. Its open state is the check mark of the menu
// item "Frame".

#include "windows/JumpDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TJumpFrameForm : public TJumpDialog {
  Q_OBJECT

 public:
  explicit TJumpFrameForm(QWidget* parent = nullptr);

  QPushButton* btJump = nullptr;
  QPushButton* btCancel = nullptr;
  QGroupBox* gbEnterPos = nullptr;
  QLabel* Label1 = nullptr;  // "Frame:"
  QLineEdit* edFrame = nullptr;
  QLabel* Label2 = nullptr;  // "Total frames:"
  QLabel* lbFrame = nullptr;

  // Event handlers.
  void btJumpClick();

 protected:
  QAction* MenuItem() const override;
  TPanel* Panel() const override;
};

extern TJumpFrameForm* JumpFrameForm;

#pragma once
// TJumpFrameForm: the modeless dialog that jumps to a typed frame number.

#include <QDialog>

class TJumpFrameForm : public QDialog {
  Q_OBJECT

 public:
  explicit TJumpFrameForm(QWidget* parent = nullptr);
};

extern TJumpFrameForm* JumpFrameForm;

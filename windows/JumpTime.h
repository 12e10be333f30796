#pragma once
// TJumpTimeForm: the modeless dialog that jumps to a typed time.

#include <QDialog>

class TJumpTimeForm : public QDialog {
  Q_OBJECT

 public:
  explicit TJumpTimeForm(QWidget* parent = nullptr);
};

extern TJumpTimeForm* JumpTimeForm;

#include "windows/JumpFrame.h"

#include "app/FormFont.h"

TJumpFrameForm* JumpFrameForm = nullptr;

TJumpFrameForm::TJumpFrameForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("JumpFrameForm"));
  setWindowTitle(QStringLiteral("Jump To Frame"));
  setFont(FormFont());
  setFixedSize(231, 134);
  move(244, 314);
}

#include "windows/JumpTime.h"

#include "app/FormFont.h"

TJumpTimeForm* JumpTimeForm = nullptr;

TJumpTimeForm::TJumpTimeForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("JumpTimeForm"));
  setWindowTitle(QStringLiteral("Jump To Time"));
  setFont(FormFont());
  setFixedSize(240, 160);
  move(539, 477);
}

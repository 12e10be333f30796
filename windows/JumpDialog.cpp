#include "windows/JumpDialog.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "platform/ErrorBox.h"
#include "platform/FormFont.h"
#include "platform/Panel.h"

TJumpDialog::TJumpDialog(QWidget* parent, const QString& name, const QString& caption)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(name);
  setWindowTitle(caption);
  setFont(FormFont());
}

void TJumpDialog::btCancelClick() {
  hide();
  FormClose();
}

void TJumpDialog::FormClose() {
  MenuItem()->setChecked(false);
  Panel()->SetBevelOuter(TBevelCut::bvRaised);
}

void TJumpDialog::closeEvent(QCloseEvent* event) {
  // The close box only hides the dialog; it lives as long as the program.
  RunGuarded([this] { FormClose(); });
  event->accept();
}

void TJumpDialog::keyPressEvent(QKeyEvent* event) {
  // A dialog's own Escape would hide it without the close's bookkeeping.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    RunGuarded([this] { btCancelClick(); });
    return;
  }
  // Return on a focused button presses it (the program's key rule sees it
  // first); from a field, the dialog's own handling presses its default, Jump.
  QDialog::keyPressEvent(event);
}

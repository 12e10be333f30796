#include "windows/JumpDialog.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>

#include "app/FormFont.h"
#include "app/Panel.h"
#include "platform/ErrorBox.h"

TJumpDialog::TJumpDialog(QWidget* parent, const QString& name, const QString& caption)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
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
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->ignore();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

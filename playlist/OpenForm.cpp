#include "playlist/OpenForm.h"

#include <QAction>
#include <QCloseEvent>

#include "app/FormFont.h"
#include "app/MainForm.h"

TOpenForm* OpenForm = nullptr;

TOpenForm::TOpenForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("OpenForm"));
  setWindowTitle(QStringLiteral("Play List"));
  setFont(FormFont());
  resize(461, 507);
}

void TOpenForm::closeEvent(QCloseEvent* event) {
  // The close box only hides the window; the menu's check mark follows.
  MainForm->mnOpen->setChecked(false);
  QWidget::closeEvent(event);
}

#include "subtitles/PreviewForm.h"

#include <QAction>
#include <QCloseEvent>

#include "app/FormFont.h"
#include "app/MainForm.h"

TPreviewForm* PreviewForm = nullptr;

TPreviewForm::TPreviewForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("PreviewForm"));
  setWindowTitle(QStringLiteral("Preview subtitles"));
  setFont(FormFont());
  resize(400, 300);
}

void TPreviewForm::closeEvent(QCloseEvent* event) {
  // The close box only hides the window; the menu's check mark follows.
  MainForm->mnPreviewSub->setChecked(false);
  QWidget::closeEvent(event);
}

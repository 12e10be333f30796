#include "windows/NormalScreen.h"

#include <QMouseEvent>
#include <QResizeEvent>

#include "app/MainForm.h"
#include "platform/ErrorBox.h"
#include "windows/BringForward.h"
#include "windows/SubtitleLayer.h"
#include "windows/VideoWindow.h"

TNormalScreenForm* NormalScreenForm = nullptr;

TNormalScreenForm::TNormalScreenForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("NormalScreenForm"));
  videowindow::MakeBlack(this);
  // Its caption stays empty until a movie is loaded.
  setWindowTitle(QString());
  move(0, -1);
  resize(787, 476);
  new TSubtitleLayer(this, MainForm ? MainForm->mpVideoPlayer : nullptr);
}

void TNormalScreenForm::FormClick() { BringForward(); }

void TNormalScreenForm::FormCanResize(int newWidth, int newHeight, bool& resize) {
  // The picture fills the area that shows it: the client area.
  MainForm->mpVideoPlayer->SetDisplayRect(QRect(0, 0, newWidth, newHeight));
  (void)resize;  // every size is allowed
  BringForward();
}

void TNormalScreenForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The first size a window is shown with is no change of size.
  if (!event->oldSize().isValid() || event->oldSize() == event->size()) return;
  RunGuarded([&] {
    bool resize = true;
    FormCanResize(event->size().width(), event->size().height(), resize);
  });
}

void TNormalScreenForm::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
}

void TNormalScreenForm::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = videowindow::EndsClick(this, pressed_, *event);
  pressed_ = false;
  if (click) RunGuarded([this] { FormClick(); });
}

#include "windows/FullScreen.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include "app/MainForm.h"
#include "platform/ErrorBox.h"
#include "windows/BringForward.h"
#include "windows/SubtitleLayer.h"
#include "windows/VideoWindow.h"

TFullScreenForm* FullScreenForm = nullptr;

TFullScreenForm::TFullScreenForm(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("FullScreenForm"));
  // Its caption stays empty (no frame shows one); screen readers get a name.
  setAccessibleName(QStringLiteral("Full Screen"));
  videowindow::MakeBlack(this);
  setWindowState(Qt::WindowMaximized);
  new TSubtitleLayer(this, MainForm ? MainForm->mpVideoPlayer : nullptr);
}

void TFullScreenForm::FormClick() { BringForward(); }

void TFullScreenForm::showEvent(QShowEvent* event) {
  // Maximised without a frame it covers the screen; where no window manager
  // maximises it, it is given the screen's size itself.
  setGeometry(QGuiApplication::primaryScreen()->geometry());
  QWidget::showEvent(event);
}

void TFullScreenForm::keyPressEvent(QKeyEvent* event) {
  // Escape leaves full screen here, as F does everywhere.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
      MainForm->mnFullScreen->isChecked()) {
    RunGuarded([] { MainForm->mnFullScreenClick(); });
    return;
  }
  QWidget::keyPressEvent(event);
}

void TFullScreenForm::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void TFullScreenForm::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = videowindow::EndsClick(this, pressed_, *event);
  pressed_ = false;
  if (click) RunGuarded([this] { FormClick(); });
}

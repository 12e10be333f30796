#include "windows/NormalScreen.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QWindow>

#include "app/MainForm.h"
#include "platform/ErrorBox.h"
#include "windows/BringForward.h"
#include "windows/SubtitleLayer.h"
#include "windows/VideoWindow.h"

TNormalScreenForm* NormalScreenForm = nullptr;

namespace {
// The window's place and outer size, frame and title bar included: it ends
// just above the main window.
constexpr QRect kOuter(0, -1, 787, 476);
// How often and how long the frame is looked at after a show: window managers
// announce it within a few hundred milliseconds, later on a loaded machine.
constexpr int kFrameLookMs = 20;
constexpr int kFrameLooks = 150;
}  // namespace

TNormalScreenForm::TNormalScreenForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("NormalScreenForm"));
  videowindow::MakeBlack(this);
  // Its caption stays empty until a movie is loaded.
  setWindowTitle(QString());
  move(kOuter.topLeft());
  resize(kOuter.size());
  fitted_ = size();
  frameWatch_.setInterval(kFrameLookMs);
  connect(&frameWatch_, &QTimer::timeout, this, &TNormalScreenForm::WatchFrame);
  new TSubtitleLayer(this, MainForm ? MainForm->mpVideoPlayer : nullptr);
}

void TNormalScreenForm::FormClick() { BringForward(); }

void TNormalScreenForm::FormCanResize(int newWidth, int newHeight, bool& resize) {
  // The picture fills the area that shows it: the client area.
  MainForm->mpVideoPlayer->SetDisplayRect(QRect(0, 0, newWidth, newHeight));
  (void)resize;  // every size is allowed
  BringForward();
}

void TNormalScreenForm::FitOuterSize() {
  // Only while nobody else has sized the window: the user's size stays. A
  // client as large as the whole outer size is the window as created, or the
  // window manager's late answer to that first request.
  const bool ours = size() == fitted_ || size() == kOuter.size();
  const bool maximized = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
  if (!ours || !windowHandle() || maximized) return;
  const QSize client = kOuter.size().shrunkBy(windowHandle()->frameMargins());
  fitted_ = client;
  if (client != size()) resize(client);
}

void TNormalScreenForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FitOuterSize();
  frameLooks_ = 0;
  frameWatch_.start();
}

void TNormalScreenForm::WatchFrame() {
  FitOuterSize();
  if (++frameLooks_ >= kFrameLooks || !isVisible()) frameWatch_.stop();
}

void TNormalScreenForm::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // A window manager tells the frame's size once it has framed the window.
  if (isVisible()) FitOuterSize();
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

void TNormalScreenForm::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void TNormalScreenForm::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = videowindow::EndsClick(this, pressed_, *event);
  pressed_ = false;
  if (click) RunGuarded([this] { FormClick(); });
}

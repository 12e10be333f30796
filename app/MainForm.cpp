#include "app/MainForm.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>

#include "app/FormControls.h"
#include "app/FormFont.h"
#include "app/MenuShortcuts.h"
#include "app/Panel.h"
#include "app/PlayerState.h"
#include "platform/ErrorBox.h"

TMainForm* MainForm = nullptr;

namespace {

constexpr QSize kClientSize(289, 165);
constexpr QPoint kPosition(243, 476);
const QColor kNavy(0, 0, 128);

// A caption label, drawn in black rather than the window's navy.
QLabel* MakeCaption(QWidget* parent, const char* name, const QString& text, QPoint at) {
  QLabel* label = MakeLabel(parent, name, text, at);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  return label;
}

// A value label: its text changes, so it reaches to the next column.
QLabel* MakeValue(QWidget* parent, const char* name, const QString& text, QPoint at, int width) {
  QLabel* label = MakeLabel(parent, name, text, at);
  label->resize(width, label->height());
  return label;
}

int ValueColumn(const QFontMetrics& metrics, int place, int captionLeft,
                std::initializer_list<QString> captions) {
  int column = place;
  for (const QString& caption : captions) {
    column = std::max(column, captionLeft + metrics.horizontalAdvance(caption) + 4);
  }
  return column;
}

TPanel* MakePanel(QWidget* parent, const char* name, const QRect& geometry) {
  auto* panel = new TPanel(parent);
  panel->setObjectName(QLatin1String(name));
  panel->setGeometry(geometry);
  return panel;
}

TPanel* MakeToggle(QWidget* parent, const char* name, const QString& caption, QPoint at) {
  TPanel* panel = MakePanel(parent, name, QRect(at, QSize(65, 15)));
  panel->SetCaption(caption);
  panel->SetBevelInner(TBevelCut::bvRaised);
  return panel;
}

}  // namespace

TMainForm::TMainForm(const TMediaPlayerOptions& options, QWidget* parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                      Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("ZEMBA Video Player 2"));
  CreateMenu();
  CreateControls(options);
  ConnectHandlers();
  shortcuts_ = new TMenuShortcuts(MainMenu, this);

  // A fixed single frame around the client area, with the menu above it.
  setFixedSize(kClientSize.width(), kClientSize.height() + MainMenu->sizeHint().height());
  move(kPosition);
}

TMainForm::~TMainForm() = default;

void TMainForm::CreateControls(const TMediaPlayerOptions& options) {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setFixedSize(kClientSize);
  // The client area's font is navy; the menu keeps the desktop's.
  client->setFont(FormFont());
  QPalette palette = client->palette();
  palette.setColor(QPalette::WindowText, kNavy);
  client->setPalette(palette);
  setCentralWidget(client);

  pbProgress = new QProgressBar(client);
  pbProgress->setObjectName(QStringLiteral("pbProgress"));
  pbProgress->setGeometry(9, 0, 272, 16);
  pbProgress->setRange(0, 100);
  pbProgress->setValue(0);
  pbProgress->setTextVisible(false);
  pbProgress->installEventFilter(this);

  pnNavigator = MakePanel(client, "pnNavigator", QRect(8, 24, 273, 65));
  mpVideoPlayer = new TMediaPlayer(pnNavigator, options);
  mpVideoPlayer->setObjectName(QStringLiteral("mpVideoPlayer"));
  mpVideoPlayer->setGeometry(12, 8, 169, 49);
  mpVideoPlayer->SetVisibleButtons({btPlay, btPause, btStop, btNext, btPrev, btEject});
  mpVideoPlayer->SetEnabledButtons(NoMovieButtons);
  pnFullScreen = MakeToggle(pnNavigator, "pnFullScreen", QStringLiteral("Full Screen"), {192, 8});
  pnJumpTime = MakeToggle(pnNavigator, "pnJumpTime", QStringLiteral("Jump Time"), {192, 24});
  pnJumpFrame = MakeToggle(pnNavigator, "pnJumpFrame", QStringLiteral("Jump Frame"), {192, 40});
  // The toggles widen together when the font's captions need it.
  const QFontMetrics metrics(client->font());
  int toggleWidth = 65;
  for (const TPanel* toggle : {pnFullScreen, pnJumpTime, pnJumpFrame}) {
    toggleWidth = std::max(toggleWidth, metrics.horizontalAdvance(toggle->Caption()) + 6);
  }
  toggleWidth = std::min(toggleWidth, pnNavigator->width() - 192 - 2);
  for (TPanel* toggle : {pnFullScreen, pnJumpTime, pnJumpFrame}) toggle->resize(toggleWidth, 15);

  pnDisplay = MakePanel(client, "pnDisplay", QRect(8, 96, 273, 65));
  Label1 = MakeCaption(pnDisplay, "Label1", QStringLiteral("Status:"), {8, 8});
  Label2 = MakeCaption(pnDisplay, "Label2", QStringLiteral("Current Time:"), {8, 24});
  Label3 = MakeCaption(pnDisplay, "Label3", QStringLiteral("Total Time:"), {8, 40});
  Label4 = MakeCaption(pnDisplay, "Label4", QStringLiteral("Frames/Sec:"), {144, 8});
  Label5 = MakeCaption(pnDisplay, "Label5", QStringLiteral("Resolution:"), {144, 24});
  Label6 = MakeCaption(pnDisplay, "Label6", QStringLiteral("KB/Sec:"), {144, 40});
  // Each value column starts after the widest caption beside it (the frame
  // captions of the frame display included), and never left of its place.
  const int left = ValueColumn(metrics, 80, 8,
                               {QStringLiteral("Status:"), QStringLiteral("Current Frame:"),
                                QStringLiteral("Total Frames:"), Label2->text(), Label3->text()});
  // The right captions keep clear of the longest time text.
  const int captionRight = std::max(144, left + metrics.horizontalAdvance(QStringLiteral("00:00:00")) + 8);
  for (QLabel* caption : {Label4, Label5, Label6}) caption->move(captionRight, caption->y());
  const int right = ValueColumn(metrics, 208, captionRight,
                                {Label4->text(), Label5->text(), Label6->text()});
  lbStatus = MakeValue(pnDisplay, "lbStatus", QStringLiteral("Stopped"), {left, 8}, captionRight - left);
  lbCurrent = MakeValue(pnDisplay, "lbCurrent", QStringLiteral("00:00:00"), {left, 24}, captionRight - left);
  lbTotal = MakeValue(pnDisplay, "lbTotal", QStringLiteral("00:00:00"), {left, 40}, captionRight - left);
  const int rightWidth = pnDisplay->width() - 2 - right;
  lbFrmsPerSec = MakeValue(pnDisplay, "lbFrmsPerSec", QStringLiteral("0"), {right, 8}, rightWidth);
  lbResolution = MakeValue(pnDisplay, "lbResolution", QStringLiteral("0"), {right, 24}, rightWidth);
  lbKbPerSec = MakeValue(pnDisplay, "lbKbPerSec", QStringLiteral("0"), {right, 40}, rightWidth);

  tmUpdate = new QTimer(this);
  tmUpdate->setObjectName(QStringLiteral("tmUpdate"));
  tmUpdate->setInterval(1000);
  tmUpdate->start();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pbProgress && event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    RunGuarded([&] { pbProgressMouseDown(mouse->button(), mouse->modifiers(), at.x(), at.y()); });
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // The main window's closing ends the program, whatever other windows are open.
  event->accept();
  QCoreApplication::quit();
}

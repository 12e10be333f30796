#include "app/MainForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "app/MenuShortcuts.h"
#include "platform/ErrorBox.h"
#include "platform/FacePalette.h"
#include "platform/FormControls.h"
#include "platform/FormFont.h"
#include "platform/Panel.h"
#include "platform/core/PlayerState.h"

TMainForm* MainForm = nullptr;

namespace {

constexpr QSize kClientSize(289, 165);
constexpr int kDisplayWidth = 273;  // the read-out panel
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

// The longest texts each column of the read-out panel can show: the captions
// of both display modes, every status, the longest time ("0596:31:23" is the
// largest 32-bit position), a nine-digit frame count, the largest picture size.
const QStringList kLeftCaptions = {QStringLiteral("Status:"), QStringLiteral("Current Time:"),
                                   QStringLiteral("Current Frame:"), QStringLiteral("Total Time:"),
                                   QStringLiteral("Total Frames:")};
const QStringList kLeftValues = {QStringLiteral("Not Ready"),  QStringLiteral("Stopped"),
                                 QStringLiteral("Playing"),    QStringLiteral("Seeking"),
                                 QStringLiteral("Paused"),     QStringLiteral("Loading"),
                                 QStringLiteral("0596:31:23"), QStringLiteral("999999999")};
const QStringList kRightCaptions = {QStringLiteral("Frames/Sec:"), QStringLiteral("Resolution:"),
                                    QStringLiteral("KB/Sec:")};
const QStringList kRightValues = {QStringLiteral("8192x4320"), QStringLiteral("none"),
                                  QStringLiteral("9999999")};

int Widest(const QFontMetrics& metrics, const QStringList& texts) {
  int widest = 0;
  for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
  return widest;
}

// A label of the panel, wide enough for the longest text it shows.
void SetWidth(QLabel* label, int width) { label->resize(width, label->height()); }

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
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("ZEMBA Video Player 2"));
  CreateMenu();
  CreateControls(options);
  ConnectHandlers();
  shortcuts_ = new TMenuShortcuts(MainMenu, this);

  // A fixed single frame around the client area, with the menu above it.
  setFixedSize(centralWidget()->width(), kClientSize.height() + MainMenu->sizeHint().height());
  // A window widened for its font grows to the left: its right edge stays
  // where the layout puts it, clear of the play list's place beside it.
  move(kPosition - QPoint(width() - kClientSize.width(), 0));
}

TMainForm::~TMainForm() = default;

void TMainForm::CreateControls(const TMediaPlayerOptions& options) {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setFixedSize(kClientSize);
  // The client area's font is navy on the light face colour, whatever the
  // desktop's theme; the menu keeps the desktop's.
  client->setFont(FormFont());
  QPalette palette = FacePalette();
  palette.setColor(QPalette::WindowText, kNavy);
  client->setPalette(palette);
  client->setAutoFillBackground(true);
  setCentralWidget(client);

  pbProgress = new QProgressBar(client);
  pbProgress->setObjectName(QStringLiteral("pbProgress"));
  pbProgress->setGeometry(9, 0, 272, 16);
  pbProgress->setRange(0, 100);
  pbProgress->setValue(0);
  pbProgress->setTextVisible(false);
  pbProgress->setAccessibleName(QStringLiteral("Position"));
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
  lbStatus = MakeLabel(pnDisplay, "lbStatus", QStringLiteral("Stopped"), {80, 8});
  lbCurrent = MakeLabel(pnDisplay, "lbCurrent", QStringLiteral("00:00:00"), {80, 24});
  lbTotal = MakeLabel(pnDisplay, "lbTotal", QStringLiteral("00:00:00"), {80, 40});
  lbFrmsPerSec = MakeLabel(pnDisplay, "lbFrmsPerSec", QStringLiteral("0"), {208, 8});
  lbResolution = MakeLabel(pnDisplay, "lbResolution", QStringLiteral("0"), {208, 24});
  lbKbPerSec = MakeLabel(pnDisplay, "lbKbPerSec", QStringLiteral("0"), {208, 40});
  LayOutReadOuts();
  // Assistive technology reads each value with its caption.
  const std::pair<QLabel*, QLabel*> captioned[] = {{Label1, lbStatus},     {Label2, lbCurrent},
                                                   {Label3, lbTotal},      {Label4, lbFrmsPerSec},
                                                   {Label5, lbResolution}, {Label6, lbKbPerSec}};
  for (const auto& [caption, value] : captioned) caption->setBuddy(value);

  tmUpdate = new QTimer(this);
  tmUpdate->setObjectName(QStringLiteral("tmUpdate"));
  tmUpdate->setInterval(1000);
  tmUpdate->start();
}

void TMainForm::LayOutReadOuts() {
  // Every column keeps its place and the gaps between them while its longest
  // text fits the font in use; where it does not, the column widens and the
  // ones right of it move over, the panel and the window with them.
  const QFontMetrics metrics(pnDisplay->font());
  constexpr int kGap = 4;
  const int left = std::max(80, 8 + Widest(metrics, kLeftCaptions) + kGap);
  const int captionRight = std::max(144, left + Widest(metrics, kLeftValues) + kGap);
  const int right = std::max(208, captionRight + Widest(metrics, kRightCaptions) + kGap);
  const int rightWidth = std::max(kDisplayWidth - 2 - right, Widest(metrics, kRightValues) + 2);
  const int panelWidth = std::max(kDisplayWidth, right + rightWidth + 2);

  for (QLabel* caption : {Label1, Label2, Label3}) SetWidth(caption, left - caption->x());
  for (QLabel* caption : {Label4, Label5, Label6}) {
    caption->move(captionRight, caption->y());
    SetWidth(caption, right - captionRight);
  }
  for (QLabel* value : {lbStatus, lbCurrent, lbTotal}) {
    value->move(left, value->y());
    SetWidth(value, captionRight - left);
  }
  for (QLabel* value : {lbFrmsPerSec, lbResolution, lbKbPerSec}) {
    value->move(right, value->y());
    SetWidth(value, rightWidth);
  }
  pnDisplay->resize(panelWidth, pnDisplay->height());
  // The bar and the button panel above keep the read-out panel's width, so
  // the window's right edge stays straight.
  pbProgress->resize(pnDisplay->x() + panelWidth - pbProgress->x(), pbProgress->height());
  pnNavigator->resize(panelWidth, pnNavigator->height());
  centralWidget()->setFixedSize(std::max(kClientSize.width(), pnDisplay->x() + panelWidth + 8),
                                kClientSize.height());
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

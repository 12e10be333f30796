/*
 * Builds the play-list window and wires its controls to their handlers. The constructor creates
 * the controls first and connects them second, because a connection needs an existing sender.
 * Clicks, double clicks and timer ticks all pass through RunGuarded into the form's methods.
 * Closing or cancelling only hides the window and clears the main menu's check mark, so the lists
 * and the records behind them live on.
 */
#include "playlist/OpenForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

#include "app/MainForm.h"
#include "platform/DirectoryListBox.h"
#include "platform/DriveComboBox.h"
#include "platform/ErrorBox.h"
#include "platform/FileListBox.h"
#include "platform/FormControls.h"
#include "platform/FormFont.h"

// Null until it is set from outside this code, so code that can run without the window, such as
// StartSubtitleTimers, tests it first.
TOpenForm* OpenForm = nullptr;

namespace {

TFileListBox* MakeFileList(QWidget* parent, const char* name, const QString& mask, QRect geometry) {
  auto* list = new TFileListBox(parent, QString::fromLatin1(name));
  list->SetMask(mask);
  list->SetItemHeight(13);
  list->setGeometry(geometry);
  return list;
}

}  // namespace

TOpenForm::TOpenForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("OpenForm"));
  setWindowTitle(QStringLiteral("Play List"));
  setFont(FormFont());
  // The groups stack up to this height: the navigator starts at 312 and is 145 high, the buttons
  // start at 457 and are 50 high, which ends at 507.
  setFixedSize(462, 507);
  move(539, 153);
  CreateControls();
  ConnectHandlers();
}

// Nothing is deleted by hand: Qt deletes an object's children with it, the timers among them.
TOpenForm::~TOpenForm() = default;

void TOpenForm::CreateControls() {
  // Created in tab order: the navigator, the buttons, then the two lists.
  gbNavigator = MakeGroup(this, "gbNavigator", QStringLiteral("Navigator"), {0, 312, 461, 145});
  DirectoryListBox = new TDirectoryListBox(gbNavigator, QStringLiteral("DirectoryListBox"));
  DirectoryListBox->setGeometry(8, 15, 221, 98);
  DirectoryListBox->SetItemHeight(16);
  // This mask joins those of the two lists below; a file type added to one of them has to be added
  // here too, or it cannot be picked.
  flbNavigator = MakeFileList(gbNavigator, "flbNavigator",
                              QStringLiteral("*.avi;*.asf;*.mpeg;*.mpg;*.sub;*.txt"), {232, 16, 220, 124});
  DriveComboBox = new TDriveComboBox(gbNavigator, QStringLiteral("DriveComboBox"));
  DriveComboBox->setGeometry(8, 120, 221, 19);
  // The three are chained, drive box to directory box to file list, so each must exist before it
  // is handed on.
  DirectoryListBox->SetFileList(flbNavigator);
  DriveComboBox->SetDirList(DirectoryListBox);

  gbButtons = MakeGroup(this, "gbButtons", QString(), {0, 457, 461, 50});
  btAdd = MakeButton(gbButtons, "btAdd", QStringLiteral("Add"), {32, 16, 75, 25});
  btClearAll = MakeButton(gbButtons, "btClearAll", QStringLiteral("Clear All"), {136, 16, 75, 25});
  btOK = MakeButton(gbButtons, "btOK", QStringLiteral("OK"), {248, 16, 75, 25});
  btCancel = MakeButton(gbButtons, "btCancel", QStringLiteral("Cancel"), {352, 16, 75, 25});

  gbVideoFiles = MakeGroup(this, "gbVideoFiles", QStringLiteral("Video Files"), {0, 0, 229, 305});
  flbVideoFiles = MakeFileList(gbVideoFiles, "flbVideoFiles", QStringLiteral("*.avi;*.asf;*.mpeg;*.mpg"),
                               {8, 16, 213, 281});
  // Both lists start empty and disabled; AddFromNavigator enables them and btClearAllClick
  // disables them again.
  flbVideoFiles->setEnabled(false);
  gbSubtitles = MakeGroup(this, "gbSubtitles", QStringLiteral("Subtitles"), {232, 0, 229, 305});
  flbSubtitles = MakeFileList(gbSubtitles, "flbSubtitles", QStringLiteral("*.sub;*.txt"), {8, 16, 213, 281});
  flbSubtitles->setEnabled(false);
  // Three file lists: each is named for assistive technology by what it holds.
  flbVideoFiles->setAccessibleName(QStringLiteral("Video Files"));
  flbSubtitles->setAccessibleName(QStringLiteral("Subtitles"));
  flbNavigator->setAccessibleName(QStringLiteral("Navigator Files"));

  // The timers are only set up here: StartSubtitleTimers starts tmRefreshSub, and the other two
  // are handed to the subtitle display.
  tmShowSub = new QTimer(this);
  tmShowSub->setObjectName(QStringLiteral("tmShowSub"));
  tmShowSub->setInterval(1);
  tmHideSub = new QTimer(this);
  tmHideSub->setObjectName(QStringLiteral("tmHideSub"));
  tmHideSub->setInterval(1);
  tmRefreshSub = new QTimer(this);
  tmRefreshSub->setObjectName(QStringLiteral("tmRefreshSub"));
  tmRefreshSub->setInterval(1000);
}

void TOpenForm::ConnectHandlers() {
  // Wraps a handler for connect. Errors such as those AddFiles rethrows would otherwise leave a
  // slot through Qt's event loop, which does not support that. The handler pointer is captured by
  // value because the connection outlives this call.
  const auto guarded = [this](void (TOpenForm::*handler)()) {
    return [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); };
  };
  connect(btAdd, &QPushButton::clicked, this, guarded(&TOpenForm::btAddClick));
  connect(btClearAll, &QPushButton::clicked, this, guarded(&TOpenForm::btClearAllClick));
  connect(btOK, &QPushButton::clicked, this, guarded(&TOpenForm::btOKClick));
  connect(btCancel, &QPushButton::clicked, this, guarded(&TOpenForm::btCancelClick));
  connect(flbNavigator, &TFileListBox::DblClick, this, guarded(&TOpenForm::flbNavigatorDblClick));
  connect(flbVideoFiles, &TFileListBox::DblClick, this, guarded(&TOpenForm::flbVideoFilesDblClick));
  connect(tmShowSub, &QTimer::timeout, this, guarded(&TOpenForm::tmShowSubTimer));
  connect(tmHideSub, &QTimer::timeout, this, guarded(&TOpenForm::tmHideSubTimer));
  connect(tmRefreshSub, &QTimer::timeout, this, guarded(&TOpenForm::tmRefreshSubTimer));
}

void TOpenForm::closeEvent(QCloseEvent* event) {
  // The close box only hides the window; the menu's check mark follows.
  MainForm->mnOpen->setChecked(false);
  // The base class accepts the event, and without Qt::WA_DeleteOnClose an accepted close hides the
  // widget, so OpenForm stays valid.
  QWidget::closeEvent(event);
}

// hide() sends no close event, so closeEvent does not run and the check mark is cleared here.
// Files already added stay listed.
void TOpenForm::btCancelClick() {
  hide();
  MainForm->mnOpen->setChecked(false);
}

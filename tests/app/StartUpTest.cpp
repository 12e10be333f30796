// What the user sees at start: the windows, the player state, the read-outs
// and the whole menu.

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>

#include "SpineFixture.h"
#include "app/AboutBox.h"
#include "app/MenuItems.h"
#include "app/Panel.h"
#include "playlist/OpenForm.h"
#include "subtitles/PreviewForm.h"
#include "windows/FullScreen.h"
#include "windows/JumpFrame.h"
#include "windows/JumpTime.h"
#include "windows/NormalScreen.h"
#include "windows/Resolution.h"

namespace {

using StartUp = SpineTest;

TEST_F(StartUp, OnlyTheMainWindowShowsWithTheInitialReadOutsAndNoPlayerButtonEnabled) {
  struct Window {
    QWidget* form;
    const char* name;
    const char* caption;
  };
  const Window windows[] = {
      {MainForm, "MainForm", "ZEMBA Video Player 2"},
      {NormalScreenForm, "NormalScreenForm", ""},
      {AboutBox, "AboutBox", "About"},
      {JumpFrameForm, "JumpFrameForm", "Jump To Frame"},
      {JumpTimeForm, "JumpTimeForm", "Jump To Time"},
      {OpenForm, "OpenForm", "Play List"},
      {PreviewForm, "PreviewForm", "Preview subtitles"},
      {FullScreenForm, "FullScreenForm", ""},
      {ResolutionForm, "ResolutionForm", "Resolution"},
  };
  for (const Window& window : windows) {
    SCOPED_TRACE(window.name);
    ASSERT_NE(window.form, nullptr);
    EXPECT_EQ(window.form->objectName(), QLatin1String(window.name));
    EXPECT_EQ(window.form->windowTitle(), QLatin1String(window.caption));
    EXPECT_EQ(window.form->isVisible(), window.form == MainForm);
    EXPECT_TRUE(window.form->isWindow());
  }
  EXPECT_EQ(QApplication::applicationDisplayName(), QLatin1String("ZEMBA Video Player 2"));

  // Player state No movie: 224, and every visible button disabled.
  TMediaPlayer* player = MainForm->mpVideoPlayer;
  EXPECT_EQ(player->EnabledButtons().mask(), 224);
  EXPECT_EQ(player->VisibleButtons(), TButtonSet({btPlay, btPause, btStop, btNext, btPrev, btEject}));
  for (int kind = 0; kind < kButtonKinds; ++kind) {
    SCOPED_TRACE(kind);
    QToolButton* button = player->Button(static_cast<TMPBtnType>(kind));
    EXPECT_EQ(button->isVisible(), player->VisibleButtons().contains(static_cast<TMPBtnType>(kind)));
    if (button->isVisible()) {
      EXPECT_FALSE(button->isEnabled());
    }
  }
  EXPECT_EQ(player->Display(), nullptr);
  EXPECT_EQ(MainForm->pbProgress->value(), 0);
  EXPECT_EQ(MainForm->pbProgress->maximum(), 100);
  EXPECT_EQ(MainForm->CurPosition, 0);
  EXPECT_EQ(MainForm->MsPerFrame, 0);
  EXPECT_TRUE(MainForm->tmUpdate->isActive());
  EXPECT_EQ(MainForm->tmUpdate->interval(), 1000);

  // The read-out panel, found by the labels' names as tests and assistive
  // technology find them, reading what they expose.
  const std::pair<const char*, const char*> labels[] = {
      {"Label1", "Status:"},      {"lbStatus", "Stopped"},     {"Label2", "Current Time:"},
      {"lbCurrent", "00:00:00"},  {"Label3", "Total Time:"},   {"lbTotal", "00:00:00"},
      {"Label4", "Frames/Sec:"},  {"lbFrmsPerSec", "0"},       {"Label5", "Resolution:"},
      {"lbResolution", "0"},      {"Label6", "KB/Sec:"},       {"lbKbPerSec", "0"},
  };
  for (const auto& [name, text] : labels) {
    SCOPED_TRACE(name);
    auto* label = MainForm->findChild<QLabel*>(QLatin1String(name));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QLatin1String(text));
  }
  const std::pair<QWidget*, const char*> buttons[] = {
      {player->Button(btPlay), "Play"},
      {player->Button(btEject), "Eject"},
      {MainForm->pnFullScreen, "Full Screen"},
      {MainForm->pnJumpTime, "Jump Time"},
      {MainForm->pnJumpFrame, "Jump Frame"},
  };
  for (const auto& [widget, text] : buttons) {
    SCOPED_TRACE(text);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QLatin1String(text));
  }
  for (const TPanel* toggle : {MainForm->pnFullScreen, MainForm->pnJumpTime, MainForm->pnJumpFrame}) {
    EXPECT_EQ(toggle->BevelOuter(), TBevelCut::bvRaised);
    EXPECT_EQ(toggle->BevelInner(), TBevelCut::bvRaised);
  }
}

// One row per item, depth-first: name, caption, shortcut, check and state.
void Describe(const QList<QAction*>& items, QStringList& rows, int depth) {
  for (const QAction* item : items) {
    QString row = QString(depth, u' ') + item->objectName();
    if (item->isSeparator()) {
      row += QStringLiteral(" -");
    } else {
      row += QStringLiteral(" \"%1\"").arg(item->text());
      if (!item->shortcut().isEmpty()) row += u' ' + item->shortcut().toString();
      if (item->isCheckable()) row += item->isChecked() ? u" checked" : u" unchecked";
      if (IsRadioItem(item)) row += u" radio";
      if (!item->isEnabled()) row += u" disabled";
    }
    rows.push_back(row);
    if (item->menu()) Describe(item->menu()->actions(), rows, depth + 1);
  }
}

TEST_F(StartUp, TheMenuHoldsEveryItemInOrderWithItsShortcutAndCheckMark) {
  QStringList rows;
  Describe(MainForm->MainMenu->actions(), rows, 0);
  const QStringList expected = {
      "mnFile \"&File\"",
      " mnOpen \"&Open\" Ctrl+O unchecked",
      " mnExit \"&Exit\" Ctrl+E",
      "mnExtras \"&Extras\"",
      " mnFullScreen \"Full Screen\" F unchecked",
      " N1 -",
      " mnDisplaymode \"Display mode\"",
      "  mnDisModTime \"Time\" Ctrl+Alt+T checked radio",
      "  mnDisModFrames \"Frames\" Ctrl+Alt+F unchecked radio",
      " mnJumpTo \"Jump To\"",
      "  mnJumpTime \"Time\" Ctrl+T unchecked",
      "  mnJumpFrame \"Frame\" Ctrl+F unchecked",
      " N2 -",
      " mnPlayback \"Playback\"",
      "  mnPlay \"Play\" Z",
      "  mnPause \"Pause\" X",
      "  mnStop \"Stop\" C",
      "  mnNext \"Next\" V",
      "  mnPrevious \"Previous\" B",
      "  N4 -",
      "  mnBack5Sec \"Back 5 seconds\" L",
      "  mnFwd5Sec \"Fwd 5 seconds\" R",
      "  mnBack10Sec \"Back 10 seconds\" Ctrl+L",
      "  mnFwd10Sec \"Fwd 10 seconds\" Ctrl+R",
      " mnShuffle \"Shuffle\" Ctrl+S unchecked",
      " N3 -",
      " mnShowSub \"Show Subtitles\" S checked disabled",
      " mnSubtitles \"Subtitles\"",
      "  mnFontSub \"Font\" Ctrl+N",
      "  mnColorSub \"Color\" Ctrl+C",
      "  mnBkColorSub \"Background color\" Ctrl+B",
      "  mnTransparent \"Transparent\" unchecked",
      "  mnPreviewSub \"Preview\" Ctrl+P unchecked",
      "mnHelp \"&Help\"",
      " mnAbout \"&About\" Ctrl+A",
  };
  EXPECT_EQ(rows.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

}  // namespace

// What the user sees at start: the windows, the player state, the read-outs
// and the whole menu.

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <map>

#include "SpineFixture.h"
#include "app/AboutBox.h"
#include "platform/Panel.h"
#include "playlist/OpenForm.h"
#include "subtitles/PreviewForm.h"
#include "windows/FullScreen.h"
#include "windows/JumpFrame.h"
#include "windows/JumpTime.h"
#include "windows/NormalScreen.h"
#include "windows/Resolution.h"

namespace {

using StartUp = SpineTest;

// Nothing here sends input: the checks read what SetUp left after it created the forms and showed
// the main window alone.
TEST_F(StartUp, OnlyTheMainWindowShowsWithTheInitialReadOutsAndNoPlayerButtonEnabled) {
  struct Window {
    QWidget* form;
    const char* name;
    const char* caption;
  };
  // The table has to be built inside the test body, because the global form pointers get their
  // values when SetUp calls CreateForms; a copy taken at static initialization would not hold
  // these windows.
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
    // A fatal check, since the lines after it dereference the pointer; a failure ends the whole
    // test, not just this round of the loop.
    ASSERT_NE(window.form, nullptr);
    EXPECT_EQ(window.form->objectName(), QLatin1String(window.name));
    EXPECT_EQ(window.form->windowTitle(), QLatin1String(window.caption));
    // One comparison states both rules: MainForm must be visible, and the other eight must be
    // hidden.
    EXPECT_EQ(window.form->isVisible(), window.form == MainForm);
    EXPECT_TRUE(window.form->isWindow());
  }
  EXPECT_EQ(QApplication::applicationDisplayName(), QLatin1String("ZEMBA Video Player 2"));

  // Player state No movie: 224, and every visible button disabled.
  TMediaPlayer* player = MainForm->mpVideoPlayer;
  EXPECT_EQ(player->EnabledButtons().mask(), 224);
  EXPECT_EQ(player->VisibleButtons(), TButtonSet({btPlay, btPause, btStop, btNext, btPrev, btEject}));
  // Casting each index to TMPBtnType relies on the enum's values running from 0 to kButtonKinds -
  // 1 without gaps. Hidden buttons are visited too, so one that shows without being in the visible
  // set also fails.
  for (int kind = 0; kind < kButtonKinds; ++kind) {
    SCOPED_TRACE(kind);
    QToolButton* button = player->Button(static_cast<TMPBtnType>(kind));
    // QWidget::isVisible is true only when the ancestors are shown as well, so this comparison
    // needs the main window that SetUp has shown.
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
  // The update timer runs even with no movie loaded. Its ticks need an event loop, and this test
  // body runs none, so no tick can change a read-out between two checks.
  EXPECT_TRUE(MainForm->tmUpdate->isActive());
  EXPECT_EQ(MainForm->tmUpdate->interval(), 1000);

  // The read-out panel, found by the labels' names as tests and assistive
  // technology find them, reading what they expose.
  const std::pair<const char*, const char*> labels[] = {
      {"Label1", "Status:"},     {"lbStatus", "Stopped"},   {"Label2", "Current Time:"},
      {"lbCurrent", "00:00:00"}, {"Label3", "Total Time:"}, {"lbTotal", "00:00:00"},
      {"Label4", "Frames/Sec:"}, {"lbFrmsPerSec", "0"},     {"Label5", "Resolution:"},
      {"lbResolution", "0"},     {"Label6", "KB/Sec:"},     {"lbKbPerSec", "0"},
  };
  for (const auto& [name, text] : labels) {
    SCOPED_TRACE(name);
    auto* label = MainForm->findChild<QLabel*>(QLatin1String(name));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    // Qt's accessibility cache owns the returned interface, so it must not be deleted here.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QLatin1String(text));
  }
  const std::pair<QWidget*, const char*> buttons[] = {
      {player->Button(btPlay), "Play"},        {player->Button(btEject), "Eject"},
      {MainForm->pnFullScreen, "Full Screen"}, {MainForm->pnJumpTime, "Jump Time"},
      {MainForm->pnJumpFrame, "Jump Frame"},
  };
  for (const auto& [widget, text] : buttons) {
    SCOPED_TRACE(text);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr);
    // The last three entries are TPanel toggles rather than tool buttons, yet they must present
    // themselves to assistive technology as buttons too.
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QLatin1String(text));
  }
  for (const TPanel* toggle : {MainForm->pnFullScreen, MainForm->pnJumpTime, MainForm->pnJumpFrame}) {
    EXPECT_EQ(toggle->BevelOuter(), TBevelCut::bvRaised);
    EXPECT_EQ(toggle->BevelInner(), TBevelCut::bvRaised);
  }
}

// Every item of the menu tree, depth-first.
void CollectItems(const QList<QAction*>& items, std::vector<const QAction*>& all) {
  // Items are appended to whatever the vector already holds, and a submenu's own item comes before
  // its contents. An item without a menu ends the descent.
  for (const QAction* item : items) {
    all.push_back(item);
    if (item->menu()) CollectItems(item->menu()->actions(), all);
  }
}

// What a user meets first: the three menus, no key that two items share, and
// the marks the settings start with.
TEST_F(StartUp, TheMenuStartsWithItsSettingsAndNoSharedShortcut) {
  QStringList menus;
  for (const QAction* item : MainForm->MainMenu->actions()) menus.push_back(item->text());
  // The extra parentheses keep the commas inside the braces from being read as separators between
  // macro arguments.
  EXPECT_EQ(menus, (QStringList{"&File", "&Extras", "&Help"}));

  std::vector<const QAction*> all;
  CollectItems(MainForm->MainMenu->actions(), all);
  std::map<QString, QString> owners;
  for (const QAction* item : all) {
    // Submenu titles and separators are collected too; without this skip, items with no key would
    // all collide on the same empty map key.
    if (item->shortcut().isEmpty()) continue;
    // emplace leaves an existing entry alone: if two items carried Ctrl+S, the second call would
    // return added == false with the iterator on the first owner, which lets the message name
    // both.
    const auto [it, added] = owners.emplace(item->shortcut().toString(), item->text());
    EXPECT_TRUE(added) << item->shortcut().toString().toStdString() << " opens both "
                       << it->second.toStdString() << " and " << item->text().toStdString();
  }

  EXPECT_TRUE(MainForm->mnDisModTime->isChecked());
  EXPECT_FALSE(MainForm->mnDisModFrames->isChecked());
  EXPECT_TRUE(MainForm->mnShowSub->isChecked());
  // Checked and enabled are separate states: the setting starts on, but the item cannot be toggled
  // until something enables it.
  EXPECT_FALSE(MainForm->mnShowSub->isEnabled());
  for (const QAction* off : {MainForm->mnOpen, MainForm->mnFullScreen, MainForm->mnJumpTime,
                             MainForm->mnJumpFrame, MainForm->mnShuffle, MainForm->mnTransparent}) {
    EXPECT_FALSE(off->isChecked()) << off->text().toStdString();
  }
}

}  // namespace

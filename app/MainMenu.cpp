// The main window's menu: every item in its order, with captions, shortcuts,
// check marks and the radio pair of the display mode.

#include <QAction>
#include <QMenuBar>

#include "app/MainForm.h"
#include "app/MenuItems.h"

namespace {

// The menu and the action that opens it are separate objects, so both get the name. The bar is
// passed as parent because addMenu does not take ownership.
TMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
  auto* menu = new TMenu(caption, bar);
  menu->setObjectName(QLatin1String(name));
  menu->menuAction()->setObjectName(QLatin1String(name));
  bar->addMenu(menu);
  return menu;
}

// Works as AddMenu does, but the parent menu owns the new one, so a whole branch is freed
// together.
TMenu* AddSubmenu(QMenu* parent, const char* name, const QString& caption) {
  auto* menu = new TMenu(caption, parent);
  menu->setObjectName(QLatin1String(name));
  menu->menuAction()->setObjectName(QLatin1String(name));
  parent->addMenu(menu);
  return menu;
}

// The menu owns the returned action. An empty shortcut, the default, skips the shortcut setup
// altogether.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption, QKeySequence shortcut = {}) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(QLatin1String(name));
  if (!shortcut.isEmpty()) {
    item->setShortcut(shortcut);
    // The keys are application-wide, but TMenuShortcuts decides them: Qt's own
    // shortcut map must never see them too, or a window's own shortcut with the
    // same key would turn ambiguous. An action of the menu bar with a widget
    // context never matches there.
    item->setShortcutContext(Qt::WidgetShortcut);
  }
  return item;
}

// Sets the starting mark while the menu is built, before ConnectHandlers attaches the handlers.
// Later changes come from the handlers, which flip the marks themselves.
QAction* AddCheckItem(QMenu* menu, const char* name, const QString& caption, QKeySequence shortcut,
                      bool checked) {
  QAction* item = AddItem(menu, name, caption, shortcut);
  item->setCheckable(true);
  item->setChecked(checked);
  return item;
}

QAction* AddSeparator(QMenu* menu, const char* name) {
  QAction* separator = menu->addSeparator();
  separator->setObjectName(QLatin1String(name));
  return separator;
}

// The modifiers and the key are combined into a single key press: Ctrl(Qt::Key_O) means Ctrl+O,
// not two keys in turn.
QKeySequence Ctrl(Qt::Key key) { return QKeySequence(Qt::CTRL | key); }
QKeySequence CtrlAlt(Qt::Key key) { return QKeySequence(Qt::CTRL | Qt::ALT | key); }
QKeySequence Plain(Qt::Key key) { return QKeySequence(key); }

}  // namespace

// Has to run before the rest of the constructor: ConnectHandlers needs the actions, TMenuShortcuts
// takes the finished bar, and the window's height is computed from the bar's size hint. Items
// appear in the order they are added.
void TMainForm::CreateMenu() {
  MainMenu = menuBar();
  MainMenu->setObjectName(QStringLiteral("MainMenu"));
  // Keeps the bar inside the window even on desktops with a global menu bar, as the fixed window
  // height includes room for it.
  MainMenu->setNativeMenuBar(false);

  mnFile = AddMenu(MainMenu, "mnFile", QStringLiteral("&File"));
  // The mark stands for the play list window being open, so it starts off; mnOpenClick flips it
  // and then shows or hides the window to match.
  mnOpen = AddCheckItem(mnFile, "mnOpen", QStringLiteral("&Open"), Ctrl(Qt::Key_O), false);
  mnExit = AddItem(mnFile, "mnExit", QStringLiteral("&Exit"), Ctrl(Qt::Key_E));

  mnExtras = AddMenu(MainMenu, "mnExtras", QStringLiteral("&Extras"));
  mnFullScreen =
      AddCheckItem(mnExtras, "mnFullScreen", QStringLiteral("Full Screen"), Plain(Qt::Key_F), false);
  N1 = AddSeparator(mnExtras, "N1");
  mnDisplaymode = AddSubmenu(mnExtras, "mnDisplaymode", QStringLiteral("Display mode"));
  // Time starts checked to agree with the "Current Time:" and "Total Time:" captions that
  // CreateControls gives the read-outs.
  mnDisModTime =
      AddCheckItem(mnDisplaymode, "mnDisModTime", QStringLiteral("Time"), CtrlAlt(Qt::Key_T), true);
  mnDisModFrames =
      AddCheckItem(mnDisplaymode, "mnDisModFrames", QStringLiteral("Frames"), CtrlAlt(Qt::Key_F), false);
  // Exactly one of the two is checked at the start, and the display-mode handlers keep it so by
  // setting one mark and clearing the other.
  MakeRadioItems({mnDisModTime, mnDisModFrames});
  mnJumpTo = AddSubmenu(mnExtras, "mnJumpTo", QStringLiteral("Jump To"));
  mnJumpTime = AddCheckItem(mnJumpTo, "mnJumpTime", QStringLiteral("Time"), Ctrl(Qt::Key_T), false);
  // F serves three commands, told apart by modifiers alone: F is full screen, Ctrl+F this dialog,
  // Ctrl+Alt+F the frame display.
  mnJumpFrame = AddCheckItem(mnJumpTo, "mnJumpFrame", QStringLiteral("Frame"), Ctrl(Qt::Key_F), false);
  N2 = AddSeparator(mnExtras, "N2");
  mnPlayback = AddSubmenu(mnExtras, "mnPlayback", QStringLiteral("Playback"));
  mnPlay = AddItem(mnPlayback, "mnPlay", QStringLiteral("Play"), Plain(Qt::Key_Z));
  mnPause = AddItem(mnPlayback, "mnPause", QStringLiteral("Pause"), Plain(Qt::Key_X));
  mnStop = AddItem(mnPlayback, "mnStop", QStringLiteral("Stop"), Plain(Qt::Key_C));
  mnNext = AddItem(mnPlayback, "mnNext", QStringLiteral("Next"), Plain(Qt::Key_V));
  mnPrevious = AddItem(mnPlayback, "mnPrevious", QStringLiteral("Previous"), Plain(Qt::Key_B));
  N4 = AddSeparator(mnPlayback, "N4");
  // The skips pair up by key: L goes back and R forward, 5 seconds when pressed alone and 10 with
  // Ctrl.
  mnBack5Sec = AddItem(mnPlayback, "mnBack5Sec", QStringLiteral("Back 5 seconds"), Plain(Qt::Key_L));
  mnFwd5Sec = AddItem(mnPlayback, "mnFwd5Sec", QStringLiteral("Fwd 5 seconds"), Plain(Qt::Key_R));
  mnBack10Sec = AddItem(mnPlayback, "mnBack10Sec", QStringLiteral("Back 10 seconds"), Ctrl(Qt::Key_L));
  mnFwd10Sec = AddItem(mnPlayback, "mnFwd10Sec", QStringLiteral("Fwd 10 seconds"), Ctrl(Qt::Key_R));
  mnShuffle = AddCheckItem(mnExtras, "mnShuffle", QStringLiteral("Shuffle"), Ctrl(Qt::Key_S), false);
  N3 = AddSeparator(mnExtras, "N3");
  mnShowSub = AddCheckItem(mnExtras, "mnShowSub", QStringLiteral("Show Subtitles"), Plain(Qt::Key_S), true);
  // Disabling leaves the check mark as it is, so the setting reads as on while the user cannot
  // change it from the menu.
  mnShowSub->setEnabled(false);
  mnSubtitles = AddSubmenu(mnExtras, "mnSubtitles", QStringLiteral("Subtitles"));
  mnFontSub = AddItem(mnSubtitles, "mnFontSub", QStringLiteral("Font"), Ctrl(Qt::Key_N));
  // Ctrl+C and Ctrl+B differ from the plain C and B of Stop and Previous only by the modifier.
  mnColorSub = AddItem(mnSubtitles, "mnColorSub", QStringLiteral("Color"), Ctrl(Qt::Key_C));
  mnBkColorSub = AddItem(mnSubtitles, "mnBkColorSub", QStringLiteral("Background color"), Ctrl(Qt::Key_B));
  // Ctrl+R belongs to "Fwd 10 seconds", which comes first in the menu; this
  // item is reached through the menu only.
  mnTransparent = AddCheckItem(mnSubtitles, "mnTransparent", QStringLiteral("Transparent"), {}, false);
  // ToggleFullScreen reads this mark to bring the preview window back in front of the picture.
  mnPreviewSub = AddCheckItem(mnSubtitles, "mnPreviewSub", QStringLiteral("Preview"), Ctrl(Qt::Key_P), false);

  mnHelp = AddMenu(MainMenu, "mnHelp", QStringLiteral("&Help"));
  mnAbout = AddItem(mnHelp, "mnAbout", QStringLiteral("&About"), Ctrl(Qt::Key_A));
}

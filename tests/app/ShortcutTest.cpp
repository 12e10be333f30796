// The menu's shortcut rules, the small menu commands, and the end of the program.

#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include "SpineFixture.h"
#include "app/AboutBox.h"
#include "app/MenuShortcuts.h"
#include "platform/core/PlayerState.h"
#include "playlist/OpenForm.h"
#include "windows/FullScreen.h"

namespace {

class Shortcuts : public SpineTest {
 protected:
  // The play-list window shown, with the focus in a text box of it.
  QLineEdit* FocusTextBoxOfPlayList() {
    auto* edit = new QLineEdit(OpenForm);
    edit->setObjectName(QStringLiteral("edScratch"));
    Press(MainForm, Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(OpenForm->isVisible());
    edit->show();
    edit->setFocus();
    return edit;
  }
};

TEST_F(Shortcuts, CtrlRReachesFwd10SecondsAndNeverTransparent) {
  EXPECT_EQ(MainForm->Shortcuts().Match(QKeyCombination(Qt::ControlModifier, Qt::Key_R)),
            MainForm->mnFwd10Sec);
  QSignalSpy forward(MainForm->mnFwd10Sec, &QAction::triggered);
  QSignalSpy transparent(MainForm->mnTransparent, &QAction::triggered);
  Press(MainForm, Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(forward.count(), 1);
  EXPECT_EQ(transparent.count(), 0);
  EXPECT_FALSE(MainForm->mnTransparent->isChecked());
  // Plain R is the other skip; Shift+R is nothing.
  QSignalSpy fwd5(MainForm->mnFwd5Sec, &QAction::triggered);
  Press(MainForm, Qt::Key_R);
  Press(MainForm, Qt::Key_R, Qt::ShiftModifier);
  EXPECT_EQ(fwd5.count(), 1);
}

TEST_F(Shortcuts, TheKeyOfADisabledItemIsConsumedAndDoesNothing) {
  QLineEdit* edit = FocusTextBoxOfPlayList();
  QSignalSpy showSub(MainForm->mnShowSub, &QAction::triggered);
  Press(edit, Qt::Key_S);
  EXPECT_TRUE(MainForm->mnShowSub->isChecked());
  EXPECT_EQ(showSub.count(), 0);
  EXPECT_EQ(edit->text(), QString());
}

TEST_F(Shortcuts, ALetterPressedInATextBoxOfAnotherWindowReachesTheMainMenu) {
  QLineEdit* edit = FocusTextBoxOfPlayList();
  Press(edit, Qt::Key_F);
  EXPECT_TRUE(MainForm->mnFullScreen->isChecked());
  EXPECT_TRUE(FullScreenForm->isVisible());
  Press(edit, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(MainForm->mnShuffle->isChecked());
  // Digits and keys without a menu item stay the text box's.
  Press(edit, Qt::Key_1);
  Press(edit, Qt::Key_Q);
  EXPECT_EQ(edit->text(), QStringLiteral("1q"));
  // The key of a modifier the item does not carry is no shortcut either.
  QTest::keyClick(edit, 'F', Qt::ShiftModifier);
  EXPECT_EQ(edit->text(), QStringLiteral("1qF"));
  EXPECT_TRUE(MainForm->mnFullScreen->isChecked());
}

TEST_F(Shortcuts, AShortcutOfTheFocusedWindowsOwnComesBeforeTheMainMenu) {
  QLineEdit* edit = FocusTextBoxOfPlayList();
  QShortcut own(QKeySequence(Qt::CTRL | Qt::Key_S), OpenForm);
  QSignalSpy activated(&own, &QShortcut::activated);
  OpenForm->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(OpenForm));
  Press(edit, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(activated.count(), 1);
  EXPECT_FALSE(MainForm->mnShuffle->isChecked());
  // Keys the window does not use still reach the menu.
  Press(edit, Qt::Key_F);
  EXPECT_TRUE(MainForm->mnFullScreen->isChecked());
}

TEST_F(Shortcuts, NothingFiresWhileTheAboutBoxIsOpen) {
  bool wasModal = false;
  QTimer::singleShot(0, [&] {
    wasModal = QApplication::activeModalWidget() == AboutBox;
    for (QWidget* target : {static_cast<QWidget*>(AboutBox), static_cast<QWidget*>(MainForm)}) {
      Press(target, Qt::Key_S, Qt::ControlModifier);
      Press(target, Qt::Key_F);
      Press(target, Qt::Key_O, Qt::ControlModifier);
      Press(target, Qt::Key_A, Qt::ControlModifier);
    }
    AboutBox->btOK->click();
  });
  Press(MainForm, Qt::Key_A, Qt::ControlModifier);
  QCoreApplication::processEvents();  // the timer has run, whatever happened
  EXPECT_TRUE(wasModal);
  EXPECT_FALSE(AboutBox->isVisible());
  EXPECT_FALSE(MainForm->mnShuffle->isChecked());
  EXPECT_FALSE(MainForm->mnFullScreen->isChecked());
  EXPECT_FALSE(MainForm->mnOpen->isChecked());
  // Afterwards the keys work again.
  Press(MainForm, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(MainForm->mnShuffle->isChecked());
}

TEST_F(Shortcuts, OpenAndEjectToggleThePlayListAndItsCheckMark) {
  for (bool shown : {true, false}) {
    Press(MainForm, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(MainForm->mnOpen->isChecked(), shown);
    EXPECT_EQ(OpenForm->isVisible(), shown);
  }
  // The Eject button does the same once a movie is loaded.
  MainForm->mpVideoPlayer->SetEnabledButtons(ReadyButtons);
  for (bool shown : {true, false}) {
    QTest::mouseClick(MainForm->mpVideoPlayer->Button(btEject), Qt::LeftButton);
    EXPECT_EQ(MainForm->mnOpen->isChecked(), shown);
    EXPECT_EQ(OpenForm->isVisible(), shown);
  }
  EXPECT_EQ(MainForm->mpVideoPlayer->EnabledButtons(), ReadyButtons);
  EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(Shortcuts, CheckMarksChangeOncePerClickAndOnlyWhereTheCommandAllows) {
  // A click, by menu or key, inverts a plain check mark once.
  MainForm->mnShuffle->trigger();
  EXPECT_TRUE(MainForm->mnShuffle->isChecked());
  Press(MainForm, Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(MainForm->mnShuffle->isChecked());
  MainForm->mnShowSub->setEnabled(true);
  Press(MainForm, Qt::Key_S);
  EXPECT_FALSE(MainForm->mnShowSub->isChecked());
  // Without a movie, neither the display mode nor the jump dialogs move.
  MainForm->mnDisModFrames->trigger();
  Press(MainForm, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(MainForm->mnDisModTime->isChecked());
  EXPECT_FALSE(MainForm->mnDisModFrames->isChecked());
  MainForm->mnJumpTime->trigger();
  Press(MainForm, Qt::Key_F, Qt::ControlModifier);
  EXPECT_FALSE(MainForm->mnJumpTime->isChecked());
  EXPECT_FALSE(MainForm->mnJumpFrame->isChecked());
  // The radio pair stays a pair when the program moves it.
  MainForm->mnDisModFrames->setChecked(true);
  EXPECT_FALSE(MainForm->mnDisModTime->isChecked());
  MainForm->mnDisModFrames->trigger();  // a click on the checked item keeps it
  EXPECT_TRUE(MainForm->mnDisModFrames->isChecked());
  EXPECT_FALSE(MainForm->mnDisModTime->isChecked());
}

TEST_F(Shortcuts, ClosingAnotherWindowHidesItAndExitEndsTheProgram) {
  Press(MainForm, Qt::Key_O, Qt::ControlModifier);
  TOpenForm* playList = OpenForm;
  playList->close();
  EXPECT_FALSE(playList->isVisible());
  EXPECT_EQ(OpenForm, playList);

  QTimer::singleShot(0, [] { Press(MainForm, Qt::Key_E, Qt::ControlModifier); });
  // A second timer ends the loop should Exit fail to.
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, [] { QApplication::exit(1); });
  limit.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(MainForm->isVisible());
}

}  // namespace

// The keyboard in the program's windows: Return presses the focused push
// button, moving in a file list selects the entry moved to, and the Jump To
// Time fields offer their text to be typed over.

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <functional>

#include "PlayListFixture.h"
#include "platform/core/PlayerState.h"
#include "windows/JumpTime.h"

namespace {

class Keyboard : public PlayListTest {
 protected:
  // Gives the focus as a user's click or Tab would: the window active first.
  static void Focus(QWidget* widget) {
    QWidget* window = widget->window();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    widget->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([widget] { return widget->hasFocus(); }, 2000));
  }
};

TEST_F(Keyboard, ReturnAndEnterPressTheFocusedButtonAndNothingElse) {
  Put("m1_25fps.mpg", QStringLiteral("a.mpg"));
  Add(QStringLiteral("a.mpg"));
  MainForm->mnOpen->trigger();
  for (QPushButton* button : {OpenForm->btOK, OpenForm->btAdd, OpenForm->btClearAll, OpenForm->btCancel,
                              JumpTimeForm->btJump, JumpTimeForm->btCancel}) {
    SCOPED_TRACE(button->objectName().toStdString());
    // Only the press is watched: the buttons' own handlers stay out.
    QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
    QSignalSpy clicks(button, &QPushButton::clicked);
    Focus(button);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) Press(button, key);
    EXPECT_EQ(clicks.count(), 2);
    // With a modifier held, or on a disabled button, nothing is pressed.
    Press(button, Qt::Key_Return, Qt::ShiftModifier);
    button->setEnabled(false);
    Press(button, Qt::Key_Return);
    button->setEnabled(true);
    EXPECT_EQ(clicks.count(), 2);
  }
}

TEST_F(Keyboard, ReturnOnOkPlaysTheSelectedMovie) {
  const QString path = Put("m1_25fps.mpg", QStringLiteral("a.mpg"));
  Add(QStringLiteral("a.mpg"));
  MainForm->mnOpen->trigger();
  Select(QStringLiteral("a.mpg"));
  Focus(OpenForm->btOK);
  Press(OpenForm->btOK, Qt::Key_Return);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
  EXPECT_EQ(MainForm->mpVideoPlayer->FileName(), path);
  EXPECT_TRUE(IsPlaying(*MainForm->mpVideoPlayer));
}

// The one entry is the list's current one but not selected, as after the
// selection was cleared: every way of moving to it selects it.
TEST_F(Keyboard, MovingToTheCurrentEntryOfAOneEntryListSelectsIt) {
  Put("m1_25fps.mpg", QStringLiteral("a.mpg"));
  Add(QStringLiteral("a.mpg"));
  MainForm->mnOpen->trigger();
  TFileListBox& list = *OpenForm->flbVideoFiles;
  const std::function<void()> moves[] = {
      [&] { Press(&list, Qt::Key_Home); },
      [&] { Press(&list, Qt::Key_End); },
      [&] { Press(&list, Qt::Key_Up); },
      [&] { Press(&list, Qt::Key_Down); },
      [&] {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
      },
  };
  for (size_t i = 0; i < std::size(moves); ++i) {
    SCOPED_TRACE(i);
    list.setCurrentRow(0);
    list.clearSelection();
    ASSERT_EQ(list.ItemIndex(), -1);
    Focus(&list);
    moves[i]();
    EXPECT_EQ(list.ItemIndex(), 0);
  }
}

TEST_F(Keyboard, HomeInAOneEntryListThenOkPlaysIt) {
  const QString path = Put("m1_25fps.mpg", QStringLiteral("a.mpg"));
  Add(QStringLiteral("a.mpg"));
  MainForm->mnOpen->trigger();
  TFileListBox& list = *OpenForm->flbVideoFiles;
  list.setCurrentRow(0);
  list.clearSelection();
  Focus(&list);
  Press(&list, Qt::Key_Home);
  Focus(OpenForm->btOK);
  Press(OpenForm->btOK, Qt::Key_Return);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
  EXPECT_EQ(MainForm->mpVideoPlayer->FileName(), path);
  EXPECT_TRUE(IsPlaying(*MainForm->mpVideoPlayer));
}

TEST_F(Keyboard, JumpToTimeFieldsSelectTheirTextWhenTheyTakeTheFocus) {
  Put("m1_25fps.mpg", QStringLiteral("a.mpg"));
  Add(QStringLiteral("a.mpg"));
  MainForm->mnOpen->trigger();
  Select(QStringLiteral("a.mpg"));
  OpenForm->btOK->click();
  ASSERT_TRUE(IsPlaying(*MainForm->mpVideoPlayer)) << errors.join('|').toStdString();
  MainForm->mnJumpTime->trigger();
  ASSERT_TRUE(JumpTimeForm->isVisible());
  for (QLineEdit* field : {JumpTimeForm->edHrs, JumpTimeForm->edMin, JumpTimeForm->edSec}) {
    SCOPED_TRACE(field->objectName().toStdString());
    // By a click, which places the cursor, and by the program's own focus.
    field->deselect();
    Focus(JumpTimeForm->btCancel);
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(2, field->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->selectedText() == field->text(); }, 2000));
    Focus(JumpTimeForm->btCancel);
    field->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->selectedText() == field->text(); }, 2000));
    QTest::keyClicks(field, "7");
    EXPECT_EQ(field->text(), "7");
  }
}

}  // namespace

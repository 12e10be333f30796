// The jump dialogs: the toggles of the main window, the fields filled at
// opening, jumps to a typed time or frame with the standard conversion and
// 32-bit wrapping, the conversion's error, Cancel and the close box.

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/PlaybackFixture.h"
#include "platform/Panel.h"
#include "windows/JumpFrame.h"
#include "windows/JumpTime.h"

namespace {

using JumpTest = PlaybackTest;

// One jump dialog with the two controls that toggle it: the menu item, whose check mark follows
// the dialog, and the panel, whose bevel does.
struct Toggle {
  const char* name;
  QAction* item;
  TPanel* panel;
  QDialog* dialog;
};

// Index 0 is the time dialog and index 1 the frame dialog; the tests pick them by these numbers,
// so the order matters. The list is built at each call from the forms' current pointers.
std::vector<Toggle> Toggles() {
  return {{"Jump Time", MainForm->mnJumpTime, MainForm->pnJumpTime, JumpTimeForm},
          {"Jump Frame", MainForm->mnJumpFrame, MainForm->pnJumpFrame, JumpFrameForm}};
}

// The dialog, the check mark and the bevel are checked together, because a close that reaches only
// one of them leaves the controls out of step.
void ExpectClosed(const Toggle& t) {
  EXPECT_FALSE(t.dialog->isVisible());
  EXPECT_FALSE(t.item->isChecked());
  EXPECT_EQ(t.panel->BevelOuter(), TBevelCut::bvRaised);
}

void ExpectOpen(const Toggle& t) {
  EXPECT_TRUE(t.dialog->isVisible());
  EXPECT_TRUE(t.item->isChecked());
  EXPECT_EQ(t.panel->BevelOuter(), TBevelCut::bvLowered);
}

// The menu item is a toggle, so it is triggered only when unchecked; otherwise a dialog left open
// by an earlier step would close. The text goes in after opening, since opening fills the fields
// and would overwrite it.
void JumpToTime(const QString& hours, const QString& minutes, const QString& seconds) {
  if (!MainForm->mnJumpTime->isChecked()) MainForm->mnJumpTime->trigger();
  JumpTimeForm->edHrs->setText(hours);
  JumpTimeForm->edMin->setText(minutes);
  JumpTimeForm->edSec->setText(seconds);
  JumpTimeForm->btJump->click();
}

// Works as JumpToTime does: an open dialog is reused without being refilled, and the typed frame
// replaces what opening put there.
void JumpToFrame(const QString& frame) {
  if (!MainForm->mnJumpFrame->isChecked()) MainForm->mnJumpFrame->trigger();
  JumpFrameForm->edFrame->setText(frame);
  JumpFrameForm->btJump->click();
}

// The first loop runs before a movie is played, when neither control may open a dialog. The second
// opens by menu and closes by panel, then the reverse, which shows that both controls work on one
// shared state.
TEST_F(JumpTest, MenuAndPanelsOpenAndCloseTheDialogsOnlyWithAMovie) {
  for (const Toggle& t : Toggles()) {
    SCOPED_TRACE(t.name);
    t.item->trigger();
    emit t.panel->Click();
    ExpectClosed(t);
  }
  const QString movie = clips::Path("long120.mpg");
  List({movie});
  Play(movie);
  for (const Toggle& t : Toggles()) {
    SCOPED_TRACE(t.name);
    t.item->trigger();
    ExpectOpen(t);
    emit t.panel->Click();
    ExpectClosed(t);
    emit t.panel->Click();
    ExpectOpen(t);
    t.item->trigger();
    ExpectClosed(t);
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The edit fields take the position and the labels beside them the length, both padded to two
// digits in the time dialog.
TEST_F(JumpTest, OpeningFillsTheFieldsFromThePositionAndTheLength) {
  const QString film = LongMovie();
  const QString clip = clips::Path("long120.mpg");
  List({film, clip});
  Play(film);
  ReadyAt(3725000);  // 1 h 2 min 5 s of 2 h 30 min
  MainForm->mnJumpTime->trigger();
  EXPECT_EQ(JumpTimeForm->edHrs->text(), "01");
  EXPECT_EQ(JumpTimeForm->edMin->text(), "02");
  EXPECT_EQ(JumpTimeForm->edSec->text(), "05");
  EXPECT_EQ(JumpTimeForm->lbHrs->text(), "02");
  EXPECT_EQ(JumpTimeForm->lbMin->text(), "30");
  EXPECT_EQ(JumpTimeForm->lbSec->text(), "00");

  Play(clip);
  // At 25 frames a second 10 000 ms is frame 250, and the clip's 120 s make the 3000 frames of the
  // label.
  ReadyAt(10000);
  MainForm->mnJumpFrame->trigger();
  EXPECT_EQ(JumpFrameForm->edFrame->text(), "250");
  EXPECT_EQ(JumpFrameForm->lbFrame->text(), "3000");
  // Neither dialog follows the movie while it stays open.
  EXPECT_EQ(JumpTimeForm->edHrs->text(), "01");
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(JumpTest, TimeJumpsToTheSumOfTheFieldsAndPlays) {
  // The arithmetic's cases are in the windows' core tests; these go through the fields.
  const QString film = clips::Path("long120.mpg");
  List({film});
  Play(film);
  struct Case {
    const char* hours;
    const char* minutes;
    const char* seconds;
    int32_t position;
    const char* current;
  };
  // In the first row 1 min 15 s gives 75 000 ms. In the second, a leading space and a plus sign
  // are accepted, and -60 s + 125 s gives 65 s.
  const Case cases[] = {
      {"0", "1", "15", 75000, "00:01:15"},
      // Fields are not range-checked: a negative one enters the sum.
      {" +0", "-1", "125", 65000, "00:01:05"},
      // Hexadecimal after "$", "x" or "0x".
      {"$0", "x1", "0X5", 65000, "00:01:05"},
      // 4 294 968 s make 4 294 968 000 ms, which wraps to 704 ms.
      {"0", "71582", "48", 704, "00:00:00"},
      // Beyond the end: the player refuses the seek and plays on where it stood.
      {"3", "0", "0", 2000, "00:00:02"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hours) + "|" + c.minutes + "|" + c.seconds);
    // Puts the movie back to 2000 ms before each case, as the jump before it left the movie
    // playing elsewhere. The refused seek of the last row depends on this: its expected 2000 is
    // this start, not a leftover.
    ReadyAt(2000);
    JumpToTime(c.hours, c.minutes, c.seconds);
    EXPECT_EQ(MainForm->CurPosition, c.position);
    EXPECT_EQ(MainForm->lbCurrent->text(), c.current);
    EXPECT_TRUE(IsPlaying(Player()));
    EXPECT_EQ(Player().Mode(), TMPModes::mpPlaying);
    // A jump that was carried out closes its dialog, so the next case opens it afresh.
    ExpectClosed(Toggles()[0]);
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(JumpTest, FrameJumpsWithTheMoviesExactFrameRate) {
  const QString clip25 = clips::Path("long120.mpg");
  const QString clip23976 = clips::Path("m4_23976.avi");
  List({clip25, clip23976});
  struct Case {
    const QString* movie;
    const char* frame;
    int32_t position;
    const char* current;
  };
  // "$FA" is 250 in hexadecimal. Frame 107 374 183 makes 4 294 967 320 ms, 24 more than 2^32, and
  // 24 ms still lies in frame 0. Frame -1 would be -40 ms, so the movie stays at 2000 ms, which is
  // frame 50.
  const Case cases[] = {
      {&clip25, "250", 10000, "250"},
      {&clip25, "$FA", 10000, "250"},
      // 107 374 183 frames of 40 ms wrap to 24 ms.
      {&clip25, "107374183", 24, "0"},
      {&clip25, "-1", 2000, "50"},
      // 48 frames of 1001/24 ms: 2002 ms, where 42 whole ms a frame would give 2016.
      {&clip23976, "48", 2002, "48"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.frame) + " in " + c.movie->toStdString());
    Play(*c.movie);
    // In the frames mode lbCurrent shows a frame number, so the expected texts are frames while
    // CurPosition stays in milliseconds.
    MainForm->mnDisModFrames->trigger();
    ReadyAt(2000);
    JumpToFrame(c.frame);
    EXPECT_EQ(MainForm->CurPosition, c.position);
    EXPECT_EQ(MainForm->lbCurrent->text(), c.current);
    EXPECT_EQ(MainForm->Label2->text(), "Current Frame:");
    EXPECT_TRUE(IsPlaying(Player()));
    ExpectClosed(Toggles()[1]);
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(JumpTest, TextThatIsNoIntegerShowsTheErrorAndNothingMoves) {
  const QString movie = clips::Path("long120.mpg");
  List({movie});
  Play(movie);
  ReadyAt(2000);
  struct Case {
    const char* hours;
    const char* minutes;
    const char* seconds;
    const char* message;
  };
  // The bad text moves between the three fields, and the message must quote it exactly. A trailing
  // space is refused although a leading one is accepted. 2147483648 is one above the largest
  // 32-bit signed integer, and "$100000000" needs 33 bits.
  const Case times[] = {
      {"0", "1a", "5", "'1a' is not a valid integer value."},
      {"0", "0", "", "'' is not a valid integer value."},
      {"1.5", "0", "0", "'1.5' is not a valid integer value."},
      {"5 ", "0", "0", "'5 ' is not a valid integer value."},
      {"0", "2147483648", "0", "'2147483648' is not a valid integer value."},
      {"$100000000", "0", "0", "'$100000000' is not a valid integer value."},
  };
  for (const Case& c : times) {
    SCOPED_TRACE(c.message);
    JumpToTime(c.hours, c.minutes, c.seconds);
    EXPECT_EQ(Shown(), c.message);
    // Emptied so that the next case is judged by its own message. The dialog stays open after an
    // error, so the following JumpToTime types into it without triggering the menu item.
    errors.clear();
    ExpectOpen(Toggles()[0]);
  }
  JumpToFrame("x");
  EXPECT_EQ(Shown(), "'x' is not a valid integer value.");
  ExpectOpen(Toggles()[1]);
  // Checked once after the whole series: had any of the failed conversions moved or started the
  // movie, it would show here.
  EXPECT_EQ(Player().Position(), 2000);
  EXPECT_TRUE(IsReady(Player()));
}

TEST_F(JumpTest, BothDialogsOpenAtOnceAndJumpIndependently) {
  const QString movie = clips::Path("long120.mpg");
  List({movie});
  Play(movie);
  ReadyAt(2000);
  MainForm->mnJumpTime->trigger();
  MainForm->mnJumpFrame->trigger();
  // The frame dialog is open during this jump and must neither close nor be refilled. Its "50" is
  // 2000 ms at 25 frames a second, although the movie has moved to 75 000 ms.
  JumpToTime("0", "0", "75");
  EXPECT_EQ(MainForm->CurPosition, 75000);
  ExpectClosed(Toggles()[0]);
  ExpectOpen(Toggles()[1]);
  EXPECT_EQ(JumpFrameForm->edFrame->text(), "50");  // filled when it opened
  JumpToFrame("250");
  EXPECT_EQ(MainForm->CurPosition, 10000);
  ExpectClosed(Toggles()[1]);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(JumpTest, CancelAndTheCloseBoxCloseWithoutMoving) {
  const QString movie = clips::Path("long120.mpg");
  List({movie});
  Play(movie);
  ReadyAt(2000);
  const auto cancelTime = [] { JumpTimeForm->btCancel->click(); };
  const auto cancelFrame = [] { JumpFrameForm->btCancel->click(); };
  // Returns a function that calls QWidget::close(), which sends the dialog a close event as its
  // close box would. The dialog is captured by value, so the function outlives this call.
  const auto closeBox = [](QDialog* dialog) { return [dialog] { dialog->close(); }; };
  // Pairs an index into Toggles() with a way to close that dialog.
  const std::pair<std::size_t, std::function<void()>> closings[] = {
      {0, cancelTime}, {0, closeBox(JumpTimeForm)}, {1, cancelFrame}, {1, closeBox(JumpFrameForm)}};
  for (const auto& [which, close] : closings) {
    const Toggle t = Toggles()[which];
    SCOPED_TRACE(t.name);
    t.item->trigger();
    ExpectOpen(t);
    close();
    ExpectClosed(t);
    EXPECT_EQ(Player().Position(), 2000);
    EXPECT_TRUE(IsReady(Player()));
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The keyboard walks the fields in their order; Jump is each dialog's default.
TEST_F(JumpTest, TabOrderOfTheDialogs) {
  // Lists the widgets that Tab reaches, from first onward. Qt's focus chain is a ring that also
  // holds the dialog and widgets without Tab focus, so the walk skips the latter and ends at the
  // dialog or back at first. Testing at the end of the loop keeps first itself in the list.
  const auto chain = [](QDialog* dialog, QWidget* first) {
    QStringList names;
    QWidget* w = first;
    do {
      if (w->focusPolicy() & Qt::TabFocus) names << w->objectName();
      w = w->nextInFocusChain();
    } while (w != first && w != dialog);
    return names;
  };
  EXPECT_EQ(chain(JumpTimeForm, JumpTimeForm->edHrs),
            (QStringList{"edHrs", "edMin", "edSec", "btJump", "btCancel"}));
  // Here the walk starts at the Jump button because the field comes last in this dialog.
  EXPECT_EQ(chain(JumpFrameForm, JumpFrameForm->btJump), (QStringList{"btJump", "btCancel", "edFrame"}));
  for (QPushButton* button : {JumpTimeForm->btJump, JumpFrameForm->btJump}) EXPECT_TRUE(button->isDefault());
  // Qt turns autoDefault on for push buttons in a dialog, and such a button becomes the default
  // while it has the focus. Cancel must have it off for Jump to remain the default.
  for (QPushButton* button : {JumpTimeForm->btCancel, JumpFrameForm->btCancel}) {
    EXPECT_FALSE(button->isDefault() || button->autoDefault()) << button->objectName().toStdString();
  }
}

// Escape closes a dialog as Cancel does; Return presses the focused button,
// and Jump from a field.
TEST_F(JumpTest, EscapeCancelsAndReturnPressesTheFocusedButtonOrJump) {
  const QString movie = clips::Path("long120.mpg");
  List({movie});
  Play(movie);
  struct Case {
    const char* name;
    std::size_t which;
    QWidget* focus;
    Qt::Key key;
    bool jumps;
  };
  // Return and the keypad's Enter are separate key codes in Qt, so both are tried.
  const Case cases[] = {
      {"Escape in Time", 0, JumpTimeForm->edSec, Qt::Key_Escape, false},
      {"Escape in Frame", 1, JumpFrameForm->edFrame, Qt::Key_Escape, false},
      {"Return in a Time field", 0, JumpTimeForm->edMin, Qt::Key_Return, true},
      {"Enter in the Frame field", 1, JumpFrameForm->edFrame, Qt::Key_Enter, true},
      {"Return on Cancel", 0, JumpTimeForm->btCancel, Qt::Key_Return, false},
      {"Return on Jump", 1, JumpFrameForm->btJump, Qt::Key_Return, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReadyAt(2000);
    const Toggle t = Toggles()[c.which];
    t.item->trigger();
    ExpectOpen(t);
    // Both forms are filled whichever is open, after opening has set the fields. Opening at 2000
    // ms leaves 2 in the seconds, so the time jump goes to 62 000 ms; frame 1500 at 25 frames a
    // second is 60 000 ms.
    JumpTimeForm->edMin->setText(QStringLiteral("1"));
    JumpFrameForm->edFrame->setText(QStringLiteral("1500"));
    c.focus->setFocus();
    QTest::keyClick(c.focus, c.key);
    ExpectClosed(t);
    // A jump starts playback and a cancel does not, so the playing state tells which button the
    // key reached.
    EXPECT_EQ(IsPlaying(Player()), c.jumps);
    if (c.jumps) {
      // A lower bound serves both targets, 60 000 and 62 000 ms, and allows for the movie playing
      // on.
      EXPECT_GE(Player().Position(), 59000);
    } else {
      EXPECT_EQ(Player().Position(), 2000);
    }
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

}  // namespace

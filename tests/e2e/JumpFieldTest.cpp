// Every kind of text that is not an integer, in each field of the two jump
// dialogs: the conversion's error box, the dialog left open, the movie not
// moved, and the next jump with good fields goes where it says.

#include <QLineEdit>

#include "RobustnessFixture.h"
#include "windows/JumpFrame.h"
#include "windows/JumpTime.h"

namespace {

const QString kBadTexts[] = {
    QString(),              // empty
    QStringLiteral("   "),  // blanks only
    QStringLiteral("abc"),  // letters
    QStringLiteral("12a"),  // a letter after the digits
    QStringLiteral("1.5"),  // a decimal point
    QStringLiteral("1,5"),  // a decimal comma
    QStringLiteral("5 "),   // a blank after the digits
    QStringLiteral("1 2"),  // a blank between them
    QStringLiteral("\t5"),  // a tab is no blank
    QStringLiteral("-"),    // a sign alone
    QStringLiteral("+-1"),  // two signs
    QStringLiteral("$"),    // a hexadecimal prefix alone
    QStringLiteral("0x"),
    QStringLiteral("$G"),          // no hexadecimal digit
    QStringLiteral("1e3"),         // an exponent
    QStringLiteral("2147483648"),  // beyond 32 bits
    QStringLiteral("-2147483649"),
    QStringLiteral("$100000000"),
    QString(5000, QLatin1Char('9')),      // far beyond
    QStringLiteral("\u0661\u0662"),       // digits of another script
    QStringLiteral("\uff11\uff12"),       // full-width digits
    QStringLiteral("%1 '\" \U0001F600"),  // a placeholder, quotes, a character beyond 16 bits
};

class JumpFields : public RobustnessTest {
 protected:
  // A long movie, paused at 2 s.
  void SetUp() override {
    RobustnessTest::SetUp();
    Put("long120.mpg", "long.mpg");
    Add("long.mpg");
    PressOk("long.mpg");
    ASSERT_TRUE(IsPlaying(Player()));
    PauseAt2s();
  }

  TMediaPlayer& Player() const { return *MainForm->mpVideoPlayer; }

  void PauseAt2s() {
    MainForm->mnPause->trigger();
    ASSERT_TRUE(IsReady(Player()));
    Player().Seek(2000);
    ASSERT_EQ(Player().Position(), 2000);
  }

  static void OpenTime() {
    if (!MainForm->mnJumpTime->isChecked()) MainForm->mnJumpTime->trigger();
  }
  static void OpenFrame() {
    if (!MainForm->mnJumpFrame->isChecked()) MainForm->mnJumpFrame->trigger();
  }
};

TEST_F(JumpFields, TextThatIsNoIntegerShowsTheErrorAndTheNextJumpWorks) {
  for (const QString& bad : kBadTexts) {
    SCOPED_TRACE(bad.left(20).toStdString());
    // A long text is quoted by its first 39 characters and an ellipsis.
    const QString quoted = bad.size() > 40 ? bad.left(39) + u'…' : bad;
    const QString shown = QStringLiteral("'%1' is not a valid integer value.").arg(quoted);
    // In each field of the time dialog, the others good.
    for (QLineEdit* field : {JumpTimeForm->edHrs, JumpTimeForm->edMin, JumpTimeForm->edSec}) {
      OpenTime();
      for (QLineEdit* other : {JumpTimeForm->edHrs, JumpTimeForm->edMin, JumpTimeForm->edSec})
        other->setText("0");
      field->setText(bad);
      errors.clear();
      JumpTimeForm->btJump->click();
      EXPECT_EQ(errors, QStringList{shown}) << field->objectName().toStdString();
      EXPECT_TRUE(JumpTimeForm->isVisible() && MainForm->mnJumpTime->isChecked());
      EXPECT_EQ(Player().Position(), 2000);
      EXPECT_TRUE(IsReady(Player()));
    }
    OpenFrame();
    JumpFrameForm->edFrame->setText(bad);
    errors.clear();
    JumpFrameForm->btJump->click();
    EXPECT_EQ(errors, QStringList{shown});
    EXPECT_TRUE(JumpFrameForm->isVisible() && MainForm->mnJumpFrame->isChecked());
    EXPECT_EQ(Player().Position(), 2000);

    // The next jumps, with good text, go where they say and play.
    errors.clear();
    JumpTimeForm->edHrs->setText("0");
    JumpTimeForm->edMin->setText("1");
    JumpTimeForm->edSec->setText("5");
    JumpTimeForm->btJump->click();
    EXPECT_EQ(MainForm->CurPosition, 65000);
    EXPECT_TRUE(IsPlaying(Player()));
    EXPECT_FALSE(JumpTimeForm->isVisible());
    JumpFrameForm->edFrame->setText("250");
    JumpFrameForm->btJump->click();
    EXPECT_EQ(MainForm->CurPosition, 10000);
    EXPECT_FALSE(JumpFrameForm->isVisible());
    EXPECT_TRUE(Boxes().isEmpty()) << BoxText();
    PauseAt2s();
  }
}

}  // namespace

// The standard error display: an error raised in a handler ends that handler
// and is shown, and the program goes on.

#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <new>

#include "SpineFixture.h"
#include "app/MenuItems.h"
#include "platform/core/PlayerState.h"
#include "playlist/OpenForm.h"

namespace {

using ErrorDisplay = SpineTest;

TEST_F(ErrorDisplay, AnErrorEndsTheHandlerWithAFullStopAppendedAndTheProgramGoesOn) {
  struct Case {
    QString message;
    QString shown;
  };
  const Case cases[] = {
      {QStringLiteral("'12a' is not a valid integer value"),
       QStringLiteral("'12a' is not a valid integer value.")},
      {QStringLiteral("Division by zero."), QStringLiteral("Division by zero.")},
      {QString(), QStringLiteral(".")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    errors.clear();
    QAction item(QStringLiteral("Raises"));
    item.setCheckable(true);
    MainForm->MainMenu->addAction(&item);
    OnClick(&item, [&] {
      MainForm->mnShuffle->setChecked(true);  // done before the error: it stays done
      throw EConvertError(c.message);
    });
    MainForm->mnShuffle->setChecked(false);
    item.trigger();
    EXPECT_EQ(errors, QStringList{c.shown});
    EXPECT_TRUE(MainForm->mnShuffle->isChecked());
    EXPECT_FALSE(item.isChecked());  // the handler never got to it
  }
  // The program goes on.
  Press(MainForm, Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(OpenForm->isVisible());
}

TEST_F(ErrorDisplay, RunningOutOfMemoryIsShownInPlainWords) {
  QAction item(QStringLiteral("Runs out of memory"));
  MainForm->MainMenu->addAction(&item);
  OnClick(&item, [] { throw std::bad_alloc(); });
  item.trigger();
  EXPECT_EQ(errors, QStringList{QStringLiteral("There is not enough memory to do this.")});
}

TEST_F(ErrorDisplay, TheBoxCarriesTheTitleTheCriticalIconAndAnOkButton) {
  SetErrorDisplaySink({});
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    buttons = box->standardButtons();
    box->button(QMessageBox::Ok)->click();
  });
  // Play pressed with no movie open: the player raises and the click ends there.
  MainForm->mpVideoPlayer->SetEnabledButtons(ReadyButtons);
  QTest::mouseClick(MainForm->mpVideoPlayer->Button(btPlay), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(title, QStringLiteral("ZEMBA Video Player 2"));
  EXPECT_EQ(text, QStringLiteral("No MCI device open."));
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(buttons, QMessageBox::Ok);
  EXPECT_EQ(MainForm->mpVideoPlayer->EnabledButtons(), ReadyButtons);
  EXPECT_TRUE(MainForm->isVisible());
}

}  // namespace

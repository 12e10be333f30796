// What assistive technology sees, through Qt's accessibility interfaces: the
// shown player buttons as focusable push buttons with focus events, distinct
// names for every control, read-outs labelled by their captions and renamed
// with an event, the panels as buttons the keyboard reaches, check items with
// their state, the tool windows as dialogs, the subtitle on screen as text
// with change events; and Escape in the full-screen window.

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QToolButton>
#include <algorithm>
#include <set>

#include "app/SpineFixture.h"
#include "platform/DriveComboBox.h"
#include "platform/FileListBox.h"
#include "platform/Panel.h"
#include "platform/core/PlayerState.h"
#include "playlist/OpenForm.h"
#include "subtitles/PreviewForm.h"
#include "subtitles/SubDrawing.h"
#include "subtitles/core/SubList.h"
#include "windows/FullScreen.h"
#include "windows/JumpFrame.h"
#include "windows/JumpTime.h"
#include "windows/NormalScreen.h"
#include "windows/SubtitleLayer.h"

namespace {

// The events that Qt would hand to the desktop's accessibility bridge.
struct SeenEvent {
  QAccessible::Event type;
  QObject* object;
  QString removed, inserted;  // text updates only
};
std::vector<SeenEvent> seen;

void Record(QAccessibleEvent* event) {
  SeenEvent e{event->type(), event->object(), {}, {}};
  if (event->type() == QAccessible::TextUpdated) {
    auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
    e.removed = update->textRemoved();
    e.inserted = update->textInserted();
  }
  seen.push_back(e);
}

class Accessibility : public SpineTest {
 protected:
  void SetUp() override {
    SpineTest::SetUp();
    SetAccessibilityActive(true);
    previous_ = QAccessible::installUpdateHandler(&Record);
    seen.clear();
  }
  void TearDown() override {
    QAccessible::installUpdateHandler(previous_);
    SetAccessibilityActive(false);
    SpineTest::TearDown();
  }

  // As when a screen reader runs.
  static void SetAccessibilityActive(bool active) {
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(active);
  }

  static QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

  static std::vector<QObject*> FocusEvents() {
    std::vector<QObject*> objects;
    for (const SeenEvent& e : seen) {
      if (e.type == QAccessible::Focus) objects.push_back(e.object);
    }
    return objects;
  }

 private:
  QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(Accessibility, PlayerButtonsAreNamedFocusablePushButtonsWithTheirEnabledState) {
  TMediaPlayer* bar = MainForm->mpVideoPlayer;
  const std::pair<TMPBtnType, const char*> buttons[] = {{btPlay, "Play"},     {btPause, "Pause"},
                                                        {btStop, "Stop"},     {btNext, "Next"},
                                                        {btPrev, "Previous"}, {btEject, "Eject"}};
  QAccessibleInterface* barInterface = Of(bar);
  ASSERT_NE(barInterface, nullptr);
  EXPECT_EQ(barInterface->role(), QAccessible::ToolBar);
  EXPECT_FALSE(barInterface->text(QAccessible::Name).isEmpty());
  bar->SetEnabledButtons(ReadyButtons);
  for (const auto& [kind, name] : buttons) {
    SCOPED_TRACE(name);
    QAccessibleInterface* button = Of(bar->Button(kind));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), QLatin1String(name));
    EXPECT_TRUE(button->state().focusable);
    EXPECT_EQ(button->state().disabled, !ReadyButtons.contains(kind));
    EXPECT_EQ(barInterface->indexOfChild(button) >= 0, true);
  }
  // The buttons the bar never shows are no children of it.
  EXPECT_EQ(barInterface->childCount(), static_cast<int>(std::size(buttons)));
  for (TMPBtnType hidden : {btStep, btBack, btRecord}) {
    EXPECT_LT(barInterface->indexOfChild(Of(bar->Button(hidden))), 0) << hidden;
  }
  // The press action presses an enabled button as a click does.
  std::vector<TMPBtnType> pressed;
  QObject::connect(bar, &TMediaPlayer::PostClick, [&](TMPBtnType b) { pressed.push_back(b); });
  Of(bar->Button(btEject))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  Of(bar->Button(btPause))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(pressed, std::vector<TMPBtnType>{btEject});
}

TEST_F(Accessibility, LeftAndRightMoveTheFocusEventAndTheFocusMarkAlongTheButtons) {
  TMediaPlayer* bar = MainForm->mpVideoPlayer;
  MainForm->activateWindow();
  bar->setFocus(Qt::TabFocusReason);
  // The bar's own focus event first, then its focused button's.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !FocusEvents().empty() && FocusEvents().back() == bar->Button(btPlay); }));
  EXPECT_TRUE(Of(bar->Button(btPlay))->state().focused);

  seen.clear();
  Press(bar, Qt::Key_Right);
  Press(bar, Qt::Key_Right);
  EXPECT_EQ(FocusEvents(), (std::vector<QObject*>{bar->Button(btPause), bar->Button(btStop)}));
  EXPECT_TRUE(Of(bar->Button(btStop))->state().focused);
  EXPECT_FALSE(Of(bar->Button(btPlay))->state().focused);
  Press(bar, Qt::Key_Left);
  EXPECT_EQ(FocusEvents().back(), bar->Button(btPause));

  // The focus mark: the highlight colour round the focused button only.
  const QImage image = bar->grab().toImage();
  const QColor highlight = bar->palette().color(QPalette::Highlight);
  const auto above = [&](TMPBtnType kind) {
    const QRect button = bar->Button(kind)->geometry();
    return QColor(image.pixel(button.center().x(), button.top() - 1));
  };
  EXPECT_EQ(above(btPause), highlight);
  EXPECT_NE(above(btPlay), highlight);
  EXPECT_NE(above(btStop), highlight);
}

TEST_F(Accessibility, EveryControlHasADistinctNameAndValuesAreLabelledByTheirCaptions) {
  struct Named {
    QWidget* control;
    const char* name;
  };
  const Named controls[] = {
      {JumpTimeForm->edHrs, "Hours"},
      {JumpTimeForm->edMin, "Minutes"},
      {JumpTimeForm->edSec, "Seconds"},
      {JumpFrameForm->edFrame, "Frame"},
      {OpenForm->flbVideoFiles, "Video Files"},
      {OpenForm->flbSubtitles, "Subtitles"},
      {OpenForm->flbNavigator, "Navigator Files"},
      {MainForm->pbProgress, "Position"},
      {OpenForm->DriveComboBox, "Drives"},
  };
  std::set<QString> names;
  for (const Named& c : controls) {
    QAccessibleInterface* control = Of(c.control);
    ASSERT_NE(control, nullptr) << c.name;
    EXPECT_EQ(control->text(QAccessible::Name), QLatin1String(c.name));
    names.insert(control->text(QAccessible::Name));
  }
  EXPECT_EQ(names.size(), std::size(controls));
  // A control that speaks its value only with the focus, not every few seconds.
  EXPECT_EQ(Of(MainForm->pbProgress)->role(), QAccessible::Slider);
  MainForm->pbProgress->setMaximum(200);
  MainForm->pbProgress->setValue(50);
  ASSERT_NE(Of(MainForm->pbProgress)->valueInterface(), nullptr);
  EXPECT_EQ(Of(MainForm->pbProgress)->valueInterface()->currentValue().toInt(), 50);
  EXPECT_EQ(Of(MainForm->pbProgress)->valueInterface()->maximumValue().toInt(), 200);
  EXPECT_EQ(Of(OpenForm->DriveComboBox)->role(), QAccessible::ComboBox);
  EXPECT_EQ(Of(OpenForm->DriveComboBox)->text(QAccessible::Value), OpenForm->DriveComboBox->currentText());

  const std::pair<QLabel*, QLabel*> captioned[] = {
      {MainForm->Label1, MainForm->lbStatus},         {MainForm->Label2, MainForm->lbCurrent},
      {MainForm->Label3, MainForm->lbTotal},          {MainForm->Label4, MainForm->lbFrmsPerSec},
      {MainForm->Label5, MainForm->lbResolution},     {MainForm->Label6, MainForm->lbKbPerSec},
      {JumpFrameForm->Label2, JumpFrameForm->lbFrame}};
  for (const auto& [caption, value] : captioned) {
    SCOPED_TRACE(value->objectName().toStdString());
    std::vector<QObject*> labels;
    for (const auto& relation : Of(value)->relations(QAccessible::Label)) {
      labels.push_back(relation.first->object());
    }
    EXPECT_NE(std::find(labels.begin(), labels.end(), caption), labels.end());
  }

  struct Window {
    QWidget* window;
    QAccessible::Role role;
    const char* name;
  };
  NormalScreenForm->setWindowTitle(QStringLiteral("movie.mpg"));
  const Window windows[] = {{OpenForm, QAccessible::Dialog, "Play List"},
                            {PreviewForm, QAccessible::Dialog, "Preview subtitles"},
                            {JumpTimeForm, QAccessible::Dialog, "Jump To Time"},
                            {JumpFrameForm, QAccessible::Dialog, "Jump To Frame"},
                            {NormalScreenForm, QAccessible::Window, "movie.mpg"},
                            {FullScreenForm, QAccessible::Window, "Full Screen"}};
  for (const Window& w : windows) {
    SCOPED_TRACE(w.name);
    EXPECT_EQ(Of(w.window)->role(), w.role);
    EXPECT_EQ(Of(w.window)->text(QAccessible::Name), QLatin1String(w.name));
  }
}

// A caption that changes with the display mode, and a read-out that changes,
// announce their new names.
TEST_F(Accessibility, ALabelRenamedAnnouncesItsNewName) {
  const auto renamed = [](QObject* label) {
    return std::any_of(seen.begin(), seen.end(), [&](const SeenEvent& e) {
      return e.type == QAccessible::NameChanged && e.object == label;
    });
  };
  for (const auto& [label, text] :
       {std::pair{MainForm->Label2, "Current Frame:"}, {MainForm->lbStatus, "Paused"}}) {
    SCOPED_TRACE(text);
    Of(label);  // known to the bridge, as a label on screen is
    const QString before = label->text();
    label->setText(QString::fromLatin1(text));
    EXPECT_TRUE(renamed(label));
    EXPECT_EQ(Of(label)->text(QAccessible::Name), QLatin1String(text));
    label->setText(before);
  }
}

// The panels that act as buttons are reached with Tab and pressed with Space
// or Return, as their click presses them.
TEST_F(Accessibility, PanelsTakeTheFocusAndActOnSpaceAndReturn) {
  for (TPanel* panel : {MainForm->pnFullScreen, MainForm->pnJumpTime, MainForm->pnJumpFrame}) {
    SCOPED_TRACE(panel->Caption().toStdString());
    EXPECT_EQ(panel->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(Of(panel)->state().focusable);
    int clicks = 0;
    const auto counting = QObject::connect(panel, &TPanel::Click, [&clicks] { ++clicks; });
    Press(panel, Qt::Key_Space);
    Press(panel, Qt::Key_Return);
    Press(panel, Qt::Key_Enter, Qt::KeypadModifier);
    Press(panel, Qt::Key_Space, Qt::ShiftModifier);
    QObject::disconnect(counting);
    EXPECT_EQ(clicks, 3);
  }
  // Three presses of Full Screen leave it on.
  EXPECT_TRUE(MainForm->mnFullScreen->isChecked());
  Press(MainForm->pnFullScreen, Qt::Key_Space);
  EXPECT_FALSE(MainForm->mnFullScreen->isChecked());
  EXPECT_FALSE(MainForm->pnNavigator->focusPolicy() & Qt::TabFocus);
  EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

// Shuffle and the other check items are checkable, with their state.
TEST_F(Accessibility, CheckItemsAreCheckableWithTheirState) {
  QAccessibleInterface* extras = Of(MainForm->mnExtras);
  ASSERT_NE(extras, nullptr);
  const auto item = [&](const QString& name) -> QAccessibleInterface* {
    for (int i = 0; i < extras->childCount(); ++i) {
      if (extras->child(i)->text(QAccessible::Name) == name) return extras->child(i);
    }
    return nullptr;
  };
  QAccessibleInterface* shuffle = item(QStringLiteral("Shuffle"));
  ASSERT_NE(shuffle, nullptr);
  EXPECT_TRUE(shuffle->state().checkable);
  EXPECT_FALSE(shuffle->state().checked);
  MainForm->mnShuffle->trigger();
  EXPECT_TRUE(shuffle->state().checked);
  MainForm->mnShuffle->trigger();
  EXPECT_FALSE(shuffle->state().checked);
  ASSERT_NE(item(QStringLiteral("Show Subtitles")), nullptr);
  EXPECT_TRUE(item(QStringLiteral("Show Subtitles"))->state().checkable);
  EXPECT_TRUE(item(QStringLiteral("Show Subtitles"))->state().checked);
  ASSERT_NE(item(QStringLiteral("Full Screen")), nullptr);
  EXPECT_TRUE(item(QStringLiteral("Full Screen"))->state().checkable);
}

TEST_F(Accessibility, TheSubtitleLayerReadsItsLinesAndAnnouncesEachShowAndWipeOnce) {
  TSubtitleLayer* layer = TSubtitleLayer::Of(NormalScreenForm);
  ASSERT_NE(layer, nullptr);
  NormalScreenForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(NormalScreenForm));
  QAccessibleInterface* text = Of(layer);
  ASSERT_NE(text, nullptr);
  ASSERT_NE(text->textInterface(), nullptr);
  EXPECT_EQ(text->textInterface()->characterCount(), 0);
  EXPECT_EQ(text->role(), QAccessible::StatusBar);
  ASSERT_EQ(text->childCount(), 1);
  QAccessibleInterface* notice = text->child(0);
  EXPECT_EQ(notice->role(), QAccessible::Notification);
  EXPECT_EQ(notice->parent(), text);
  EXPECT_EQ(text->indexOfChild(notice), 0);
  EXPECT_TRUE(notice->state().invisible);
  seen.clear();

  DataRecordSub lines;
  lines.Line1 = QStringLiteral("Where are you going?");
  lines.Line2 = QStringLiteral("Home.");
  const TSubStyle style{QStringLiteral("Arial"), 22, Qt::white, Qt::black, false};
  DrawSubLines(*layer, style, lines);
  const QString shown = QStringLiteral("Where are you going?\nHome.");
  EXPECT_EQ(text->text(QAccessible::Name), shown);
  EXPECT_EQ(text->textInterface()->text(0, text->textInterface()->characterCount()), shown);
  EXPECT_EQ(notice->text(QAccessible::Name), shown);
  EXPECT_FALSE(notice->state().invisible);
  QCoreApplication::processEvents();
  // Painting the same subtitle again (the refresh tick) announces nothing new.
  DrawSubLines(*layer, style, lines);
  QCoreApplication::processEvents();
  layer->Clear();
  QCoreApplication::processEvents();
  EXPECT_TRUE(text->text(QAccessible::Name).isEmpty());
  // Drawn and wiped before the event loop runs: never on screen, never heard.
  DrawSubLines(*layer, style, lines);
  layer->Clear();
  QCoreApplication::processEvents();

  std::vector<std::pair<QString, QString>> updates;
  int shows = 0;
  for (const SeenEvent& e : seen) {
    if (e.type == QAccessible::TextUpdated && e.object == layer) updates.emplace_back(e.removed, e.inserted);
    shows += e.type == QAccessible::ObjectShow && e.object == notice->object();
  }
  EXPECT_EQ(updates, (std::vector<std::pair<QString, QString>>{{QString(), shown}, {shown, QString()}}));
  EXPECT_EQ(shows, 1);
}

TEST_F(Accessibility, EscapeLeavesFullScreenInTheFullScreenWindowOnly) {
  QTest::mouseClick(MainForm->pnFullScreen, Qt::LeftButton);
  ASSERT_TRUE(MainForm->mnFullScreen->isChecked());
  Press(MainForm, Qt::Key_Escape);
  Press(OpenForm, Qt::Key_Escape);
  EXPECT_TRUE(MainForm->mnFullScreen->isChecked());
  Press(FullScreenForm, Qt::Key_Escape);
  EXPECT_FALSE(MainForm->mnFullScreen->isChecked());
  EXPECT_FALSE(FullScreenForm->isVisible());
  EXPECT_EQ(MainForm->pnFullScreen->BevelOuter(), TBevelCut::bvRaised);
  EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

}  // namespace

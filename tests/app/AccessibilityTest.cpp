// What assistive technology sees, through Qt's accessibility interfaces: the
// shown player buttons as focusable push buttons with focus events, distinct
// names for every control, read-outs labelled by their captions and renamed
// with an event, the panels as buttons the keyboard reaches, check items with
// their state, the tool windows as dialogs, the subtitle on screen as text
// with change events; and Escape in the full-screen window. The lists make
// focus events only with the focus and say their current entry as they take
// it, Return acts as a double-click, the movie that starts is announced, the
// drive box, the jump fields, the position, the read-outs and the colour
// swatches say what they show.

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <set>
#include <tuple>

#include "app/PositionAccessibility.h"
#include "app/SpineFixture.h"
#include "platform/Announcement.h"
#include "platform/DirectoryListBox.h"
#include "platform/DriveComboBox.h"
#include "platform/FileListBox.h"
#include "platform/Panel.h"
#include "platform/core/PlayerState.h"
#include "playlist/OpenForm.h"
#include "subtitles/PreviewForm.h"
#include "subtitles/SubDrawing.h"
#include "subtitles/SwatchButton.h"
#include "subtitles/core/SubList.h"
#include "support/Files.h"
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
  int child = -1;
};
std::vector<SeenEvent> seen;

void Record(QAccessibleEvent* event) {
  SeenEvent e{event->type(), event->object(), {}, {}, event->child()};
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

  // The play list shown on a folder of three movie files, its window active.
  void ShowPlayListOnMovies() {
    ASSERT_TRUE(folder_.isValid());
    for (const char* name : {"Alpha.mpg", "Bravo.mpg", "Charlie.mpg"}) {
      ASSERT_TRUE(WriteFile(folder_.filePath(QLatin1String(name)), "x"));
    }
    OpenForm->DirectoryListBox->SetDirectory(folder_.path());
    OpenForm->show();
    OpenForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(OpenForm));
  }

  QTemporaryDir folder_;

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
  EXPECT_EQ(Of(MainForm->pbProgress)->valueInterface()->currentValue().toInt(), 25);  // percent
  EXPECT_EQ(Of(MainForm->pbProgress)->valueInterface()->maximumValue().toInt(), 100);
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

// A list without the keyboard focus makes no focus event when the program
// moves its selection: a screen reader would follow it into a hidden window.
TEST_F(Accessibility, ListsWithoutTheFocusMakeNoFocusEvents) {
  ShowPlayListOnMovies();
  OpenForm->hide();
  MainForm->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
  MainForm->pnFullScreen->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  seen.clear();
  const std::pair<const char*, std::function<void()>> moves[] = {
      {"Add",
       [] {
         OpenForm->flbNavigator->SetItemIndex(1);
         OpenForm->btAddClick();
       }},
      {"a load's selection", [] { OpenForm->flbVideoFiles->SetSelected(0, true); }},
      {"the subtitle selection",
       [] {
         OpenForm->flbSubtitles->Add(QStringLiteral("Bravo.sub"));
         OpenForm->flbSubtitles->SetItemIndex(0);
       }},
      {"a change of folder", [this] { OpenForm->DirectoryListBox->SetDirectory(folder_.path() + "/.."); }},
  };
  for (const auto& [what, move] : moves) {
    SCOPED_TRACE(what);
    move();
    QCoreApplication::processEvents();
    EXPECT_TRUE(FocusEvents().empty());
  }
  EXPECT_EQ(OpenForm->flbVideoFiles->Items(), QStringList{QStringLiteral("Bravo.mpg")});
}

// The movie that starts is announced once, by name.
TEST_F(Accessibility, TheMovieThatStartsIsAnnouncedByName) {
  QAccessibleInterface* notice = AnnouncementOf(*MainForm);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->role(), QAccessible::Notification);
  EXPECT_TRUE(notice->state().invisible);
  Announce(*MainForm, QStringLiteral("Bravo.mpg"));
  EXPECT_EQ(notice->text(QAccessible::Name), QLatin1String("Bravo.mpg"));
  EXPECT_FALSE(notice->state().invisible);
  const auto shows = std::count_if(seen.begin(), seen.end(), [&](const SeenEvent& e) {
    return e.type == QAccessible::ObjectShow && e.object == notice->object();
  });
  EXPECT_EQ(shows, 1);
}

// Tab into a list: its current entry is the last focus event, after the list's own.
TEST_F(Accessibility, AListSaysItsCurrentEntryWhenItTakesTheFocus) {
  ShowPlayListOnMovies();
  OpenForm->flbVideoFiles->setEnabled(true);
  OpenForm->flbVideoFiles->Add(QStringLiteral("Alpha.mpg"));
  OpenForm->flbVideoFiles->Add(QStringLiteral("Bravo.mpg"));
  OpenForm->flbVideoFiles->SetItemIndex(1);
  OpenForm->flbNavigator->SetItemIndex(-1);
  const std::tuple<QAbstractItemView*, int, Qt::Key> lists[] = {
      {OpenForm->flbNavigator, 0, Qt::Key_Down},  // no entry yet: the first becomes current
      {OpenForm->DirectoryListBox, OpenForm->DirectoryListBox->CurrentDirIndex(), Qt::Key_Up},
      {OpenForm->flbVideoFiles, 1, Qt::Key_Up}};
  for (const auto& [list, entry, move] : lists) {
    SCOPED_TRACE(list->objectName().toStdString());
    OpenForm->btOK->setFocus(Qt::TabFocusReason);
    seen.clear();
    list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !seen.empty() && seen.back().type == QAccessible::Focus && seen.back().child >= 0; }));
    EXPECT_EQ(seen.back().object, list);
    EXPECT_EQ(seen.back().child, entry);
    // One report of the entry, after the list's own focus event.
    const auto entryReports = std::count_if(seen.begin(), seen.end(), [&](const SeenEvent& e) {
      return e.type == QAccessible::Focus && e.object == list && e.child >= 0;
    });
    EXPECT_EQ(entryReports, 1);
    // Moving on in the list is heard as before.
    seen.clear();
    Press(list, move);
    ASSERT_FALSE(FocusEvents().empty());
    EXPECT_EQ(seen.back().child, list->currentIndex().row());
  }
}

// Return on a file of the navigator adds it, on a listed movie plays it, as a
// double-click does: the current entry is selected first.
TEST_F(Accessibility, ReturnInAListActsAsADoubleClickOnTheCurrentEntry) {
  ShowPlayListOnMovies();
  TFileListBox* navigator = OpenForm->flbNavigator;
  navigator->setFocus(Qt::TabFocusReason);
  navigator->setCurrentRow(2, QItemSelectionModel::NoUpdate);
  Press(navigator, Qt::Key_Return);
  EXPECT_EQ(OpenForm->flbVideoFiles->Items(), QStringList{QStringLiteral("Charlie.mpg")});
  navigator->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  Press(navigator, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(OpenForm->flbVideoFiles->Count(), 2);

  TFileListBox* movies = OpenForm->flbVideoFiles;
  QSignalSpy plays(movies, &TFileListBox::DblClick);
  QObject::disconnect(movies, &TFileListBox::DblClick, OpenForm, nullptr);  // no engine here
  movies->setFocus(Qt::TabFocusReason);
  movies->setCurrentRow(1, QItemSelectionModel::NoUpdate);
  Press(movies, Qt::Key_Return);
  EXPECT_EQ(plays.count(), 1);
  EXPECT_EQ(movies->ItemIndex(), 1);
  Press(movies, Qt::Key_Return, Qt::ShiftModifier);
  movies->setEnabled(false);
  Press(movies, Qt::Key_Return);
  EXPECT_EQ(plays.count(), 1);
}

// The drive box speaks the volume it shows: a screen reader takes a combo
// box's value from its text.
TEST_F(Accessibility, TheDriveBoxShowsItsVolumeAsText) {
  TDriveComboBox* box = OpenForm->DriveComboBox;
  QAccessibleInterface* combo = Of(box);
  EXPECT_EQ(combo->text(QAccessible::Name), QLatin1String("Drives"));
  ASSERT_NE(combo->textInterface(), nullptr);
  const QString shown = box->currentText();
  EXPECT_FALSE(shown.isEmpty());
  EXPECT_EQ(combo->textInterface()->text(0, combo->textInterface()->characterCount()), shown);
  int start = -1, end = -1;
  combo->textInterface()->attributes(0, &start, &end);
  EXPECT_EQ(std::pair(start, end), std::pair(0, static_cast<int>(shown.size())));
}

// Every jump field gives one attribute run over its whole text, from any offset.
TEST_F(Accessibility, JumpFieldsGiveOneAttributeRunOverTheirText) {
  for (QLineEdit* field :
       {JumpTimeForm->edHrs, JumpTimeForm->edMin, JumpTimeForm->edSec, JumpFrameForm->edFrame}) {
    SCOPED_TRACE(field->objectName().toStdString());
    for (const QString& typed : {QStringLiteral("17"), QStringLiteral("08"), QString()}) {
      field->setText(typed);
      QAccessibleInterface* edit = Of(field);
      ASSERT_NE(edit->textInterface(), nullptr);
      EXPECT_EQ(edit->role(), QAccessible::EditableText);
      EXPECT_EQ(edit->textInterface()->text(0, edit->textInterface()->characterCount()), typed);
      EXPECT_EQ(edit->text(QAccessible::Value), typed);
      for (int offset = 0; offset <= typed.size(); ++offset) {
        int start = -1, end = -1;
        edit->textInterface()->attributes(offset, &start, &end);
        EXPECT_EQ(std::pair(start, end), std::pair(0, static_cast<int>(typed.size()))) << offset;
      }
    }
    EXPECT_NE(Of(field)->editableTextInterface(), nullptr);
  }
}

// The position bar and the read-out panel are in the Tab order and say the
// read-outs as the display mode shows them, told afresh as they take the focus.
TEST_F(Accessibility, ThePositionAndTheReadOutsAreReachedByTabAndRead) {
  for (QWidget* w :
       {static_cast<QWidget*>(MainForm->pbProgress), static_cast<QWidget*>(MainForm->pnDisplay)}) {
    EXPECT_TRUE(w->focusPolicy() & Qt::TabFocus) << w->objectName().toStdString();
    EXPECT_TRUE(Of(w)->state().focusable);
  }
  QAccessibleInterface* bar = Of(MainForm->pbProgress);
  QAccessibleInterface* panel = Of(MainForm->pnDisplay);
  EXPECT_EQ(bar->text(QAccessible::Name), QLatin1String("Position"));
  EXPECT_EQ(bar->text(QAccessible::Description),
            QLatin1String("Current Time: 00:00:00, Total Time: 00:00:00"));
  EXPECT_EQ(panel->role(), QAccessible::Grouping);
  EXPECT_EQ(panel->text(QAccessible::Name),
            QLatin1String("Status: Stopped, Current Time: 00:00:00, Total Time: 00:00:00, Frames/Sec: 0, "
                          "Resolution: 0, KB/Sec: 0"));
  MainForm->Label2->setText(QStringLiteral("Current Frame:"));
  MainForm->lbCurrent->setText(QStringLiteral("1750"));
  MainForm->lbStatus->setText(QStringLiteral("Paused"));
  EXPECT_TRUE(bar->text(QAccessible::Description).startsWith(QLatin1String("Current Frame: 1750,")));
  EXPECT_TRUE(
      panel->text(QAccessible::Name).startsWith(QLatin1String("Status: Paused, Current Frame: 1750,")));

  MainForm->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
  // After the toggles, in the Tab order.
  MainForm->pnJumpFrame->setFocus(Qt::TabFocusReason);
  MainForm->lbCurrent->setText(QStringLiteral("1751"));  // not told yet
  seen.clear();
  Press(MainForm->pnJumpFrame, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), MainForm->pbProgress);
  Press(MainForm->pbProgress, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), MainForm->pnDisplay);
  std::vector<std::pair<QAccessible::Event, QObject*>> told;
  for (const SeenEvent& e : seen) {
    const bool told_of = e.object == MainForm->pbProgress || e.object == MainForm->pnDisplay;
    if (told_of && e.type != QAccessible::StateChanged) told.emplace_back(e.type, e.object);
  }
  const std::vector<std::pair<QAccessible::Event, QObject*>> expected = {
      {QAccessible::DescriptionChanged, MainForm->pbProgress},
      {QAccessible::NameChanged, MainForm->pnDisplay},
      {QAccessible::Focus, MainForm->pbProgress},
      {QAccessible::Focus, MainForm->pnDisplay}};
  EXPECT_EQ(told, expected);
}

// The preview window's colour swatches are buttons the keyboard reaches and
// presses, with the colour they show as their description.
TEST_F(Accessibility, TheColourSwatchesAreFocusableButtonsThatSayTheirColour) {
  PreviewForm->show();
  PreviewForm->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(PreviewForm));
  const std::tuple<TPanel*, const char*, const char*> swatches[] = {
      {PreviewForm->pnColorSub, "Text color", "red 255, green 255, blue 255"},
      {PreviewForm->pnBkColorSub, "Background color", "red 0, green 0, blue 0"}};
  for (const auto& [swatch, name, colour] : swatches) {
    SCOPED_TRACE(name);
    QObject::disconnect(swatch, &TPanel::Click, PreviewForm, nullptr);  // no modal dialog here
    QAccessibleInterface* button = Of(swatch);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), QLatin1String(name));
    EXPECT_EQ(button->text(QAccessible::Description), QLatin1String(colour));
    EXPECT_TRUE(button->state().focusable);
    EXPECT_TRUE(swatch->focusPolicy() & Qt::TabFocus);
    QSignalSpy clicks(swatch, &TPanel::Click);
    Press(swatch, Qt::Key_Space);
    Press(swatch, Qt::Key_Return);
    Press(swatch, Qt::Key_A);
    EXPECT_EQ(clicks.count(), 2);
    seen.clear();
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, QColor(10, 20, 30));
    swatch->setPalette(palette);
    EXPECT_EQ(button->text(QAccessible::Description), SpokenColor(QColor(10, 20, 30)));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](const SeenEvent& e) {
      return e.type == QAccessible::DescriptionChanged && e.object == swatch;
    }));
  }
}

}  // namespace

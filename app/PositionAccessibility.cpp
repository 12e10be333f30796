/*
 * Presents the position bar to screen readers as a slider and the read-out panel as a group, both
 * worded from the labels on screen. Qt asks PositionFactory for an interface when a widget needs
 * one, and that interface builds its text anew at each query. ReadOutWatch works the other way
 * round, comparing the present text with what it last told and sending an event when they differ.
 * Install the factory before the widgets are first queried, because Qt caches the interface it
 * gets.
 */
#include "app/PositionAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <utility>

#include "app/MainForm.h"
#include "platform/Panel.h"

namespace {

// Each pair becomes caption, space, value, and the pairs are joined by commas: "Current Time:"
// with "00:01:05" and "Total Time:" with "00:10:00" give "Current Time: 00:01:05, Total Time:
// 00:10:00".
QString Joined(std::initializer_list<std::pair<const QLabel*, const QLabel*>> readOuts) {
  QStringList parts;
  for (const auto& [caption, value] : readOuts) parts << caption->text() + u' ' + value->text();
  return parts.join(QStringLiteral(", "));
}

// Null when the widget sits in a window of another class; the callers then fall back to Qt's own
// text.
const TMainForm* FormOf(const QWidget* widget) { return qobject_cast<const TMainForm*>(widget->window()); }

class PositionAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit PositionAccessible(QProgressBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    // The cast selects the second base class before the pointer turns into void*. Without this
    // branch a screen reader would find no value on the slider.
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) {
      if (const TMainForm* form = FormOf(Bar())) return PositionReadOut(*form);
    }
    return QAccessibleWidget::text(t);
  }

  // Read-only: the position moves by clicks and the jump commands.
  QVariant currentValue() const override {
    // Worked in 64 bits because a position times 100 can exceed an int: 30,000,000 ms would become
    // 3,000,000,000. With a range of 0 to 200,000 and a value of 50,000 the result is 25.
    const qint64 range = static_cast<qint64>(Bar()->maximum()) - Bar()->minimum();
    // An empty range, as with a length of 0, reads as 0 percent and avoids a division by zero.
    if (range <= 0) return 0;
    return static_cast<int>((static_cast<qint64>(Bar()->value()) - Bar()->minimum()) * 100 / range);
  }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return 100; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  QProgressBar* Bar() const { return static_cast<QProgressBar*>(widget()); }
};

// The read-out panel: one line of every caption and its value, as its name
// (a group: a screen reader speaks the name once, without reading the
// labels inside again).
class ReadOutPanelAccessible : public QAccessibleWidget {
 public:
  explicit ReadOutPanelAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Grouping) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      if (const TMainForm* form = FormOf(widget())) return PanelReadOut(*form);
    }
    return QAccessibleWidget::text(t);
  }
};

// Both the class and the object name must match, so other progress bars and panels get null and
// keep the interface Qt would give them.
QAccessibleInterface* PositionFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("QProgressBar") && object->objectName() == QLatin1String("pbProgress")) {
    return new PositionAccessible(static_cast<QProgressBar*>(object));
  }
  if (className == QLatin1String("TPanel") && object->objectName() == QLatin1String("pnDisplay")) {
    return new ReadOutPanelAccessible(static_cast<QWidget*>(object));
  }
  return nullptr;
}

// Tells assistive technology when what the bar or the panel says changes:
// at every tick of the update loop, every move of the bar, and just before
// either takes the focus (its focus event comes after the focus-in).
class ReadOutWatch : public QObject {
 public:
  // The form is the parent and deletes the watch, so the reference to it stays valid for as long
  // as the timer and the bar can call Check.
  explicit ReadOutWatch(TMainForm& form) : QObject(&form), form_(form) {
    form.pbProgress->installEventFilter(this);
    form.pnDisplay->installEventFilter(this);
    connect(form.tmUpdate, &QTimer::timeout, this, &ReadOutWatch::Check);
    // ShowCurrentTime and ShowCurrentFrame write the label before they move the bar, so Check
    // already finds the new text here.
    connect(form.pbProgress, &QProgressBar::valueChanged, this, &ReadOutWatch::Check);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) Check();
    return false;
  }

 private:
  void Check() {
    // Leaves the remembered texts untouched, so the first check after a screen reader starts still
    // reports what has changed since.
    if (!QAccessible::isActive()) return;
    Tell(form_.pbProgress, QAccessible::DescriptionChanged, PositionReadOut(form_), bar_);
    Tell(form_.pnDisplay, QAccessible::NameChanged, PanelReadOut(form_), panel_);
  }
  static void Tell(QObject* object, QAccessible::Event change, const QString& now, QString& told) {
    if (now == told) return;
    // Stored before the event goes out, so a check triggered while it is being delivered does not
    // send the same change again.
    told = now;
    QAccessibleEvent event(object, change);
    QAccessible::updateAccessibility(&event);
  }

  TMainForm& form_;
  QString bar_, panel_;
};

}  // namespace

QString PositionReadOut(const TMainForm& form) {
  return Joined({{form.Label2, form.lbCurrent}, {form.Label3, form.lbTotal}});
}

QString PanelReadOut(const TMainForm& form) {
  return Joined({{form.Label1, form.lbStatus},
                 {form.Label2, form.lbCurrent},
                 {form.Label3, form.lbTotal},
                 {form.Label4, form.lbFrmsPerSec},
                 {form.Label5, form.lbResolution},
                 {form.Label6, form.lbKbPerSec}});
}

void InstallPositionAccessibility() { QAccessible::installFactory(&PositionFactory); }

void MakeReadOutsReachable(TMainForm& form) {
  // Tab reaches the bar but a click does not focus it, so jumping with the mouse leaves the focus
  // where it was.
  form.pbProgress->setFocusPolicy(Qt::TabFocus);
  form.pnDisplay->setFocusPolicy(Qt::TabFocus);
  // After the player buttons and the toggles, which keep the first focus.
  QWidget::setTabOrder(form.pnJumpFrame, form.pbProgress);
  // Must follow the call above: moving the bar afterwards would leave the panel behind at its old
  // place in the order.
  QWidget::setTabOrder(form.pbProgress, form.pnDisplay);
  // Owned by the form. A second call would add another watch with its own memory, and each change
  // would be announced twice.
  new ReadOutWatch(form);
}

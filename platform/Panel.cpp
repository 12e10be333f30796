/*
 * Draws a bevelled panel and turns mouse, keyboard and assistive presses into the one Click
 * signal. The caption decides the role: setting it changes the name and focus policy, and without
 * it the keys and the accessible button are off, while a mouse click still raises Click. Setters
 * only store and schedule a repaint; the painting reads the stored state.
 */
#include "platform/Panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

// One pixel of bevel: light above and left, dark below and right when raised.
QRect DrawBevel(QPainter& painter, QRect rect, TBevelCut cut, const QPalette& palette) {
  if (cut == TBevelCut::bvNone) return rect;
  const QColor light = palette.color(QPalette::Light);
  const QColor dark = palette.color(QPalette::Dark);
  const QColor topLeft = cut == TBevelCut::bvRaised ? light : dark;
  const QColor bottomRight = cut == TBevelCut::bvRaised ? dark : light;
  painter.setPen(topLeft);
  painter.drawLine(rect.topLeft(), rect.topRight());
  painter.drawLine(rect.topLeft(), rect.bottomLeft());
  // Drawn second, so the bottom-left and top-right corner pixels, shared by both pairs of lines,
  // take this colour.
  painter.setPen(bottomRight);
  painter.drawLine(rect.bottomLeft(), rect.bottomRight());
  painter.drawLine(rect.topRight(), rect.bottomRight());
  // The next bevel goes inside this one: 100x40 leaves 98x38, while bvNone takes no space.
  return rect.adjusted(1, 1, -1, -1);
}

// A panel with a caption is a button to assistive technology: it is named by
// its caption and can be pressed.
class PanelButtonAccessible : public QAccessibleWidget {
 public:
  explicit PanelButtonAccessible(TPanel* panel) : QAccessibleWidget(panel, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<TPanel*>(widget())->Caption();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
  void doAction(const QString& name) override {
    if (name == pressAction()) {
      emit static_cast<TPanel*>(widget())->Click();
      return;
    }
    QAccessibleWidget::doAction(name);
  }
};

QAccessibleInterface* PanelAccessibleFactory(const QString& className, QObject* object) {
  // Qt also asks with the names of base classes, so a subclass arrives here as TPanel and the cast
  // holds.
  if (className != QLatin1String("TPanel")) return nullptr;
  auto* panel = static_cast<TPanel*>(object);
  if (panel->Caption().isEmpty()) return nullptr;
  return new PanelButtonAccessible(panel);
}

}  // namespace

TPanel::TPanel(QWidget* parent) : QWidget(parent) {
  // A static is initialised once, so the factory is installed with the first panel and not again.
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(&PanelAccessibleFactory);
    return true;
  }();
  (void)factoryInstalled;
}

void TPanel::SetCaption(const QString& caption) {
  caption_ = caption;
  setAccessibleName(caption);
  setFocusPolicy(caption.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
  update();
}

void TPanel::SetBevelOuter(TBevelCut cut) {
  outer_ = cut;
  update();
}

void TPanel::SetBevelInner(TBevelCut cut) {
  inner_ = cut;
  update();
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect rect = this->rect();
  rect = DrawBevel(painter, rect, outer_, palette());
  rect = DrawBevel(painter, rect, inner_, palette());
  if (!caption_.isEmpty()) {
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, caption_);
  }
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect.adjusted(2, 2, -2, -2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

void TPanel::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Enter on the keypad carries KeypadModifier, which is masked out; with Ctrl, Shift or Alt the
  // key goes to the base class.
  if (!caption_.isEmpty() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
      (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
    event->accept();
    emit Click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TPanel::mousePressEvent(QMouseEvent* event) {
  // Pressing another button while the left one is held clears the flag, so that left release is no
  // click.
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  // Emitted last, with pressed_ already reset, so nothing here touches the panel after the slots
  // have run.
  if (click) emit Click();
}

/*
 * Draws the player's buttons and describes them and their bar to assistive technology. The bar
 * owns the state: a button's interface asks it which kind is focused and hands presses back to it.
 * The first button made installs the factory that serves both interfaces. Icons are built from
 * face colours measured off the current style, and built again when the palette or style changes.
 */
#include "platform/MediaButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QImage>
#include <QPainter>
#include <QStyleOptionToolButton>

#include "platform/MediaButtonIcons.h"
#include "platform/MediaPlayer.h"

namespace {

class MediaButtonAccessible : public QAccessibleWidget {
 public:
  explicit MediaButtonAccessible(TMediaButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

  TMediaButton* Button() const { return static_cast<TMediaButton*>(widget()); }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    const TMediaPlayer* bar = Button()->Bar();
    state.focusable = true;
    // The button itself refuses focus, so the base state would not report it; both the bar's focus
    // and the matching kind are needed.
    state.focused = bar->hasFocus() && bar->FocusedButton() == Button()->Kind();
    return state;
  }
  QStringList actionNames() const override { return QStringList{pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction()) Button()->Bar()->Click(Button()->Kind());
  }
};

// The bar: a tool bar named for what it holds, its shown buttons as
// children (the hidden ones are no controls a user can reach).
class MediaBarAccessible : public QAccessibleWidget {
 public:
  explicit MediaBarAccessible(QWidget* bar) : QAccessibleWidget(bar, QAccessible::ToolBar) {}

  int childCount() const override { return static_cast<int>(ShownButtons().size()); }
  QAccessibleInterface* child(int index) const override {
    // The same filtered list serves the count, this lookup and indexOfChild, so indices agree;
    // hiding a button shifts those after it.
    const QList<QWidget*> buttons = ShownButtons();
    if (index < 0 || index >= buttons.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(buttons[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child ? static_cast<int>(ShownButtons().indexOf(child->object())) : -1;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return QStringLiteral("Player buttons");
    }
    return QAccessibleWidget::text(t);
  }

 private:
  QList<QWidget*> ShownButtons() const {
    QList<QWidget*> shown;
    for (TMediaButton* button : widget()->findChildren<TMediaButton*>(Qt::FindDirectChildrenOnly)) {
      // Tests the button's own hidden flag, not isVisible, which would also drop shown buttons
      // while their window is hidden.
      if (!button->isHidden()) shown.push_back(button);
    }
    return shown;
  }
};

// The strings must equal the class names, since the casts rely on them; null leaves other classes
// to Qt's remaining factories.
QAccessibleInterface* MediaAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("TMediaButton")) {
    return new MediaButtonAccessible(static_cast<TMediaButton*>(object));
  }
  if (className == QLatin1String("TMediaPlayer")) {
    return new MediaBarAccessible(static_cast<QWidget*>(object));
  }
  return nullptr;
}

}  // namespace

TMediaButton::TMediaButton(TMediaPlayer* bar, TMPBtnType kind) : QToolButton(bar), bar_(bar), kind_(kind) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(&MediaAccessibleFactory);
    return true;
  }();
  (void)factoryInstalled;
  // The object name takes the short caption and the visible texts the written-out one: btPrev is
  // named "btPrev" but reads "Previous".
  setObjectName(QStringLiteral("bt") + MediaButtonCaption(kind));
  setText(MediaButtonName(kind));
  setToolTip(MediaButtonName(kind));
  setAccessibleName(MediaButtonName(kind));
  RefreshIcon();
  setAutoRaise(false);
  // The bar takes the focus for its buttons.
  setFocusPolicy(Qt::NoFocus);
}

QColor TMediaButton::FaceColour(bool enabled) const {
  // The style may paint a face of its own rather than the palette's button
  // colour (dark themes do): the face is measured as the style draws it.
  QStyleOptionToolButton option;
  // Icon, text, hover, press and focus marks are stripped below, so that the centre pixel, (19,
  // 19) of the 40 x 40 image, shows bare face.
  initStyleOption(&option);
  option.rect = QRect(0, 0, 40, 40);
  option.icon = QIcon();
  option.text.clear();
  option.toolButtonStyle = Qt::ToolButtonIconOnly;
  option.state &=
      ~(QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On | QStyle::State_HasFocus);
  // Overrides the button's real state, so both faces can be measured at any time.
  option.state.setFlag(QStyle::State_Enabled, enabled);
  option.palette.setCurrentColorGroup(enabled ? QPalette::Active : QPalette::Disabled);
  QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
  // A style that paints a translucent face, or none, lets the window colour through, as on screen.
  image.fill(palette().color(QPalette::Window));
  {
    QPainter painter(&image);
    style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
  }
  return image.pixelColor(option.rect.center());
}

void TMediaButton::RefreshIcon() {
  setIcon(MediaButtonIcon(kind_, FaceColour(true), FaceColour(false),
                          palette().color(QPalette::Active, QPalette::ButtonText)));
}

void TMediaButton::changeEvent(QEvent* event) {
  QToolButton::changeEvent(event);
  // Enabling or disabling needs no new icon, as each one already carries a disabled picture.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) RefreshIcon();
}

void AnnounceButtonFocus(TMediaButton* button) {
  if (!QAccessible::isActive()) return;
  // Move the bar's focused button first: a reader that answers this event by asking for the state
  // gets the bar's current value.
  QAccessibleEvent event(button, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

/*
 * Gives the line edits of the jump dialogs an accessible interface that reads and changes the
 * QLineEdit directly. Once the factory is installed, Qt offers it objects by class name; it
 * answers for a line edit whose window is a jump dialog and returns null otherwise, which leaves
 * the object to Qt's other factories. No text, cursor or selection is kept here, so answers follow
 * the edit's current state.
 */
#include "windows/JumpFieldAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <algorithm>

#include "windows/JumpDialog.h"

namespace {

class JumpFieldAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
 public:
  explicit JumpFieldAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

  QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }

  // Qt reaches the two text interfaces through this cast. Each base class lies at its own address
  // in the object, so the pointer must be cast to the exact base before it becomes a void pointer.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Edit()->text();
    return QAccessibleWidget::text(t);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t == QAccessible::Value) Edit()->setText(text);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !Edit()->isReadOnly();
    s.readOnly = Edit()->isReadOnly();
    s.selectableText = true;
    return s;
  }

  // QAccessibleTextInterface
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    // A line edit has one selection at most, so only index 0 can name one; otherwise the range
    // stays 0 to 0.
    if (index != 0 || !Edit()->hasSelectedText()) return;
    *start = Edit()->selectionStart();
    *end = *start + static_cast<int>(Edit()->selectedText().size());
  }
  int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override { Edit()->deselect(); }
  // QLineEdit wants a start and a length: 2 to 5 becomes start 2, length 3.
  void setSelection(int, int start, int end) override { Edit()->setSelection(start, end - start); }
  int cursorPosition() const override { return Edit()->cursorPosition(); }
  void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
  QString text(int start, int end) const override {
    const QString all = Edit()->text();
    start = std::clamp(start, 0, static_cast<int>(all.size()));
    // Clamping the end against the clamped start keeps the length from going negative: in "17", 5
    // to 1 becomes 2 to 2, an empty string.
    end = std::clamp(end, start, static_cast<int>(all.size()));
    return all.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
  QRect characterRect(int) const override { return QRect(Edit()->mapToGlobal(QPoint(0, 0)), Edit()->size()); }
  int offsetAtPoint(const QPoint& point) const override {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
  }
  void scrollToSubstring(int, int) override {}
  // One run, without attributes of its own, over the whole text.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  // QAccessibleEditableTextInterface
  void deleteText(int start, int end) override { replaceText(start, end, QString()); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override {
    QString all = Edit()->text();
    start = std::clamp(start, 0, static_cast<int>(all.size()));
    end = std::clamp(end, start, static_cast<int>(all.size()));
    // Replacing 0 to 1 of "17" with "2" sets "27". setText also moves the cursor to the end and
    // drops the selection.
    Edit()->setText(all.replace(start, end - start, text));
  }
};

QAccessibleInterface* JumpFieldFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("QLineEdit")) return nullptr;
  auto* edit = static_cast<QLineEdit*>(object);
  // window() climbs to the top-level window, so a field nested in a group box still counts as the
  // dialog's.
  if (!qobject_cast<TJumpDialog*>(edit->window())) return nullptr;
  return new JumpFieldAccessible(edit);
}

}  // namespace

void InstallJumpFieldAccessibility() { QAccessible::installFactory(&JumpFieldFactory); }

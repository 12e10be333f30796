/*
 * Presents a combo box's current text as a read-only text child in the accessibility tree. A plain
 * QObject owned by the box, marked by a fixed object name, stands for that child; the factory
 * recognises it and builds the interface, which stores no text and reads the box at each call.
 * DriveBoxTextOf has to come first for a box, since it installs the factory and creates the marked
 * object.
 */
#include "platform/DriveBoxText.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QComboBox>
#include <algorithm>

namespace {

const QLatin1String kTextName("DriveBoxText");

class DriveBoxTextAccessible : public QAccessibleObject, public QAccessibleTextInterface {
 public:
  explicit DriveBoxTextAccessible(QObject* text) : QAccessibleObject(text) {}

  // The unchecked cast relies on TextFactory, which builds this interface only for an object whose
  // parent is a QComboBox.
  QComboBox* Box() const { return static_cast<QComboBox*>(object()->parent()); }
  QString Text() const { return Box()->currentText(); }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleObject::interface_cast(t);
  }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Box()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessible::Role role() const override { return QAccessible::EditableText; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name || t == QAccessible::Value ? Text() : QString();
  }
  QRect rect() const override { return QRect(Box()->mapToGlobal(QPoint(0, 0)), Box()->size()); }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    s.invisible = !Box()->isVisible();
    return s;
  }

  // Read-only text, one line, the caret at its start.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  // Out-of-range offsets are clamped, the end against the clamped start: on "/home", (-3, 99)
  // gives the whole text and (4, 2) an empty string.
  QString text(int start, int end) const override {
    const QString all = Text();
    start = std::clamp(start, 0, static_cast<int>(all.size()));
    end = std::clamp(end, start, static_cast<int>(all.size()));
    return all.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(Text().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }
};

QAccessibleInterface* TextFactory(const QString& className, QObject* object) {
  // Qt tries an object's base classes too, so "QObject" can come up for any object; the name and
  // parent checks keep the others out.
  if (className != QLatin1String("QObject") || object->objectName() != kTextName ||
      !qobject_cast<QComboBox*>(object->parent())) {
    return nullptr;
  }
  return new DriveBoxTextAccessible(object);
}

}  // namespace

QAccessibleInterface* DriveBoxTextOf(QComboBox& box) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(&TextFactory);
    return true;
  }();
  (void)factoryInstalled;
  // Looking for the child first keeps repeated calls from adding a second one; the box deletes it
  // as its parent.
  QObject* text = box.findChild<QObject*>(kTextName, Qt::FindDirectChildrenOnly);
  if (!text) {
    text = new QObject(&box);
    text->setObjectName(kTextName);
  }
  return QAccessible::queryAccessibleInterface(text);
}

bool IsDriveBoxText(const QAccessibleInterface* child) {
  return child && child->object() && child->object()->objectName() == kTextName;
}

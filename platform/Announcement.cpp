/*
 * Gives a window one child object that carries the latest text for assistive technology. Announce
 * stores the text as a dynamic property of that child and raises accessibility events; the
 * interface built by the installed factory reads its name and visibility back from the property,
 * so the text is held in one place. Both entry points install the factory before they look up the
 * child.
 */
#include "platform/Announcement.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QVariant>
#include <QWidget>

namespace {

const QLatin1String kNoticeName("Announcement");
const char* const kTextProperty = "announced";

QObject* NoticeObject(QWidget& window) {
  QObject* notice = window.findChild<QObject*>(kNoticeName, Qt::FindDirectChildrenOnly);
  if (!notice) {
    notice = new QObject(&window);
    notice->setObjectName(kNoticeName);
  }
  return notice;
}

class AnnouncementAccessible : public QAccessibleObject {
 public:
  explicit AnnouncementAccessible(QObject* notice) : QAccessibleObject(notice) {}

  QWidget* Window() const { return static_cast<QWidget*>(object()->parent()); }
  QString Text() const { return object()->property(kTextProperty).toString(); }

  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Window()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? Text() : QString(); }
  QRect rect() const override { return QRect(Window()->mapToGlobal(QPoint(0, 0)), Window()->size()); }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = Text().isEmpty();
    return s;
  }
};

QAccessibleInterface* NoticeFactory(const QString& className, QObject* object) {
  // A plain QObject has no class name of its own to match, so the object name picks out the
  // notice, and the parent check makes the cast in Window() valid.
  if (className != QLatin1String("QObject") || object->objectName() != kNoticeName ||
      !qobject_cast<QWidget*>(object->parent())) {
    return nullptr;
  }
  return new AnnouncementAccessible(object);
}

void InstallNoticeFactory() {
  static const bool installed = [] {
    QAccessible::installFactory(&NoticeFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace

void Announce(QWidget& window, const QString& text) {
  InstallNoticeFactory();
  QObject* notice = NoticeObject(window);
  // An empty text leaves the previous one in place.
  if (text.isEmpty()) return;
  notice->setProperty(kTextProperty, text);
  // The property is already set here, so assistive technology that starts later still reads the
  // latest text.
  if (!QAccessible::isActive()) return;
  QAccessibleEvent renamed(notice, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
  QAccessibleEvent shown(notice, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

QAccessibleInterface* AnnouncementOf(QWidget& window) {
  InstallNoticeFactory();
  return QAccessible::queryAccessibleInterface(NoticeObject(window));
}

/*
 * Makes the subtitle layer readable by assistive technology and announces changes of its text.
 * LayerFactory gives Qt one interface for the layer and one for its notification child; both read
 * the text from the layer at each query and keep no copy. AnnounceSubtitleText notes the changed
 * layer and queues one AnnounceNow, which compares its text with the last one announced and sends
 * the events. That state is shared by all layers and has no lock, so calls belong on the GUI
 * thread.
 */
#include "windows/SubtitleLayerAccessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include "platform/ReadOnlyText.h"
#include "windows/SubtitleLayer.h"

namespace {

const QLatin1String kNoticeName("SubtitleNotice");

// The layer's one child to assistive technology: a notification that shows
// each subtitle as it comes. It is no widget, so that the layer's own showing
// (as its window opens) is no notification.
QObject* NoticeOf(TSubtitleLayer* layer) {
  QObject* notice = layer->findChild<QObject*>(kNoticeName, Qt::FindDirectChildrenOnly);
  if (!notice) {
    notice = new QObject(layer);
    // Must be set before an interface is asked for: LayerFactory recognises the notice by this
    // name, as its class is plain QObject.
    notice->setObjectName(kNoticeName);
  }
  return notice;
}

class SubtitleLayerAccessible : public QAccessibleWidget, public TReadOnlyText {
 public:
  explicit SubtitleLayerAccessible(TSubtitleLayer* layer)
      : QAccessibleWidget(layer, QAccessible::StatusBar) {}

  TSubtitleLayer* Layer() const { return static_cast<TSubtitleLayer*>(widget()); }
  QString Text() const override { return SubtitleLayerText(*Layer()); }

  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(NoticeOf(Layer())) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() && child->object()->objectName() == kNoticeName ? 0 : -1;
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    // The cast to the exact base matters: with several base classes, a void pointer made from
    // plain `this` could point at the wrong part of the object.
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Text();
    if (t == QAccessible::Description) return QStringLiteral("Subtitles");
    return QAccessibleWidget::text(t);
  }
};

class SubtitleNoticeAccessible : public QAccessibleObject {
 public:
  explicit SubtitleNoticeAccessible(QObject* notice) : QAccessibleObject(notice) {}

  TSubtitleLayer* Layer() const { return static_cast<TSubtitleLayer*>(object()->parent()); }

  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Layer()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  // The subtitle alone: a screen reader speaks a notification's name and then
  // its description.
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? SubtitleLayerText(*Layer()) : QString();
  }
  QRect rect() const override { return QRect(Layer()->mapToGlobal(QPoint(0, 0)), Layer()->size()); }
  // Showing while a subtitle shows, as a notification comes and goes.
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = Layer()->IsEmpty() || !Layer()->isVisible();
    return s;
  }
};

QAccessibleInterface* LayerFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("TSubtitleLayer")) {
    return new SubtitleLayerAccessible(static_cast<TSubtitleLayer*>(object));
  }
  // Qt also asks with the names of base classes, so other objects arrive here as "QObject"; name
  // and parent type together single out the notice.
  if (className == QLatin1String("QObject") && object->objectName() == kNoticeName &&
      qobject_cast<TSubtitleLayer*>(object->parent())) {
    return new SubtitleNoticeAccessible(object);
  }
  return nullptr;
}

// Initialising this constant installs the factory once; the value itself carries nothing.
const bool kFactoryInstalled = [] {
  QAccessible::installFactory(&LayerFactory);
  return true;
}();

}  // namespace

QString SubtitleLayerText(const TSubtitleLayer& layer) { return layer.Lines().join(u'\n'); }

namespace {

struct TAnnouncer {
  // Becomes null if the layer is destroyed before the queued call runs.
  QPointer<TSubtitleLayer> layer;  // the layer changed last
  QString announced;               // the text last announced
  bool queued = false;
};

TAnnouncer& Announcer() {
  static TAnnouncer announcer;
  return announcer;
}

void AnnounceNow() {
  TAnnouncer& a = Announcer();
  // Cleared before the early returns; otherwise one skipped announcement would block all later
  // ones.
  a.queued = false;
  if (!a.layer || !QAccessible::isActive()) return;
  const QString now = SubtitleLayerText(*a.layer);
  if (now == a.announced) return;
  // Reports the whole old text as replaced from position 0, even when only one line differs.
  QAccessibleTextUpdateEvent update(a.layer, 0, a.announced, now);
  QAccessible::updateAccessibility(&update);
  a.announced = now;
  // An empty text means the subtitle has gone, so no notification is shown.
  if (!now.isEmpty()) {
    QAccessibleEvent shown(NoticeOf(a.layer), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }
}

}  // namespace

void AnnounceSubtitleText(TSubtitleLayer* layer) {
  (void)kFactoryInstalled;
  if (!QAccessible::isActive()) return;
  TAnnouncer& a = Announcer();
  // Set even when a call is already queued, so the layer changed last is the one compared. If "A"
  // was announced, then wiped and painted again in one handler, AnnounceNow finds "A" and stays
  // silent.
  a.layer = layer;
  if (a.queued) return;
  a.queued = true;
  // The zero timer fires only after control returns to the event loop; the application is its
  // context, so it does not depend on the layer's life.
  QTimer::singleShot(0, QCoreApplication::instance(), &AnnounceNow);
}

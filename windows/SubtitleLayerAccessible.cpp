#include "windows/SubtitleLayerAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>

#include "windows/SubtitleLayer.h"

namespace {

class SubtitleLayerAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit SubtitleLayerAccessible(TSubtitleLayer* layer)
      : QAccessibleWidget(layer, QAccessible::StaticText) {}

  QString Text() const { return SubtitleLayerText(*static_cast<TSubtitleLayer*>(widget())); }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Text();
    if (t == QAccessible::Description) return QStringLiteral("Subtitles");
    return QAccessibleWidget::text(t);
  }

  // QAccessibleTextInterface: read-only text without a caret or selection.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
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
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }
};

QAccessibleInterface* LayerFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("TSubtitleLayer")) return nullptr;
  return new SubtitleLayerAccessible(static_cast<TSubtitleLayer*>(object));
}

const bool kFactoryInstalled = [] {
  QAccessible::installFactory(&LayerFactory);
  return true;
}();

}  // namespace

QString SubtitleLayerText(const TSubtitleLayer& layer) { return layer.Lines().join(u'\n'); }

void AnnounceSubtitleText(TSubtitleLayer* layer, const QString& before) {
  (void)kFactoryInstalled;
  if (!QAccessible::isActive()) return;
  const QString after = SubtitleLayerText(*layer);
  if (after == before) return;
  QAccessibleTextUpdateEvent event(layer, 0, before, after);
  QAccessible::updateAccessibility(&event);
}

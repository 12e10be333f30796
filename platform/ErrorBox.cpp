#include "platform/ErrorBox.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace {
std::function<void(const QString&)>& Sink() {
  static std::function<void(const QString&)> sink;
  return sink;
}
}  // namespace

QString StandardErrorText(const QString& message) {
  if (message.endsWith(QLatin1Char('.'))) return message;
  return message + QLatin1Char('.');
}

void ShowStandardError(const QString& message) {
  const QString text = StandardErrorText(message);
  if (Sink()) {
    Sink()(text);
    return;
  }
  QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text,
                  QMessageBox::Ok);
  box.exec();
}

void SetErrorDisplaySink(std::function<void(const QString&)> sink) { Sink() = std::move(sink); }

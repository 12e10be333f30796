/*
 * Ends a message with a full stop and passes it to the installed sink or, without one, to a
 * critical message box.
 */
#include "platform/ErrorBox.h"

#include "platform/MessageBoxes.h"

namespace {
// Built on first use, so it exists whenever a caller reaches it.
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
  ExecMessageBox(QMessageBox::Critical, text, QMessageBox::Ok);
}

void SetErrorDisplaySink(std::function<void(const QString&)> sink) { Sink() = std::move(sink); }

#include "platform/MessageBoxes.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace {
std::function<void(const QString&)>& ErrorSink() {
  static std::function<void(const QString&)> sink;
  return sink;
}
std::function<bool(const QString&)>& ConfirmSink() {
  static std::function<bool(const QString&)> sink;
  return sink;
}
}  // namespace

void ShowMessageError(const QString& text) {
  if (ErrorSink()) {
    ErrorSink()(text);
    return;
  }
  QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text,
                  QMessageBox::Ok);
  box.exec();
}

bool ConfirmYesNo(const QString& text) {
  if (ConfirmSink()) return ConfirmSink()(text);
  QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), text,
                  QMessageBox::Yes | QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void SetMessageBoxSinks(std::function<void(const QString&)> errorSink,
                        std::function<bool(const QString&)> confirmSink) {
  ErrorSink() = std::move(errorSink);
  ConfirmSink() = std::move(confirmSink);
}

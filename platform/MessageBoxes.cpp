/*
 * Sends errors and yes/no questions to an installed sink or, when that sink is empty, to a modal
 * box that blocks until it is answered. The two sinks are shared by the whole program and are
 * tested on each call, so a change takes effect from the next message on.
 */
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

QMessageBox::StandardButton ExecMessageBox(QMessageBox::Icon icon, const QString& text,
                                           QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, QGuiApplication::applicationDisplayName(), text, buttons);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

void ShowMessageError(const QString& text) {
  if (ErrorSink()) {
    ErrorSink()(text);
    return;
  }
  ExecMessageBox(QMessageBox::Critical, text, QMessageBox::Ok);
}

bool ConfirmYesNo(const QString& text) {
  if (ConfirmSink()) return ConfirmSink()(text);
  // Closing the box without an answer counts as No, since only Yes gives true.
  return ExecMessageBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void SetMessageBoxSinks(std::function<void(const QString&)> errorSink,
                        std::function<bool(const QString&)> confirmSink) {
  ErrorSink() = std::move(errorSink);
  ConfirmSink() = std::move(confirmSink);
}

#pragma once
// The application's standard error display, and the guard that every event
// handler runs through so that no exception crosses Qt's event loop.

#include <QString>
#include <exception>
#include <functional>
#include <new>
#include <utility>

#include "platform/core/Errors.h"

class QWidget;

// The message as the error box shows it: a full stop appended unless it ends in one.
QString StandardErrorText(const QString& message);

// Shows the error box: the message with the full-stop rule, the application's
// title as caption, an OK button and the critical icon. Returns when closed.
void ShowStandardError(const QString& message);

// Tests replace the box by a sink that receives the finished text; an empty
// function restores the box.
void SetErrorDisplaySink(std::function<void(const QString&)> sink);

// What the box says when memory ran out.
inline const QString kOutOfMemoryMessage = QStringLiteral("There is not enough memory to do this");

// Runs a handler body; an error it raises ends it and is shown in the box.
// Returns the message shown (before the full-stop rule); empty when the body
// ran through.
template <class Body>
QString RunGuardedTold(Body&& body) noexcept {
  QString told;
  try {
    body();
    return told;
  } catch (const EZembaError& e) {
    told = e.message();
  } catch (const std::bad_alloc&) {
    told = kOutOfMemoryMessage;
  } catch (const std::exception& e) {
    told = QString::fromUtf8(e.what());
  } catch (...) {
    told = QStringLiteral("Unknown error");
  }
  ShowStandardError(told);
  return told;
}

// Runs a handler body; an error it raises ends it and is shown in the box.
template <class Body>
void RunGuarded(Body&& body) noexcept {
  RunGuardedTold(std::forward<Body>(body));
}

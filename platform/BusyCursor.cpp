/*
 * Each guard pushes at most one override cursor, and its destructor pops one only if it was
 * pushed, so nested guards stay balanced on Qt's cursor stack.
 */
#include "platform/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
int timesShown = 0;
}  // namespace

BusyCursor::BusyCursor() { clock_.start(); }

BusyCursor::~BusyCursor() {
  if (shown_) QGuiApplication::restoreOverrideCursor();
}

void BusyCursor::Tick() {
  if (clock_.elapsed() >= kDelayMs) ShowNow();
}

void BusyCursor::ShowNow() {
  if (shown_) return;
  // Without a GUI application (a command-line tool) there is no cursor.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  shown_ = true;
  ++timesShown;
}

int BusyCursor::TimesShown() { return timesShown; }

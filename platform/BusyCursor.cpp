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
  if (shown_ || clock_.elapsed() < kDelayMs) return;
  // Without a GUI application (a command-line tool) there is no cursor.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  shown_ = true;
  ++timesShown;
}

int BusyCursor::TimesShown() { return timesShown; }

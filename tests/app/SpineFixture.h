#pragma once
// The program's nine windows, created as at start with the silent audio
// output, the main window shown; errors go to a list instead of a box.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "app/Forms.h"
#include "app/MainForm.h"
#include "platform/ErrorBox.h"

class SpineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetApplicationTitle();
    CreateForms(TMediaPlayerOptions{QStringLiteral("null")});
    MainForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
    SetErrorDisplaySink([this](const QString& text) { errors.push_back(text); });
  }

  void TearDown() override {
    SetErrorDisplaySink({});
    DestroyForms();
  }

  // Presses a key in a widget as the keyboard does.
  static void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(widget, key, modifiers);
  }

  // Waits for the next tick of the main window's update loop; the loop's own
  // handler, connected first, has run when this returns.
  static void WaitForUpdateTick() {
    QSignalSpy ticks(MainForm->tmUpdate, &QTimer::timeout);
    ASSERT_TRUE(ticks.wait(2500));
  }

  QStringList errors;
};

// Records which windows are brought to the front, in order.
class RaiseRecorder : public QObject {
 public:
  RaiseRecorder() { qApp->installEventFilter(this); }
  ~RaiseRecorder() override { qApp->removeEventFilter(this); }

  std::vector<QString> raised;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::ZOrderChange && widget && widget->isWindow()) {
      raised.push_back(widget->objectName());
    }
    return false;
  }
};

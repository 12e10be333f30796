// Entry point of the GoogleTest programs: the tests run inside a Qt application
// (widgets and the playback engine need one), with the C numeric locale that
// the engine requires.

#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <memory>

#include "support/TestMain.h"

int main(int argc, char** argv) {
  const bool withApp = !OnlyListsTests(argc, argv);
  // Tests never need a display server.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  std::unique_ptr<QApplication> app;
  if (withApp) {
    app = std::make_unique<QApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
  }
  return RUN_ALL_TESTS();
}

// Entry point of the core's GoogleTest programs: a QGuiApplication on the
// offscreen platform, enough for text measured and drawn into images.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

#include "support/TestMain.h"

int main(int argc, char** argv) {
  const bool withApp = !OnlyListsTests(argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  std::unique_ptr<QGuiApplication> app;
  if (withApp) app = std::make_unique<QGuiApplication>(argc, argv);
  return RUN_ALL_TESTS();
}

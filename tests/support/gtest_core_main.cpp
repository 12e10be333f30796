// Entry point of the core's GoogleTest programs: a QGuiApplication on the
// offscreen platform, enough for text measured and drawn into images.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
  // Listing the tests (CTest's discovery) needs no application.
  bool withApp = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) withApp = false;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  std::unique_ptr<QGuiApplication> app;
  if (withApp) app = std::make_unique<QGuiApplication>(argc, argv);
  return RUN_ALL_TESTS();
}

// GoogleTest entry for tests that need a QApplication (offscreen by default).
#include <gtest/gtest.h>

#include <QApplication>

#include "support/modal.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  vn::test::InstallModalWatchdog();
  return RUN_ALL_TESTS();
}

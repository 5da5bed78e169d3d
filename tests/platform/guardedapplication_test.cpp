// An exception that escapes a handler during event delivery reaches the exception hook and the
// event loop, nested modal loops included, keeps running.
#include "platform/guardedapplication.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/application.h"

namespace vn {
namespace {

class Recorder : public ExceptionHandler {
 public:
  void HandleException(QObject*, std::exception_ptr e) override {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& x) {
      messages.push_back(x.what());
    }
  }
  std::vector<std::string> messages;
};

class ThrowingObject : public QObject {
 protected:
  // An event handler that is not wrapped in a guard.
  void timerEvent(QTimerEvent* event) override {
    killTimer(event->timerId());
    throw std::runtime_error("from a timer event");
  }
};

TEST(GuardedApplication, UnguardedThrowReachesTheHookAndTheLoopGoesOn) {
  Recorder recorder;
  TApplication::Instance().SetOnException(&recorder);
  ThrowingObject thrower;
  thrower.startTimer(0);
  bool after = false;
  QTimer::singleShot(50, qApp, [&after] {
    after = true;
    QCoreApplication::exit(7);
  });
  EXPECT_EQ(QCoreApplication::exec(), 7);
  EXPECT_TRUE(after);
  EXPECT_EQ(recorder.messages, std::vector<std::string>{"from a timer event"});
  TApplication::Instance().SetOnException(nullptr);
}

TEST(GuardedApplication, InsideAModalLoopTheDialogStaysOpenUntilClosed) {
  Recorder recorder;
  TApplication::Instance().SetOnException(&recorder);
  QDialog dialog;
  ThrowingObject thrower;
  QTimer::singleShot(0, &dialog, [&thrower] { thrower.startTimer(0); });
  bool openAfterThrow = false;
  QTimer::singleShot(80, &dialog, [&] {
    openAfterThrow = dialog.isVisible();
    dialog.accept();
  });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_TRUE(openAfterThrow);
  EXPECT_EQ(recorder.messages.size(), 1u);
  TApplication::Instance().SetOnException(nullptr);
}

}  // namespace
}  // namespace vn

int main(int argc, char** argv) {
  vn::TGuardedApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// The application object: the windows it builds, the commands it serves, the windows it owns.
#include "app/appcontroller.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/aboutbox.h"
#include "app/disclaim.h"
#include "app/mainwindow.h"
#include "print/frmpreview.h"
#include "print/qrpaymentchart.h"
#include "support/fakes.h"
#include "support/modal.h"

namespace vn {
namespace {

class Controller : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    app = std::make_unique<AppController>(fakes.services(), dir.path() + QStringLiteral("/"),
                                          RegionalSettings::UnitedStates());
  }
  // Triggers action and answers which modal window it opened (compared only: a window made for one
  // showing is gone by then); the window is rejected at once.
  const QWidget* ModalOpenedBy(QAction* action) {
    const QWidget* seen = nullptr;
    test::WhenModal([&](QWidget* modal) {
      seen = modal;
      checkWhileShown(modal);
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    });
    action->trigger();
    return seen;
  }

  QTemporaryDir dir;
  test::FakeServices fakes;
  std::unique_ptr<AppController> app;
  std::function<void(QWidget*)> checkWhileShown = [](QWidget*) {};
};

TEST_F(Controller, BuildsTheWindowsAndWiresThePreviewToTheMainWindowsPrintCommand) {
  EXPECT_EQ(app->frmMain(), nullptr) << "no window before CreateWindows";
  app->CreateWindows();
  ASSERT_NE(app->frmMain(), nullptr);
  ASSERT_NE(app->frmPreview(), nullptr);
  ASSERT_NE(app->QRPaymentChart(), nullptr);
  EXPECT_EQ(app->frmPreview()->parent(), app->frmMain());
  EXPECT_EQ(app->SplashScreen(), nullptr) << "the splash is main()'s choice";

  app->frmMain()->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(app->frmMain()));
  ASSERT_TRUE(app->frmMain()->PrintAction()->isEnabled());
  EXPECT_EQ(ModalOpenedBy(app->frmMain()->PrintAction()), app->frmPreview());
}

TEST_F(Controller, AboutAndDisclaimerAreItsMembersWhileShownOnly) {
  app->CreateWindows();
  app->frmMain()->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(app->frmMain()));
  struct Row {
    const char* action;
    std::function<QWidget*()> member;
  };
  const Row rows[] = {{"About1", [&] { return static_cast<QWidget*>(app->AboutBox()); }},
                      {"mnuHelpDisclaim", [&] { return static_cast<QWidget*>(app->frmDisclaim()); }}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.action);
    auto* action = app->frmMain()->findChild<QAction*>(QString::fromUtf8(row.action));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(row.member(), nullptr);
    const QWidget* whileShown = nullptr;
    checkWhileShown = [&](QWidget*) { whileShown = row.member(); };
    const QWidget* opened = ModalOpenedBy(action);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(whileShown, opened);
    EXPECT_EQ(row.member(), nullptr) << "destroyed after its showing";
  }
}

TEST_F(Controller, WindowsMadeThroughItGoWithItUnlessDeletedBefore) {
  app->CreateWindows();
  QPointer<QWidget> kept = app->CreateWindow<QWidget>();
  QPointer<QWidget> selfDeleting = app->CreateWindow<QWidget>();
  selfDeleting->setAttribute(Qt::WA_DeleteOnClose);
  selfDeleting->show();
  selfDeleting->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(selfDeleting.isNull());
  ASSERT_FALSE(kept.isNull());
  EXPECT_EQ(kept->parent(), nullptr) << "a top-level window";

  QPointer<TfrmMain> main = app->frmMain();
  QPointer<TfrmPreview> preview = app->frmPreview();
  app.reset();
  EXPECT_TRUE(kept.isNull());
  EXPECT_TRUE(main.isNull());
  EXPECT_TRUE(preview.isNull());
}

TEST(ControllerServices, WithoutInjectedServicesItBuildsTheQtOnes) {
  QTemporaryDir dir;
  AppController app(dir.path() + QStringLiteral("/"), RegionalSettings::UnitedStates());
  const Services& s = app.services();
  EXPECT_NE(s.messages, nullptr);
  EXPECT_NE(s.dialogs, nullptr);
  EXPECT_NE(s.shell, nullptr);
  EXPECT_NE(s.help, nullptr);
}

}  // namespace
}  // namespace vn

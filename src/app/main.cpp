// Program entry: splash, application title, the main window, the event loop.
#include <QApplication>
#include <QTimer>

#include "app/appresources.h"
#include "app/mainwindow.h"
#include "app/splash.h"
#include "engine/regional.h"
#include "platform/application.h"
#include "platform/guardedapplication.h"
#include "platform/qthelp.h"
#include "platform/hints.h"
#include "platform/product.h"
#include "platform/qtfiledialogs.h"
#include "platform/qtmessageboxes.h"
#include "platform/qtshell.h"
#include "platform/sessionend.h"
#include "platform/windowcentre.h"
#include "print/frmpreview.h"
#include "print/qrpaymentchart.h"

int main(int argc, char** argv) {
  vn::TGuardedApplication app(argc, argv);
  // QApplication has set the C library's locale from the environment; the regional settings follow it.
  const vn::RegionalSettings regional = vn::RegionalSettings::FromSystemLocale();
  vn::InitAppResources();
  // Tooltips wait for the application's hint pause.
  QApplication::setStyle(new vn::THintPauseStyle);
  app.setWindowIcon(QIcon(QStringLiteral(":/images/varnello.svg")));

  vn::SplashScreen = new vn::TSplashScreen;
  vn::SplashScreen->Timer1->start();
  vn::SplashScreen->Centre();
  vn::SplashScreen->show();
  vn::SplashScreen->repaint();
  QApplication::processEvents();

  vn::TApplication::Instance().SetTitle(QString::fromUtf8(vn::product::kTitle));

  vn::QtMessageBoxes messages;
  vn::QtFileDialogs dialogs;
  vn::QtShell shell;
  vn::QtHelp help(&messages, &shell);
  const vn::Services services{&messages, &dialogs, &shell, &help};

  // The windows, in their creation order; the main window builds the first table while it is created.
  auto* window =
      new vn::TfrmMain(services, QCoreApplication::applicationDirPath() + QStringLiteral("/"), regional);
  vn::frmPreview = new vn::TfrmPreview(dialogs, window);
  vn::QRPaymentChart = new vn::TQRPaymentChart(window->ChartData());
  vn::CentreOnScreenWhenShown(window);  // by its frame, known once shown
  window->show();
  // Until its timer ends, the splash stays above the main window, also without a window manager.
  if (vn::SplashScreen->isVisible()) vn::SplashScreen->raise();

  // SIGTERM, SIGINT, SIGHUP and the end of the desktop session close the window, which saves the values.
  // A modal window may be open: after the close has saved the values, every event loop ends.
  vn::TSessionEnd sessionEnd([window] {
    window->close();
    vn::TApplication::Instance().Terminate();
  });

  const int code = app.exec();
  delete vn::QRPaymentChart;
  vn::QRPaymentChart = nullptr;
  delete window;  // frmPreview with it
  vn::frmPreview = nullptr;
  delete vn::SplashScreen;
  vn::SplashScreen = nullptr;
  return code;
}

// AppController: building, wiring and tearing down the services and windows.
#include "app/appcontroller.h"

#include <QApplication>
#include <QTimer>

#include "app/aboutbox.h"
#include "app/disclaim.h"
#include "app/mainwindow.h"
#include "app/splash.h"
#include "platform/application.h"
#include "platform/qthelp.h"
#include "platform/product.h"
#include "platform/qtfiledialogs.h"
#include "platform/qtmessageboxes.h"
#include "platform/qtshell.h"
#include "print/frmpreview.h"
#include "print/printcommands.h"
#include "print/qrpaymentchart.h"

namespace vn {

AppController::AppController(QString programFolder, RegionalSettings regional)
    : ownMessages_(std::make_unique<QtMessageBoxes>()),
      ownDialogs_(std::make_unique<QtFileDialogs>()),
      ownShell_(std::make_unique<QtShell>()),
      ownHelp_(std::make_unique<QtHelp>(ownMessages_.get(), ownShell_.get())),
      services_{ownMessages_.get(), ownDialogs_.get(), ownShell_.get(), ownHelp_.get()},
      programFolder_(std::move(programFolder)),
      regional_(std::move(regional)) {
  Wire();
}

AppController::AppController(const Services& services, QString programFolder, RegionalSettings regional)
    : services_(services), programFolder_(std::move(programFolder)), regional_(std::move(regional)) {
  Wire();
}

void AppController::Wire() { TApplication::Instance().SetTitle(QString::fromUtf8(product::kTitle)); }

AppController::~AppController() {
  // The other windows read the main window or its values: they go first.
  for (const QPointer<QWidget>& window : windows_) delete window.data();
  windows_.clear();
  QRPaymentChart_.reset();
  frmMain_.reset();  // frmPreview with it
  SplashScreen_.reset();
}

void AppController::ShowSplash() {
  SplashScreen_ = std::make_unique<TSplashScreen>();
  SplashScreen_->Timer1->start();
  SplashScreen_->Centre();
  SplashScreen_->show();
  SplashScreen_->repaint();
  QApplication::processEvents();
}

void AppController::CreateWindows() {
  frmMain_ = std::make_unique<TfrmMain>(services_, programFolder_, regional_, this);
  frmPreview_ = new TfrmPreview(*services_.dialogs, frmMain_.get(), services_.help);
  QRPaymentChart_ = std::make_unique<TQRPaymentChart>(frmMain_->ChartData());
}

void AppController::PrintChart() {
  if (QRPaymentChart_) PrintPaymentChart(*QRPaymentChart_);
}

void AppController::ShowPreview() {
  if (frmPreview_) frmPreview_->ShowModal();
}

void AppController::ShowAbout() {
  vn::ShowAbout(services_, frmMain_ ? frmMain_->MakerHost() : QString::fromUtf8(product::kDefaultMakerHost),
                AboutBox_);
}

void AppController::ShowDisclaim() { vn::ShowDisclaim(frmDisclaim_); }

TfrmPreview* AppController::frmPreview() const { return frmPreview_; }
TAboutBox* AppController::AboutBox() const { return AboutBox_; }
TfrmDisclaim* AppController::frmDisclaim() const { return frmDisclaim_; }

void AppController::Adopt(QWidget* window) { windows_.emplace_back(window); }

}  // namespace vn

// Driving modal dialogs from tests.
#include "support/modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <utility>

namespace vn::test {

namespace {
int pendingWaiters = 0;
}

void WhenModal(std::function<void(QWidget*)> action, int timeoutMs) {
  WhenModalWhere([](QWidget*) { return true; }, std::move(action), timeoutMs);
}

void WhenModalWhere(std::function<bool(QWidget*)> wanted, std::function<void(QWidget*)> action,
                    int timeoutMs) {
  ++pendingWaiters;
  auto* timer = new QTimer;
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, wanted, action, timeoutMs] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && wanted(modal)) {
      timer->stop();
      timer->deleteLater();
      --pendingWaiters;
      action(modal);
      return;
    }
    if (clock->elapsed() > timeoutMs) {
      timer->stop();
      timer->deleteLater();
      --pendingWaiters;
      ADD_FAILURE() << "expected a modal dialog that never opened";
    }
  });
  timer->start();
}

void InstallModalWatchdog(int seconds) {
  auto* timer = new QTimer(qApp);
  auto since = std::make_shared<QElapsedTimer>();
  auto last = std::make_shared<QPointer<QWidget>>();
  timer->setInterval(100);
  QObject::connect(timer, &QTimer::timeout, timer, [since, last, seconds] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || pendingWaiters > 0) {
      *last = nullptr;
      return;
    }
    if (*last != modal) {
      *last = modal;
      since->start();
      return;
    }
    if (since->elapsed() > seconds * 1000) {
      ADD_FAILURE() << "unexpected modal dialog left open: " << modal->windowTitle().toStdString();
      if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
      else
        modal->close();
      *last = nullptr;
    }
  });
  timer->start();
}

}  // namespace vn::test

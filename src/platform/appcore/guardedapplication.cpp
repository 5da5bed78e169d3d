// The application object.
#include "platform/guardedapplication.h"

#include <exception>

#include "platform/application.h"

namespace vn {

bool TGuardedApplication::notify(QObject* receiver, QEvent* event) {
  std::exception_ptr error;
  bool handled = false;
  try {
    handled = QApplication::notify(receiver, event);
  } catch (...) {
    error = std::current_exception();
  }
  if (error) TApplication::Instance().HandleException(receiver, error);
  return handled;
}

}  // namespace vn

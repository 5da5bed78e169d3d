// The recording exception handler.
#include "support/exceptions.h"

namespace vn::test {

void RecordingExceptionHandler::HandleException(QObject* sender, std::exception_ptr e) {
  QString text = QStringLiteral("(unknown)");
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& x) {
    text = QString::fromUtf8(x.what());
  } catch (...) {
  }
  messages << text;
  senders.push_back(sender);
  exceptions.push_back(e);
}

}  // namespace vn::test

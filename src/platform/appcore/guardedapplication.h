// The application object: QApplication whose event delivery is the last net for exceptions.
#pragma once

#include <QApplication>

namespace vn {

// Handlers report through Guard(); an exception that still reaches event delivery (from Qt's own
// dispatch of a handler we did not wrap) goes to the application's exception hook instead of
// ending the event loop.
class TGuardedApplication : public QApplication {
 public:
  TGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace vn

// Ends the program through its normal close path on SIGTERM, SIGINT, SIGHUP and at session end.
//
// The signal handler only writes the signal number to a socket pair; a QSocketNotifier reads it on
// the thread that created the object and runs the callback there, through Guard(). The desktop
// session's end (QGuiApplication::commitDataRequest) runs the same callback. A second signal of the
// three before the program has ended takes the signal's default action, so a program stuck in a
// modal loop still ends on a repeated Ctrl+C or kill. A signal that was ignored when the object
// was made (nohup) stays ignored.
//
//   TSessionEnd sessionEnd([&window] { window.close(); });  // FormClose saves the settings
#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace vn {

class TSessionEnd : public QObject {
  Q_OBJECT
 public:
  // One at a time per process; needs a running Qt event loop to deliver the callback.
  explicit TSessionEnd(std::function<void()> onEnd, QObject* parent = nullptr);
  // Puts back the signal handlers that were there before.
  ~TSessionEnd() override;

  TSessionEnd(const TSessionEnd&) = delete;
  TSessionEnd& operator=(const TSessionEnd&) = delete;

 private:
  void Deliver();
  std::function<void()> onEnd_;
  QSocketNotifier* notifier_ = nullptr;
  struct Saved;
  std::unique_ptr<Saved> saved_;
};

}  // namespace vn

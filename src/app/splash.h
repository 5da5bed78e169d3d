// The splash window shown while the program starts: the product picture, on top, for 5 seconds.
// Image1, Timer1: designer-style names, kept as the window's design gives them.
#pragma once

#include <QWidget>

class QLabel;
class QTimer;

namespace vn {

class TSplashScreen : public QWidget {
  Q_OBJECT
 public:
  explicit TSplashScreen(QWidget* parent = nullptr);

  QTimer* Timer1 = nullptr;  // 5000 ms, single shot, off until the program entry starts it
  QLabel* Image1 = nullptr;

  void Timer1Timer(QObject* sender);
  // Centres the window on its screen.
  void Centre();
};

}  // namespace vn

// The splash window.
#include "app/splash.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>
#include <QScreen>
#include <QTimer>

#include "app/appresources.h"
#include "platform/appcore/application.h"

namespace vn {

namespace {

constexpr int kWidth = 326;
constexpr int kHeight = 194;
constexpr int kBorderWidth = 3;

// The product picture's size, and its place in the middle of the window.
constexpr QSize kPictureSize(300, 162);
constexpr QPoint kPictureOrigin((kWidth - kPictureSize.width()) / 2, (kHeight - kPictureSize.height()) / 2);

// The window's face: a lowered frame a few pixels wide around a raised white panel, the picture in
// its middle, all in one pixmap.
QPixmap DrawFace(qreal ratio) {
  QPixmap face(QSize(kWidth, kHeight) * ratio);
  face.setDevicePixelRatio(ratio);
  face.fill(Qt::white);
  QPainter p(&face);
  const QPalette palette = QApplication::palette();
  qDrawShadePanel(&p, QRect(0, 0, kWidth, kHeight), palette, true, 1);
  const QRect panel(kBorderWidth + 1, kBorderWidth + 1, kWidth - 2 * (kBorderWidth + 1),
                    kHeight - 2 * (kBorderWidth + 1));
  qDrawShadePanel(&p, panel, palette, false, 1);
  PaintProductPicture(p, QRectF(QRect(kPictureOrigin, kPictureSize)));
  return face;
}

}  // namespace

TSplashScreen::TSplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  InitAppResources();
  setObjectName(QStringLiteral("SplashScreen"));
  // Closing the main window ends the program even while the splash is still up.
  setAttribute(Qt::WA_QuitOnClose, false);
  // Everything is in the face: nothing to fill or to draw below it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(kWidth, kHeight);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);

  // The picture's place, for screen readers and for the layout; the face draws it.
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
  Image1->setAccessibleName(QStringLiteral("Varnello"));
  Image1->setGeometry(QRect(kPictureOrigin, kPictureSize));

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(5000);
  Timer1->setSingleShot(true);
  ConnectGuarded(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(Timer1); });
  // Every window's Show passes here while the splash exists; the filter goes with it.
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

bool TSplashScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched != this && isVisible()) {
    auto* window = qobject_cast<QWidget*>(watched);
    // Message boxes are dialogs; other modal windows are covered as well.
    if (window && window->isWindow() && (qobject_cast<QDialog*>(window) || window->isModal()))
      Timer1Timer(this);
  }
  return QWidget::eventFilter(watched, event);
}

void TSplashScreen::paintEvent(QPaintEvent*) {
  // Drawn once; again only on a screen of another pixel ratio.
  if (face_.isNull() || face_.devicePixelRatio() != devicePixelRatioF())
    face_ = DrawFace(devicePixelRatioF());
  QPainter p(this);
  p.drawPixmap(0, 0, face_);
}

void TSplashScreen::Timer1Timer(QObject*) {
  Timer1->stop();
  // Hidden for good: nothing shows it again.
  close();
}

void TSplashScreen::Centre() {
  if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

}  // namespace vn

// Registration of the app library's resources.
#include "app/appresources.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QSvgRenderer>
#include <QtGlobal>

// Q_INIT_RESOURCE declares a function of the global namespace, so it cannot be used inside vn.
static void InitAppResourcesOnce() { Q_INIT_RESOURCE(app); }

namespace vn {

void InitAppResources() {
  static const bool done = [] {
    InitAppResourcesOnce();
    return true;
  }();
  (void)done;
}

bool PaintProductPicture(QPainter& p, const QRectF& target) {
  InitAppResources();
  const QString file = QStringLiteral(":/images/product.svg");
  QSvgRenderer svg(file);
  if (!QFile::exists(file) || !svg.isValid()) return false;
  svg.render(&p, target);
  // The caption's band below the chart, in the picture's own units, scaled with it.
  const qreal scale = target.height() / 162.0;
  const QRectF band(target.left(), target.top() + 141 * scale, target.width(), 18 * scale);
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  font.setPixelSize(qMax(1, qRound(11 * scale)));
  p.save();
  p.setFont(font);
  p.setPen(QColor(0xe8, 0xf0, 0xff));
  p.drawText(band, Qt::AlignCenter,
             QCoreApplication::translate("vn::ProductPicture", "Fixed-rate loan calculator"));
  p.restore();
  return true;
}

}  // namespace vn

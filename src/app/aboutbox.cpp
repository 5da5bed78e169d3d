// TAboutBox: layout and showing.
#include "app/aboutbox.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <memory>

#include "app/appresources.h"
#include "platform/appcore/application.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/hints.h"
#include "platform/product/product.h"
#include "platform/appcore/services.h"
#include "platform/widgets/turllabel.h"

namespace vn {

namespace {

constexpr QSize kPictureSize(300, 162);

// The product picture, as the splash window shows it.
QPixmap ProductPicture() {
  QPixmap pixmap(kPictureSize);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  if (!PaintProductPicture(p, QRectF(QPointF(0, 0), QSizeF(kPictureSize)))) {
    // A broken build without the picture still keeps the box's layout.
    p.setPen(Qt::darkGray);
    p.drawRect(QRect(QPoint(0, 0), kPictureSize - QSize(1, 1)));
    p.drawText(pixmap.rect(), Qt::AlignCenter, QString::fromLatin1(product::kTitle));
  }
  return pixmap;
}

QFont SmallWindowFont() {
  QFont f;
  // Not "MS Sans Serif": fontconfig would replace it by a much wider face.
  f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  f.setPixelSize(11);
  return f;
}

}  // namespace

void CentreOnScreen(QWidget* window) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const QSize frame = window->frameGeometry().size();
  // move() places the frame of a top-level window.
  window->move(area.topLeft() +
               QPoint((area.width() - frame.width()) / 2, (area.height() - frame.height()) / 2));
}

TAboutBox::TAboutBox(IShell* shell, const QString& makerHost, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(tr("About %1").arg(QString::fromLatin1(product::kTitleWithVersion)));
  setFont(SmallWindowFont());
  setFixedSize(332, 306);

  Panel1 = new TBevelPanel(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->SetColor(Qt::white);
  Panel1->SetBevels(TBevelPanel::Bevel::Lowered, TBevelPanel::Bevel::Raised);
  Panel1->setGeometry(5, 5, 323, 269);

  Image1 = new QLabel(Panel1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(ProductPicture());
  Image1->setGeometry(QRect(QPoint(11, 11), kPictureSize));
  Image1->setAccessibleName(QString::fromLatin1(product::kTitle));

  lblNote = new QLabel(Panel1);
  lblNote->setObjectName(QStringLiteral("lblNote"));
  lblNote->setText(
      tr("Tarrowby Software creates award-winning financial calculators for consumers, "
         "professionals and corporations in the banking, real estate, mortgage and "
         "financial services industries."));
  lblNote->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblNote->setWordWrap(true);
  lblNote->setGeometry(28, 179, 259, lblNote->heightForWidth(259));

  // In a translated program the help document is still English: the box says so below the note.
  const char kHelpLanguage[] = QT_TR_NOOP("The help document is in English.");
  int visitTop = 245;
  if (const QString helpLanguage = tr(kHelpLanguage); helpLanguage != QLatin1String(kHelpLanguage)) {
    lblHelpLanguage = new QLabel(helpLanguage, Panel1);
    lblHelpLanguage->setObjectName(QStringLiteral("lblHelpLanguage"));
    lblHelpLanguage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblHelpLanguage->setWordWrap(true);
    lblHelpLanguage->setGeometry(28, lblNote->geometry().bottom() + 6, 259,
                                 lblHelpLanguage->heightForWidth(259));
    visitTop = std::max(visitTop, lblHelpLanguage->geometry().bottom() + 8);
  }
  const int extra = visitTop - 245;
  setFixedSize(332, 306 + extra);
  Panel1->setGeometry(5, 5, 323, 269 + extra);

  lblVisit = new QLabel(Panel1);
  lblVisit->setObjectName(QStringLiteral("lblVisit"));
  lblVisit->setText(tr("Visit Tarrowby' website at:"));
  lblVisit->setAlignment(Qt::AlignRight | Qt::AlignTop);
  lblVisit->adjustSize();
  lblVisit->move(170 - lblVisit->width(), visitTop);

  UrlLabel1 = new TURLLabel(shell, Panel1);
  UrlLabel1->setObjectName(QStringLiteral("UrlLabel1"));
  UrlLabel1->setText(makerHost);
  UrlLabel1->SetURL(QStringLiteral("http://") + makerHost + QLatin1Char('/'));
  SetControlHint(UrlLabel1, tr(" Click to visit Tarrowby Software's website ..."));
  UrlLabel1->adjustSize();
  UrlLabel1->move(180, visitTop);

  btnClose = new QPushButton(tr(" &OK"), this);
  btnClose->setAccessibleName(tr("OK"));  // the caption's leading blank is layout
  btnClose->setObjectName(QStringLiteral("btnClose"));
  btnClose->setGeometry(109, 278 + extra, 115, 25);
  SetControlHint(btnClose, tr(" Close About ..."));
  btnClose->setDefault(true);
  ConnectGuarded(btnClose, &QPushButton::clicked, this, [this] { BtnCloseClick(); });
  // The box opens on its button, so that Enter closes it; Tab reaches the link.
  btnClose->setFocus();
}

void TAboutBox::BtnCloseClick() { accept(); }

void TAboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centred wherever the main window stands; the frame is known only once the window exists.
  CentreOnScreen(this);
}

void ShowAbout(const Services& services, const QString& makerHost, QPointer<TAboutBox>& showing) {
  // Paint what is waiting first, so that the main window does not show stale areas behind the box.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  // The box is destroyed on every way out of here, a failed showing included.
  auto box = std::make_unique<TAboutBox>(services.shell, makerHost);
  showing = box.get();
  box->exec();
}

}  // namespace vn

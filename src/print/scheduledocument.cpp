// The schedule on printed pages and in PDF files.
#include "print/scheduledocument.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <array>
#include <utility>

#include "platform/appcore/enginetexts.h"

namespace vn {
namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Column widths as parts of the line: No., Date, Payment, Interest, Principal, Extra, Balance.
constexpr std::array<double, 8> kColumnParts{0.07, 0.12, 0.13, 0.13, 0.13, 0.11, 0.14, 0.17};

}  // namespace

ScheduleChart MakeScheduleChart(const ScheduleAnswer& s, const RegionalSettings& rs) {
  ScheduleChartData d;
  d.title =
      QCoreApplication::translate("vn::ScheduleDocument", "Balance and interest and principal per year");
  d.decimals = rs.currencyDecimals;
  d.rs = rs;
  if (s.Ok()) {
    const Money loan = s.terms.loan;
    d.balance.push_back(loan);
    for (const ScheduleRow& r : s.Plain().rows) d.balance.push_back(r.balance);
    if (s.HasExtras()) {
      d.extraBalance.push_back(loan);
      for (const ScheduleRow& r : s.Shown().rows) d.extraBalance.push_back(r.balance);
    }
    for (const YearRow& y : YearlyRows(s.Shown(), s.loan.firstPayment))
      d.years.push_back({QString::number(y.year), y.interest, y.principal, y.firstPayment, y.lastPayment});
    d.paymentsPerYear = s.Plain().totals.paymentsPerYear;
    for (const ScheduleRow& r : s.Plain().rows)
      if (r.rateChanged) d.rateSteps.push_back({r.n, QString::fromStdString(RateText(r.rateMilli, rs))});
    if (s.terms.balloonAt > 0 && s.Plain().totals.payments == s.terms.balloonAt)
      d.balloonAt = s.terms.balloonAt;
  }
  return ScheduleChart(std::move(d));
}

ScheduleDocument MakeScheduleDocument(const ScheduleAnswer& s, const ScheduleChart& chart,
                                      const RegionalSettings& rs) {
  ScheduleDocument d;
  d.title = QCoreApplication::translate("vn::ScheduleDocument", "Schedule");
  d.inputs = LoanText(CellInputsText(s, rs));
  d.summary = SummaryLines(s, rs);
  d.table = ScheduleTableTexts(s, rs);
  d.failure = LoanText(FailureText(s, rs));
  d.chart = chart;
  return d;
}

namespace {

// Paints a document line by line from the top of the first page, numbering each page in its footer.
class PagePainter {
 public:
  PagePainter(QPagedPaintDevice& device, QPainter& p) : device_(device), p_(p) {
    const QRect paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
    page_ = QRectF(0, 0, paint.width(), paint.height());
    body_ = QFont(S("Arial"));
    body_.setPointSizeF(9);
    bold_ = body_;
    bold_.setBold(true);
    lh_ = QFontMetricsF(body_, &device).height() * 1.25;
  }

  void Title(const QString& text) {
    QFont title = bold_;
    title.setPointSizeF(14);
    p_.setFont(title);
    const double height = QFontMetricsF(title, &device_).height() * 1.4;
    p_.drawText(QRectF(page_.left(), y_, page_.width(), height), Qt::AlignLeft | Qt::AlignVCenter, text);
    y_ += height;
    p_.setFont(body_);
  }
  // A line of body text, then advance lines of space.
  void Line(const QString& text, double advance) {
    p_.drawText(QRectF(page_.left(), y_, page_.width(), lh_), Qt::AlignLeft | Qt::AlignVCenter, text);
    y_ += lh_ * advance;
  }
  void Summary(const std::vector<SummaryLine>& lines) {
    for (const SummaryLine& line : lines) {
      p_.setFont(bold_);
      p_.drawText(QRectF(page_.left(), y_, page_.width() * 0.35, lh_), Qt::AlignLeft | Qt::AlignVCenter,
                  LoanText(kScheduleTexts, line.caption));
      p_.setFont(body_);
      p_.drawText(QRectF(page_.left() + page_.width() * 0.35, y_, page_.width() * 0.65, lh_),
                  Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                  LoanText(line.value) + LoanText(line.more));
      y_ += lh_;
    }
    y_ += lh_;
  }
  void Failure(const QString& text) {
    p_.drawText(QRectF(page_.left(), y_, page_.width(), lh_ * 4), Qt::AlignLeft | Qt::TextWordWrap, text);
  }
  // The table with its header on every page it runs to.
  void Table(const ScheduleTable& table) {
    Header(table.header);
    for (const std::vector<std::string>& row : table.rows) {
      if (y_ + lh_ > page_.bottom() - Footer()) {
        NewPage();
        Header(table.header);
      }
      Cells(row);
    }
  }
  void ChartPage(const ScheduleChart& chart) {
    NewPage();
    p_.setFont(body_);  // the chart's texts read as the body's
    chart.Paint(p_, QRectF(page_.left(), page_.top(), page_.width(), page_.height() - Footer()));
  }
  // Ends the last page; the number of pages.
  int Finish() {
    PageNumber();
    p_.end();
    return pages_;
  }

 private:
  double Footer() const { return lh_ * 2; }
  void PageNumber() {
    p_.setFont(body_);
    p_.drawText(QRectF(page_.left(), page_.bottom() - lh_, page_.width(), lh_), Qt::AlignCenter,
                QCoreApplication::translate("vn::ScheduleDocument", "Page %1").arg(pages_));
  }
  void NewPage() {
    PageNumber();
    device_.newPage();
    ++pages_;
    y_ = 0;
  }
  void Cells(const std::vector<std::string>& cells) {
    double x = page_.left();
    for (std::size_t c = 0; c < cells.size() && c < kColumnParts.size(); ++c) {
      const double w = page_.width() * kColumnParts[c];
      p_.drawText(QRectF(x, y_, w - lh_ * 0.3, lh_),
                  (c == 1 ? Qt::AlignCenter : Qt::AlignRight) | Qt::AlignVCenter,
                  QString::fromStdString(cells[c]));
      x += w;
    }
    y_ += lh_;
  }
  void Header(const std::vector<std::string>& header) {
    p_.setFont(bold_);
    std::vector<std::string> shown;
    for (const std::string& caption : header)
      shown.push_back(LoanText(kScheduleTexts, caption).toStdString());
    Cells(shown);
    p_.drawLine(QPointF(page_.left(), y_ - lh_ * 0.1), QPointF(page_.right(), y_ - lh_ * 0.1));
    p_.setFont(body_);
  }

  QPagedPaintDevice& device_;
  QPainter& p_;
  QRectF page_;
  QFont body_, bold_;
  double lh_ = 0;
  double y_ = 0;
  int pages_ = 1;
};

}  // namespace

int PrintScheduleDocument(QPagedPaintDevice& printer, const ScheduleDocument& document) {
  printer.setPageOrientation(QPageLayout::Portrait);
  QPainter p;
  if (!p.begin(&printer)) return 0;
  PagePainter pages(printer, p);
  pages.Title(document.title);
  pages.Line(document.inputs, 1.5);
  pages.Summary(document.summary);
  if (!document.failure.isEmpty()) {
    pages.Failure(document.failure);
  } else {
    pages.Table(document.table);
    if (!document.chart.Empty()) pages.ChartPage(document.chart);
  }
  return pages.Finish();
}

bool WriteSchedulePdf(const QString& fileName, const ScheduleDocument& document) {
  QPdfWriter writer(fileName);
  writer.setResolution(1200);
  writer.setTitle(document.title);
  return PrintScheduleDocument(writer, document) > 0 && QFileInfo(fileName).size() > 0;
}

}  // namespace vn

// The payment chart report: the grid as a one-page table under a title and the inputs' header.
// QRShape1 ... QRShape11, QRLabel34, QRLabel36: designer-style names, kept as the report's design gives them.
#pragma once

#include <QString>

#include "print/report.h"
#include "print/chartsource.h"

namespace vn {

class TQRPaymentChart {
 public:
  explicit TQRPaymentChart(ChartSource& source);
  TQRPaymentChart(const TQRPaymentChart&) = delete;
  TQRPaymentChart& operator=(const TQRPaymentChart&) = delete;

  const QString Caption = QStringLiteral("Payment Chart");
  TQuickRep Rep;

  // Handlers of the report run.
  void RepBeforePrint(TQuickRep& sender, bool& printReport);
  void TitleBeforePrint(TQRBand& sender, bool& printBand);
  void PageHeaderBeforePrint(TQRBand& sender, bool& printBand);
  void RepNeedData(TQuickRep& sender, bool& moreData);

  // The grid row that the next detail line copies.
  int ReportRow = 0;

  // Title band.
  TQRLabel* lblTitle;
  TQRShape* QRShape3;
  // Page header band.
  TQRLabel *lbl1, *lblOne, *lbl2, *lblTwo, *lbl3, *lblThree;
  TQRShape* QRShape4;
  TQRLabel *lblX, *lblY;
  // Detail band: one outlined cell per grid column.
  TQRShape *QRShape1, *QRShape5, *QRShape6, *QRShape7, *QRShape10, *QRShape11, *QRShape8, *QRShape9;
  TQRLabel *lblColumn1, *lblColumn2, *lblColumn3, *lblColumn4, *lblColumn5, *lblColumn6, *lblColumn7,
      *lblColumn8;
  // Page footer band.
  TQRShape* QRShape2;
  TQRLabel* lblApplicationTitle;
  TQRSysData* QRSysData1;
  TQRLabel *lblURL, *QRLabel34, *QRLabel36;

 private:
  ChartSource& source_;
};

}  // namespace vn

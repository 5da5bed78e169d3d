// The main window's print and printer setup commands.
#include "print/printcommands.h"

#include "print/report.h"

namespace vn {

void PrintPaymentChart(TQRPaymentChart& chart) {
  QRPrinter().ProgressCaption = QStringLiteral("Preparing Page");
  QRPrinter().PreviewCaption = QStringLiteral("Preview of Page");
  chart.Rep.Preview();
}

void SetupPrinter(IFileDialogs& dialogs, QWidget* parent) {
  // Whatever the dialog answers, nothing else happens.
  dialogs.PrinterSetup(parent, QRPrinter().Printer());
}

}  // namespace vn

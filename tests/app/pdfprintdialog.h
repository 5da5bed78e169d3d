// A print dialog answered without a window: the printer becomes the PDF file named here.
#pragma once

#include <QPrinter>
#include <QString>

#include "app/scheduleexport.h"

namespace vn::test {

class PdfPrintDialog : public IPrintDialog {
 public:
  QString file;
  int calls = 0;
  bool accept = true;  // false: the user cancels
  bool Choose(QWidget*, QPrinter& printer) override {
    ++calls;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return accept;
  }
};

}  // namespace vn::test

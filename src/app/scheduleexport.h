// The print dialog in front of the schedule's printing; the document itself is the print library's.
#pragma once

#include "print/scheduledocument.h"

class QPrinter;
class QWidget;

namespace vn {

// The print dialog (printer, pages, copies) before printing; tests answer it without blocking.
class IPrintDialog {
 public:
  virtual ~IPrintDialog() = default;
  // Sets printer up as the user chooses; false when the user cancels.
  virtual bool Choose(QWidget* parent, QPrinter& printer) = 0;
};

class QtPrintDialog : public IPrintDialog {
 public:
  bool Choose(QWidget* parent, QPrinter& printer) override;
};

}  // namespace vn

// Qt's print dialog in front of the schedule's printing.
#include "app/scheduleexport.h"

#include <QPrintDialog>
#include <QPrinter>

namespace vn {

bool QtPrintDialog::Choose(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace vn

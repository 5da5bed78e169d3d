// The schedule on paper: the cell's loan, the summary and every table row, paginated, then the chart
// page; one routine for the printer and the PDF file.
#pragma once

#include <QString>
#include <vector>

#include "app/schedulemodel.h"
#include "print/schedulechart.h"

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

struct ScheduleDocument {
  QString title;   // "Schedule"
  QString inputs;  // the cell's loan in one line
  std::vector<SummaryLine> summary;
  ScheduleTable table;
  QString failure;  // printed in place of the table when there is no schedule
  ScheduleChart chart;
};

ScheduleDocument MakeScheduleDocument(const ScheduleView& view, const ScheduleChart& chart,
                                      const RegionalSettings& rs);

// Paints the document on a printer set up by the caller (paper or PDF). Returns the number of pages,
// 0 when the printer could not be opened.
int PrintScheduleDocument(QPrinter& printer, const ScheduleDocument& document);

// Writes the document as a PDF file; false when the file could not be written.
bool WriteSchedulePdf(const QString& fileName, const ScheduleDocument& document);

}  // namespace vn

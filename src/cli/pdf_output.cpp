// Placeholder PDF writer until the printing layer renders the chart.
#include "cli/pdf_output.h"

namespace vn {

int WriteChartPdf(const CliChart&, const std::string&, std::string& error) {
  error = "PDF output is not available";
  return 2;
}

}  // namespace vn

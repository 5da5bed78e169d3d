// varnello-chart-pdf: the chart tool with its PDF writer, started by varnello-chart for --format pdf.
#include <iostream>
#include <string>
#include <vector>

#include "cli/pdf_output.h"
#include "cli/run.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return vn::RunChartTool(args, std::cout, std::cerr,
                          vn::PdfWriters{&vn::WriteChartPdf, &vn::WriteSchedulePdfFile});
}

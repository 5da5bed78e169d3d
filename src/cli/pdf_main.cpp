// varnello-chart-pdf: the chart tool with its PDF writer, started by varnello-chart for --format pdf.
#include <iostream>
#include <string>
#include <vector>

#include "cli/pdf_output.h"
#include "cli/run.h"
#include "cli/tooltexts.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // The printed pages speak the tool's language: the environment's, English with --regional us.
  vn::CliOptions options;
  std::string error;
  if (vn::ParseChartOptions(args, options, error) && options.regional == vn::RegionalSource::kSystem)
    vn::SetPdfLanguage(vn::ToolLanguageOfEnvironment());
  return vn::RunChartTool(args, std::cout, std::cerr,
                          vn::PdfWriters{&vn::WriteChartPdf, &vn::WriteSchedulePdfFile});
}

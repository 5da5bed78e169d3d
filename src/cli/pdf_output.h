// The chart tool's PDF writer: renders one chart as the one-page payment chart.
#pragma once

#include <string>

#include "cli/chart.h"

namespace vn {

// Writes the chart as a PDF to outputFile. Returns 0, or the exit status with a message in error.
int WriteChartPdf(const CliChart& chart, const std::string& outputFile, std::string& error);

}  // namespace vn

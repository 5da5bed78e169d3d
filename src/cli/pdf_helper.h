// Hands a --format pdf run to varnello-chart-pdf, so that the chart tool itself loads no Qt.
#pragma once

#include <string>
#include <vector>

namespace vn {

// The PDF program's path: beside the running program, else in the install's helper folder
// relative to it. Empty, with the places looked at in error, when neither holds it.
std::string FindChartPdfHelper(std::string& error);

// Runs the PDF program with the same arguments (no shell; standard streams shared) and returns
// its exit status; 1 with a message in error when it cannot be started or does not exit normally.
int RunChartPdfHelper(const std::vector<std::string>& args, std::string& error);

}  // namespace vn

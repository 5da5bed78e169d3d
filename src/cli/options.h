// Command-line options of varnello-chart and their parser.
#pragma once

#include <string>
#include <vector>

namespace vn {

enum class ChartFormat { kText, kCsv, kJson, kPdf };
enum class RegionalSource { kUnitedStates, kSystem };

struct CliOptions {
  int mode = 0;
  double loan = 100000;
  double term = 360;
  double rate = 8.75;
  double payment = 786.7;
  int loanStep = 3;
  int rateStep = 3;
  int paymentStep = 3;
  RegionalSource regional = RegionalSource::kSystem;
  ChartFormat format = ChartFormat::kText;
  std::string output;  // empty: standard output
  bool help = false;
};

// Parses the arguments after the program name ("--name value" or "--name=value"). Numbers are
// read with a point whatever the locale. Returns false with a message in error on a usage error.
bool ParseChartOptions(const std::vector<std::string>& args, CliOptions& options, std::string& error);

// The text that --help prints.
std::string ChartUsage();

}  // namespace vn

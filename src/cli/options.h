// Command-line options of varnello-chart and their parser.
#pragma once

#include <string>
#include <vector>

#include "engine/defaults.h"

namespace vn {

enum class ChartFormat { kText, kCsv, kJson, kPdf };
enum class RegionalSource { kUnitedStates, kSystem };

struct CliOptions {
  int mode = defaults::kCalcMode;
  double loan = defaults::kLoan;
  double term = defaults::kTerm;
  double rate = defaults::kInterest;
  double payment = defaults::kPayment;
  int loanStep = defaults::kLoanStep;
  int rateStep = defaults::kRateStep;
  int paymentStep = defaults::kPaymentStep;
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

// One finished chart as the chart tool hands it to an output writer (text, CSV, JSON, PDF).
#pragma once

#include <string>

#include "engine/regional.h"
#include "engine/tables.h"

namespace vn {

struct CliChart {
  int mode = kModePayment;  // 0 payment, 1 loan amount, 2 interest rate, 3 term
  TextGrid grid;            // the cells as the build left them (partial after a failure)
  // The inputs as given to the build.
  double loan = 100000;
  double term = 360;
  double rate = 8.75;
  double payment = 786.7;
  // Captions of the chosen increments; " " where no build set them.
  std::string loanStepText = " ";
  std::string rateStepText = " ";
  std::string paymentStepText = " ";
  RegionalSettings regional;
};

}  // namespace vn

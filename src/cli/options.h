// Command-line options of varnello-chart and their parser.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/dates.h"
#include "engine/defaults.h"
#include "engine/paymentstream.h"
#include "engine/periods.h"
#include "loan/phrase.h"

namespace vn {

enum class ChartFormat { kText, kCsv, kJson, kPdf };
enum class RegionalSource { kUnitedStates, kSystem };
enum class RoundPayment { kNearest, kUp };

// Offer B of --compare: the fields given, the others taken from the inputs.
struct CompareFields {
  std::optional<double> rate;    // annual percent
  std::optional<double> points;  // percent of the loan
  std::optional<double> fees;    // currency units
  std::optional<int> term;       // months
  std::optional<Compounding> compounding;
  // B's own loan terms, as the options of the same names; 0, an empty list or "none" take A's away.
  std::optional<Frequency> frequency;
  std::optional<int> balloonAt;
  std::optional<int> interestOnly;
  std::optional<std::vector<std::pair<double, int>>> rateChanges;  // (percent, from payment)
  std::optional<bool> keepPayment;
  std::optional<std::string> arm;  // the --arm text, or empty for none
  std::optional<ExtraEffect> extras;
};

// --first-payment YYYY-MM-DD, or YYYY-MM for the 1st of that month.
struct YearMonth {
  int year = 0, month = 0, day = 1;
};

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
  bool version = false;  // --version: the tool's name and version, nothing else

  // The repayment schedule of one grid cell (--schedule) instead of the chart.
  bool schedule = false;
  int cellColumn = 4, cellRow = 6;  // 1..7, 1..11: the grid's own numbering
  bool yearly = false;
  std::optional<YearMonth> firstPayment;
  RoundPayment roundPayment = RoundPayment::kNearest;
  double extra = 0;  // added to every payment from extraFrom on
  int extraFrom = 1;
  double lump = 0;  // added once, to payment lumpAt
  int lumpAt = 0;
  double points = 0;          // percent of the loan, paid up front
  double fees = 0;            // other prepaid charges
  bool costOfCredit = false;  // --points, --fees or --cost-rule given
  AprMethod costRule = AprMethod::kUnitedStates;

  // The comparison of the inputs' loan (offer A) with offer B (--compare).
  std::optional<CompareFields> compare;
  int keepYears = 0;  // 0: the whole term

  // A batch run (--batch FILE, "-" for standard input): one loan a line.
  std::optional<std::string> batch;
  bool formatGiven = false;
  std::string inputFormat;  // "csv", "jsonl" or empty: told by the content
  std::string rows;         // "all", "yearly" or empty: one summary a line
  int jobs = 0;             // 0: one per processor

  // The loan's terms beyond the monthly schedule, with --schedule or --compare.
  Frequency frequency = Frequency::kMonthly;
  Compounding compounding = Compounding::kPayment;
  std::optional<Date> loanDate;
  DayCount dayCount = DayCount::k30360;
  OddDays oddDays = OddDays::kFirstPayment;
  int balloonAt = 0;
  int interestOnly = 0;
  std::vector<std::pair<double, int>> rateChanges;  // (percent, from payment), as given
  bool keepPayment = false;
  std::optional<std::string> arm;  // checked text of the ARM terms
  ExtraEffect extras = ExtraEffect::kShorten;
};

class ToolTexts;

// Parses the arguments after the program name ("--name value" or "--name=value"). Numbers are
// read with a point whatever the locale. Returns false with a message in error on a usage error:
// a phrase of kChartOptionTexts whose arguments are the option's name and value as given.
bool ParseChartOptions(const std::vector<std::string>& args, CliOptions& options, Phrase& error);
// The same with the message in English.
bool ParseChartOptions(const std::vector<std::string>& args, CliOptions& options, std::string& error);

// The text that --help prints, in the language of texts (English by default).
std::string ChartUsage(const ToolTexts& texts);
std::string ChartUsage();

}  // namespace vn

// A scenario's Loan keys onto the chart tool's options.
#include "cli/scenario_options.h"

#include <algorithm>

#include "cli/tooltexts.h"
#include "engine/numtext.h"
#include "engine/regional.h"
#include "loan/scenario.h"
#include "loan/trmarks.h"

namespace vn {
namespace {

// The command line's own number reader, so that a key reads exactly as its option would.
double Number(const Decimal& d) { return TextToFloat(d.Text(), RegionalSettings::UnitedStates()); }

// The chart's own keys: mode, inputs, increments and the cell. False for any other key.
bool ApplyGridKey(const std::string& key, const Loan& l, CliOptions& o) {
  if (key == "mode") {
    o.mode = l.mode;
  } else if (key == "loan") {
    o.loan = Number(l.loan);
  } else if (key == "rate") {
    o.rate = Number(l.rate);
  } else if (key == "term") {
    o.term = Number(l.term);
  } else if (key == "payment") {
    o.payment = Number(l.payment);
  } else if (key == "loanStep") {
    o.loanStep = l.loanStep;
  } else if (key == "rateStep") {
    o.rateStep = l.rateStep;
  } else if (key == "paymentStep") {
    o.paymentStep = l.paymentStep;
  } else if (key == "cell") {
    o.cellColumn = l.cellColumn;
    o.cellRow = l.cellRow;
  } else {
    return false;
  }
  return true;
}

// The schedule's keys apart from firstPayment: rounding, extras, yearly rows, points, fees and the
// cost rule.
bool ApplyScheduleKey(const std::string& key, const Loan& l, CliOptions& o) {
  if (key == "roundPayment") {
    o.roundPayment = l.rounding == PaymentRounding::kUp ? RoundPayment::kUp : RoundPayment::kNearest;
  } else if (key == "extra") {
    o.extra = Number(l.extra);
  } else if (key == "extraFrom") {
    o.extraFrom = l.extraFrom;
  } else if (key == "lump") {
    o.lump = Number(l.lump);
  } else if (key == "lumpAt") {
    o.lumpAt = l.lumpAt;
  } else if (key == "yearly") {
    o.yearly = l.yearly;
  } else if (key == "points") {
    o.points = Number(*l.points);
    o.costOfCredit = true;
  } else if (key == "fees") {
    o.fees = Number(*l.fees);
    o.costOfCredit = true;
  } else if (key == "costRule") {
    // As --cost-rule: the rule, and the cost of credit asked for.
    o.costRule = l.costRule;
    o.costOfCredit = true;
  } else {
    return false;
  }
  return true;
}

// Offer B and the years kept.
bool ApplyCompareKey(const std::string& key, const Loan& l, CliOptions& o, bool& compareFromFile) {
  if (key == "compare") {
    CompareFields b;
    if (l.compare->rate) b.rate = Number(*l.compare->rate);
    if (l.compare->term) b.term = *l.compare->term;
    if (l.compare->points) b.points = Number(*l.compare->points);
    if (l.compare->fees) b.fees = Number(*l.compare->fees);
    const OfferChanges& x = *l.compare;
    b.compounding = x.compounding;
    b.frequency = x.frequency;
    b.balloonAt = x.balloonAt;
    b.interestOnly = x.interestOnly;
    if (x.rateChanges) {
      b.rateChanges.emplace();
      for (const RateChangeAt& c : *x.rateChanges) b.rateChanges->push_back({Number(c.rate), c.from});
    }
    b.keepPayment = x.keepPayment;
    b.arm = x.arm;
    b.extras = x.extras;
    o.compare = b;
    compareFromFile = true;
  } else if (key == "keep") {
    o.keepYears = l.keepYears;
  } else {
    return false;
  }
  return true;
}

// The loan terms: frequency, compounding, dates, balloon, rate changes, extras' effect.
bool ApplyLoanTermKey(const std::string& key, const Loan& l, CliOptions& o) {
  if (key == "frequency") {
    o.frequency = l.frequency;
  } else if (key == "compounding") {
    o.compounding = l.compounding;
  } else if (key == "loanDate") {
    o.loanDate = l.loanDate;
  } else if (key == "dayCount") {
    o.dayCount = l.dayCount;
  } else if (key == "oddDays") {
    o.oddDays = l.oddDays;
  } else if (key == "balloonAt") {
    o.balloonAt = l.balloonAt;
  } else if (key == "interestOnly") {
    o.interestOnly = l.interestOnly;
  } else if (key == "rateChanges") {
    o.rateChanges.clear();
    for (const RateChangeAt& c : l.rateChanges) o.rateChanges.push_back({Number(c.rate), c.from});
  } else if (key == "keepPayment") {
    o.keepPayment = l.keepPayment;
  } else if (key == "arm") {
    o.arm = l.arm;
  } else if (key == "extras") {
    o.extras = l.extras;
  } else {
    return false;
  }
  return true;
}

// The reader's refusal: a file that cannot be opened or read in the user's language; the reasons
// about its content as the scenario reader gives them, in English.
Phrase ReadingRefusal(const std::string& path, const std::string& reason) {
  //: %1: the scenario file's name.
  const char* const kOpened = QT_TRANSLATE_NOOP("vn::ChartOptions", "%1: cannot be opened");
  //: %1: the scenario file's name.
  const char* const kRead = QT_TRANSLATE_NOOP("vn::ChartOptions", "%1: cannot be read");
  for (const char* source : {kOpened, kRead})
    if (Phrase p{kChartOptionTexts, source, {path}, -1}; p.English() == reason) return p;
  return Verbatim(reason);
}

}  // namespace

bool ApplyScenarioFile(const std::string& path, CliOptions& o, bool& compareFromFile, Phrase& error) {
  std::string reason;
  const std::optional<Scenario> s = ReadScenarioFile(path, reason);
  if (!s) {
    error = ReadingRefusal(path, reason);
    return false;
  }
  const Loan& l = s->loan;
  for (const std::string& key : s->keys) {
    if (key == "firstPayment") {
      // --first-payment names a month: its payments fall on the 1st.
      if (l.firstPayment->day != 1) {
        //: %1: the scenario file's name; "firstPayment" is a key of the file (not translated).
        error = Phrase{kChartOptionTexts,
                       QT_TRANSLATE_NOOP(
                           "vn::ChartOptions",
                           "%1: key \"firstPayment\": the chart tool dates payments from the 1st of a month"),
                       {path},
                       -1};
        return false;
      }
      o.firstPayment = YearMonth{l.firstPayment->year, l.firstPayment->month};
    } else if (!ApplyGridKey(key, l, o) && !ApplyScheduleKey(key, l, o) &&
               !ApplyCompareKey(key, l, o, compareFromFile)) {
      ApplyLoanTermKey(key, l, o);
    }
  }
  // Offer B's own compounding goes with its other fields, wherever the keys stand.
  if (l.compareCompounding && o.compare && !o.compare->compounding)
    o.compare->compounding = l.compareCompounding;
  return true;
}

}  // namespace vn

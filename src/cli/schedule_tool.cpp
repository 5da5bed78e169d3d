// --schedule and --compare: the options become a Loan, the loan library answers, and its writers
// give the text, CSV or JSON. A failure becomes the tool's exit status with its reason.
#include "cli/schedule_tool.h"

#include <clocale>
#include <string>

#include "cli/chart.h"
#include "loan/answers.h"
#include "loan/comparisonwriters.h"
#include "loan/schedulewriters.h"
#include "loan/trmarks.h"

namespace vn {
namespace {

// Refusals of terms that do not fit the loan (a usage error), apart from loans never repaid.
bool RefusedTerms(ScheduleRefusal r) {
  switch (r) {
    case ScheduleRefusal::kFirstPaymentDay:
    case ScheduleRefusal::kNeedsFirstPayment:
    case ScheduleRefusal::kNeedsDates:
    case ScheduleRefusal::kBadDate:
    case ScheduleRefusal::kFirstPaymentBeforeLoan:
    case ScheduleRefusal::kCompoundingWithActualDays:
    case ScheduleRefusal::kBadRateChange:
    case ScheduleRefusal::kRateChangeAfterLastPayment:
    case ScheduleRefusal::kBalloonPastTerm:
    case ScheduleRefusal::kInterestOnlyPastTerm:
      return true;
    default:
      return false;
  }
}

// A kOutOfRange reason as the option's message: the sentence without its full stop.
std::string OptionReason(std::string sentence) {
  if (!sentence.empty() && sentence.back() == '.') sentence.pop_back();
  return sentence;
}

// The exit status of a failed answer, its reason written to err; 0 when there is an answer.
// reason: the detail as a text for people, written in the language of texts.
int ExitStatusOf(LoanFailure failure, const std::string& detail, const Phrase& reason, std::ostream& err,
                 const ToolTexts& texts, bool usage = false) {
  switch (failure) {
    case LoanFailure::kNone:
      return 0;
    case LoanFailure::kMath:
      err << texts.Text(kChartTexts, kCalculationError) << "\n";
      return 3;
    case LoanFailure::kConversion:
      err << "varnello-chart: " << detail << "\n";
      return 4;
    case LoanFailure::kAmount:
      //: %1: the option's name (not translated).
      err << "varnello-chart: "
          << texts.Text(Phrase{
                 kChartTexts,
                 QT_TRANSLATE_NOOP("vn::Chart", "option --%1: the amount is beyond what a schedule holds"),
                 {detail}})
          << "\n";
      return 2;
    case LoanFailure::kNoCell:
      err << "varnello-chart: "
          << texts.Text(kChartTexts, QT_TRANSLATE_NOOP("vn::Chart", "there is no such cell in this table"))
          << "\n";
      return 2;
    case LoanFailure::kOutOfRange:
      //: %1: the option's name (not translated) with why its value is refused.
      err << "varnello-chart: "
          << texts.Text(Phrase{kChartTexts,
                               QT_TRANSLATE_NOOP("vn::Chart", "option --%1"),
                               {OptionReason(texts.Text(reason))}})
          << "\n";
      return 2;
    case LoanFailure::kRefused:
      err << (usage ? "varnello-chart: " : "") << texts.Text(reason) << "\n";
      return usage ? 2 : 3;
  }
  return 3;
}

// The writers' phrases in the language of texts.
PhraseText SayerOf(const ToolTexts& texts) {
  return [&texts](const Phrase& p) { return texts.Text(p); };
}

// The text's dates: the regional short date where the user's settings name a locale; under the C
// locale (or --regional us) YYYY-MM-DD.
TextDates TextDatesOf(const CliOptions& o) {
  if (o.regional != RegionalSource::kSystem) return TextDates::kIso;
  const char* locale = std::setlocale(LC_TIME, nullptr);
  const std::string name = locale != nullptr ? locale : "C";
  return name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0 ? TextDates::kIso : TextDates::kRegional;
}

}  // namespace

Loan LoanOfOptions(const CliOptions& o) {
  Loan l = LoanOfInputs(
      CellInputs{o.mode, o.loan, o.rate, o.term, o.payment, o.loanStep, o.rateStep, o.paymentStep});
  l.cellColumn = o.cellColumn;
  l.cellRow = o.cellRow;
  l.rounding = o.roundPayment == RoundPayment::kUp ? PaymentRounding::kUp : PaymentRounding::kNearest;
  l.extra = Decimal::Of(o.extra);
  l.extraFrom = o.extraFrom;
  l.lump = Decimal::Of(o.lump);
  l.lumpAt = o.lumpAt;
  if (o.firstPayment) l.firstPayment = Date{o.firstPayment->year, o.firstPayment->month, o.firstPayment->day};
  l.yearly = o.yearly;
  // Either given asks for the cost of credit.
  if (o.costOfCredit) {
    l.points = Decimal::Of(o.points);
    l.fees = Decimal::Of(o.fees);
  }
  l.costRule = o.costRule;
  if (o.compare) {
    OfferChanges b;
    if (o.compare->rate) b.rate = Decimal::Of(*o.compare->rate);
    if (o.compare->points) b.points = Decimal::Of(*o.compare->points);
    if (o.compare->fees) b.fees = Decimal::Of(*o.compare->fees);
    b.term = o.compare->term;
    b.frequency = o.compare->frequency;
    b.compounding = o.compare->compounding;
    b.balloonAt = o.compare->balloonAt;
    b.interestOnly = o.compare->interestOnly;
    if (o.compare->rateChanges) {
      b.rateChanges.emplace();
      for (const auto& [rate, from] : *o.compare->rateChanges)
        b.rateChanges->push_back({Decimal::Of(rate), from});
    }
    b.keepPayment = o.compare->keepPayment;
    b.arm = o.compare->arm;
    b.extras = o.compare->extras;
    l.compare = b;
  }
  l.keepYears = o.keepYears;
  l.frequency = o.frequency;
  l.compounding = o.compounding;
  l.loanDate = o.loanDate;
  l.dayCount = o.dayCount;
  l.oddDays = o.oddDays;
  l.balloonAt = o.balloonAt;
  l.interestOnly = o.interestOnly;
  for (const auto& [rate, from] : o.rateChanges) l.rateChanges.push_back({Decimal::Of(rate), from});
  l.keepPayment = o.keepPayment;
  l.arm = o.arm;
  l.extras = o.extras;
  return l;
}

int RunSchedule(const CliOptions& o, const RegionalSettings& rs, std::string& text, std::ostream& err,
                const ToolTexts& texts) {
  const ScheduleAnswer s = AnswerSchedule(LoanOfOptions(o), rs);
  if (const int status =
          ExitStatusOf(s.failure, s.detail, s.reason, err, texts, RefusedTerms(s.result.refusal));
      status != 0)
    return status;
  text = o.format == ChartFormat::kCsv    ? ScheduleCsv(s)
         : o.format == ChartFormat::kJson ? ScheduleJson(s)
                                          : ScheduleText(s, rs, SayerOf(texts), TextDatesOf(o));
  return 0;
}

int RunCompare(const CliOptions& o, const RegionalSettings& rs, std::string& text, std::ostream& err,
               const ToolTexts& texts) {
  const ComparisonAnswer c = AnswerComparison(LoanOfOptions(o), rs);
  Phrase reason = c.reason;
  if (c.failure == LoanFailure::kRefused)
    //: %1: the offer, A or B (not translated); %2: why its schedule is refused.
    reason = Phrase{kChartTexts,
                    QT_TRANSLATE_NOOP("vn::Chart", "Offer %1: %2"),
                    {std::string(1, c.refusedOffer), texts.Text(c.reason)}};
  const ScheduleRefusal refusal = (c.refusedOffer == 'B' ? c.figures.b : c.figures.a).result.refusal;
  if (const int status = ExitStatusOf(c.failure, c.detail, reason, err, texts, RefusedTerms(refusal));
      status != 0)
    return status;
  text = o.format == ChartFormat::kCsv    ? ComparisonCsv(c)
         : o.format == ChartFormat::kJson ? ComparisonJson(c)
                                          : ComparisonText(c, rs, SayerOf(texts));
  return 0;
}

}  // namespace vn

// The cell's loan, its schedule and costs, and the comparison of two offers, each decided here once.
#include "loan/answers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "engine/errors.h"
#include "engine/formulas.h"
#include "engine/numtext.h"
#include "loan/refusal.h"
#include "loan/trmarks.h"

namespace vn {
namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kLastYear = 9999;  // dates are written with four-digit years

// An amount the schedule cannot hold: the failure names the Loan's key.
struct AmountBeyond {
  const char* key;
};

Money MinorUnits(const Decimal& d, int decimals, const char* key) {
  const auto v = d.Scaled(decimals);
  if (!v) throw AmountBeyond{key};
  return *v;
}

// A value the loan cannot take as given; the reason is led by the Loan's key.
// Its reason is a sentence led by the key ("extra: ... (36)."); the detail drops the full stop.
struct OutOfRange {
  Phrase reason;
};

std::string DetailOf(const Phrase& reason) {
  std::string text = reason.English();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

Phrase Said(const char* source, std::vector<std::string> args) {
  return Phrase{kLoanTexts, source, std::move(args), -1};
}

// An amount as the user gave it: refused with more decimals than the currency has, never rounded.
Money GivenAmount(const Decimal& d, int decimals, const char* key) {
  if (d.Places() > decimals)
    //: %1: the loan's key of the amount (not translated); %2: the amount; %3: the currency's decimals.
    throw OutOfRange{Said(QT_TRANSLATE_NOOP("vn::Loan", "%1: %2 has more decimals than the currency's %3."),
                          {key, d.Text(), std::to_string(decimals)})};
  return MinorUnits(d, decimals, key);
}

std::int64_t Milli(const Decimal& d, const char* key) {
  const auto v = d.Scaled(3);
  if (!v) throw AmountBeyond{key};
  return *v;
}

// Runs build and turns what it throws into a failure; true when it succeeded.
template <class F>
bool Answered(LoanFailure& failure, std::string& detail, Phrase& reason, F&& build) {
  try {
    build();
    return true;
  } catch (const EMathError& e) {
    failure = LoanFailure::kMath;
    reason = Verbatim(e.what());
  } catch (const EConvertError& e) {
    failure = LoanFailure::kConversion;
    reason = Verbatim(e.what());
  } catch (const AmountBeyond& e) {
    failure = LoanFailure::kAmount;
    reason = Verbatim(e.key);
  } catch (const OutOfRange& e) {
    failure = LoanFailure::kOutOfRange;
    reason = e.reason;
    detail = DetailOf(reason);
    return false;
  }
  detail = reason.English();
  return false;
}

// The loan's terms beyond the monthly schedule onto a cell's or an offer's. A payment the formula
// computed (the payment mode's, an offer's) is recomputed at another frequency or compounding; a
// payment the user gave stays, as the payment of each period.
void ApplyLoanTerms(const Loan& loan, bool computedPayment, ScheduleTerms& t) {
  t.frequency = loan.frequency;
  t.compounding = loan.compounding;
  t.loanDate = loan.loanDate;
  t.firstPayment = loan.firstPayment;
  t.dayCount = loan.dayCount;
  t.oddDays = loan.oddDays;
  t.balloonAt = loan.balloonAt;
  t.interestOnly = loan.interestOnly;
  t.keepPayment = loan.keepPayment;
  t.extras = loan.extras;
  t.rounding = loan.rounding;
  t.rateChanges.clear();
  for (const RateChangeAt& c : loan.rateChanges)
    t.rateChanges.push_back({c.from, Milli(c.rate, "rateChanges")});
  if (loan.arm) {
    std::string why;
    if (const std::optional<ArmTerms> arm = ParseArmTerms(*loan.arm, why)) {
      const int payments = t.term > 0 ? PaymentCount(t.term, t.frequency) : MaxPayments(t.frequency);
      for (const RateChange& c : ArmRateChanges(*arm, t.rateMilli, payments)) t.rateChanges.push_back(c);
      // Given changes and the ARM's in payment order; two at one payment the schedule refuses.
      std::stable_sort(t.rateChanges.begin(), t.rateChanges.end(),
                       [](const RateChange& x, const RateChange& y) { return x.from < y.from; });
    }
  }
  const bool otherPeriods =
      t.frequency != Frequency::kMonthly || CompoundingsPerYear(t.compounding, 12) != 12;
  if (computedPayment && otherPeriods && t.term > 0) t.payment = RegularPayment(t);
}

CellInputs InputsOf(const Loan& loan) {
  CellInputs in;
  in.mode = loan.mode;
  in.loan = loan.loan.ToDouble();
  in.rate = loan.rate.ToDouble();
  in.term = loan.term.ToDouble();
  in.payment = loan.payment.ToDouble();
  in.loanStep = loan.loanStep;
  in.rateStep = loan.rateStep;
  in.paymentStep = loan.paymentStep;
  return in;
}

}  // namespace

Loan LoanOfInputs(const CellInputs& in) {
  Loan l;
  l.mode = in.mode;
  l.loan = Decimal::Of(in.loan);
  l.rate = Decimal::Of(in.rate);
  l.term = Decimal::Of(in.term);
  l.payment = Decimal::Of(in.payment);
  l.loanStep = in.loanStep;
  l.rateStep = in.rateStep;
  l.paymentStep = in.paymentStep;
  return l;
}

int PaymentsTheCellShows(double cellValue) {
  const RegionalSettings us = RegionalSettings::UnitedStates();
  double shown = 0;
  try {
    shown = TextToFloat(FormatFixed(cellValue, 5, 2, us), us);
  } catch (const EConvertError&) {
    return 0;  // a text that is no number ("INF"): the cell shows no count
  }
  return shown > 0 && shown < 1e6 ? static_cast<int>(std::ceil(shown)) : 0;
}

CellAnswer AnswerCell(const Loan& loan, const RegionalSettings& rs) {
  CellAnswer a;
  if (loan.mode < kModePayment || loan.mode > kModeTerm || loan.cellColumn < 1 ||
      loan.cellColumn >= kGridColumns || loan.cellRow < 1 || loan.cellRow >= kGridRows) {
    a.failure = LoanFailure::kNoCell;
    return a;
  }
  Answered(a.failure, a.detail, a.reason, [&] {
    a.cell =
        LoanOfCell(InputsOf(loan), loan.cellColumn, loan.cellRow, rs.currencyDecimals, loan.rounding, rs);
  });
  if (a.Ok() && a.cell.openTerm) a.cellPayments = PaymentsTheCellShows(a.cell.cellValue);
  return a;
}

Loan OfferOfCentre(const Loan& inputs, const RegionalSettings& rs) {
  Loan centre = inputs;
  centre.cellColumn = kCentreColumn;
  centre.cellRow = kCentreRow;
  centre.rounding = PaymentRounding::kNearest;
  const CellAnswer a = AnswerCell(centre, rs);
  Loan offer = inputs;
  if (!a.Ok()) return offer;
  const ScheduleTerms& t = a.cell.terms;
  offer.loan = Decimal::OfScaled(t.loan, rs.currencyDecimals);
  offer.rate = Decimal::OfScaled(t.rateMilli, 3);
  offer.term = Decimal::OfScaled(a.cell.openTerm ? a.cellPayments : t.term, 0);
  return offer;
}

Phrase ExtraAfterLastPaymentReason(const ExtraPayments& x, int rows) {
  auto after = [&](const char* key, int at) {
    //: %1: the loan's key of the extra (not translated); %2: its payment; %3: the last payment.
    return Said(QT_TRANSLATE_NOOP("vn::Loan", "%1: payment %2 is after the last payment (%3)."),
                {key, std::to_string(at), std::to_string(rows)});
  };
  if (x.monthly > 0 && x.monthlyFrom > rows) return after("extra", x.monthlyFrom);
  if (x.lump > 0 && x.lumpAt > rows) return after("lump", x.lumpAt);
  return Verbatim("");
}

namespace {

// The charges of the cost of credit, in the units the engine takes.
struct Charges {
  std::int64_t pointsMilli = 0;
  Money fees = 0;
};

// The steps before the period loop, the schedule's and the summary's: the cell's loan with the
// extras and the loan's terms, and the charges. False with the failure set.
bool PrepareRun(const Loan& loan, const RegionalSettings& rs, CellAnswer& cell, ScheduleTerms& terms,
                Charges& charges, LoanFailure& failure, std::string& detail, Phrase& reason) {
  cell = AnswerCell(loan, rs);
  if (!cell.Ok()) {
    failure = cell.failure;
    detail = cell.detail;
    reason = cell.reason;
    return false;
  }
  const int decimals = rs.currencyDecimals;
  return Answered(failure, detail, reason, [&] {
    terms = cell.cell.terms;
    terms.extra.monthly = GivenAmount(loan.extra, decimals, "extra");
    terms.extra.monthlyFrom = loan.extraFrom;
    terms.extra.lump = GivenAmount(loan.lump, decimals, "lump");
    terms.extra.lumpAt = terms.extra.lump > 0 ? loan.lumpAt : 0;
    charges.pointsMilli = Milli(loan.points.value_or(Decimal()), "points");
    charges.fees = GivenAmount(loan.fees.value_or(Decimal()), decimals, "fees");
    ApplyLoanTerms(loan, loan.mode == kModePayment, terms);
  });
}

// The period loop's outcome as an answer takes it: its refusal's message, an extra after the last
// payment, a last payment past the year 9999. result's rows are not read; rows is their count.
bool Settled(const Loan& loan, const ScheduleTerms& terms, const ScheduleResult& result, int rows,
             const RegionalSettings& rs, LoanFailure& failure, std::string& detail, Phrase& reason) {
  if (result.Ok()) {
    if (Phrase late = ExtraAfterLastPaymentReason(terms.extra, rows); !late.source.empty()) {
      failure = LoanFailure::kOutOfRange;
      reason = std::move(late);
      detail = DetailOf(reason);
      return false;
    }
    if (loan.firstPayment && rows > 0 && PaymentDate(*loan.firstPayment, rows).year > kLastYear) {
      failure = LoanFailure::kOutOfRange;
      //: %1: the loan's key of the first payment date (not translated); %2: the last year a date can have.
      reason = Said(QT_TRANSLATE_NOOP("vn::Loan", "%1: the last payment would fall after the year %2."),
                    {"first-payment", std::to_string(kLastYear)});
      detail = DetailOf(reason);
      return false;
    }
    return true;
  }
  failure = LoanFailure::kRefused;
  reason = RefusalPhrase(terms, result, rs.currencyDecimals, rs);
  detail = reason.English();
  return false;
}

ScheduleTerms WithoutExtras(const ScheduleTerms& terms) {
  ScheduleTerms plain = terms;
  plain.extra = ExtraPayments{};
  return plain;
}

// The cost of credit of the payments without extras (plain is their schedule); prepaid odd-days
// interest is a prepaid finance charge.
OfferCosts CostsWithoutExtras(const ScheduleTerms& terms, const Schedule& plain, const Charges& charges) {
  return CostOfCredit(WithoutExtras(terms), plain, charges.pointsMilli,
                      charges.fees + plain.totals.prepaidInterest);
}

}  // namespace

ScheduleAnswer AnswerSchedule(const Loan& loan, const RegionalSettings& rs) {
  ScheduleAnswer s;
  s.loan = loan;
  s.decimals = rs.currencyDecimals;
  Charges charges;
  if (!PrepareRun(loan, rs, s.cell, s.terms, charges, s.failure, s.detail, s.reason)) return s;
  s.result = BuildSchedule(s.terms);
  if (!Settled(loan, s.terms, s.result, static_cast<int>(s.result.schedule.rows.size()), rs, s.failure,
               s.detail, s.reason))
    return s;
  if (s.terms.extra.Any()) {
    s.plain = BuildSchedule(WithoutExtras(s.terms));
    // Without a schedule of their own the payments without extras save nothing that can be named.
    if (s.plain.Ok()) s.savings = SavingsOfExtras(s.terms, s.result.schedule);
  }
  if ((loan.points || loan.fees) && (!s.HasExtras() || s.plain.Ok()))
    s.costs = CostsWithoutExtras(s.terms, s.Plain(), charges);
  return s;
}

std::optional<std::int64_t> SummaryAnswer::RuleRate() const {
  if (!costs || !costs->aprFound) return std::nullopt;
  return RuleRateMilli(*costs, costRule);
}

SummaryAnswer AnswerSummary(const Loan& loan, const RegionalSettings& rs) {
  SummaryAnswer s;
  s.decimals = rs.currencyDecimals;
  s.costRule = loan.costRule;
  CellAnswer cell;
  Charges charges;
  Phrase reason;  // the summary answers machines: its detail only
  if (!PrepareRun(loan, rs, cell, s.terms, charges, s.failure, s.detail, reason)) return s;
  const bool costs = loan.points || loan.fees;
  // The cost of credit needs every payment of the schedule without extras; without extras that is
  // the schedule itself, whose rows are then kept. Otherwise the loop keeps none.
  if (costs && !s.terms.extra.Any()) {
    const ScheduleResult built = BuildSchedule(s.terms);
    if (!Settled(loan, s.terms, built, built.schedule.totals.payments, rs, s.failure, s.detail, reason))
      return s;
    s.totals = built.schedule.totals;
    s.costs = CostsWithoutExtras(s.terms, built.schedule, charges);
    return s;
  }
  const ScheduleSummary run = RunSchedule(s.terms);
  ScheduleResult refusal;
  refusal.refusal = run.refusal;
  refusal.firstInterest = run.firstInterest;
  refusal.refusalAt = run.refusalAt;
  refusal.refusalInterest = run.refusalInterest;
  if (!Settled(loan, s.terms, refusal, run.totals.payments, rs, s.failure, s.detail, reason)) return s;
  s.totals = run.totals;
  if (costs) {
    const ScheduleResult plain = BuildSchedule(WithoutExtras(s.terms));
    if (plain.Ok()) s.costs = CostsWithoutExtras(s.terms, plain.schedule, charges);
  }
  return s;
}

std::int64_t RuleRateMilli(const OfferCosts& costs, AprMethod rule) {
  return rule == AprMethod::kEuropean ? costs.aprcMilli : costs.aprMilli;
}

bool AssumesRatesShown(const Loan& loan) { return loan.arm.has_value() || !loan.rateChanges.empty(); }

Cheaper ComparisonAnswer::Over() const {
  if (sameCost || figures.costA == figures.costB) return Cheaper::kSame;
  return figures.costA < figures.costB ? Cheaper::kA : Cheaper::kB;
}

namespace {

// The comparison's course: break-even and an earlier crossing, from the costs (charges, payments so
// far and the balance left) at every moment either offer pays, through the comparison's end.
void DecideBreakEven(ComparisonAnswer& c) {
  const OfferCourse a{&c.figures.a.result.schedule, c.figures.a.costs.prepaid,
                      TicksPerPayment(c.a.terms.frequency)};
  const OfferCourse b{&c.figures.b.result.schedule, c.figures.b.costs.prepaid,
                      TicksPerPayment(c.b.terms.frequency)};
  // Past both schedules' ends the costs stay as they are.
  const std::vector<CoursePoint> course = CostCourse(a, b, std::int64_t{c.months} * kTicksPerMonth);
  const auto end = static_cast<int>(course.size());
  auto dearer = [&](int i) {  // B dearer than A at point i (0-based)
    const CoursePoint& p = course[static_cast<std::size_t>(i)];
    return p.costB > p.costA;
  };
  auto moment = [&](int i) {
    const CoursePoint& p = course[static_cast<std::size_t>(i)];
    ComparisonAnswer::Moment m;
    m.tick = p.tick;
    const bool bPays = p.paidB > 0 && std::int64_t{p.paidB} * b.ticksPerPayment == p.tick;
    m.offer = bPays ? 'B' : 'A';
    m.payment = bPays ? p.paidB : p.paidA;
    const Schedule& s = bPays ? *b.schedule : *a.schedule;
    m.date = s.rows[static_cast<std::size_t>(m.payment - 1)].date;
    return m;
  };
  int from = end;  // B no dearer at every point from `from` through the end
  while (from > 0 && !dearer(from - 1)) --from;
  if (from < end) c.breakEvenMoment = moment(from);
  // The first stretch where B was no dearer, when B cost more again after it.
  int first = 0;
  while (first < from && dearer(first)) ++first;
  if (first < from) {
    int again = first;
    while (!dearer(again)) ++again;
    c.noDearerMoment = moment(first);
    c.dearerAgainMoment = moment(again);
  }
  if (!c.commonFrequency) return;
  if (c.breakEvenMoment) c.breakEven = c.breakEvenMoment->payment;
  if (c.noDearerMoment) {
    c.noDearerFrom = c.noDearerMoment->payment;
    c.dearerAgainAt = c.dearerAgainMoment->payment;
  }
}

// Offer B's loan terms: the loan's, with those B gives in their place.
Loan TermsOfOfferB(const Loan& loan, const OfferChanges& b) {
  Loan t = loan;
  t.compounding = b.compounding.value_or(loan.compareCompounding.value_or(loan.compounding));
  t.frequency = b.frequency.value_or(loan.frequency);
  t.balloonAt = b.balloonAt.value_or(loan.balloonAt);
  t.interestOnly = b.interestOnly.value_or(loan.interestOnly);
  if (b.rateChanges) t.rateChanges = *b.rateChanges;
  t.keepPayment = b.keepPayment.value_or(loan.keepPayment);
  if (b.arm) t.arm = b.arm->empty() ? std::nullopt : b.arm;
  t.extras = b.extras.value_or(loan.extras);
  return t;
}

// Offers alike in every payment and charge.
bool SameCost(const OfferComparison& c) {
  const auto& ra = c.a.result.schedule.rows;
  const auto& rb = c.b.result.schedule.rows;
  if (c.a.costs.prepaid != c.b.costs.prepaid || ra.size() != rb.size()) return false;
  for (std::size_t i = 0; i < ra.size(); ++i)
    if (ra[i].payment + ra[i].extra != rb[i].payment + rb[i].extra) return false;
  return true;
}

}  // namespace

ComparisonAnswer AnswerComparison(const Loan& loan, const RegionalSettings& rs) {
  ComparisonAnswer c;
  c.loan = loan;
  c.decimals = rs.currencyDecimals;
  const OfferChanges changes = loan.compare.value_or(OfferChanges{});
  const bool built = Answered(c.failure, c.detail, c.reason, [&] {
    const std::int32_t termA = WholeMonthTerm(loan.term.ToDouble(), rs);
    auto offer = [&](const Loan& terms, const Decimal& rate, std::int32_t term, const Decimal& points,
                     const Decimal& fees) {
      Offer x;
      x.terms.loan = GivenAmount(loan.loan, c.decimals, "loan");
      x.terms.rateMilli = Milli(rate, "rate");
      // A term below 1 would read as an open term; it stays a term, which the schedule refuses.
      x.terms.term = term >= 1 ? term : -1;
      x.terms.payment = 1;
      if (term >= 1) {
        const auto payment =
            RegularPayment(term, loan.loan.ToDouble(), rate.ToDouble(), c.decimals, loan.rounding);
        if (!payment) throw AmountBeyond{"payment"};
        x.terms.payment = *payment;
      }
      x.pointsMilli = Milli(points, "points");
      x.fees = GivenAmount(fees, c.decimals, "fees");
      ApplyLoanTerms(terms, true, x.terms);
      return x;
    };
    const Decimal pointsA = loan.points.value_or(Decimal()), feesA = loan.fees.value_or(Decimal());
    c.termsB = TermsOfOfferB(loan, changes);
    const Loan& termsB = c.termsB;
    c.a = offer(loan, loan.rate, termA, pointsA, feesA);
    c.b = offer(termsB, changes.rate.value_or(loan.rate), changes.term.value_or(termA),
                changes.points.value_or(pointsA), changes.fees.value_or(feesA));
  });
  if (!built) return c;
  // Kept longer than both terms, the cost stays as it is: a year count past them is refused.
  const int longer = std::max(c.a.terms.term, c.b.terms.term);
  if (longer >= 1 && loan.keepYears > (longer + 11) / 12) {
    c.failure = LoanFailure::kOutOfRange;
    c.detail = "keep: " + std::to_string(loan.keepYears) + " years is beyond the longer term (" +
               std::to_string((longer + 11) / 12) + " years)";
    c.reason = Verbatim(c.detail + ".");
    return c;
  }
  const int keepMonths = std::min(loan.keepYears, kMaxInt / 12) * 12;
  c.figures = CompareOffers(c.a, c.b, keepMonths);
  for (const auto& [name, offer, figures] :
       {std::tuple{'A', &c.a, &c.figures.a}, std::tuple{'B', &c.b, &c.figures.b}})
    if (!figures->result.Ok()) {
      c.failure = LoanFailure::kRefused;
      c.refusedOffer = name;
      c.reason = RefusalPhrase(offer->terms, figures->result, c.decimals, rs);
      c.detail = c.reason.English();
      return c;
    }
  c.months = c.figures.keepMonths;
  c.commonFrequency = c.a.terms.frequency == c.b.terms.frequency;
  c.sameCost = c.commonFrequency && SameCost(c.figures);
  if (!c.sameCost) DecideBreakEven(c);
  c.aPaysBack = c.a.terms.rateMilli < c.b.terms.rateMilli;
  c.paybackInMonths = c.figures.paybackInMonths;
  if (c.figures.simplePayback) {
    const OfferFigures& payer = c.aPaysBack ? c.figures.a : c.figures.b;
    const Offer& offer = c.aPaysBack ? c.a : c.b;
    // Months at different frequencies: the payer's payments over its payments a year.
    const int payments = payer.result.schedule.totals.payments;
    const int within =
        c.paybackInMonths
            ? static_cast<int>((std::int64_t{payments} * 12 + PaymentsPerYear(offer.terms.frequency) - 1) /
                               PaymentsPerYear(offer.terms.frequency))
            : payments;
    if (*c.figures.simplePayback > within)
      c.paybackBeyondTerm = true;
    else
      c.simplePayback = c.figures.simplePayback;
  }
  return c;
}

}  // namespace vn

// Repayment schedules exact to the minor currency unit: monthly by default, or at another
// frequency, compounding and day count, with dates, an odd first period, a balloon, interest-only
// payments, rate changes and extra payments that shorten the term or lower the payment.
//
// Amounts are whole minor units (cents; whole units for a currency without decimals). The grid's
// double values are rounded once, where a schedule starts; the loop itself is integer arithmetic:
// each month's interest is the balance times rate / 1,200,000 (the annual rate in thousandths of a
// percent), rounded half up through a 128-bit intermediate (engine/periods.h for the other
// frequencies and compoundings). Without the other terms a schedule is the monthly one.
//
//   ScheduleTerms t{.loan = 10'000'000, .rateMilli = 8750, .term = 360, .payment = 78'670};
//   ScheduleResult r = BuildSchedule(t);  // r.schedule.totals.interest == 18'321'297
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/dates.h"
#include "engine/periods.h"
#include "engine/ratechanges.h"
#include "engine/regional.h"

namespace vn {

inline constexpr int kMaxScheduleRows = 1200;  // monthly; MaxPayments(frequency) in general
inline constexpr Money kMaxScheduleBalance = 100'000'000'000'000;  // 10^14 minor units

struct ExtraPayments {
  Money monthly = 0;    // added to every payment from monthlyFrom on
  int monthlyFrom = 1;  // 1-based payment number
  Money lump = 0;       // added once, to payment lumpAt
  int lumpAt = 0;       // 0: no lump sum
  bool Any() const { return monthly > 0 || (lump > 0 && lumpAt > 0); }
};

// The loan's terms. term stays in months at every frequency: a fixed term has PaymentCount(term,
// frequency) payments. An accelerated frequency, or term 0, runs until the balance is repaid.
//
// Dates: with firstPayment, rows are dated (NthPaymentDate). loanDate alone puts the first payment
// one period later (a semi-monthly loan needs firstPayment); with both, the days between the loan
// date and one period before the first payment are an odd period whose interest, by the day count,
// goes into the first payment or is prepaid (oddDays). A first period shorter than a regular one
// gives that interest back in the first payment. The actual day counts need a date.
//
// Payments recomputed inside the loop (after interest-only payments, a rate change, a recast) are
// AnnuityPayment of the balance over the payments left of the term, rounded by `rounding`. An open
// term keeps the payment at a rate change and shortens at an extra.
struct ScheduleTerms {
  Money loan = 0;
  std::int64_t rateMilli = 0;  // annual rate in thousandths of a percent: 8.750 % is 8750
  int term = 0;                // months; 0 means no fixed term (the loop runs until the balance is 0)
  Money payment = 0;           // the regular payment P (RegularPayment computes it)
  ExtraPayments extra;         // "monthly" is every payment at any frequency

  Frequency frequency = Frequency::kMonthly;
  Compounding compounding = Compounding::kPayment;
  DayCount dayCount = DayCount::k30360;
  std::optional<Date> loanDate;
  std::optional<Date> firstPayment;
  OddDays oddDays = OddDays::kFirstPayment;
  int balloonAt = 0;                    // the loan falls due with this payment; 0 none
  int interestOnly = 0;                 // the first K payments pay the period's interest only
  std::vector<RateChange> rateChanges;  // ascending by payment
  bool keepPayment = false;             // at a rate change the payment stays and the term moves
  ExtraEffect extras = ExtraEffect::kShorten;
  PaymentRounding rounding = PaymentRounding::kNearest;
};

// P at the terms' frequency and compounding: the annuity of the loan over PaymentCount payments;
// for an accelerated frequency half (a quarter) of the monthly payment at the same compounding,
// each rounded by terms.rounding. 0 for a loan without a fixed term.
Money RegularPayment(const ScheduleTerms& terms);

// One payment. payment + extra is what is paid that month; principal includes the extra, so
// payment + extra == interest + principal. In the final row payment + extra == balance before + interest.
struct ScheduleRow {
  int n = 0;
  Money payment = 0;
  Money interest = 0;
  Money principal = 0;
  Money extra = 0;
  Money balance = 0;           // after this payment
  Date date;                   // year 0 when the schedule has no dates
  bool rateChanged = false;    // the rate differs from the row before
  std::int64_t rateMilli = 0;  // the annual rate of this period
};

struct ScheduleTotals {
  int payments = 0;  // number of rows; the payoff month
  Money interest = 0;
  Money principal = 0;  // equals the loan
  Money extra = 0;
  Money paid = 0;                // sum of payment + extra
  Money finalPayment = 0;        // payment + extra of the last row
  int principalExceedsFrom = 0;  // first payment whose regular part repays more principal than
                                 // interest (extras left out); 0 none
  Money highestPayment = 0;      // the largest payment (without extras) and the first one that makes it
  int highestPaymentAt = 0;
  Money oddDaysInterest = 0;  // the odd first period's interest (in the first payment, or prepaid)
  Money prepaidInterest = 0;  // paid at closing: not in interest or paid
  int paymentsPerYear = 12;
  Date lastDate;  // the payoff date; year 0 without dates
};

struct Schedule {
  std::vector<ScheduleRow> rows;
  ScheduleTotals totals;
};

enum class ScheduleRefusal {
  kNone,
  kNonPositiveLoan,
  kNonPositiveTerm,
  kNonPositivePayment,
  kNegativeRate,
  kPaymentBelowInterest,  // the payment does not exceed the first month's interest
  kTooManyRows,           // more than kMaxScheduleRows
  kTooLarge,              // an amount beyond kMaxScheduleBalance
  kNegativeExtra,         // a negative extra payment
  kFirstPaymentDay,       // a semi-monthly first payment on another day than the two pairs'
  kNeedsFirstPayment,     // semi-monthly from a loan date alone
  kNeedsDates,            // an actual day count without dates
  kBadDate,               // not a calendar date
  kFirstPaymentBeforeLoan,
  kCompoundingWithActualDays,  // compounding apart from the payments needs 30/360
  kBadRateChange,              // not ascending, before payment 1, or a negative rate
  kRateChangeAfterLastPayment,
  kBalloonPastTerm,
  kInterestOnlyPastTerm,
  kPaymentBelowInterestAt,  // kept payment does not cover the interest from refusalAt on
  kBalanceGrows,            // the balance passes kMaxScheduleBalance with payment refusalAt
};

struct ScheduleResult {
  ScheduleRefusal refusal = ScheduleRefusal::kNone;
  Money firstInterest = 0;  // the first month's interest (for the refusal message)
  int refusalAt = 0;        // the payment a refusal names, and its interest
  Money refusalInterest = 0;
  Schedule schedule;  // empty when refused
  bool Ok() const { return refusal == ScheduleRefusal::kNone; }
};

// Where the period loop hands each row as it is made. A summary-only run passes no sink: it keeps
// no rows and allocates nothing.
class RowSink {
 public:
  virtual ~RowSink() = default;
  virtual void Row(const ScheduleRow& row) = 0;
};

// What a run yields without its rows. When refused part-way (too many rows) the sink has seen
// the rows before the refusal and the totals are zero.
struct ScheduleSummary {
  ScheduleRefusal refusal = ScheduleRefusal::kNone;
  Money firstInterest = 0;
  int refusalAt = 0;
  Money refusalInterest = 0;
  ScheduleTotals totals;
  bool Ok() const { return refusal == ScheduleRefusal::kNone; }
};

// A month's interest on a balance, rounded half up (saturating at the Money range).
Money MonthInterest(Money balance, std::int64_t rateMilli);

// MonthInterest as one multiplication, for the period loop: with M = ceil(rateMilli x 2^67 /
// 1,200,000), floor((balance x M + 2^66) / 2^67) exceeds the exact (balance x rateMilli + 600,000) /
// 1,200,000 by less than balance / 2^67, which is below 1 / 1,200,000 for a balance up to
// kMaxLoopBalance, while the exact quotient's fraction is a multiple of 1 / 1,200,000 below 1: the
// floors are equal. M fits 64 bits below kMaxRateMilli.
class MonthRate {
 public:
  static constexpr std::int64_t kMaxRateMilli = 149'999;
  static constexpr Money kMaxLoopBalance = 122'978'293'824'730;  // floor(2^67 / 1,200,000)
  // rateMilli in 0..kMaxRateMilli.
  explicit MonthRate(std::int64_t rateMilli);
  // balance in 0..kMaxLoopBalance.
  Money Interest(Money balance) const {
    // Unsigned from the start: a signed balance would widen with its sign, a second multiplication.
    const UInt128 product = static_cast<UInt128>(static_cast<std::uint64_t>(balance)) * multiplier_;
    return static_cast<Money>((product + (UInt128{1} << 66)) >> 67);
  }

 private:
  std::uint64_t multiplier_;
};

// The regular payment of a loan at rate 0: loan over term, exactly, rounded half up (or up).
Money ZeroRatePayment(Money loan, int term, PaymentRounding rounding = PaymentRounding::kNearest);

// The regular payment in minor units of a loan of `decimals` decimals over n >= 1 months at an
// annual rate in percent: at rate 0 from the loan's minor units exactly, otherwise the formula's
// payment; nullopt as ToMinorUnits.
std::optional<Money> RegularPayment(std::int32_t n, double loan, double annualRate, int decimals,
                                    PaymentRounding rounding);

// The payment cell's value at rate 0: loan / n, except that a quotient that is exactly a half at
// the cell's shown decimals (currency(10, decimals): 1000.01 / 2 = 500.005) is settled half up
// from the loan's minor units, where the nearest double would lie below the half.
double ZeroRateCellPayment(std::int32_t n, double loan, int decimals);

// The period loop: each row to sink (none: totals only). BuildSchedule is this loop keeping the rows.
ScheduleSummary RunSchedule(const ScheduleTerms& terms, RowSink* sink = nullptr);
ScheduleResult BuildSchedule(const ScheduleTerms& terms);

// A double amount in minor units, rounded half up (or up to the next unit); nullopt for NaN,
// infinity or a value beyond kMaxScheduleBalance.
std::optional<Money> ToMinorUnits(double amount, int decimals, PaymentRounding rounding);
// A percentage in thousandths, rounded half up; nullopt as above.
std::optional<std::int64_t> ToMilli(double percent);

// Money texts of minor units: the regional currency text ("$1,234.56") and a plain decimal with
// a point and no grouping ("1234.56", "-0.05"), as CSV and JSON take it.
std::string FormatMoney(Money amount, int decimals, const RegionalSettings& rs);
std::string PlainMoney(Money amount, int decimals);
// A thousandths value as a plain decimal with three decimals: 8974 -> "8.974".
std::string PlainMilli(std::int64_t milli);

// What the extras save against the same loan, rate and P without them.
struct ExtraSavings {
  int payments = 0;  // how many payments sooner
  Money interest = 0;
};
ExtraSavings SavingsOfExtras(const ScheduleTerms& terms, const Schedule& withExtras);

// Calendar dates of monthly payments: payment k falls k - 1 months after the first, on the same
// day, clamped to the month's end.
Date PaymentDate(const Date& first, int n);

// One row per loan year (payments 1-12, 13-24, ...) or, with a first payment date, per calendar year.
struct YearRow {
  int year = 0;  // loan year 1, 2, ... or the calendar year
  int firstPayment = 0, lastPayment = 0;
  Money payment = 0, interest = 0, principal = 0, extra = 0;
  Money balance = 0;  // at the year's end
};
std::vector<YearRow> YearlyRows(const Schedule& schedule, const std::optional<Date>& firstPayment);

// Which loan a grid cell fixes, by the table's mode. The cell's value is computed by the same formula
// as the grid's and rounded once. Payment mode: loan = row, rate = column, term input, P = cell;
// loan mode: P = row, rate = column, term input, loan = cell; rate mode: loan = row, P = column,
// term input, rate = the cell's value to three decimals; term mode: loan = row, P = column, rate
// input, no fixed term (openTerm set).
struct CellLoan {
  ScheduleTerms terms;
  bool openTerm = false;
  double cellValue = 0;  // the grid's value in that cell
};
struct CellInputs {
  int mode = 0;
  double loan = 0, rate = 0, term = 0, payment = 0;  // the inputs as the table build took them
  int loanStep = 3, rateStep = 3, paymentStep = 3;   // increment indexes
};
// col 1..7, row 1..11. Throws EMathError or EConvertError as the grid's builder would, and
// ERangeError for another mode or cell. The rounding applies to a payment cell only; axis
// values and other cells round to the nearest unit. A fixed-term mode with a term input below 1
// gives terms.term <= -1, and an amount beyond kMaxScheduleBalance one just beyond it, so that
// BuildSchedule refuses them. rs spells the term in a conversion error, as the grid does.
CellLoan LoanOfCell(const CellInputs& in, int col, int row, int decimals, PaymentRounding rounding,
                    const RegionalSettings& rs = RegionalSettings::UnitedStates());

}  // namespace vn

// The cent schedule's regular payments, money texts of minor units, payment dates and the loan
// a grid cell fixes (the period loop itself is schedule_loop.cpp).
#include "engine/schedule.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/errors.h"
#include "engine/formulas.h"
#include "engine/numtext.h"
#include "engine/tables.h"

namespace vn {
namespace {

__extension__ typedef __int128 Int128;

std::int64_t Pow10(int decimals) {
  std::int64_t p = 1;
  for (int i = 0; i < decimals; ++i) p *= 10;
  return p;
}

// The exact value x 10^decimals of a finite double, rounded half away from zero (or up), as an
// integer; nullopt when its magnitude exceeds limit. The double is taken apart into m x 2^e so
// that no product is rounded: the grid's texts round the exact expansion too.
std::optional<std::int64_t> ScaleExact(double v, int decimals, PaymentRounding rounding, std::int64_t limit) {
  if (!std::isfinite(v)) return std::nullopt;
  if (v == 0) return 0;
  if (std::fabs(v) > static_cast<double>(limit) + 1) return std::nullopt;
  const bool negative = v < 0;
  int e = 0;
  const double fraction = std::frexp(std::fabs(v), &e);
  const auto m = static_cast<std::int64_t>(std::ldexp(fraction, 53));  // v = m x 2^(e - 53)
  const int shift = e - 53;
  const Int128 scaled = Int128{m} * Pow10(decimals);
  Int128 magnitude;  // of the result, rounded
  if (shift >= 0) {
    if (shift > 60) return std::nullopt;
    magnitude = scaled << shift;
  } else if (-shift >= 120) {
    // Far below one unit: zero, or one when rounding up.
    magnitude = (rounding == PaymentRounding::kUp && !negative) ? 1 : 0;
  } else {
    const Int128 divisor = Int128{1} << -shift;
    const Int128 whole = scaled / divisor;
    const Int128 rest = scaled % divisor;
    if (rounding == PaymentRounding::kUp)
      magnitude = whole + ((rest != 0 && !negative) ? 1 : 0);
    else
      magnitude = whole + (rest * 2 >= divisor ? 1 : 0);
  }
  if (magnitude > limit) return std::nullopt;
  const auto result = static_cast<std::int64_t>(magnitude);
  return negative ? -result : result;
}

// The integer and fraction digits of |amount| / 10^decimals.
void SplitDigits(Money amount, int decimals, std::string& whole, std::string& fraction) {
  const auto unit = static_cast<std::uint64_t>(Pow10(decimals));
  const std::uint64_t magnitude =
      amount < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
  whole = std::to_string(magnitude / unit);
  fraction = std::to_string(magnitude % unit);
  if (decimals > 0)
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  else
    fraction.clear();
}

std::string Grouped(const std::string& digits, const std::string& separator) {
  std::string s;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) s += separator;
    s.push_back(digits[i]);
  }
  return s;
}

Money Clamped(std::optional<std::int64_t> v, double source) {
  if (v) return *v;
  return source < 0 ? -kMaxScheduleBalance - 1 : kMaxScheduleBalance + 1;
}

}  // namespace

std::optional<Money> RegularPayment(std::int32_t n, double loan, double annualRate, int decimals,
                                    PaymentRounding rounding) {
  if (annualRate == 0 && n >= 1) {
    const std::optional<Money> minor = ToMinorUnits(loan, decimals, PaymentRounding::kNearest);
    if (!minor) return std::nullopt;
    return ZeroRatePayment(*minor, n, rounding);
  }
  return ToMinorUnits(CalcPayment(n, loan, annualRate / 1200), decimals, rounding);
}

double ZeroRateCellPayment(std::int32_t n, double loan, int decimals) {
  const double quotient = CalcPayment(n, loan, 0);
  const std::optional<Money> minor = ToMinorUnits(loan, decimals, PaymentRounding::kNearest);
  if (n <= 0 || !minor) return quotient;
  const double unit = static_cast<double>(Pow10(decimals));
  // A loan with more decimals than the currency's is not a sum of minor units: the formula stands.
  if (std::fabs(static_cast<double>(*minor) / unit - loan) > 1e-9 * std::max(1.0, std::fabs(loan)))
    return quotient;
  const Int128 magnitude = *minor < 0 ? -Int128{*minor} : Int128{*minor};
  const Int128 divisor = Int128{n} * Pow10(decimals);
  int digits = 1;
  for (Int128 whole = magnitude / divisor; whole >= 10; whole /= 10) ++digits;
  const int shown = std::clamp(10 - digits, 0, decimals);
  const Int128 twice = magnitude * 2 * Pow10(shown);  // 2 |quotient| 10^shown, times divisor
  if (twice % divisor != 0 || (twice / divisor) % 2 == 0) return quotient;  // not a half
  const double rounded = static_cast<double>((twice / divisor + 1) / 2) / static_cast<double>(Pow10(shown));
  return *minor < 0 ? -rounded : rounded;
}

Money RegularPayment(const ScheduleTerms& terms) {
  const int perYear = PaymentsPerYear(terms.frequency);
  const int m = CompoundingsPerYear(terms.compounding, perYear);
  if (terms.term <= 0) return 0;
  if (IsAccelerated(terms.frequency)) {
    const Money monthly = AnnuityPayment(
        terms.loan, PeriodicRate::Of(terms.rateMilli, 12, CompoundingsPerYear(terms.compounding, 12)),
        terms.term, terms.rounding);
    const int parts = terms.frequency == Frequency::kAcceleratedWeekly ? 4 : 2;
    return terms.rounding == PaymentRounding::kUp ? (monthly + parts - 1) / parts
                                                  : (2 * monthly + parts) / (2 * parts);
  }
  return AnnuityPayment(terms.loan, PeriodicRate::Of(terms.rateMilli, perYear, m),
                        PaymentCount(terms.term, terms.frequency), terms.rounding);
}

std::optional<Money> ToMinorUnits(double amount, int decimals, PaymentRounding rounding) {
  return ScaleExact(amount, std::clamp(decimals, 0, 4), rounding, kMaxScheduleBalance);
}

std::optional<std::int64_t> ToMilli(double percent) {
  return ScaleExact(percent, 3, PaymentRounding::kNearest, kMaxScheduleBalance);
}

std::string FormatMoney(Money amount, int decimals, const RegionalSettings& rs) {
  decimals = std::clamp(decimals, 0, 4);
  std::string whole, fraction;
  SplitDigits(amount, decimals, whole, fraction);
  std::string num = Grouped(whole, rs.thousandSeparator);
  if (decimals > 0) num += rs.decimalSeparator + fraction;
  return CurrencyText(num, amount < 0, rs);
}

std::string PlainMoney(Money amount, int decimals) {
  decimals = std::clamp(decimals, 0, 4);
  std::string whole, fraction;
  SplitDigits(amount, decimals, whole, fraction);
  return (amount < 0 ? "-" : "") + whole + (decimals > 0 ? "." + fraction : "");
}

std::string PlainMilli(std::int64_t milli) { return PlainMoney(milli, 3); }

ExtraSavings SavingsOfExtras(const ScheduleTerms& terms, const Schedule& withExtras) {
  ScheduleTerms plain = terms;
  plain.extra = ExtraPayments{};
  const ScheduleResult base = BuildSchedule(plain);
  if (!base.Ok() || withExtras.rows.empty()) return {};
  return {base.schedule.totals.payments - withExtras.totals.payments,
          base.schedule.totals.interest - withExtras.totals.interest};
}

Date PaymentDate(const Date& first, int n) { return AddMonths(first, n - 1); }

std::vector<YearRow> YearlyRows(const Schedule& schedule, const std::optional<Date>& firstPayment) {
  std::vector<YearRow> years;
  for (const ScheduleRow& row : schedule.rows) {
    const int perYear = schedule.totals.paymentsPerYear > 0 ? schedule.totals.paymentsPerYear : 12;
    int year = (row.n - 1) / perYear + 1;
    if (row.date.year != 0 && firstPayment)
      year = row.date.year;
    else if (firstPayment)
      year = PaymentDate(*firstPayment, row.n).year;
    if (years.empty() || years.back().year != year) {
      YearRow y;
      y.year = year;
      y.firstPayment = row.n;
      years.push_back(y);
    }
    YearRow& y = years.back();
    y.lastPayment = row.n;
    y.payment += row.payment;
    y.interest += row.interest;
    y.principal += row.principal;
    y.extra += row.extra;
    y.balance = row.balance;
  }
  return years;
}

CellLoan LoanOfCell(const CellInputs& in, int col, int row, int decimals, PaymentRounding rounding,
                    const RegionalSettings& rs) {
  if (col < 1 || col >= kGridColumns || row < 1 || row >= kGridRows)
    throw ERangeError("no grid cell (" + std::to_string(col) + ", " + std::to_string(row) + ")");
  const int dc = col - kCentreColumn;
  const int dr = row - kCentreRow;
  auto money = [&](double v, PaymentRounding r) { return Clamped(ToMinorUnits(v, decimals, r), v); };
  auto milli = [](double v) { return Clamped(ToMilli(v), v); };
  auto fixedTerm = [&] {
    const std::int32_t n = TableTerm(in.term, rs);
    return n >= 1 ? n : std::min(n, -1);
  };
  const double loanAxis = AxisValue(in.loan, AxisStep(Step::Loan, in.loanStep), dr);
  const double rateAxis = AxisValue(in.rate, AxisStep(Step::Rate, in.rateStep), dc);
  const double paymentColumn = AxisValue(in.payment, AxisStep(Step::Payment, in.paymentStep), dc);

  CellLoan cell;
  ScheduleTerms& t = cell.terms;
  switch (in.mode) {
    case kModePayment: {
      const std::int32_t n = TableTerm(in.term, rs);
      cell.cellValue = rateAxis == 0 ? ZeroRateCellPayment(n, loanAxis, decimals)
                                     : CalcPayment(n, loanAxis, rateAxis / 1200);
      t.loan = money(loanAxis, PaymentRounding::kNearest);
      t.rateMilli = milli(rateAxis);
      t.term = fixedTerm();
      t.payment =
          rateAxis == 0 && n >= 1 ? ZeroRatePayment(t.loan, n, rounding) : money(cell.cellValue, rounding);
      break;
    }
    case kModeLoan: {
      const double paymentRow = AxisValue(in.payment, AxisStep(Step::Payment, in.paymentStep), dr);
      const std::int32_t n = TableTerm(in.term, rs);
      cell.cellValue = CalcLoanAmount(n, 0, rateAxis, paymentRow);
      t.loan = money(cell.cellValue, PaymentRounding::kNearest);
      t.rateMilli = milli(rateAxis);
      t.term = fixedTerm();
      t.payment = money(paymentRow, PaymentRounding::kNearest);
      break;
    }
    case kModeRate: {
      const std::int32_t n = TableTerm(in.term, rs);
      cell.cellValue = CalcRate(n, loanAxis, 0, paymentColumn);
      // The rate as the cell reads: three decimals.
      const std::string text = RateCellFigure(cell.cellValue, RegionalSettings::UnitedStates());
      double shown = 0;
      std::from_chars(text.data(), text.data() + text.size(), shown);
      t.loan = money(loanAxis, PaymentRounding::kNearest);
      t.rateMilli = milli(shown);
      t.term = fixedTerm();
      t.payment = money(paymentColumn, PaymentRounding::kNearest);
      break;
    }
    case kModeTerm:
      cell.cellValue = CalcTerm(loanAxis, paymentColumn, in.rate);
      t.loan = money(loanAxis, PaymentRounding::kNearest);
      t.rateMilli = milli(in.rate);
      t.term = 0;
      t.payment = money(paymentColumn, PaymentRounding::kNearest);
      cell.openTerm = true;
      break;
    default:
      throw ERangeError("no calculation mode " + std::to_string(in.mode));
  }
  return cell;
}

}  // namespace vn

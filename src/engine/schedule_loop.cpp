// The period loop: the terms checked, then each period's rate, date, interest and row, the extras
// and the totals; the schedule and its summary are this loop keeping the rows or not.
#include "engine/schedule.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace vn {
namespace {

__extension__ typedef __int128 Int128;

constexpr std::int64_t kRateDivisor = 1'200'000;  // thousandths of a percent, twelve months

// floor(a / b) for b > 0.
Int128 FloorDiv(Int128 a, Int128 b) {
  const Int128 q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

Money Saturate(Int128 v) {
  constexpr Money kMax = std::numeric_limits<Money>::max();
  if (v > kMax) return kMax;
  if (v < -kMax) return -kMax;
  return static_cast<Money>(v);
}

Money ExtraOf(const ExtraPayments& extra, int n) {
  Money x = 0;
  if (extra.monthly > 0 && n >= std::max(extra.monthlyFrom, 1)) x += extra.monthly;
  if (extra.lump > 0 && extra.lumpAt > 0 && n == extra.lumpAt) x += extra.lump;
  return x;
}

ScheduleRefusal CheckTerms(const ScheduleTerms& t, int& at) {
  if (t.loan <= 0) return ScheduleRefusal::kNonPositiveLoan;
  if (t.term < 0) return ScheduleRefusal::kNonPositiveTerm;
  if (t.payment <= 0) return ScheduleRefusal::kNonPositivePayment;
  if (t.rateMilli < 0) return ScheduleRefusal::kNegativeRate;
  if (t.extra.monthly < 0 || t.extra.lump < 0) return ScheduleRefusal::kNegativeExtra;
  if (t.loan > kMaxScheduleBalance || t.payment > kMaxScheduleBalance ||
      t.extra.monthly > kMaxScheduleBalance || t.extra.lump > kMaxScheduleBalance)
    return ScheduleRefusal::kTooLarge;
  if (t.term > kMaxScheduleRows) return ScheduleRefusal::kTooManyRows;
  if ((t.loanDate && !IsValidDate(*t.loanDate)) || (t.firstPayment && !IsValidDate(*t.firstPayment)))
    return ScheduleRefusal::kBadDate;
  if (t.frequency == Frequency::kSemiMonthly) {
    if (t.firstPayment && !FirstPaymentDayFits(*t.firstPayment, t.frequency))
      return ScheduleRefusal::kFirstPaymentDay;
    if (!t.firstPayment && t.loanDate) return ScheduleRefusal::kNeedsFirstPayment;
  }
  if (t.loanDate && t.firstPayment && *t.firstPayment <= *t.loanDate)
    return ScheduleRefusal::kFirstPaymentBeforeLoan;
  if (t.dayCount != DayCount::k30360) {
    if (!t.loanDate && !t.firstPayment) return ScheduleRefusal::kNeedsDates;
    const int n = PaymentsPerYear(t.frequency);
    if (CompoundingsPerYear(t.compounding, n) != n) return ScheduleRefusal::kCompoundingWithActualDays;
  }
  int from = 0;
  for (const RateChange& c : t.rateChanges) {
    if (c.from < 1 || c.from <= from || c.rateMilli < 0) return ScheduleRefusal::kBadRateChange;
    from = c.from;
  }
  const int count = IsAccelerated(t.frequency) ? 0 : PaymentCount(t.term, t.frequency);
  if (count > 0) {
    if (from > count) {
      at = from;
      return ScheduleRefusal::kRateChangeAfterLastPayment;
    }
    if (t.balloonAt > count) {
      at = t.balloonAt;
      return ScheduleRefusal::kBalloonPastTerm;
    }
    if (t.interestOnly > count) {
      at = t.interestOnly;
      return ScheduleRefusal::kInterestOnlyPastTerm;
    }
  }
  return ScheduleRefusal::kNone;
}

// The weekly kinds' step, 0 for the others.
int DaysBetweenPayments(Frequency f) {
  switch (RateFrequency(f)) {
    case Frequency::kWeekly:
      return 7;
    case Frequency::kBiWeekly:
      return 14;
    case Frequency::kFourWeekly:
      return 28;
    default:
      return 0;
  }
}

// d += days (at most a month's worth) in place, without a day number each row.
inline void StepDays(Date& d, int days) {
  d.day += days;
  if (d.day <= 28) return;
  for (int length = MonthDays(d.year, d.month); d.day > length; length = MonthDays(d.year, d.month)) {
    d.day -= length;
    if (++d.month > 12) {
      d.month = 1;
      ++d.year;
    }
  }
}

// balance x rate x (the days from a to b by the day count) / a year, rounded half up; negative
// when b is before a.
Money DayInterest(Money balance, std::int64_t rateMilli, DayCount dayCount, const Date& a, const Date& b) {
  if (b < a) return -DayInterest(balance, rateMilli, dayCount, b, a);
  Int128 days = 0, year = 1;  // the fraction of a year, days / year
  switch (dayCount) {
    case DayCount::k30360:
      days = Days360(a, b);
      year = 360;
      break;
    case DayCount::kActual365:
      days = DayIndex(b) - DayIndex(a);
      year = 365;
      break;
    case DayCount::kActualActual: {
      // Each year's days over that year's length, over the common denominator 365 x 366.
      year = 365 * 366;
      for (int y = a.year; y <= b.year; ++y) {
        const std::int64_t from = y == a.year ? DayIndex(a) : DayIndex(Date{y, 1, 1});
        const std::int64_t to = y == b.year ? DayIndex(b) : DayIndex(Date{y + 1, 1, 1});
        days += Int128{to - from} * (IsLeapYear(y) ? 365 : 366);
      }
      break;
    }
  }
  const Int128 divisor = Int128{100'000} * year;
  return Saturate(FloorDiv(Int128{balance} * rateMilli * days * 2 + divisor, 2 * divisor));
}

// Whether the last row's payment, `excess` above the regular payment, is a higher payment of its
// own: the only row, a balloon, or more than the cent roundings of the `rows` rows paid since that
// payment was set can leave (each at most one minor unit, half from its interest and half from the
// payment's rounding, grown by the interest since). A remainder of a few cents is not.
bool LastRowCounts(const ScheduleTerms& terms, int n, Money excess, int rows, const PeriodicRate& rate) {
  if (n == 1 || n == terms.balloonAt) return true;
  if (excess <= 0) return false;
  // The roundings grow from `rows` with the interest: fewer minor units than rows are within them
  // whatever the rate, without the powers below.
  if (excess < rows) return false;
  const long double i =
      rate.exact ? static_cast<long double>(rate.rateMilli) / (100'000.0L * rate.perYear) : rate.fraction;
  const long double roundings = i > 0 ? std::expm1(rows * std::log1p(i)) / i : static_cast<long double>(rows);
  return static_cast<long double>(excess) > roundings;
}

// The period loop of a summary (no rows) for a monthly loan whose interest is the balance times
// the rate (no day count, odd days, interest-only, rate changes or recasts): the general loop's
// figures with none of its per-row work. The balance only falls: the payment exceeds the first
// month's interest (Start), and interest falls with the balance.
void PlainSummaryWithExtras(const ScheduleTerms& terms, const PeriodicRate& rate, int count, int maxRows,
                            const std::optional<Date>& first, ScheduleSummary& result) {
  ScheduleTotals t;
  const Money payment = terms.payment;
  Money balance = terms.loan;
  Money rowPayment = 0, rowExtra = 0;
  int n = 1;
  for (;; ++n) {
    if (n > maxRows) {
      result.refusal = ScheduleRefusal::kTooManyRows;
      return;
    }
    const Money interest = PeriodInterest(balance, rate);
    const Money extra = ExtraOf(terms.extra, n);
    const Money due = balance + interest;
    const bool last = (count > 0 && n == count) || n == terms.balloonAt || due <= payment + extra;
    Money principal;
    if (last) {
      rowExtra = std::min(extra, std::max<Money>(due - payment, 0));
      rowPayment = due - rowExtra;
      principal = balance;
    } else {
      rowPayment = payment;
      rowExtra = extra;
      principal = payment + extra - interest;
    }
    balance -= principal;
    t.interest += interest;
    t.principal += principal;
    t.extra += rowExtra;
    t.paid += rowPayment + rowExtra;
    // The regular payment's share, as CountRow counts it.
    if (t.principalExceedsFrom == 0 && rowPayment - interest > interest) t.principalExceedsFrom = n;
    if (rowPayment > t.highestPayment &&
        (!last || LastRowCounts(terms, n, rowPayment - payment, n - 1, rate))) {
      t.highestPayment = rowPayment;
      t.highestPaymentAt = n;
    }
    if (last) break;
  }
  t.payments = n;
  t.finalPayment = rowPayment + rowExtra;
  t.paymentsPerYear = 12;
  if (first) t.lastDate = NthPaymentDate(*first, Frequency::kMonthly, n);
  result.totals = t;
}

// The same without extras, where a batch spends its time: each row but the last pays the payment,
// so the loop carries only the balance, the interest and the first row whose principal exceeds its
// interest (principal rises as interest falls); the rest follows from the last row. The interest
// is MonthRate's, one multiplication.
void PlainSummary(const ScheduleTerms& terms, const PeriodicRate& rate, int count, int maxRows,
                  const std::optional<Date>& first, ScheduleSummary& result) {
  static_assert(kMaxScheduleBalance <= MonthRate::kMaxLoopBalance);
  if (terms.extra.Any() || rate.rateMilli > MonthRate::kMaxRateMilli) {
    PlainSummaryWithExtras(terms, rate, count, maxRows, first, result);
    return;
  }
  const MonthRate month(rate.rateMilli);
  const Money payment = terms.payment;
  // The row that is the last whatever the balance: the term's or the balloon's; 0 none.
  int end = count > 0 ? count : 0;
  if (terms.balloonAt > 0 && (end == 0 || terms.balloonAt < end)) end = terms.balloonAt;
  Money balance = terms.loan, interestBefore = 0;  // the interest of the rows before n
  int exceedsFrom = 0;
  int n = 1;
  Money interest = 0;
  for (;; ++n) {
    interest = month.Interest(balance);
    if (n == end || balance + interest <= payment) break;
    if (n == maxRows) {
      result.refusal = ScheduleRefusal::kTooManyRows;
      return;
    }
    interestBefore += interest;
    exceedsFrom = exceedsFrom == 0 && payment > 2 * interest ? n : exceedsFrom;
    // The balance less the payment does not wait for the interest: one addition after it.
    const Money left = balance - payment;
    balance = left + interest;
  }
  // Row n pays what is due; its principal is the balance.
  ScheduleTotals t;
  const Money due = balance + interest;
  t.payments = n;
  t.interest = interestBefore + interest;
  t.principal = terms.loan;
  t.paid = payment * (n - 1) + due;
  t.finalPayment = due;
  t.principalExceedsFrom = exceedsFrom == 0 && balance > interest ? n : exceedsFrom;
  if (n > 1) {
    t.highestPayment = payment;
    t.highestPaymentAt = 1;
  }
  if (due > t.highestPayment && LastRowCounts(terms, n, due - payment, n - 1, rate)) {
    t.highestPayment = due;
    t.highestPaymentAt = n;
  }
  t.paymentsPerYear = 12;
  if (first) t.lastDate = NthPaymentDate(*first, Frequency::kMonthly, n);
  result.totals = t;
}

// The period loop's terms as the first period finds them, and the rate in force.
struct Periods {
  explicit Periods(const ScheduleTerms& t) : terms(t) {}
  const ScheduleTerms& terms;
  Frequency f = Frequency::kMonthly;
  int perYear = 12, compoundings = 12;
  int count = 0;  // payments of the fixed term; 0: until repaid
  int maxRows = 0, interestOnly = 0, dayStep = 0;
  bool byDays = false;
  std::optional<Date> first;
  Date periodStart;  // the first period's start
  std::size_t nextChange = 0;
  std::int64_t startRate = 0;
  PeriodicRate rate;
  Money oddInterest = 0;
  bool prepaid = false;

  Money Interest(const PeriodicRate& at, Money on, const Date& from, const Date& to) const {
    if (!byDays) return PeriodInterest(on, at);
    // Copies, so that the loop's own dates stay in registers.
    const Date a = from, b = to;
    return DayInterest(on, at.rateMilli, terms.dayCount, a, b);
  }
};

// The loop's start: the frequency, the first period's dates and rate, and the refusals found before
// the first row (result.refusal set, false).
bool Start(Periods& s, ScheduleSummary& result) {
  const ScheduleTerms& terms = s.terms;
  result.refusal = CheckTerms(terms, result.refusalAt);
  if (!result.Ok()) return false;
  s.f = terms.frequency;
  s.perYear = PaymentsPerYear(s.f);
  s.compoundings = CompoundingsPerYear(terms.compounding, s.perYear);
  s.count = IsAccelerated(s.f) ? 0 : PaymentCount(terms.term, s.f);
  s.maxRows = MaxPayments(s.f);
  s.interestOnly = std::max(terms.interestOnly, 0);
  s.byDays = terms.dayCount != DayCount::k30360;
  s.dayStep = DaysBetweenPayments(s.f);

  // A loan date alone starts the first period; the first payment falls one period after it.
  s.first = terms.firstPayment;
  s.periodStart = s.first ? NthPaymentDate(*s.first, s.f, 0) : Date{};
  if (!s.first && terms.loanDate) {
    s.periodStart = *terms.loanDate;
    s.first = NthPaymentDate(s.periodStart, s.f, 2);
  }

  const std::vector<RateChange>& changes = terms.rateChanges;
  s.startRate = terms.rateMilli;
  while (s.nextChange < changes.size() && changes[s.nextChange].from <= 1)
    s.startRate = changes[s.nextChange++].rateMilli;
  s.rate = PeriodicRate::Of(s.startRate, s.perYear, s.compoundings);

  result.firstInterest = s.Interest(s.rate, terms.loan, s.periodStart, s.first ? *s.first : Date{});
  if (result.firstInterest > kMaxScheduleBalance) {
    result.refusal = ScheduleRefusal::kTooLarge;
    return false;
  }
  // Interest-only payments of a fixed term are followed by a recomputed payment; otherwise P has to
  // exceed the interest.
  if ((s.interestOnly == 0 || s.count == 0) && terms.payment <= result.firstInterest) {
    result.refusal = ScheduleRefusal::kPaymentBelowInterest;
    return false;
  }
  if (terms.loanDate && terms.firstPayment)
    s.oddInterest = DayInterest(terms.loan, s.startRate, terms.dayCount, *terms.loanDate, s.periodStart);
  s.prepaid = s.oddInterest > 0 && terms.oddDays == OddDays::kPrepaid;
  return true;
}

// A summary that PlainSummary gives: monthly, the exact rate throughout, no day count, odd days,
// interest-only payments or recasts.
bool IsPlain(const Periods& s) {
  const ScheduleTerms& terms = s.terms;
  return s.f == Frequency::kMonthly && s.rate.exact && !s.byDays && s.interestOnly == 0 &&
         s.nextChange == terms.rateChanges.size() && s.oddInterest == 0 &&
         (terms.extras != ExtraEffect::kRecast || !terms.extra.Any());
}

// The payment and rate where they change: from payment n's rate changes on (re-amortized over the
// term left unless the payment is kept), and after the interest-only payments. A value in and out,
// so that the loop's own state stays in registers.
struct RateStep {
  PeriodicRate rate;
  std::size_t nextChange = 0;  // the first change not yet in force
  Money payment = 0;
  int end = 0;          // the fixed term's last payment until a kept payment moves the term; 0 none
  int paymentFrom = 1;  // the row the payment in force was set for
  bool kept = false;    // the rate changed and the payment stays: it has to exceed the interest
};

RateStep StepRate(const Periods& s, int n, Money balance, RateStep step) {
  const std::vector<RateChange>& changes = s.terms.rateChanges;
  bool changed = false;
  while (step.nextChange < changes.size() && changes[step.nextChange].from == n) {
    step.rate = PeriodicRate::Of(changes[step.nextChange++].rateMilli, s.perYear, s.compoundings);
    changed = true;
  }
  const bool reamortize = step.end > 0 && !s.terms.keepPayment;
  if (changed && s.terms.keepPayment) step.end = 0;
  if (changed && reamortize && n > s.interestOnly) {
    step.payment = AnnuityPayment(balance, step.rate, s.count - n + 1, s.terms.rounding);
    step.paymentFrom = n;
  }
  if (s.interestOnly > 0 && n == s.interestOnly + 1 && s.count > 0) {
    step.payment = AnnuityPayment(balance, step.rate, s.count - s.interestOnly, s.terms.rounding);
    step.paymentFrom = n;
  }
  step.kept = changed && !reamortize && n > s.interestOnly;
  return step;
}

// Row n's amounts from its interest (odd days' included), the regular payment and the extra;
// true for the last row, which pays the regular payment first and the extra for the rest (past the
// term's end the regular payment carries what the extra does not). Inlined into the loop, as the
// one below: the loop's locals they take by reference stay in registers.
[[gnu::always_inline]] inline bool FillRow(ScheduleRow& row, Money interest, Money regular, Money extra,
                                           bool due, Money& balance) {
  row.interest = interest;
  const Money owed = balance + interest;
  const bool last = due || owed <= regular + extra;
  if (last) {
    row.extra = std::min(extra, std::max<Money>(owed - regular, 0));
    row.payment = owed - row.extra;
    row.principal = balance;
    row.balance = 0;
  } else {
    row.payment = regular;
    row.extra = extra;
    row.principal = regular + extra - interest;
    row.balance = balance - row.principal;
  }
  balance = row.balance;
  return last;
}

// What row n adds to the totals. The highest payment: the last row counts as LastRowCounts says.
[[gnu::always_inline]] inline void CountRow(const ScheduleTerms& terms, const ScheduleRow& row, bool last,
                                            Money regular, int paymentFrom, const PeriodicRate& rate,
                                            ScheduleTotals& t) {
  t.interest += row.interest;
  t.principal += row.principal;
  t.extra += row.extra;
  t.paid += row.payment + row.extra;
  // The regular payment's share of principal: an extra paid in the same month does not count.
  if (t.principalExceedsFrom == 0 && row.payment - row.interest > row.interest)
    t.principalExceedsFrom = row.n;
  if (row.payment > t.highestPayment &&
      (!last || LastRowCounts(terms, row.n, row.payment - regular, row.n - paymentFrom, rate))) {
    t.highestPayment = row.payment;
    t.highestPaymentAt = row.n;
  }
}

// The period loop. Each row is written into out.Slot() and then handed to out.Done(row); a
// template so that a caller keeping the rows has them written straight into its vector, with no
// row copied through the stack.
template <class Out>
ScheduleSummary RunPeriods(const ScheduleTerms& terms, Out& out, bool summaryOnly) {
  ScheduleSummary result;
  Periods s(terms);
  if (!Start(s, result)) return result;
  if (summaryOnly && IsPlain(s)) {
    PlainSummary(terms, s.rate, s.count, s.maxRows, s.first, result);
    return result;
  }
  // The payment exceeds the interest (it is checked again where a kept payment meets a new rate),
  // and interest falls with the balance, so every period repays principal and the loop ends; the
  // row limit bounds it. The loop's state is in locals of its own: Periods is reached from outside.
  const std::vector<RateChange>& changes = terms.rateChanges;
  const int maxRows = s.maxRows, dayStep = s.dayStep, stepAt = s.count > 0 ? s.interestOnly + 1 : 0;
  const int interestOnly = s.interestOnly;
  const Money oddInterest = s.prepaid ? 0 : s.oddInterest;
  const std::optional<Date> first = s.first;
  const Frequency f = s.f;
  RateStep step{s.rate, s.nextChange, terms.payment, s.count, 1, false};
  Money balance = terms.loan;
  std::int64_t rowRate = s.startRate;  // the rate of the row before
  Date periodStart = s.periodStart;
  ScheduleTotals t;
  t.paymentsPerYear = s.perYear;
  ScheduleRow lastRow;
  for (int n = 1;; ++n) {
    if (n > maxRows) {
      result.refusal = ScheduleRefusal::kTooManyRows;
      return result;
    }
    if ((step.nextChange < changes.size() && changes[step.nextChange].from == n) || n == stepAt)
      step = StepRate(s, n, balance, step);
    // Payment n's date: none without dates, a weekly kind's step from the one before, else the
    // frequency's date.
    Date date = periodStart;
    if (!first)
      date = Date{};
    else if (n > 1 && dayStep > 0)
      StepDays(date, dayStep);
    else
      date = NthPaymentDate(*first, f, n);
    const Money interest = s.Interest(step.rate, balance, periodStart, date);
    if (step.kept && step.payment <= interest) {
      result.refusal = ScheduleRefusal::kPaymentBelowInterestAt;
      result.refusalAt = n;
      result.refusalInterest = interest;
      return result;
    }
    step.kept = false;
    const Money odd = n == 1 ? oddInterest : 0;
    const Money regular = (n <= interestOnly ? interest : step.payment) + odd;
    ScheduleRow& row = out.Slot();
    row.n = n;
    row.date = date;
    row.rateChanged = step.rate.rateMilli != rowRate;
    row.rateMilli = rowRate = step.rate.rateMilli;
    const bool last = FillRow(row, interest + odd, regular, ExtraOf(terms.extra, n),
                              n == step.end || n == terms.balloonAt, balance);
    // Payments that fall short of some periods' interest (days of different lengths, a kept payment)
    // can let the balance grow without end; past the bound it would overflow.
    if (row.balance > kMaxScheduleBalance) {
      result.refusal = ScheduleRefusal::kBalanceGrows;
      result.refusalAt = n;
      return result;
    }
    periodStart = date;
    CountRow(terms, row, last, regular, step.paymentFrom, step.rate, t);
    out.Done(row);
    if (last) {
      lastRow = row;
      break;
    }
    // A recast after an extra: the payment recomputed over the term's payments left.
    if (row.extra > 0 && terms.extras == ExtraEffect::kRecast && step.end > 0 && n >= interestOnly) {
      step.payment = AnnuityPayment(balance, step.rate, s.count - n, terms.rounding);
      step.paymentFrom = n + 1;
    }
  }
  t.payments = lastRow.n;
  t.finalPayment = lastRow.payment + lastRow.extra;
  t.oddDaysInterest = s.oddInterest;
  t.prepaidInterest = s.prepaid ? s.oddInterest : 0;
  t.lastDate = lastRow.date;
  result.totals = t;
  return result;
}

}  // namespace

MonthRate::MonthRate(std::int64_t rateMilli)
    : multiplier_(static_cast<std::uint64_t>(((static_cast<UInt128>(rateMilli) << 67) + (kRateDivisor - 1)) /
                                             kRateDivisor)) {}

Money MonthInterest(Money balance, std::int64_t rateMilli) {
  const Int128 product = Int128{balance} * rateMilli;
  return Saturate(FloorDiv(product * 2 + kRateDivisor, 2 * Int128{kRateDivisor}));
}

Money ZeroRatePayment(Money loan, int term, PaymentRounding rounding) {
  if (term <= 0) return 0;
  if (rounding == PaymentRounding::kUp) return Saturate(-FloorDiv(-Int128{loan}, term));
  return Saturate(FloorDiv(Int128{loan} * 2 + term, 2 * Int128{term}));
}

ScheduleSummary RunSchedule(const ScheduleTerms& terms, RowSink* sink) {
  struct ToSink {
    RowSink* sink;
    ScheduleRow row;
    ScheduleRow& Slot() { return row = ScheduleRow{}; }
    void Done(const ScheduleRow& r) const {
      if (sink) sink->Row(r);
    }
  } out{sink, {}};
  return RunPeriods(terms, out, sink == nullptr);
}

ScheduleResult BuildSchedule(const ScheduleTerms& terms) {
  ScheduleResult result;
  std::vector<ScheduleRow>& rows = result.schedule.rows;
  const int expected =
      terms.term > 0 ? PaymentCount(std::min(terms.term, kMaxScheduleRows), terms.frequency) : 360;
  rows.reserve(static_cast<std::size_t>(expected));
  struct Keep {
    std::vector<ScheduleRow>& rows;
    ScheduleRow& Slot() { return rows.emplace_back(); }
    void Done(const ScheduleRow&) const {}
  } keep{rows};
  const ScheduleSummary summary = RunPeriods(terms, keep, false);
  result.refusal = summary.refusal;
  result.firstInterest = summary.firstInterest;
  result.refusalAt = summary.refusalAt;
  result.refusalInterest = summary.refusalInterest;
  if (summary.Ok())
    result.schedule.totals = summary.totals;
  else
    result.schedule = Schedule{};
  return result;
}

}  // namespace vn

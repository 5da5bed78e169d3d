// The cent schedule: reference loans, invariants on random loans, refusals, money texts, dates and
// the loan of a grid cell. Expected figures come from hand working or from an exact rational
// reference computed apart from this code.
#include "engine/schedule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/errors.h"
#include "engine/numtext.h"
#include "engine/tables.h"
#include "loan/refusal.h"

namespace vn {
namespace {

const RegionalSettings kUs = RegionalSettings::UnitedStates();

ScheduleTerms Terms(Money loan, std::int64_t rateMilli, int term, Money payment) {
  ScheduleTerms t;
  t.loan = loan;
  t.rateMilli = rateMilli;
  t.term = term;
  t.payment = payment;
  return t;
}

TEST(Schedule, WorkedExampleRowsAndTotals) {
  const ScheduleResult r = BuildSchedule(Terms(10'000'000, 8750, 360, 78'670));
  ASSERT_TRUE(r.Ok());
  const Schedule& s = r.schedule;
  ASSERT_EQ(s.rows.size(), 360u);
  const ScheduleRow& first = s.rows.front();
  EXPECT_EQ(first.n, 1);
  EXPECT_EQ(first.payment, 78'670);
  EXPECT_EQ(first.interest, 72'917);
  EXPECT_EQ(first.principal, 5'753);
  EXPECT_EQ(first.balance, 9'994'247);
  const ScheduleRow& last = s.rows.back();
  EXPECT_EQ(last.n, 360);
  EXPECT_EQ(last.payment, 78'767);
  EXPECT_EQ(last.interest, 570);
  EXPECT_EQ(last.principal, 78'197);
  EXPECT_EQ(last.balance, 0);
  EXPECT_EQ(s.totals.payments, 360);
  EXPECT_EQ(s.totals.interest, 18'321'297);
  EXPECT_EQ(s.totals.paid, 28'321'297);
  EXPECT_EQ(s.totals.principal, 10'000'000);
  EXPECT_EQ(s.totals.finalPayment, 78'767);
  EXPECT_EQ(r.firstInterest, 72'917);
}

TEST(Schedule, ShortLoanWorkedByHand) {
  // 1,000.00 at 12 % over 3 months: P = 340.02; interest 10.00, 6.6998 -> 6.70, 3.3666 -> 3.37.
  const ScheduleResult r = BuildSchedule(Terms(100'000, 12'000, 3, 34'002));
  ASSERT_TRUE(r.Ok());
  struct Expected {
    int n;
    Money payment, interest, principal, extra, balance;
  };
  const std::vector<Expected> expected = {
      {1, 34'002, 1'000, 33'002, 0, 66'998},
      {2, 34'002, 670, 33'332, 0, 33'666},
      {3, 34'003, 337, 33'666, 0, 0},
  };
  ASSERT_EQ(r.schedule.rows.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const ScheduleRow& a = r.schedule.rows[i];
    EXPECT_EQ(a.n, expected[i].n);
    EXPECT_EQ(a.payment, expected[i].payment);
    EXPECT_EQ(a.interest, expected[i].interest);
    EXPECT_EQ(a.principal, expected[i].principal);
    EXPECT_EQ(a.extra, 0);
    EXPECT_EQ(a.balance, expected[i].balance);
  }
  EXPECT_EQ(r.schedule.totals.interest, 2'007);
  EXPECT_EQ(r.schedule.totals.principalExceedsFrom, 1);
}

TEST(Schedule, OpenTermRunsUntilTheBalanceIsPaid) {
  // 1,000.00 at 12 % paying 300.00: interest 10.00, 7.10, 4.17, 1.21; the fourth row pays 122.48.
  const ScheduleResult r = BuildSchedule(Terms(100'000, 12'000, 0, 30'000));
  ASSERT_TRUE(r.Ok());
  ASSERT_EQ(r.schedule.rows.size(), 4u);
  EXPECT_EQ(r.schedule.rows[2].balance, 12'127);
  EXPECT_EQ(r.schedule.rows[3].interest, 121);
  EXPECT_EQ(r.schedule.rows[3].payment, 12'248);
  EXPECT_EQ(r.schedule.totals.interest, 2'248);
}

TEST(Schedule, RunWithoutRowsGivesTheSameTotalsAndASinkSeesEveryRow) {
  struct Collect : RowSink {
    std::vector<ScheduleRow> rows;
    void Row(const ScheduleRow& row) override { rows.push_back(row); }
  };
  ScheduleTerms t = Terms(10'000'000, 8750, 360, 78'670);
  t.extra = {.monthly = 5'000, .monthlyFrom = 25, .lump = 1'000'000, .lumpAt = 60};
  const ScheduleResult built = BuildSchedule(t);
  ASSERT_TRUE(built.Ok());
  const ScheduleSummary bare = RunSchedule(t);
  ASSERT_TRUE(bare.Ok());
  EXPECT_EQ(bare.totals.payments, built.schedule.totals.payments);
  EXPECT_EQ(bare.totals.interest, built.schedule.totals.interest);
  EXPECT_EQ(bare.totals.paid, built.schedule.totals.paid);
  EXPECT_EQ(bare.totals.finalPayment, built.schedule.totals.finalPayment);
  EXPECT_EQ(bare.firstInterest, built.firstInterest);
  Collect sink;
  RunSchedule(t, &sink);
  ASSERT_EQ(sink.rows.size(), built.schedule.rows.size());
  for (std::size_t i = 0; i < sink.rows.size(); ++i) {
    EXPECT_EQ(sink.rows[i].n, built.schedule.rows[i].n);
    EXPECT_EQ(sink.rows[i].balance, built.schedule.rows[i].balance);
  }
  // Refused part-way: the sink has seen the rows before the limit, the summary says why.
  Collect partial;
  const ScheduleSummary refused = RunSchedule(Terms(10'000'000, 8750, 0, 72'918), &partial);
  EXPECT_EQ(refused.refusal, ScheduleRefusal::kTooManyRows);
  EXPECT_EQ(partial.rows.size(), static_cast<std::size_t>(kMaxScheduleRows));
  EXPECT_EQ(refused.totals.payments, 0);
}

// Loans against an exact rational reference (P rounded half up from the exact payment formula).
struct ReferenceCase {
  Money loan;
  std::int64_t rateMilli;
  int term;
  Money payment;
  Money monthly;
  int monthlyFrom;
  Money lump;
  int lumpAt;
  int rows;
  Money interest, paid, finalPayment, firstInterest, firstBalance;
};

TEST(Schedule, MatchesTheExactReference) {
  const std::vector<ReferenceCase> cases = {
      {10000000, 8750, 360, 78670, 0, 1, 0, 0, 360, 18321297, 28321297, 78767, 72917, 9994247},
      {100000, 0, 3, 33333, 0, 1, 0, 0, 3, 0, 100000, 33334, 0, 66667},
      {10000000, 8750, 360, 78670, 10000, 1, 0, 0, 238, 11088268, 21088268, 73478, 72917, 9984247},
      {10000000, 8750, 360, 78670, 0, 1, 500000, 12, 297, 13862753, 23862753, 76433, 72917, 9994247},
      {10000000, 8750, 360, 78670, 5000, 25, 1000000, 60, 240, 10932316, 20932316, 55186, 72917, 9994247},
      {25000000, 6125, 180, 212656, 0, 1, 0, 0, 180, 13278149, 38278149, 212725, 127604, 24914948},
      {123456789, 19999, 60, 3270781, 0, 1, 0, 0, 60, 72790084, 196246873, 3270794, 2057510, 122243518},
      {5000000, 3000, 0, 60000, 0, 1, 0, 0, 94, 613774, 5613774, 33774, 12500, 4952500},
      {100000000000000, 8750, 360, 786700405613, 0, 1, 0, 0, 360, 183212146021340, 283212146021340,
       786700406273, 729166666667, 99942466261054},
  };
  for (const ReferenceCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loan << " at " << c.rateMilli << " over " << c.term << " extra "
                                    << c.monthly << " lump " << c.lump);
    ScheduleTerms t = Terms(c.loan, c.rateMilli, c.term, c.payment);
    t.extra = {.monthly = c.monthly, .monthlyFrom = c.monthlyFrom, .lump = c.lump, .lumpAt = c.lumpAt};
    const ScheduleResult r = BuildSchedule(t);
    ASSERT_TRUE(r.Ok());
    const ScheduleTotals& tot = r.schedule.totals;
    EXPECT_EQ(tot.payments, c.rows);
    EXPECT_EQ(static_cast<int>(r.schedule.rows.size()), c.rows);
    EXPECT_EQ(tot.interest, c.interest);
    EXPECT_EQ(tot.paid, c.paid);
    EXPECT_EQ(tot.finalPayment, c.finalPayment);
    EXPECT_EQ(r.schedule.rows.front().interest, c.firstInterest);
    EXPECT_EQ(r.schedule.rows.front().balance, c.firstBalance);
  }
}

TEST(Schedule, MonthInterestRoundsHalfUpExactly) {
  struct Case {
    Money balance;
    std::int64_t rateMilli;
    Money interest;
  };
  const std::vector<Case> cases = {
      {100, 6000, 1},              // 0.5 exactly
      {99, 6000, 0},               // 0.495
      {10'000'000, 8750, 72'917},  // 729.1666...
      {0, 8750, 0},
      {123'456, 0, 0},
      {30'000'000'000'001, 600'000, 15'000'000'000'001},  // x.5 with a product beyond 64 bits
      {100'000'000'000'000, 8750, 729'166'666'667},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.balance << " at " << c.rateMilli);
    EXPECT_EQ(MonthInterest(c.balance, c.rateMilli), c.interest);
  }
  EXPECT_EQ(ZeroRatePayment(100'000, 3), 33'333);
  EXPECT_EQ(ZeroRatePayment(100'000, 6), 16'667);  // 166.666...
  EXPECT_EQ(ZeroRatePayment(100'001, 2), 50'001);  // 500.005 rounds up
}

// Uniform integers for the random loans, and their extras.
struct RandomDraws {
  std::mt19937_64 gen;
  std::int64_t operator()(std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(gen);
  }
  // One loan in three: a monthly extra from some payment on and a lump sum, each possibly 0.
  void MaybeExtras(ScheduleTerms& t) {
    if ((*this)(0, 2) != 0) return;
    t.extra.monthly = (*this)(0, std::max<Money>(t.payment / 4, 1));
    t.extra.monthlyFrom = static_cast<int>((*this)(1, 60));
    t.extra.lump = (*this)(0, t.loan / 3);
    t.extra.lumpAt = static_cast<int>((*this)(0, 120));
  }
};

// MonthRate's one multiplication against the exact division: at every rate it takes, the balances
// whose exact quotient lies closest below the next unit (where its error would show first) near
// the largest balance it takes, and random balances and rates.
TEST(Schedule, MonthRateIsTheExactMonthInterest) {
  __extension__ typedef __int128 Int128;
  constexpr Int128 kDivisor = 1'200'000;
  // x with a x == 1 (mod m), for a and m coprime.
  auto inverse = [](Int128 a, Int128 m) {
    Int128 r0 = m, r1 = a % m, s0 = 0, s1 = 1;
    while (r1 != 0) {
      const Int128 q = r0 / r1;
      std::tie(r0, r1) = std::pair{r1, r0 - q * r1};
      std::tie(s0, s1) = std::pair{s1, s0 - q * s1};
    }
    return ((s0 % m) + m) % m;
  };
  int checked = 0;
  for (std::int64_t rate = 0; rate <= MonthRate::kMaxRateMilli; ++rate) {
    const MonthRate month(rate);
    for (Money b : {Money{0}, Money{1}, kMaxScheduleBalance, MonthRate::kMaxLoopBalance})
      ASSERT_EQ(month.Interest(b), MonthInterest(b, rate)) << b << " at " << rate;
    if (rate == 0) continue;
    // The largest and the smallest residue of b x rate + 600,000 (mod 1,200,000) there are (the
    // quotient just below a unit, and a whole unit), and the largest balances that reach them.
    const Int128 g = std::gcd(static_cast<std::int64_t>(rate), std::int64_t{1'200'000});
    const Int128 m = kDivisor / g;
    for (const Int128 target : {kDivisor - g + 600'000 % g, 600'000 % g}) {
      const Int128 step = (target - 600'000 + kDivisor) % kDivisor / g * inverse(rate / g, m) % m;
      Int128 b = MonthRate::kMaxLoopBalance - (MonthRate::kMaxLoopBalance - step) % m;
      for (int k = 0; k < 2 && b >= 0; ++k, b -= m) {
        ASSERT_EQ((b * rate + 600'000) % kDivisor, target);
        ASSERT_EQ(month.Interest(static_cast<Money>(b)), MonthInterest(static_cast<Money>(b), rate))
            << static_cast<Money>(b) << " at " << rate;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 500'000);
  std::mt19937_64 gen(20261225);
  for (int i = 0; i < 200'000; ++i) {
    const auto rate = std::uniform_int_distribution<std::int64_t>(0, MonthRate::kMaxRateMilli)(gen);
    const auto b = std::uniform_int_distribution<Money>(0, MonthRate::kMaxLoopBalance)(gen) >>
                   std::uniform_int_distribution<int>(0, 46)(gen);
    ASSERT_EQ(MonthRate(rate).Interest(b), MonthInterest(b, rate)) << b << " at " << rate;
  }
}

// A summary without rows has every total of the schedule with its rows: random monthly loans,
// with and without extras, open terms and balloons, at rates to 200 % and amounts to the limit.
TEST(Schedule, SummaryHasTheTotalsOfTheSchedule) {
  RandomDraws uniform{std::mt19937_64(20261225)};
  int compared = 0;
  for (int i = 0; i < 4000; ++i) {
    ScheduleTerms t;
    t.loan = uniform(1, static_cast<std::int64_t>(std::pow(10.0, static_cast<double>(uniform(2, 14)))));
    t.rateMilli = uniform(0, 5) == 0 ? uniform(0, 200'000) : uniform(0, 20'000);
    t.term = uniform(0, 4) == 0 ? 0 : static_cast<int>(uniform(1, 480));
    const Money first = MonthInterest(t.loan, t.rateMilli);
    const int months = t.term > 0 ? t.term : static_cast<int>(uniform(12, 1300));
    const double r = static_cast<double>(t.rateMilli) / 1'200'000;
    const double level = r == 0 ? static_cast<double>(t.loan) / months
                                : static_cast<double>(t.loan) * r / (1 - std::pow(1 + r, -months));
    t.payment =
        std::max<Money>(first + uniform(0, 2), std::llround(level * (0.9 + 0.2 * uniform(0, 1000) / 1000.0)));
    if (uniform(0, 4) == 0) t.balloonAt = static_cast<int>(uniform(1, t.term > 0 ? t.term : 400));
    uniform.MaybeExtras(t);
    SCOPED_TRACE(testing::Message() << "loan " << t.loan << " rate " << t.rateMilli << " term " << t.term
                                    << " payment " << t.payment << " balloon " << t.balloonAt << " extra "
                                    << t.extra.monthly << " lump " << t.extra.lump);
    const ScheduleResult built = BuildSchedule(t);
    const ScheduleSummary bare = RunSchedule(t);
    ASSERT_EQ(bare.refusal, built.refusal);
    EXPECT_EQ(bare.firstInterest, built.firstInterest);
    if (!built.Ok()) continue;
    ++compared;
    const ScheduleTotals &a = bare.totals, &b = built.schedule.totals;
    EXPECT_EQ(a.payments, b.payments);
    EXPECT_EQ(a.interest, b.interest);
    EXPECT_EQ(a.principal, b.principal);
    EXPECT_EQ(a.extra, b.extra);
    EXPECT_EQ(a.paid, b.paid);
    EXPECT_EQ(a.finalPayment, b.finalPayment);
    EXPECT_EQ(a.principalExceedsFrom, b.principalExceedsFrom);
    EXPECT_EQ(a.highestPayment, b.highestPayment);
    EXPECT_EQ(a.highestPaymentAt, b.highestPaymentAt);
    EXPECT_EQ(a.paymentsPerYear, b.paymentsPerYear);
  }
  EXPECT_GT(compared, 3000);
}

TEST(Schedule, InvariantsHoldOnRandomLoans) {
  RandomDraws uniform{std::mt19937_64(20261222)};
  int built = 0;
  for (int i = 0; i < 3000; ++i) {
    ScheduleTerms t;
    const int digits = static_cast<int>(uniform(3, 14));
    t.loan = uniform(1, static_cast<std::int64_t>(std::pow(10.0, digits)));
    t.rateMilli = uniform(0, 4) == 0 ? 0 : uniform(1, 30'000);
    const bool open = uniform(0, 3) == 0;
    t.term = open ? 0 : static_cast<int>(uniform(1, 480));
    const Money firstInterest = MonthInterest(t.loan, t.rateMilli);
    if (open) {
      t.payment = firstInterest + uniform(1, std::max<Money>(t.loan / 50, 1));
    } else {
      // Around the level payment, sometimes too small to clear the loan by the term's end.
      const double r = static_cast<double>(t.rateMilli) / 1'200'000;
      const double level = r == 0 ? static_cast<double>(t.loan) / t.term
                                  : static_cast<double>(t.loan) * r / (1 - std::pow(1 + r, -t.term));
      t.payment =
          std::max<Money>(firstInterest + 1, std::llround(level * (0.8 + 0.4 * uniform(0, 1000) / 1000.0)));
    }
    uniform.MaybeExtras(t);
    SCOPED_TRACE(testing::Message() << "loan " << t.loan << " rate " << t.rateMilli << " term " << t.term
                                    << " payment " << t.payment);
    const ScheduleResult r = BuildSchedule(t);
    if (!r.Ok()) {
      EXPECT_EQ(r.refusal, ScheduleRefusal::kTooManyRows);
      EXPECT_TRUE(r.schedule.rows.empty());
      continue;
    }
    ++built;
    const Schedule& s = r.schedule;
    ASSERT_FALSE(s.rows.empty());
    ASSERT_LE(s.rows.size(), static_cast<std::size_t>(kMaxScheduleRows));
    if (t.term > 0) {
      ASSERT_LE(static_cast<int>(s.rows.size()), t.term);
    }
    // Only the term's last month may pay more than the payment and that month's extra.
    const ScheduleRow& last = s.rows.back();
    if (last.n != t.term) {
      Money extra = last.n >= t.extra.monthlyFrom ? t.extra.monthly : 0;
      if (last.n == t.extra.lumpAt) extra += t.extra.lump;
      ASSERT_LE(last.payment + last.extra, t.payment + extra);
    }
    Money balance = t.loan, principal = 0, paid = 0, interest = 0;
    for (const ScheduleRow& row : s.rows) {
      ASSERT_EQ(row.payment + row.extra, row.interest + row.principal) << "row " << row.n;
      ASSERT_EQ(row.interest, MonthInterest(balance, t.rateMilli)) << "row " << row.n;
      ASSERT_EQ(row.balance, balance - row.principal) << "row " << row.n;
      ASSERT_GE(row.balance, 0) << "row " << row.n;
      ASSERT_GE(row.extra, 0) << "row " << row.n;
      if (row.n < static_cast<int>(s.rows.size())) {
        ASSERT_EQ(row.payment, t.payment) << "row " << row.n;
      }
      balance = row.balance;
      principal += row.principal;
      paid += row.payment + row.extra;
      interest += row.interest;
    }
    EXPECT_EQ(balance, 0);
    EXPECT_EQ(principal, t.loan);
    EXPECT_EQ(s.totals.principal, t.loan);
    EXPECT_EQ(paid, t.loan + interest);
    EXPECT_EQ(s.totals.paid, paid);
    EXPECT_EQ(s.totals.interest, interest);
  }
  EXPECT_GT(built, 2000);  // the generator mostly makes loans that can be built
}

TEST(Schedule, RefusalsAndTheirMessages) {
  struct Case {
    const char* name;
    ScheduleTerms terms;
    ScheduleRefusal refusal;
    std::string message;
  };
  ScheduleTerms negativeExtra = Terms(100'000, 1000, 12, 9'000);
  negativeExtra.extra.monthly = -1;
  const std::vector<Case> cases = {
      {"payment below interest", Terms(10'000'000, 8750, 360, 70'000), ScheduleRefusal::kPaymentBelowInterest,
       "A payment of $700.00 does not cover the first month's interest of $729.17, so the loan is never "
       "repaid."},
      {"payment equal to interest", Terms(10'000'000, 8750, 0, 72'917),
       ScheduleRefusal::kPaymentBelowInterest,
       "A payment of $729.17 only equals the first month's interest, so the loan is never repaid."},
      {"zero loan", Terms(0, 8750, 360, 78'670), ScheduleRefusal::kNonPositiveLoan,
       "The loan amount must be more than $0.00."},
      {"negative loan", Terms(-5, 8750, 360, 78'670), ScheduleRefusal::kNonPositiveLoan,
       "The loan amount must be more than $0.00."},
      {"negative term", Terms(100'000, 8750, -1, 78'670), ScheduleRefusal::kNonPositiveTerm,
       "The term must be at least 1 month."},
      {"zero payment", Terms(100'000, 0, 0, 0), ScheduleRefusal::kNonPositivePayment,
       "The payment must be more than $0.00."},
      {"negative rate", Terms(100'000, -1, 12, 9'000), ScheduleRefusal::kNegativeRate,
       "The interest rate must not be negative."},
      {"term beyond the row limit", Terms(100'000'000, 0, 1201, 100'000), ScheduleRefusal::kTooManyRows,
       "The schedule stops at 1,200 payments: a term of 1,201 months is longer."},
      // 1,200 payments of 1.00 leave 0.01 for a 1,201st.
      {"open term beyond the row limit", Terms(120'001, 0, 0, 100), ScheduleRefusal::kTooManyRows,
       "The schedule stops at 1,200 payments, and the loan is not repaid within them."},
      {"loan too large", Terms(kMaxScheduleBalance + 1, 0, 12, 100), ScheduleRefusal::kTooLarge,
       "An amount must not exceed $1,000,000,000,000.00."},
      {"negative extra", negativeExtra, ScheduleRefusal::kNegativeExtra,
       "An extra payment must not be negative."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScheduleResult r = BuildSchedule(c.terms);
    EXPECT_EQ(r.refusal, c.refusal);
    EXPECT_FALSE(r.Ok());
    EXPECT_TRUE(r.schedule.rows.empty());
    EXPECT_EQ(RefusalMessage(c.terms, r, 2, kUs), c.message);
  }
  // Exactly 1,200 rows is allowed.
  const ScheduleResult full = BuildSchedule(Terms(120'000, 0, 0, 100));
  ASSERT_TRUE(full.Ok());
  EXPECT_EQ(full.schedule.totals.payments, 1200);
  EXPECT_EQ(RefusalMessage({}, full, 2, kUs), "");
}

TEST(Schedule, ExtrasShortenTheTermAndSaveInterest) {
  ScheduleTerms t = Terms(10'000'000, 8750, 360, 78'670);
  t.extra = {.monthly = 10'000, .monthlyFrom = 1, .lump = 500'000, .lumpAt = 12};
  const ScheduleResult r = BuildSchedule(t);
  ASSERT_TRUE(r.Ok());
  const Schedule& s = r.schedule;
  EXPECT_EQ(s.rows[0].extra, 10'000);
  EXPECT_EQ(s.rows[0].payment, 78'670);
  EXPECT_EQ(s.rows[11].extra, 510'000);
  EXPECT_EQ(s.rows[12].extra, 10'000);
  // The final row pays what is left; the regular payment first, the extra only for the rest.
  const ScheduleRow& last = s.rows.back();
  EXPECT_EQ(last.balance, 0);
  EXPECT_LE(last.payment, 78'670);
  if (last.extra > 0) {
    EXPECT_EQ(last.payment, 78'670);
  }

  // Monthly 100.00 from the first payment: 238 payments and 110,882.68 interest by the reference,
  // against 360 and 183,212.97.
  ScheduleTerms monthly = Terms(10'000'000, 8750, 360, 78'670);
  monthly.extra.monthly = 10'000;
  const ScheduleResult m = BuildSchedule(monthly);
  ASSERT_TRUE(m.Ok());
  const ExtraSavings saved = SavingsOfExtras(monthly, m.schedule);
  EXPECT_EQ(saved.payments, 122);
  EXPECT_EQ(saved.interest, 18'321'297 - 11'088'268);

  // An extra that starts later only applies from that payment on.
  ScheduleTerms later = monthly;
  later.extra.monthlyFrom = 25;
  const ScheduleResult l = BuildSchedule(later);
  ASSERT_TRUE(l.Ok());
  EXPECT_EQ(l.schedule.rows[23].extra, 0);
  EXPECT_EQ(l.schedule.rows[24].extra, 10'000);

  const ScheduleTerms none = Terms(10'000'000, 8750, 360, 78'670);
  const ScheduleResult plain = BuildSchedule(none);
  const ExtraSavings nothing = SavingsOfExtras(none, plain.schedule);
  EXPECT_EQ(nothing.payments, 0);
  EXPECT_EQ(nothing.interest, 0);
}

TEST(Schedule, FinalRowWithinTheExtraSplitsPaymentAndExtra) {
  // 1,000.00 at 0 % paying 400.00 plus 250.00 extra: 650.00, then 350.00 is due, less than P.
  ScheduleTerms t = Terms(100'000, 0, 0, 40'000);
  t.extra.monthly = 25'000;
  ScheduleResult r = BuildSchedule(t);
  ASSERT_TRUE(r.Ok());
  ASSERT_EQ(r.schedule.rows.size(), 2u);
  EXPECT_EQ(r.schedule.rows[1].payment, 35'000);
  EXPECT_EQ(r.schedule.rows[1].extra, 0);
  // Paying 300.00 plus 250.00: 550.00, then 450.00 is due: P and 150.00 of the extra.
  t.payment = 30'000;
  r = BuildSchedule(t);
  ASSERT_TRUE(r.Ok());
  ASSERT_EQ(r.schedule.rows.size(), 2u);
  EXPECT_EQ(r.schedule.rows[1].payment, 30'000);
  EXPECT_EQ(r.schedule.rows[1].extra, 15'000);
  EXPECT_EQ(r.schedule.totals.extra, 40'000);
}

TEST(Schedule, PaymentDatesClampToTheMonthsEnd) {
  struct Case {
    Date first;
    int n;
    Date expected;
  };
  const std::vector<Case> cases = {
      {{2027, 1, 31}, 1, {2027, 1, 31}},  {{2027, 1, 31}, 2, {2027, 2, 28}},
      {{2027, 1, 31}, 3, {2027, 3, 31}},  {{2027, 1, 31}, 4, {2027, 4, 30}},
      {{2028, 1, 30}, 2, {2028, 2, 29}},  {{2026, 11, 15}, 3, {2027, 1, 15}},
      {{2026, 12, 1}, 13, {2027, 12, 1}}, {{2026, 12, 1}, 14, {2028, 1, 1}},
      {{2099, 8, 31}, 7, {2100, 2, 28}},  {{2000, 1, 29}, 2, {2000, 2, 29}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << IsoDate(c.first) << " payment " << c.n);
    EXPECT_EQ(PaymentDate(c.first, c.n), c.expected) << IsoDate(PaymentDate(c.first, c.n));
  }
  EXPECT_EQ(IsoDate({2027, 2, 1}), "2027-02-01");
}

TEST(Schedule, YearlyRowsByLoanYearAndByCalendarYear) {
  const ScheduleResult r = BuildSchedule(Terms(100'000, 12'000, 14, 7'000));
  ASSERT_TRUE(r.Ok());
  const Schedule& s = r.schedule;
  auto sumOf = [&](int from, int to, Money ScheduleRow::*field) {
    Money sum = 0;
    for (int n = from; n <= to; ++n) sum += s.rows[static_cast<std::size_t>(n - 1)].*field;
    return sum;
  };
  struct Expected {
    int year, first, last;
  };
  auto check = [&](const std::vector<YearRow>& years, const std::vector<Expected>& expected) {
    ASSERT_EQ(years.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE(expected[i].year);
      const YearRow& y = years[i];
      EXPECT_EQ(y.year, expected[i].year);
      EXPECT_EQ(y.firstPayment, expected[i].first);
      EXPECT_EQ(y.lastPayment, expected[i].last);
      EXPECT_EQ(y.payment, sumOf(y.firstPayment, y.lastPayment, &ScheduleRow::payment));
      EXPECT_EQ(y.interest, sumOf(y.firstPayment, y.lastPayment, &ScheduleRow::interest));
      EXPECT_EQ(y.principal, sumOf(y.firstPayment, y.lastPayment, &ScheduleRow::principal));
      EXPECT_EQ(y.balance, s.rows[static_cast<std::size_t>(y.lastPayment - 1)].balance);
    }
  };
  check(YearlyRows(s, std::nullopt), {{1, 1, 12}, {2, 13, 14}});
  check(YearlyRows(s, Date{2026, 11, 30}), {{2026, 1, 2}, {2027, 3, 14}});
  EXPECT_TRUE(YearlyRows(Schedule{}, std::nullopt).empty());
}

TEST(Schedule, ToMinorUnitsRoundsTheExactDouble) {
  struct Case {
    double amount;
    int decimals;
    PaymentRounding rounding;
    std::optional<Money> expected;
  };
  const auto up = PaymentRounding::kUp;
  const auto near = PaymentRounding::kNearest;
  const std::vector<Case> cases = {
      {786.7004, 2, near, 78'670},
      {786.7004, 2, up, 78'671},
      {786.705, 2, near, 78'671},  // the double is 786.70500000000004...
      {1.005, 2, near, 100},       // the double is 1.00499999999999989...
      {0.125, 2, near, 13},        // an exact half rounds up
      {-0.125, 2, near, -13},
      {12.0, 2, up, 1'200},
      {1234.5, 0, near, 1'235},
      {1234.56789, 4, near, 12'345'679},
      {1e12, 2, near, 100'000'000'000'000},
      {1.00000001e12, 2, near, std::nullopt},
      {NAN, 2, near, std::nullopt},
      {INFINITY, 2, near, std::nullopt},
      {1e-300, 2, up, 1},
      {1e-300, 2, near, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.amount << " to " << c.decimals);
    EXPECT_EQ(ToMinorUnits(c.amount, c.decimals, c.rounding), c.expected);
  }
  EXPECT_EQ(ToMilli(8.75), 8750);
  EXPECT_EQ(ToMilli(8.7495), 8749);  // the double lies below the half
  EXPECT_EQ(ToMilli(0.0005), 1);
  EXPECT_EQ(ToMilli(-0.125), -125);
}

RegionalSettings Regional(std::string dec, std::string thou, std::string sym, int pos, int neg,
                          int decimals = 2) {
  RegionalSettings rs{dec, thou, sym, pos, neg};
  rs.currencyDecimals = decimals;
  return rs;
}

TEST(Schedule, MoneyTextsOfMinorUnits) {
  struct Case {
    Money amount;
    int decimals;
    RegionalSettings rs;
    std::string text;
  };
  const RegionalSettings german = Regional(",", ".", "\u20AC", 3, 8);
  const std::vector<Case> cases = {
      {0, 2, kUs, "$0.00"},
      {5, 2, kUs, "$0.05"},
      {-5, 2, kUs, "($0.05)"},
      {123'456, 2, kUs, "$1,234.56"},
      {100'000'000'000'000, 2, kUs, "$1,000,000,000,000.00"},
      {-123'456'789'012'345, 2, kUs, "($1,234,567,890,123.45)"},
      {1'234'567, 0, kUs, "$1,234,567"},
      {1'234'567, 3, kUs, "$1,234.567"},
      {-123'456, 2, german, "-1.234,56 \u20AC"},
      {-123'456, 2, Regional(".", "\u2019", "CHF", 2, 12), "CHF -1\u2019234.56"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatMoney(c.amount, c.decimals, c.rs), c.text);
  }
  EXPECT_EQ(PlainMoney(123'456, 2), "1234.56");
  EXPECT_EQ(PlainMoney(-5, 2), "-0.05");
  EXPECT_EQ(PlainMoney(0, 2), "0.00");
  EXPECT_EQ(PlainMoney(1234, 0), "1234");
  EXPECT_EQ(PlainMoney(-100'000'000'000'000, 2), "-1000000000000.00");
  EXPECT_EQ(PlainMilli(8974), "8.974");
  EXPECT_EQ(PlainMilli(5), "0.005");
  EXPECT_EQ(PlainMilli(-125), "-0.125");
}

TEST(Schedule, FormatMoneyAgreesWithTheGridsCurrencyText) {
  const std::vector<RegionalSettings> settings = {
      kUs, Regional(",", ".", "\u20AC", 3, 8), Regional(".", "\u2019", "CHF", 2, 12),
      Regional(".", "", "$", 1, 5), Regional(",", " ", "kr", 3, 15)};
  std::mt19937_64 gen(7);
  for (const RegionalSettings& rs : settings) {
    for (int i = 0; i < 2000; ++i) {
      const int digits = static_cast<int>(gen() % 10) + 1;  // up to 10 significant digits
      Money bound = 1;
      for (int d = 0; d < digits; ++d) bound *= 10;
      const Money amount =
          static_cast<Money>(gen() % static_cast<std::uint64_t>(bound)) * (gen() % 2 ? 1 : -1);
      for (int decimals : {0, 2}) {
        const double units = static_cast<double>(amount) / (decimals == 2 ? 100.0 : 1.0);
        ASSERT_EQ(FormatMoney(amount, decimals, rs), FormatCurrency(units, 10, decimals, rs))
            << amount << " with " << decimals << " decimals";
      }
    }
  }
}

// The grid's cell texts for the default inputs, through the grid's own builders.
TextGrid GridOf(int mode) {
  ValueInputs in;
  in.mode = mode;
  CalcState state;
  TextGrid grid;
  state.CalcMode = mode;
  RecalculateTable(in, state, grid, kUs);
  return grid;
}

CellInputs DefaultCellInputs(int mode) {
  CellInputs in;
  in.mode = mode;
  in.loan = 100000;
  in.rate = 8.75;
  in.term = 360;
  in.payment = 786.7;
  return in;
}

TEST(Schedule, LoanOfCellAgreesWithTheGrid) {
  for (int mode : {kModePayment, kModeLoan, kModeRate, kModeTerm}) {
    const TextGrid grid = GridOf(mode);
    for (int c = 1; c < kGridColumns; ++c) {
      for (int r = 1; r < kGridRows; ++r) {
        SCOPED_TRACE(testing::Message() << "mode " << mode << " cell " << c << ", " << r);
        const CellLoan cell = LoanOfCell(DefaultCellInputs(mode), c, r, 2, PaymentRounding::kNearest);
        const std::string text = grid.Cell(c, r);
        switch (mode) {
          case kModePayment:
            EXPECT_EQ(" " + FormatMoney(cell.terms.payment, 2, kUs), text);
            EXPECT_EQ(cell.terms.loan % 100, 0);
            EXPECT_EQ(" " + FormatMoney(cell.terms.loan / 100, 0, kUs), grid.Cell(0, r));
            EXPECT_EQ(cell.terms.term, 360);
            break;
          case kModeLoan:
            EXPECT_EQ(" " + FormatCurrency(cell.cellValue, 10, 0, kUs), text);
            EXPECT_LE(std::fabs(static_cast<double>(cell.terms.loan) - cell.cellValue * 100), 0.5);
            EXPECT_EQ(" " + FormatMoney(cell.terms.payment, 2, kUs), grid.Cell(0, r));
            break;
          case kModeRate:
            EXPECT_EQ(" " + PlainMilli(cell.terms.rateMilli) + "%", text);
            EXPECT_EQ("  " + FormatMoney(cell.terms.payment, 2, kUs), grid.Cell(c, 0));
            break;
          case kModeTerm:
            EXPECT_EQ(cell.terms.term, 0);
            EXPECT_TRUE(cell.openTerm);
            EXPECT_EQ(cell.terms.rateMilli, 8750);
            EXPECT_EQ("  " + FormatMoney(cell.terms.payment, 2, kUs), grid.Cell(c, 0));
            break;
        }
        EXPECT_EQ(cell.openTerm, mode == kModeTerm);
      }
    }
  }
}

// At rate 0 the payment is the loan's minor units over the term, exactly: a quotient that ends in
// a half cent is not rounded through a double (1000.01 / 2 = 500.005 pays 500.01).
TEST(Schedule, ZeroRatePaymentIsExactFromTheMinorUnits) {
  struct Case {
    Money loan;
    int term;
    PaymentRounding rounding;
    Money payment;
  };
  const Case cases[] = {
      {100'001, 2, PaymentRounding::kNearest, 50'001},
      {100'001, 2, PaymentRounding::kUp, 50'001},
      {6'660'483, 1, PaymentRounding::kUp, 6'660'483},
      {100'000, 3, PaymentRounding::kNearest, 33'333},
      {100'000, 3, PaymentRounding::kUp, 33'334},
      {100'002, 4, PaymentRounding::kNearest, 25'001},
      {1, 2, PaymentRounding::kNearest, 1},
      {1, 3, PaymentRounding::kNearest, 0},
      {1, 3, PaymentRounding::kUp, 1},
      {0, 5, PaymentRounding::kUp, 0},
      {123'456, 0, PaymentRounding::kNearest, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loan << " over " << c.term);
    EXPECT_EQ(ZeroRatePayment(c.loan, c.term, c.rounding), c.payment);
  }

  // The cell and its schedule: the grid's text and the schedule's payment agree with the exact one.
  struct CellCase {
    double loan;
    double term;
    PaymentRounding rounding;
    Money payment;
    const char* text;
  };
  const CellCase cells[] = {
      {1000.01, 2, PaymentRounding::kNearest, 50'001, "$500.01"},
      {66604.83, 1, PaymentRounding::kUp, 6'660'483, "$66,604.83"},
      {0.01, 2, PaymentRounding::kNearest, 1, "$0.01"},
      {100, 3, PaymentRounding::kUp, 3'334, "$33.33"},
  };
  for (const CellCase& c : cells) {
    SCOPED_TRACE(testing::Message() << c.loan << " over " << c.term);
    CellInputs in = DefaultCellInputs(kModePayment);
    in.loan = c.loan;
    in.rate = 0;
    in.term = c.term;
    const CellLoan cell = LoanOfCell(in, kCentreColumn, kCentreRow, 2, c.rounding);
    EXPECT_EQ(cell.terms.payment, c.payment);
    EXPECT_EQ(FormatCurrency(cell.cellValue, 10, 2, kUs), c.text);
    EXPECT_EQ(RegularPayment(static_cast<std::int32_t>(c.term), c.loan, 0, 2, c.rounding), c.payment);
  }
  // Amounts whose cents the ten digits shown do not all hold: the half at the last digit shown.
  EXPECT_EQ(FormatCurrency(ZeroRateCellPayment(2, 123456789.05, 2), 10, 2, kUs), "$61,728,394.53");
  EXPECT_EQ(FormatCurrency(ZeroRateCellPayment(2, 2469135781.0, 2), 10, 2, kUs), "$1,234,567,891.00");
  EXPECT_EQ(FormatCurrency(ZeroRateCellPayment(2, -1000.01, 2), 10, 2, kUs), "($500.01)");

  // Random loans: the cell's text is the exact quotient rounded half up, and differs from the
  // plain quotient's only where that is exactly a half.
  std::mt19937_64 gen(20261225);
  for (int i = 0; i < 20000; ++i) {
    const Money loan = std::uniform_int_distribution<Money>(1, 9'999'999'999)(gen);  // below 10^8
    const int term = std::uniform_int_distribution<int>(1, 480)(gen);
    const double amount = static_cast<double>(loan) / 100;
    SCOPED_TRACE(testing::Message() << loan << " over " << term);
    const Money nearest = (2 * loan + term) / (2 * Money{term});
    const Money up = (loan + term - 1) / term;
    EXPECT_EQ(RegularPayment(term, amount, 0, 2, PaymentRounding::kNearest), nearest);
    EXPECT_EQ(RegularPayment(term, amount, 0, 2, PaymentRounding::kUp), up);
    const std::string text = FormatCurrency(ZeroRateCellPayment(term, amount, 2), 10, 2, kUs);
    EXPECT_EQ(text, FormatMoney(nearest, 2, kUs));
    if ((2 * loan) % (2 * Money{term}) != term) {
      EXPECT_EQ(text, FormatCurrency(amount / term, 10, 2, kUs));
    }
  }
}

TEST(Schedule, LoanOfCellValues) {
  // Payment mode, corner (1, 1): 95,000 at 7.25 % over 360 months: 648.0675 by the exact formula.
  CellLoan cell = LoanOfCell(DefaultCellInputs(kModePayment), 1, 1, 2, PaymentRounding::kNearest);
  EXPECT_EQ(cell.terms.loan, 9'500'000);
  EXPECT_EQ(cell.terms.rateMilli, 7250);
  EXPECT_EQ(cell.terms.payment, 64'807);
  // (7, 11): 105,000 at 10.25 %: 940.9064.
  cell = LoanOfCell(DefaultCellInputs(kModePayment), 7, 11, 2, PaymentRounding::kNearest);
  EXPECT_EQ(cell.terms.loan, 10'500'000);
  EXPECT_EQ(cell.terms.rateMilli, 10'250);
  EXPECT_EQ(cell.terms.payment, 94'091);
  EXPECT_EQ(LoanOfCell(DefaultCellInputs(kModePayment), 7, 11, 2, PaymentRounding::kUp).terms.payment,
            94'091);
  EXPECT_EQ(LoanOfCell(DefaultCellInputs(kModePayment), 1, 1, 2, PaymentRounding::kUp).terms.payment, 64'807);
  EXPECT_EQ(LoanOfCell(DefaultCellInputs(kModePayment), 4, 6, 2, PaymentRounding::kUp).terms.payment, 78'671);

  // The centre of every mode is the entered loan.
  const CellLoan centre = LoanOfCell(DefaultCellInputs(kModePayment), 4, 6, 2, PaymentRounding::kNearest);
  const ScheduleResult r = BuildSchedule(centre.terms);
  ASSERT_TRUE(r.Ok());
  EXPECT_EQ(r.schedule.totals.interest, 18'321'297);
  const CellLoan rate = LoanOfCell(DefaultCellInputs(kModeRate), 4, 6, 2, PaymentRounding::kNearest);
  EXPECT_EQ(rate.terms.rateMilli, 8750);
  EXPECT_EQ(rate.terms.payment, 78'670);
  EXPECT_EQ(rate.terms.loan, 10'000'000);
  const CellLoan loan = LoanOfCell(DefaultCellInputs(kModeLoan), 4, 6, 2, PaymentRounding::kNearest);
  EXPECT_EQ(loan.terms.loan, 9'999'995);  // 786.70 buys 99,999.95 (exact formula 99999.9484)
  // Term mode: 786.70 a month, 0.0004 less than the level payment, leaves 0.97 for a 361st.
  const CellLoan term = LoanOfCell(DefaultCellInputs(kModeTerm), 4, 6, 2, PaymentRounding::kNearest);
  const ScheduleResult open = BuildSchedule(term.terms);
  ASSERT_TRUE(open.Ok());
  EXPECT_EQ(open.schedule.totals.payments, 361);
  EXPECT_EQ(open.schedule.totals.finalPayment, 98);
}

TEST(Schedule, LoanOfCellFailures) {
  CellInputs zeroTerm = DefaultCellInputs(kModeRate);
  zeroTerm.term = 0;
  const CellLoan cell = LoanOfCell(zeroTerm, 4, 6, 2, PaymentRounding::kNearest);
  EXPECT_EQ(BuildSchedule(cell.terms).refusal, ScheduleRefusal::kNonPositiveTerm);

  CellInputs fraction = DefaultCellInputs(kModePayment);
  fraction.term = 360.5;
  EXPECT_THROW(LoanOfCell(fraction, 4, 6, 2, PaymentRounding::kNearest), EConvertError);
  EXPECT_THROW(LoanOfCell(DefaultCellInputs(4), 4, 6, 2, PaymentRounding::kNearest), ERangeError);
  EXPECT_THROW(LoanOfCell(DefaultCellInputs(kModePayment), 0, 6, 2, PaymentRounding::kNearest), ERangeError);
  EXPECT_THROW(LoanOfCell(DefaultCellInputs(kModePayment), 4, 12, 2, PaymentRounding::kNearest), ERangeError);

  // A rate below 0 on the axis is refused by the schedule, not by the cell.
  CellInputs low = DefaultCellInputs(kModePayment);
  low.rate = 1;
  const CellLoan negative = LoanOfCell(low, 1, 6, 2, PaymentRounding::kNearest);  // 1 - 3 x 0.5
  EXPECT_EQ(negative.terms.rateMilli, -500);
  EXPECT_EQ(BuildSchedule(negative.terms).refusal, ScheduleRefusal::kNegativeRate);
}

}  // namespace
}  // namespace vn

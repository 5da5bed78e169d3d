// The comparison of two offers: break-even, an earlier crossing, the cheaper offer over the years
// kept and the simple payback, on the cases where the old rule contradicted its own figures and on
// random pairs checked against a brute-force reading of the costs.
#include "loan/answers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "loan/comparisonwriters.h"

namespace vn {
namespace {

RegionalSettings Us() { return RegionalSettings::UnitedStates(); }

Decimal D(const std::string& text) { return Decimal::Parse(text).value_or(Decimal()); }

// Offer A: points and fees on the loan; B: what changes.
Loan Pair(const char* loan, const char* rate, int term, OfferChanges b, int keep = 0,
          const char* points = "0") {
  Loan l;
  l.loan = D(loan);
  l.rate = D(rate);
  l.term = Decimal::OfScaled(term, 0);
  l.points = D(points);
  l.compare = b;
  l.keepYears = keep;
  return l;
}

// Cost through payment k, counted apart from the library: charges, the payments made, the balance left.
Money Cost(const OfferFigures& f, int k) {
  Money cost = f.costs.prepaid;
  Money left = f.result.schedule.totals.principal;
  for (const ScheduleRow& r : f.result.schedule.rows) {
    if (r.n > k) break;
    cost += r.payment + r.extra;
    left = r.balance;
  }
  return cost + left;
}

// A at 8.75 % with 2 points against B at 9.25 % without: B is cheaper at first, but over the 7 years
// kept it costs $1,563.63 more, so B has no break-even and A is named the cheaper.
TEST(Comparison, TwoPointsAgainstAHigherRateOverSevenYears) {
  const ComparisonAnswer c =
      AnswerComparison(Pair("100000", "8.75", 360, {D("9.25"), {}, D("0"), {}}, 7, "2"), Us());
  ASSERT_TRUE(c.Ok()) << c.detail;
  EXPECT_EQ(c.months, 84);
  EXPECT_EQ(c.figures.costB - c.figures.costA, 156'363);
  EXPECT_EQ(c.Over(), Cheaper::kA);
  EXPECT_FALSE(c.breakEven);
  EXPECT_EQ(c.noDearerFrom, 1);
  EXPECT_GT(c.dearerAgainAt, 1);
  EXPECT_LE(c.dearerAgainAt, 84);
  EXPECT_GT(Cost(c.figures.b, c.dearerAgainAt), Cost(c.figures.a, c.dearerAgainAt));
  EXPECT_LE(Cost(c.figures.b, c.dearerAgainAt - 1), Cost(c.figures.a, c.dearerAgainAt - 1));
  const std::string advice = Advice(c, Us());
  EXPECT_EQ(advice.find("cheaper loan from the first payment"), std::string::npos) << advice;
  EXPECT_NE(advice.find("Over 7 years, A costs $1,563.63 less."), std::string::npos) << advice;
  EXPECT_NE(advice.find("it cost no more than A from payment 1, but more again from payment " +
                        std::to_string(c.dearerAgainAt)),
            std::string::npos)
      << advice;
  const std::string text = ComparisonText(c, Us());
  EXPECT_NE(text.find("Break-even: none within the 7 years kept.\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Over 7 years, offer A costs $1,563.63 less.\n"), std::string::npos) << text;
}

// The same rate over 240 months against 180: B's lower payment makes it no dearer for a while, and
// then dearer for good; the old rule called that a break-even.
TEST(Comparison, ALongerTermAtTheSameRateCrossesBack) {
  const ComparisonAnswer c =
      AnswerComparison(Pair("532846.72", "12.063", 180, {D("12.063"), 240, {}, {}}), Us());
  ASSERT_TRUE(c.Ok()) << c.detail;
  EXPECT_EQ(c.months, 240);
  EXPECT_FALSE(c.breakEven);
  EXPECT_GT(c.noDearerFrom, 0);
  EXPECT_EQ(c.Over(), Cheaper::kA);
  const std::string text = ComparisonText(c, Us());
  EXPECT_EQ(text.find("offer B has cost no more than offer A.\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Offer B had cost no more than offer A from payment " + std::to_string(c.noDearerFrom) +
                      ", but cost more again from payment " + std::to_string(c.dearerAgainAt) + ".\n"),
            std::string::npos)
      << text;
  EXPECT_NE(ComparisonJson(c).find("\"crossing\":{\"noDearerFrom\":" + std::to_string(c.noDearerFrom)),
            std::string::npos);
  EXPECT_NE(ComparisonJson(c).find("\"breakEven\":null"), std::string::npos);
}

// A payback that needs more payments than the offer has is none within the term.
TEST(Comparison, APaybackLongerThanTheTermIsNone) {
  // B 0.001 % lower with 10 points: it saves a few cents a month against $10,000 up front.
  const ComparisonAnswer c =
      AnswerComparison(Pair("100000", "8.75", 360, {D("8.749"), {}, D("10"), {}}), Us());
  ASSERT_TRUE(c.Ok());
  ASSERT_TRUE(c.figures.simplePayback);
  EXPECT_GT(*c.figures.simplePayback, 360);
  EXPECT_FALSE(c.simplePayback);
  EXPECT_TRUE(c.paybackBeyondTerm);
  EXPECT_EQ(PaybackText(c), "Simple payback: none within the term");
  EXPECT_NE(ComparisonText(c, Us()).find("Simple payback: none within the term.\n"), std::string::npos);
  EXPECT_NE(ComparisonCsv(c).find("simplePayback,,\r\n"), std::string::npos);
}

// A lower rate with no charges up front has nothing to pay back: the line, the sentence and the
// tool's text say so rather than "0 months".
TEST(Comparison, ALowerRateWithoutChargesHasNothingToPayBack) {
  const ComparisonAnswer c = AnswerComparison(Pair("100000", "8.75", 360, {D("8.5"), {}, {}, {}}), Us());
  ASSERT_TRUE(c.Ok());
  ASSERT_EQ(c.simplePayback, 0);
  EXPECT_EQ(PaybackText(c), "Simple payback: no extra charges");
  EXPECT_NE(Advice(c, Us()).find(" Simple payback: no extra charges."), std::string::npos) << Advice(c, Us());
  const std::string text = ComparisonText(c, Us());
  EXPECT_NE(text.find("Simple payback: the lower-rate offer has no extra charges.\n"), std::string::npos)
      << text;
  EXPECT_EQ(text.find("payback: 0"), std::string::npos) << text;
}

TEST(Comparison, EqualOffersCostTheSameAndHaveNoBreakEven) {
  const ComparisonAnswer c = AnswerComparison(Pair("100000", "8.75", 360, {}), Us());
  ASSERT_TRUE(c.Ok());
  EXPECT_TRUE(c.sameCost);
  EXPECT_FALSE(c.breakEven);
  EXPECT_EQ(c.Over(), Cheaper::kSame);
  EXPECT_EQ(Advice(c, Us()), "A and B cost the same.");
  EXPECT_EQ(BreakEvenText(c), "Break-even: none");
}

TEST(Comparison, RefusalsNameTheOffer) {
  const ComparisonAnswer c = AnswerComparison(Pair("100000", "8.75", 360, {D("8.25"), 3000, {}, {}}), Us());
  EXPECT_EQ(c.failure, LoanFailure::kRefused);
  EXPECT_EQ(c.refusedOffer, 'B');
  EXPECT_EQ(Advice(c, Us()),
            "Offer B: The schedule stops at 1,200 payments: a term of 3,000 months is longer.");
  const ComparisonAnswer a = AnswerComparison(Pair("100000", "8.75", 0, {}), Us());
  EXPECT_EQ(Advice(a, Us()), "Offer A: The term must be at least 1 month.");
  Loan fraction = Pair("100000", "8.75", 360, {});
  fraction.term = D("360.5");
  EXPECT_EQ(AnswerComparison(fraction, Us()).failure, LoanFailure::kConversion);
}

// Random pairs against the definitions read literally from the costs at every payment.
TEST(Comparison, RandomPairsAgreeWithABruteForceReading) {
  std::mt19937 rng(20261225);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  int crossings = 0, breakEvens = 0;
  for (int i = 0; i < 400; ++i) {
    const int termA = pick(12, 480), termB = pick(0, 1) ? termA : pick(12, 480);
    const std::string loan = std::to_string(pick(1000, 900000)) + "." + std::to_string(pick(10, 99));
    auto rate = [&] { return std::to_string(pick(0, 20)) + "." + std::to_string(pick(100, 999)); };
    const std::string rateA = rate();
    Loan l = Pair(loan.c_str(), rateA.c_str(), termA,
                  {pick(0, 3) ? D(rate()) : D(rateA), termB, D(std::to_string(pick(0, 4))),
                   D(std::to_string(pick(0, 3000)))},
                  pick(0, 2) ? pick(1, 40) : 0, std::to_string(pick(0, 3)).c_str());
    const ComparisonAnswer c = AnswerComparison(l, Us());
    if (!c.Ok()) continue;
    SCOPED_TRACE(LoanToJson(l));
    const int end = c.loan.keepYears > 0 ? c.loan.keepYears * 12 : std::max(termA, termB);
    auto noDearer = [&](int k) { return Cost(c.figures.b, k) <= Cost(c.figures.a, k); };
    EXPECT_EQ(c.figures.costA, Cost(c.figures.a, end));
    EXPECT_EQ(c.figures.costB, Cost(c.figures.b, end));
    if (c.sameCost) continue;
    std::optional<int> breakEven;
    for (int k = 1; k <= end && !breakEven; ++k) {
      bool stays = true;
      for (int j = k; j <= end && stays; ++j) stays = noDearer(j);
      if (stays) breakEven = k;
    }
    ASSERT_EQ(c.breakEven, breakEven);
    int first = 0;
    for (int k = 1; k <= end && first == 0; ++k)
      if (noDearer(k)) first = k;
    const bool crossedBack = first > 0 && (!breakEven || first < *breakEven);
    ASSERT_EQ(c.noDearerFrom, crossedBack ? first : 0);
    if (crossedBack) {
      int again = first;
      while (noDearer(again)) ++again;
      EXPECT_EQ(c.dearerAgainAt, again);
      ++crossings;
    }
    if (breakEven) ++breakEvens;
    // The sentence names the offer that is cheaper at the end.
    const std::string advice = Advice(c, Us());
    const Money diff = c.figures.costB - c.figures.costA;
    EXPECT_NE(advice.find(diff > 0   ? ", A costs "
                          : diff < 0 ? ", B costs "
                                     : "both offers cost the same"),
              std::string::npos)
        << advice;
    if (c.simplePayback) {
      const OfferFigures& payer = c.aPaysBack ? c.figures.a : c.figures.b;
      EXPECT_LE(*c.simplePayback, payer.result.schedule.totals.payments);
    }
  }
  // The sample holds both kinds, so that neither branch went untested.
  EXPECT_GT(crossings, 0);
  EXPECT_GT(breakEvens, 0);
}

// Offers at different frequencies against the definitions read literally: at each time either
// offer pays (payment n of an offer at n / its payments a year, compared across offers by cross
// multiplication), each offer's cost is its charges, the payments made by then, the balance left and
// the interest accrued on it since.
TEST(Comparison, OffersAtDifferentFrequenciesAgreeWithABruteForceReading) {
  std::mt19937 rng(20261226);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const Frequency kinds[] = {
      Frequency::kMonthly,    Frequency::kSemiMonthly, Frequency::kBiWeekly,           Frequency::kWeekly,
      Frequency::kFourWeekly, Frequency::kQuarterly,   Frequency::kAcceleratedBiWeekly};
  int mixed = 0, found = 0;
  for (int i = 0; i < 120; ++i) {
    const int term = pick(12, 360);
    const std::string loan = std::to_string(pick(1000, 500000));
    auto rate = [&] { return std::to_string(pick(1, 12)) + "." + std::to_string(pick(100, 999)); };
    Loan l =
        Pair(loan.c_str(), rate().c_str(), term, {D(rate()), pick(0, 1) ? term : pick(12, 360), D("0"), {}},
             pick(0, 1) ? pick(1, term / 12 + 1) : 0);
    l.frequency = kinds[pick(0, 6)];
    l.compare->frequency = kinds[pick(0, 6)];
    if (pick(0, 3) == 0) l.compare->balloonAt = pick(1, 12);
    const ComparisonAnswer c = AnswerComparison(l, Us());
    if (!c.Ok()) continue;
    SCOPED_TRACE(LoanToJson(l));
    const int perA = PaymentsPerYear(c.a.terms.frequency), perB = PaymentsPerYear(c.b.terms.frequency);
    const auto& ra = c.figures.a.result.schedule.rows;
    const auto& rb = c.figures.b.result.schedule.rows;
    // The moments: (offer, payment) at n / per years; the end is the months kept, else the later end.
    struct Time {
      long long num, den;  // years
    };
    auto before = [](Time x, Time y) { return x.num * y.den < y.num * x.den; };
    auto same = [](Time x, Time y) { return x.num * y.den == y.num * x.den; };
    const Time end =
        c.loan.keepYears > 0 ? Time{c.loan.keepYears, 1}
        : before(Time{static_cast<long long>(ra.size()), perA}, Time{static_cast<long long>(rb.size()), perB})
            ? Time{static_cast<long long>(rb.size()), perB}
            : Time{static_cast<long long>(ra.size()), perA};
    std::vector<Time> times;
    for (std::size_t n = 1; n <= ra.size(); ++n) times.push_back({static_cast<long long>(n), perA});
    for (std::size_t n = 1; n <= rb.size(); ++n) times.push_back({static_cast<long long>(n), perB});
    std::sort(times.begin(), times.end(), before);
    times.erase(std::unique(times.begin(), times.end(), same), times.end());
    while (!times.empty() && before(end, times.back())) times.pop_back();
    // What is owed between payments includes the next period's interest run so far, pro rata.
    auto cost = [&](const OfferFigures& f, int per, Time t) {
      Money total = f.costs.prepaid, left = f.result.schedule.totals.principal;
      for (const ScheduleRow& r : f.result.schedule.rows) {
        if (before(t, Time{r.n, per})) {
          const long long run = t.num * per - static_cast<long long>(r.n - 1) * t.den;  // over t.den
          return total + left + static_cast<Money>((r.interest * run * 2 + t.den) / (2 * t.den));
        }
        total += r.payment + r.extra;
        left = r.balance;
      }
      return total + left;
    };
    std::vector<bool> dearer;
    for (const Time& t : times) dearer.push_back(cost(c.figures.b, perB, t) > cost(c.figures.a, perA, t));
    std::size_t from = dearer.size();
    while (from > 0 && !dearer[from - 1]) --from;
    if (c.sameCost) continue;
    ASSERT_EQ(c.breakEvenMoment.has_value(), from < dearer.size());
    if (from < dearer.size()) {
      ++found;
      // The moment's months from the loan are its time's.
      EXPECT_EQ(c.breakEvenMoment->tick * times[from].den, times[from].num * kTicksPerYear);
      const int payment = c.breakEvenMoment->payment;
      EXPECT_TRUE(same(times[from], Time{payment, c.breakEvenMoment->offer == 'B' ? perB : perA}));
    }
    EXPECT_EQ(c.commonFrequency, c.a.terms.frequency == c.b.terms.frequency);
    if (!c.commonFrequency) {
      ++mixed;
      EXPECT_FALSE(c.breakEven);
      EXPECT_EQ(c.noDearerFrom, 0);
    } else {
      EXPECT_EQ(c.breakEven.has_value(), c.breakEvenMoment.has_value());
    }
    const int keep = c.loan.keepYears;
    if (keep > 0) {
      EXPECT_EQ(c.figures.costA, cost(c.figures.a, perA, Time{keep, 1}));
      EXPECT_EQ(c.figures.costB, cost(c.figures.b, perB, Time{keep, 1}));
    }
  }
  EXPECT_GT(mixed, 0);
  EXPECT_GT(found, 0);
}

// With dates each moment carries the date of the payment made then, in the window's sentence too.
TEST(Comparison, DatedMomentsNameTheirPaymentsDate) {
  Loan l = Pair("100000", "8.75", 360, {D("8.5"), {}, D("1"), {}}, 10);
  l.compare->frequency = Frequency::kBiWeekly;
  l.firstPayment = Date{2027, 1, 1};
  const ComparisonAnswer c = AnswerComparison(l, Us());
  ASSERT_TRUE(c.Ok()) << c.detail;
  ASSERT_TRUE(c.breakEvenMoment);
  // B's payment 103 is 102 fortnights after 2027-01-01.
  EXPECT_EQ(c.breakEvenMoment->offer, 'B');
  EXPECT_EQ(c.breakEvenMoment->payment, 103);
  EXPECT_EQ(c.breakEvenMoment->date, (Date{2030, 11, 29}));
  EXPECT_EQ(BreakEvenText(c), "Break-even: from month 47.5 (offer B's payment 103, 11/29/2030)");
  EXPECT_NE(ComparisonJson(c).find("\"breakEvenAt\":{\"months\":\"47.54\",\"offer\":\"b\",\"payment\":103,"
                                   "\"date\":\"2030-11-29\"}"),
            std::string::npos)
      << ComparisonJson(c);
}

}  // namespace
}  // namespace vn

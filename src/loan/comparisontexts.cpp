// The comparison's texts for the window: its table, break-even, payback and the offers' terms.
#include "loan/comparisonwriters.h"

#include "engine/numtext.h"
#include "loan/comparisonparts.h"
#include "loan/textparts.h"

namespace vn {
namespace {

std::string ShortDate(const Date& d, const RegionalSettings& rs) {
  return ShortDateText(d.year, d.month, d.day, rs);
}

}  // namespace

namespace comparisonwriters {

Phrase MomentPhrase(const char* undated, const char* dated, const ComparisonAnswer::Moment& m,
                    const RegionalSettings& rs) {
  std::vector<std::string> args = {MonthsText(m.tick, rs), std::string(1, m.offer), Int(m.payment)};
  if (m.date.year == 0) return Say(undated, std::move(args));
  args.push_back(ShortDate(m.date, rs));
  return Say(dated, std::move(args));
}

}  // namespace comparisonwriters

namespace {

using comparisonwriters::European;
using comparisonwriters::Int;
using comparisonwriters::Joined;
using comparisonwriters::MomentPhrase;
using comparisonwriters::MoneyText;
using comparisonwriters::Say;
using comparisonwriters::SayN;

const Schedule& ScheduleOf(const ComparisonAnswer& c, char offer) {
  return (offer == 'B' ? c.figures.b : c.figures.a).result.schedule;
}

// "$1,234.56 every two weeks": a payment with its frequency named.
Phrase PaymentPhrase(Frequency f, const std::string& money) {
  switch (f) {
    case Frequency::kMonthly:
      return Say(QT_TRANSLATE_NOOP("vn::Compare", "%1 a month"), {money});
    case Frequency::kSemiMonthly:
      return Say(QT_TRANSLATE_NOOP("vn::Compare", "%1 twice a month"), {money});
    case Frequency::kBiWeekly:
    case Frequency::kAcceleratedBiWeekly:
      return Say(QT_TRANSLATE_NOOP("vn::Compare", "%1 every two weeks"), {money});
    case Frequency::kWeekly:
    case Frequency::kAcceleratedWeekly:
      return Say(QT_TRANSLATE_NOOP("vn::Compare", "%1 a week"), {money});
    case Frequency::kFourWeekly:
      return Say(QT_TRANSLATE_NOOP("vn::Compare", "%1 every four weeks"), {money});
    case Frequency::kQuarterly:
      return Say(QT_TRANSLATE_NOOP("vn::Compare", "%1 a quarter"), {money});
  }
  return Verbatim(money);
}

}  // namespace

bool ShowsTerms(const ComparisonAnswer& c) {
  if (c.a.terms.frequency != Frequency::kMonthly || c.b.terms.frequency != Frequency::kMonthly) return true;
  // B's own terms: the shapes of the two loans differ.
  const OfferChanges b = c.loan.compare.value_or(OfferChanges{});
  return b.balloonAt || b.interestOnly || b.rateChanges || b.keepPayment || b.arm || b.extras;
}

std::vector<std::array<Phrase, 4>> ComparisonRowPhrases(const ComparisonAnswer& c,
                                                        const RegionalSettings& rs) {
  const int years = c.loan.keepYears;
  const bool monthly =
      !c.Ok() || (c.a.terms.frequency == Frequency::kMonthly && c.b.terms.frequency == Frequency::kMonthly);
  std::vector<std::array<Phrase, 4>> rows = {
      {Say(QT_TRANSLATE_NOOP("vn::Compare", "Up-front charges"))},
      {monthly ? Say(QT_TRANSLATE_NOOP("vn::Compare", "Monthly payment"))
               : Say(QT_TRANSLATE_NOOP("vn::Compare", "Payment"))},
      {Say(QT_TRANSLATE_NOOP("vn::Compare", "Final payment"))},
      {Say(QT_TRANSLATE_NOOP("vn::Compare", "Highest payment"))},
      {Say(QT_TRANSLATE_NOOP("vn::Compare", "Total interest"))},
      {Say(QT_TRANSLATE_NOOP("vn::Compare", "Finance charge"))},
      {European(c) ? Say(QT_TRANSLATE_NOOP("vn::Compare", "APRC"))
                   : Say(QT_TRANSLATE_NOOP("vn::Compare", "APR"))},
      {years >= 1 ? SayN(QT_TRANSLATE_N_NOOP("vn::Compare", "Cost if kept %n year(s)"), years)
                  : Say(QT_TRANSLATE_NOOP("vn::Compare", "Cost over the whole term"))},
  };
  for (auto& row : rows)
    for (std::size_t i = 1; i < row.size(); ++i) row[i] = Verbatim("");
  if (!c.Ok()) return rows;
  auto text = [&](Money m) { return MoneyText(c, m, rs); };
  auto money = [&](int row, Money a, Money b) {
    auto& r = rows[static_cast<std::size_t>(row)];
    r[1] = Verbatim(text(a));
    r[2] = Verbatim(text(b));
    r[3] = Verbatim(text(b - a));
  };
  const OfferFigures &fa = c.figures.a, &fb = c.figures.b;
  money(kUpFrontRow, fa.costs.prepaid, fb.costs.prepaid);
  money(kPaymentRow, fa.payment, fb.payment);
  money(kFinalPaymentRow, fa.finalPayment, fb.finalPayment);
  money(kHighestPaymentRow, fa.result.schedule.totals.highestPayment,
        fb.result.schedule.totals.highestPayment);
  money(kInterestRow, fa.interest, fb.interest);
  money(kFinanceChargeRow, fa.costs.financeCharge, fb.costs.financeCharge);
  money(kCostRow, c.figures.costA, c.figures.costB);
  if (!monthly) {
    // Payments of different periods have no difference worth showing.
    auto& r = rows[kPaymentRow];
    r[1] = PaymentPhrase(c.a.terms.frequency, text(fa.payment));
    r[2] = PaymentPhrase(c.b.terms.frequency, text(fb.payment));
    if (!c.commonFrequency) r[3] = Verbatim("");
  }
  auto highest = [&](char offer, const OfferFigures& f) {
    const ScheduleTotals& t = f.result.schedule.totals;
    const Schedule& s = ScheduleOf(c, offer);
    const Date& d =
        t.highestPaymentAt >= 1 ? s.rows[static_cast<std::size_t>(t.highestPaymentAt - 1)].date : Date{};
    if (d.year == 0)
      return Say(QT_TRANSLATE_NOOP("vn::Compare", "%1 (payment %2)"),
                 {text(t.highestPayment), Int(t.highestPaymentAt)});
    //: The highest payment, its number and its date.
    return Say(QT_TRANSLATE_NOOP("vn::Compare", "%1 (payment %2, %3)"),
               {text(t.highestPayment), Int(t.highestPaymentAt), ShortDate(d, rs)});
  };
  rows[kHighestPaymentRow][1] = highest('A', fa);
  rows[kHighestPaymentRow][2] = highest('B', fb);
  if (!c.commonFrequency) rows[kHighestPaymentRow][3] = Verbatim("");
  auto percent = [&](std::int64_t milli) { return PercentText(RegionalDecimal(PlainMilli(milli), rs), rs); };
  auto& apr = rows[kAprRow];
  const std::int64_t aprA = RuleRateMilli(fa.costs, c.loan.costRule),
                     aprB = RuleRateMilli(fb.costs, c.loan.costRule);
  const Phrase none = Say(QT_TRANSLATE_NOOP("vn::Compare", "none"));
  apr[1] = fa.costs.aprFound ? Verbatim(percent(aprA)) : none;
  apr[2] = fb.costs.aprFound ? Verbatim(percent(aprB)) : none;
  apr[3] = Verbatim(fa.costs.aprFound && fb.costs.aprFound ? percent(aprB - aprA) : "");
  return rows;
}

std::vector<std::array<std::string, 4>> ComparisonRows(const ComparisonAnswer& c,
                                                       const RegionalSettings& rs) {
  std::vector<std::array<std::string, 4>> rows;
  for (const auto& row : ComparisonRowPhrases(c, rs))
    rows.push_back({row[0].English(), row[1].English(), row[2].English(), row[3].English()});
  return rows;
}

Phrase BreakEvenPhrase(const ComparisonAnswer& c, const RegionalSettings& rs) {
  if (!c.Ok()) return Say(QT_TRANSLATE_NOOP("vn::Compare", "Break-even: -"));
  if (c.sameCost) return Say(QT_TRANSLATE_NOOP("vn::Compare", "Break-even: none"));
  if (!c.breakEvenMoment) {
    if (c.loan.keepYears <= 0)
      return Say(QT_TRANSLATE_NOOP("vn::Compare", "Break-even: none within the term"));
    return SayN(QT_TRANSLATE_N_NOOP("vn::Compare", "Break-even: none within the %n year(s) chosen"),
                c.loan.keepYears);
  }
  if (!c.commonFrequency)
    //: %1 months from the loan, %2 the offer (A or B), %3 its payment's number, %4 that payment's date.
    return MomentPhrase(
        QT_TRANSLATE_NOOP("vn::Compare", "Break-even: from month %1 (offer %2's payment %3)"),
        QT_TRANSLATE_NOOP("vn::Compare", "Break-even: from month %1 (offer %2's payment %3, %4)"),
        *c.breakEvenMoment, rs);
  if (*c.breakEven == 1) return Say(QT_TRANSLATE_NOOP("vn::Compare", "Break-even: from the first payment"));
  return SayN(QT_TRANSLATE_N_NOOP("vn::Compare", "Break-even: after %n payment(s)"), *c.breakEven);
}

std::string BreakEvenText(const ComparisonAnswer& c) {
  return BreakEvenPhrase(c, RegionalSettings::UnitedStates()).English();
}

Phrase PaybackPhrase(const ComparisonAnswer& c) {
  if (!c.Ok()) return Say(QT_TRANSLATE_NOOP("vn::Compare", "Simple payback: -"));
  // Nothing extra up front to pay back, as the sentence says.
  if (c.simplePayback == 0) return Say(QT_TRANSLATE_NOOP("vn::Compare", "Simple payback: no extra charges"));
  if (c.simplePayback)
    return c.paybackInMonths
               ? SayN(QT_TRANSLATE_N_NOOP("vn::Compare", "Simple payback: %n month(s)"), *c.simplePayback)
               : SayN(QT_TRANSLATE_N_NOOP("vn::Compare", "Simple payback: %n payment(s)"), *c.simplePayback);
  return c.paybackBeyondTerm ? Say(QT_TRANSLATE_NOOP("vn::Compare", "Simple payback: none within the term"))
                             : Say(QT_TRANSLATE_NOOP("vn::Compare", "Simple payback: none"));
}

std::string PaybackText(const ComparisonAnswer& c) { return PaybackPhrase(c).English(); }

namespace {

// The Schedule window's captions of the same terms, in its translation context.
Phrase ScheduleCaption(const char* source) { return Phrase{"vn::TfrmSchedule", source, {}, -1}; }

Phrase FrequencyPhrase(Frequency f) {
  static const char* const kNames[] = {QT_TRANSLATE_NOOP("vn::TfrmSchedule", "Monthly"),
                                       QT_TRANSLATE_NOOP("vn::TfrmSchedule", "Semi-monthly"),
                                       QT_TRANSLATE_NOOP("vn::TfrmSchedule", "Bi-weekly"),
                                       QT_TRANSLATE_NOOP("vn::TfrmSchedule", "Weekly"),
                                       QT_TRANSLATE_NOOP("vn::TfrmSchedule", "Every four weeks"),
                                       QT_TRANSLATE_NOOP("vn::TfrmSchedule", "Quarterly"),
                                       QT_TRANSLATE_NOOP("vn::TfrmSchedule", "Accelerated bi-weekly"),
                                       QT_TRANSLATE_NOOP("vn::TfrmSchedule", "Accelerated weekly")};
  return ScheduleCaption(kNames[static_cast<int>(f)]);
}

}  // namespace

Phrase FrequencyCaption(Frequency f) { return FrequencyPhrase(f); }

Phrase CompoundingCaption(Compounding c) {
  static const char* const kNames[] = {QT_TRANSLATE_NOOP("vn::TfrmSchedule", "As often as the payments"),
                                       QT_TRANSLATE_NOOP("vn::TfrmSchedule", "Monthly"),
                                       QT_TRANSLATE_NOOP("vn::TfrmSchedule", "Semi-annually"),
                                       QT_TRANSLATE_NOOP("vn::TfrmSchedule", "Annually")};
  return ScheduleCaption(kNames[static_cast<int>(c)]);
}

namespace {

Phrase ScheduleWord(const char* source) { return Phrase{kScheduleTexts, source, {}, -1}; }

}  // namespace

Phrase FrequencyWord(Frequency f) {
  //: A frequency of payments in a summary line: "12 (monthly, compounding monthly, day count 30/360)".
  static const char* const kNames[] = {QT_TRANSLATE_NOOP("vn::Schedule", "monthly"),
                                       QT_TRANSLATE_NOOP("vn::Schedule", "semi-monthly"),
                                       QT_TRANSLATE_NOOP("vn::Schedule", "biweekly"),
                                       QT_TRANSLATE_NOOP("vn::Schedule", "weekly"),
                                       QT_TRANSLATE_NOOP("vn::Schedule", "four-weekly"),
                                       QT_TRANSLATE_NOOP("vn::Schedule", "quarterly"),
                                       QT_TRANSLATE_NOOP("vn::Schedule", "accelerated-biweekly"),
                                       QT_TRANSLATE_NOOP("vn::Schedule", "accelerated-weekly")};
  return ScheduleWord(kNames[static_cast<int>(f)]);
}

Phrase CompoundingWord(Compounding c) {
  //: How often interest is compounded; "payment": as often as the payments are made.
  static const char* const kNames[] = {QT_TRANSLATE_NOOP("vn::Schedule", "compounding payment"),
                                       QT_TRANSLATE_NOOP("vn::Schedule", "compounding monthly"),
                                       QT_TRANSLATE_NOOP("vn::Schedule", "compounding semi-annual"),
                                       QT_TRANSLATE_NOOP("vn::Schedule", "compounding annual")};
  return ScheduleWord(kNames[static_cast<int>(c)]);
}

Phrase DayCountWord(DayCount d) {
  //: The day count convention of the interest of odd days.
  static const char* const kNames[] = {QT_TRANSLATE_NOOP("vn::Schedule", "day count 30/360"),
                                       QT_TRANSLATE_NOOP("vn::Schedule", "day count actual/365"),
                                       QT_TRANSLATE_NOOP("vn::Schedule", "day count actual/actual")};
  return ScheduleWord(kNames[static_cast<int>(d)]);
}

std::vector<std::array<Phrase, 3>> OfferTermPhrases(const ComparisonAnswer& c, const RegionalSettings& rs) {
  std::vector<std::array<Phrase, 3>> rows;
  if (!ShowsTerms(c)) return rows;
  const Loan* loans[] = {&c.loan, &c.termsB};
  const Offer* offers[] = {&c.a, &c.b};
  rows = {{Say(QT_TRANSLATE_NOOP("vn::Compare", "Payments"))},
          {Say(QT_TRANSLATE_NOOP("vn::Compare", "Compounding"))},
          {Say(QT_TRANSLATE_NOOP("vn::Compare", "Balloon with payment"))},
          {Say(QT_TRANSLATE_NOOP("vn::Compare", "Interest-only payments"))},
          {Say(QT_TRANSLATE_NOOP("vn::Compare", "Rate changes"))},
          {Say(QT_TRANSLATE_NOOP("vn::Compare", "Keep the payment"))},
          {Say(QT_TRANSLATE_NOOP("vn::Compare", "Adjustable rate"))}};
  const Phrase none = Say(QT_TRANSLATE_NOOP("vn::Compare", "none"));
  for (std::size_t i = 0; i < 2; ++i) {
    const ScheduleTerms& t = offers[i]->terms;
    const Loan& l = *loans[i];
    std::string changes;
    for (const RateChangeAt& r : l.rateChanges) {
      changes += (changes.empty() ? "" : "; ") + RegionalDecimal(r.rate.Text(), rs) + "%@" + Int(r.from);
    }
    const Phrase values[] = {FrequencyPhrase(t.frequency),
                             CompoundingCaption(t.compounding),
                             t.balloonAt > 0 ? Verbatim(Int(t.balloonAt)) : none,
                             t.interestOnly > 0 ? Verbatim(Int(t.interestOnly)) : none,
                             changes.empty() ? none : Verbatim(changes),
                             t.keepPayment ? Say(QT_TRANSLATE_NOOP("vn::Compare", "yes"))
                                           : Say(QT_TRANSLATE_NOOP("vn::Compare", "no")),
                             l.arm ? Verbatim(*l.arm) : none};
    for (std::size_t r = 0; r < rows.size(); ++r) rows[r][i + 1] = values[r];
  }
  return rows;
}

std::string ComparisonTabText(const ComparisonAnswer& c, const RegionalSettings& rs,
                              std::string (*say)(const Phrase&)) {
  auto said = [say](const Phrase& p) { return say ? say(p) : p.English(); };
  // What was compared, then a blank line and the figures.
  auto percent = [&](std::int64_t milli) { return PercentText(RegionalDecimal(PlainMilli(milli), rs), rs); };
  auto input = [&](const char* name, const std::string& a, const std::string& b) {
    return said(Say(name)) + "\t" + a + "\t" + b + "\n";
  };
  const std::string offerA = said(Say(QT_TRANSLATE_NOOP("vn::Compare", "Offer A"))),
                    offerB = said(Say(QT_TRANSLATE_NOOP("vn::Compare", "Offer B")));
  std::string text = "\t" + offerA + "\t" + offerB + "\n";
  text += input(QT_TRANSLATE_NOOP("vn::Compare", "Loan amount"), MoneyText(c, c.a.terms.loan, rs),
                MoneyText(c, c.b.terms.loan, rs));
  text += input(QT_TRANSLATE_NOOP("vn::Compare", "Rate"), percent(c.a.terms.rateMilli),
                percent(c.b.terms.rateMilli));
  text += input(QT_TRANSLATE_NOOP("vn::Compare", "Term (months)"), Int(c.a.terms.term), Int(c.b.terms.term));
  text +=
      input(QT_TRANSLATE_NOOP("vn::Compare", "Points"), percent(c.a.pointsMilli), percent(c.b.pointsMilli));
  text += input(QT_TRANSLATE_NOOP("vn::Compare", "Other charges"), MoneyText(c, c.a.fees, rs),
                MoneyText(c, c.b.fees, rs));
  for (const auto& row : OfferTermPhrases(c, rs))
    text += said(row[0]) + "\t" + said(row[1]) + "\t" + said(row[2]) + "\n";
  text += "\n\t" + offerA + "\t" + offerB + "\tB - A\n";
  for (const auto& row : ComparisonRowPhrases(c, rs))
    text += said(row[0]) + "\t" + said(row[1]) + "\t" + said(row[2]) + "\t" + said(row[3]) + "\n";
  return text + said(BreakEvenPhrase(c, rs)) + "\n" + said(PaybackPhrase(c)) + "\n" +
         Joined(AdvicePhrases(c, rs), say) + "\n";
}

}  // namespace vn

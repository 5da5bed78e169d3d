// The comparison's text, CSV and JSON.
#include "loan/comparisonwriters.h"

#include <utility>

#include "engine/numtext.h"
#include "loan/comparisonparts.h"
#include "loan/textparts.h"

namespace vn {
namespace comparisonwriters {

std::string MonthsPlain(std::int64_t tick, int decimals) {
  std::int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const std::int64_t scaled = (tick * scale * 2 + kTicksPerMonth) / (2 * kTicksPerMonth);
  return PlainMoney(scaled, decimals);
}

std::string MonthsText(std::int64_t tick, const RegionalSettings& rs) {
  std::string text = MonthsPlain(tick, 1);
  if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) return text.substr(0, text.size() - 2);
  return RegionalDecimal(std::move(text), rs);
}

}  // namespace comparisonwriters

namespace {

using comparisonwriters::European;
using comparisonwriters::Int;
using comparisonwriters::MoneyText;
using comparisonwriters::MonthsPlain;

// The rate the loan's cost rule shows (the APR or the APRC), and its name.
std::string AprText(const ComparisonAnswer& c, const OfferFigures& f) {
  return f.costs.aprFound ? PlainMilli(RuleRateMilli(f.costs, c.loan.costRule)) : "";
}
// A phrase of the comparison's text in the reader's language.
class Sayer {
 public:
  explicit Sayer(const PhraseText& say) : say_(say) {}
  std::string operator()(const Phrase& p) const { return say_ ? say_(p) : p.English(); }
  std::string operator()(const char* source, std::vector<std::string> args = {}) const {
    return (*this)(comparisonwriters::Say(source, std::move(args)));
  }
  std::string operator()(const char* source, int n, std::vector<std::string> args = {}) const {
    return (*this)(comparisonwriters::SayN(source, n, std::move(args)));
  }

 private:
  const PhraseText& say_;
};

// The cheaper offer over the comparison, e.g. "Over 7 years, offer A costs $1,563.63 less."
std::string CheaperSentence(const ComparisonAnswer& c, const RegionalSettings& rs, const Sayer& say) {
  const Money difference = c.figures.costB - c.figures.costA;
  const int years = c.loan.keepYears;
  switch (c.Over()) {
    case Cheaper::kSame:
      return years <= 0 ? say("Over the whole term, both offers cost the same.")
                        : say("Over %n year(s), both offers cost the same.", years);
    case Cheaper::kA:
      return years <= 0 ? say(QT_TRANSLATE_NOOP("vn::Compare", "Over the whole term, offer A costs %1 less."),
                              {MoneyText(c, difference, rs)})
                        : say(QT_TRANSLATE_N_NOOP("vn::Compare", "Over %n year(s), offer A costs %1 less."),
                              years, {MoneyText(c, difference, rs)});
    case Cheaper::kB:
      return years <= 0 ? say(QT_TRANSLATE_NOOP("vn::Compare", "Over the whole term, offer B costs %1 less."),
                              {MoneyText(c, -difference, rs)})
                        : say(QT_TRANSLATE_N_NOOP("vn::Compare", "Over %n year(s), offer B costs %1 less."),
                              years, {MoneyText(c, -difference, rs)});
  }
  return {};
}

// Each offer's terms beyond rate, term and charges, by their JSON keys, in the machine forms.
std::vector<std::array<std::string, 3>> TermFields(const ComparisonAnswer& c) {
  const Loan* loans[] = {&c.loan, &c.termsB};
  const Offer* offers[] = {&c.a, &c.b};
  std::vector<std::array<std::string, 3>> rows = {{"frequency"},    {"compounding"}, {"balloonAt"},
                                                  {"interestOnly"}, {"rateChanges"}, {"keepPayment"},
                                                  {"arm"}};
  for (std::size_t i = 0; i < 2; ++i) {
    const ScheduleTerms& t = offers[i]->terms;
    const Loan& l = *loans[i];
    std::string changes;
    for (const RateChangeAt& r : l.rateChanges) {
      if (!changes.empty()) changes += ';';
      changes += RateChangeText(r);
    }
    const std::string values[] = {std::string(FrequencyName(t.frequency)),
                                  std::string(CompoundingName(t.compounding)),
                                  Int(t.balloonAt),
                                  Int(t.interestOnly),
                                  changes,
                                  t.keepPayment ? "true" : "false",
                                  l.arm.value_or("")};
    for (std::size_t r = 0; r < rows.size(); ++r) rows[r][i + 1] = values[r];
  }
  return rows;
}

}  // namespace

std::string ComparisonText(const ComparisonAnswer& c, const RegionalSettings& rs,
                           const PhraseText& phraseText) {
  const Sayer say(phraseText);
  auto money = [&](Money m) { return MoneyText(c, m, rs); };
  auto percent = [&](std::int64_t milli) { return PercentText(RegionalDecimal(PlainMilli(milli), rs), rs); };
  // Counts in English as the text has always written them ("1 months"); plural forms translated.
  //: The term: %n months (a numeral).
  const char* months = QT_TRANSLATE_N_NOOP("vn::Compare", "%n months");
  auto column = [&](const Offer& o, const OfferFigures& f) {
    return std::vector<std::string>{
        percent(o.terms.rateMilli),
        say(months, o.terms.term),
        RegionalDecimal(PlainMilli(o.pointsMilli), rs),
        money(o.fees),
        money(f.payment),
        money(f.finalPayment),
        money(f.interest),
        money(f.costs.financeCharge),
        f.costs.aprFound ? percent(RuleRateMilli(f.costs, c.loan.costRule)) : say("none")};
  };
  //: Row caption of the chart tool's comparison: the term of each offer.
  const char* term = QT_TRANSLATE_NOOP("vn::Compare", "Term");
  //: Row caption of the chart tool's comparison: each offer's other charges.
  const char* fees = QT_TRANSLATE_NOOP("vn::Compare", "Fees");
  std::vector<std::string> names = {say("Rate"),
                                    say(term),
                                    say("Points"),
                                    say(fees),
                                    say("Payment"),
                                    say("Final payment"),
                                    say("Total interest"),
                                    say("Finance charge"),
                                    European(c)
                                        //: Row caption: the annual percentage rate of charge (EU rule).
                                        ? say(QT_TRANSLATE_NOOP("vn::Compare", "APRC"))
                                        //: Row caption: the annual percentage rate (US rule).
                                        : say(QT_TRANSLATE_NOOP("vn::Compare", "APR"))};
  std::vector<std::string> a = column(c.a, c.figures.a), b = column(c.b, c.figures.b);
  if (ShowsTerms(c)) {
    auto highest = [&](const OfferFigures& f) {
      const ScheduleTotals& t = f.result.schedule.totals;
      return say("%1 (payment %2)", {money(t.highestPayment), Int(t.highestPaymentAt)});
    };
    names.insert(names.begin() + 2, say("Payments"));
    a.insert(a.begin() + 2, say(FrequencyWord(c.a.terms.frequency)));
    b.insert(b.begin() + 2, say(FrequencyWord(c.b.terms.frequency)));
    names.insert(names.begin() + 7, say("Highest payment"));
    a.insert(a.begin() + 7, highest(c.figures.a));
    b.insert(b.begin() + 7, highest(c.figures.b));
  }
  if (c.loan.keepYears > 0) {
    //: Row caption: each offer's cost over the %n years it is kept (a numeral).
    names.push_back(say(QT_TRANSLATE_N_NOOP("vn::Compare", "Cost over %n years"), c.loan.keepYears));
    a.push_back(money(c.figures.costA));
    b.push_back(money(c.figures.costB));
  }
  std::vector<std::vector<std::string>> rows = {{"", say("Offer A"), say("Offer B")}};
  for (std::size_t i = 0; i < names.size(); ++i) rows.push_back({names[i], a[i], b[i]});
  std::string out = say(QT_TRANSLATE_NOOP("vn::Compare", "Comparison of two offers on a loan of %1"),
                        {money(c.a.terms.loan)}) +
                    "\n\n";
  out += AlignedTable(rows, true) + "\n";
  if (c.sameCost) return out + say("A and B cost the same.") + "\n";
  // At different frequencies a moment is a month from the loan and the payment made then.
  auto when = [&](const ComparisonAnswer::Moment& m) {
    std::vector<std::string> args = {RegionalDecimal(MonthsPlain(m.tick, 1), rs), std::string(1, m.offer),
                                     Int(m.payment)};
    if (m.date.year == 0)
      //: A moment: %1 months from the loan (a number with one decimal), %2 the offer (A or B), %3 its
      //: payment's number.
      return say(QT_TRANSLATE_NOOP("vn::Compare", "month %1 (offer %2's payment %3)"), std::move(args));
    args.push_back(IsoDate(m.date));
    //: A moment as above; %4: the payment's date.
    return say(QT_TRANSLATE_NOOP("vn::Compare", "month %1 (offer %2's payment %3, %4)"), std::move(args));
  };
  //: %n: the years the offers are kept (a numeral).
  const char* noBreakEven =
      c.loan.keepYears > 0
          ? QT_TRANSLATE_N_NOOP("vn::Compare", "Break-even: none within the %n year(s) kept.")
          : QT_TRANSLATE_NOOP("vn::Compare", "Break-even: none within the term.");
  if (c.commonFrequency ? !c.breakEven : !c.breakEvenMoment)
    out += say(noBreakEven, c.loan.keepYears > 0 ? c.loan.keepYears : -1) + "\n";
  else if (c.commonFrequency)
    //: %1: the payment's number.
    out += say(QT_TRANSLATE_NOOP("vn::Compare",
                                 "Break-even: from payment %1 on, offer B has cost no more than offer A."),
               {Int(*c.breakEven)}) +
           "\n";
  else
    //: %1: a moment, "month 26.3 (offer B's payment 57)".
    out += say(QT_TRANSLATE_NOOP("vn::Compare",
                                 "Break-even: from %1 on, offer B has cost no more than offer A."),
               {when(*c.breakEvenMoment)}) +
           "\n";
  if (c.noDearerFrom > 0)
    //: %1 and %2: payments' numbers.
    out += say(QT_TRANSLATE_NOOP("vn::Compare",
                                 "Offer B had cost no more than offer A from payment %1, but cost more again "
                                 "from payment %2."),
               {Int(c.noDearerFrom), Int(c.dearerAgainAt)}) +
           "\n";
  else if (c.noDearerMoment)
    //: %1 and %2: moments, "month 26.3 (offer B's payment 57)".
    out +=
        say(QT_TRANSLATE_NOOP("vn::Compare",
                              "Offer B had cost no more than offer A from %1, but cost more again from %2."),
            {when(*c.noDearerMoment), when(*c.dearerAgainMoment)}) +
        "\n";
  out += CheaperSentence(c, rs, say) + "\n";
  if (c.simplePayback == 0)
    out +=
        say(QT_TRANSLATE_NOOP("vn::Compare", "Simple payback: the lower-rate offer has no extra charges.")) +
        "\n";
  else if (c.simplePayback)
    out += (c.paybackInMonths
                //: %n: months (a numeral); the lower payments of the offer with the lower rate.
                ? say(QT_TRANSLATE_N_NOOP("vn::Compare",
                                          "Simple payback: %n months of the lower payments repay the "
                                          "lower-rate offer's extra charges."),
                      *c.simplePayback)
                //: %n: months (a numeral); the lower payment of the offer with the lower rate.
                : say(QT_TRANSLATE_N_NOOP("vn::Compare",
                                          "Simple payback: %n months of the lower payment repay the "
                                          "lower-rate offer's extra charges."),
                      *c.simplePayback)) +
           "\n";
  else if (c.paybackBeyondTerm)
    out += say(QT_TRANSLATE_NOOP("vn::Compare", "Simple payback: none within the term.")) + "\n";
  else
    out += say(QT_TRANSLATE_NOOP("vn::Compare", "Simple payback: none (equal rates, or no lower payment).")) +
           "\n";
  return out;
}

std::string ComparisonCsv(const ComparisonAnswer& c) {
  auto plain = [&](Money m) { return PlainMoney(m, c.decimals); };
  auto line = [](const std::string& name, const std::string& a, const std::string& b) {
    return name + "," + a + "," + b + "\r\n";
  };
  const OfferFigures &fa = c.figures.a, &fb = c.figures.b;
  std::string out = "figure,a,b\r\n";
  // The inputs lead, as rows of the same form, so that the file says what was compared.
  out += line("loan", plain(c.a.terms.loan), plain(c.b.terms.loan));
  out += line("rate", PlainMilli(c.a.terms.rateMilli), PlainMilli(c.b.terms.rateMilli));
  out += line("term", Int(c.a.terms.term), Int(c.b.terms.term));
  out += line("points", PlainMilli(c.a.pointsMilli), PlainMilli(c.b.pointsMilli));
  out += line("fees", plain(c.a.fees), plain(c.b.fees));
  if (ShowsTerms(c))
    for (const auto& [key, a, b] : TermFields(c)) out += line(key, CsvQuoted(a), CsvQuoted(b));
  out += line("payment", plain(fa.payment), plain(fb.payment));
  out += line("finalPayment", plain(fa.finalPayment), plain(fb.finalPayment));
  if (ShowsTerms(c)) {
    const ScheduleTotals &ta = fa.result.schedule.totals, &tb = fb.result.schedule.totals;
    out += line("highestPayment", plain(ta.highestPayment), plain(tb.highestPayment));
    out += line("highestPaymentAt", Int(ta.highestPaymentAt), Int(tb.highestPaymentAt));
  }
  out += line("interest", plain(fa.interest), plain(fb.interest));
  out += line("financeCharge", plain(fa.costs.financeCharge), plain(fb.costs.financeCharge));
  out += line(European(c) ? "aprc" : "apr", AprText(c, fa), AprText(c, fb));
  if (c.loan.keepYears > 0)
    out += line("costThrough" + Int(c.figures.keepMonths), plain(c.figures.costA), plain(c.figures.costB));
  out += line("breakEven", c.breakEven ? Int(*c.breakEven) : "", "");
  if (!c.commonFrequency)
    out += line("breakEvenMonths", c.breakEvenMoment ? MonthsPlain(c.breakEvenMoment->tick, 2) : "", "");
  out += line("simplePayback", c.simplePayback ? Int(*c.simplePayback) : "", "");
  return out;
}

std::string ComparisonJson(const ComparisonAnswer& c) {
  auto amount = [&](Money m) { return JsonQuoted(PlainMoney(m, c.decimals)); };
  auto figures = [&](const Offer& o, const OfferFigures& f) {
    std::string terms;
    if (ShowsTerms(c)) {
      const ScheduleTotals& t = f.result.schedule.totals;
      terms = ",\"frequency\":" + JsonQuoted(std::string(FrequencyName(o.terms.frequency))) +
              ",\"paymentsPerYear\":" + Int(PaymentsPerYear(o.terms.frequency)) +
              ",\"highestPayment\":" + amount(t.highestPayment) +
              ",\"highestPaymentAt\":" + Int(t.highestPaymentAt);
    }
    return "{\"payment\":" + amount(f.payment) + ",\"finalPayment\":" + amount(f.finalPayment) +
           ",\"interest\":" + amount(f.interest) + ",\"financeCharge\":" + amount(f.costs.financeCharge) +
           (European(c) ? ",\"aprc\":" : ",\"apr\":") +
           (f.costs.aprFound ? JsonQuoted(AprText(c, f)) : std::string("null")) + terms + "}";
  };
  auto moment = [&](const std::optional<ComparisonAnswer::Moment>& m) {
    if (!m) return std::string("null");
    return "{\"months\":" + JsonQuoted(MonthsPlain(m->tick, 2)) + ",\"offer\":\"" +
           static_cast<char>(m->offer - 'A' + 'a') + "\",\"payment\":" + Int(m->payment) +
           (m->date.year != 0 ? ",\"date\":" + JsonQuoted(IsoDate(m->date)) : std::string()) + "}";
  };
  auto optional = [](const std::optional<int>& v) { return v ? Int(*v) : std::string("null"); };
  static const char* const kCheaper[] = {"\"a\"", "\"b\"", "\"same\""};
  std::string out =
      "{\"a\":" + figures(c.a, c.figures.a) + ",\"b\":" + figures(c.b, c.figures.b) +
      ",\"breakEven\":" + optional(c.breakEven) + ",\"simplePayback\":" + optional(c.simplePayback) +
      ",\"cheaper\":" + kCheaper[static_cast<int>(c.Over())] + ",\"crossing\":" +
      (c.noDearerFrom > 0
           ? "{\"noDearerFrom\":" + Int(c.noDearerFrom) + ",\"dearerAgainAt\":" + Int(c.dearerAgainAt) + "}"
           : std::string("null"));
  // At different frequencies the moments in months from the loan, with the payment made then.
  if (!c.commonFrequency)
    out += ",\"breakEvenAt\":" + moment(c.breakEvenMoment) + ",\"crossingAt\":" +
           (c.noDearerMoment ? "{\"noDearerFrom\":" + moment(c.noDearerMoment) +
                                   ",\"dearerAgainAt\":" + moment(c.dearerAgainMoment) + "}"
                             : std::string("null"));
  if (c.loan.keepYears > 0)
    out += ",\"keep\":{\"months\":" + Int(c.figures.keepMonths) + ",\"a\":" + amount(c.figures.costA) +
           ",\"b\":" + amount(c.figures.costB) + "}";
  return out + "}\n";
}

}  // namespace vn

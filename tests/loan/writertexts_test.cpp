// The comparison's and the schedule's texts through a translator: every word a phrase the catalogues
// can hold, the numbers by the regional settings, and the English of the names the options' own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "loan/answers.h"
#include "loan/comparisonwriters.h"
#include "loan/schedulewriters.h"
#include "engine/numtext.h"

namespace vn {
namespace {

const RegionalSettings kUs = RegionalSettings::UnitedStates();

Decimal D(const char* text) { return Decimal::Parse(text).value_or(Decimal()); }

// Each translatable phrase in brackets, the way a catalogue would replace it.
std::string Marked(const Phrase& p) { return p.context.empty() ? p.source : "[" + p.English() + "]"; }

// What is left of a text without its bracketed phrases: what no translation would reach.
std::string Unmarked(const std::string& text) {
  std::string out;
  int depth = 0;
  for (char ch : text) {
    if (ch == '[') ++depth;
    if (depth == 0) out += ch;
    if (ch == ']') --depth;
  }
  return out;
}

// The letters of what no translation reaches: none, for a text that a catalogue turns whole.
std::string Letters(const std::string& text) {
  std::string letters;
  for (unsigned char ch : Unmarked(text))
    if (std::isalpha(ch)) letters += static_cast<char>(ch);
  return letters;
}

Loan Pair(const char* rate, OfferChanges b, int keep = 0) {
  Loan l;
  l.rate = D(rate);
  l.points = D("0");
  l.fees = D("0");
  l.compare = b;
  l.keepYears = keep;
  return l;
}

TEST(WriterTexts, EveryWordOfTheComparisonTextIsAPhrase) {
  struct Case {
    const char* name;
    Loan loan;
  };
  OfferChanges twoPoints{D("9.25"), {}, D("0"), {}};
  OfferChanges biweekly{D("8.5"), {}, D("1"), {}};
  biweekly.frequency = Frequency::kBiWeekly;
  OfferChanges quarterly{D("8.75"), {}, {}, {}};
  quarterly.frequency = Frequency::kQuarterly;
  OfferChanges longer{};
  longer.term = 240;
  OfferChanges balloon{D("8.25"), {}, {}, {}};
  balloon.balloonAt = 84;
  Loan european = Pair("8.75", {D("9"), {}, {}, D("1500")}, 1);  // B with fees
  european.costRule = AprMethod::kEuropean;
  Loan points = Pair("8.75", twoPoints, 7);
  points.points = D("2");
  const Case cases[] = {
      {"a crossing over the years kept", points},
      {"moments at different frequencies", Pair("8.75", biweekly, 10)},
      {"a crossing back at different frequencies, one year kept", Pair("8.75", quarterly, 1)},
      {"the same cost", Pair("8.75", {D("8.75"), {}, {}, {}})},
      {"a longer term, no payback", Pair("8.75", longer)},
      {"a balloon of offer B", Pair("8.75", balloon, 7)},
      {"the European rule", european},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ComparisonAnswer answer = AnswerComparison(c.loan, kUs);
    ASSERT_TRUE(answer.Ok()) << answer.detail;
    const std::string marked = ComparisonText(answer, kUs, Marked);
    EXPECT_EQ(Letters(marked), "") << marked;
    // Through the translator in English, the text is the English one.
    EXPECT_EQ(ComparisonText(answer, kUs, [](const Phrase& p) { return p.English(); }),
              ComparisonText(answer, kUs));
  }
}

TEST(WriterTexts, TheComparisonTextsNumbersAreRegional) {
  RegionalSettings de = kUs;
  de.decimalSeparator = ",";
  de.thousandSeparator = ".";
  de.percentSuffix = "\u00A0%";
  OfferChanges biweekly{D("8.5"), {}, D("1"), {}};
  biweekly.frequency = Frequency::kBiWeekly;
  const ComparisonAnswer c = AnswerComparison(Pair("8.75", biweekly, 10), de);
  ASSERT_TRUE(c.Ok()) << c.detail;
  const std::string text = ComparisonText(c, de);
  for (const char* figure : {"8,750\u00A0%", "8,500\u00A0%", "1,000", "100.000,00"})
    EXPECT_NE(text.find(figure), std::string::npos) << figure << "\n" << text;
  // The months of a moment take the decimal comma as well.
  EXPECT_NE(text.find("from month 47,5 (offer B's payment 103)"), std::string::npos) << text;
  EXPECT_EQ(text.find("8.75"), std::string::npos) << text;
}

Loan TermsLoan() {
  Loan l;
  l.frequency = Frequency::kBiWeekly;
  l.compounding = Compounding::kSemiAnnual;
  l.firstPayment = Date{2027, 1, 1};
  l.interestOnly = 24;
  l.balloonAt = 300;
  l.rateChanges = {{D("9"), 61}, {D("9.5"), 121}};
  return l;
}

TEST(WriterTexts, EveryWordOfTheScheduleTextWithLoanTermsIsAPhrase) {
  const ScheduleAnswer s = AnswerSchedule(TermsLoan(), kUs);
  ASSERT_TRUE(s.Ok()) << s.detail;
  const std::string marked = ScheduleText(s, kUs, Marked);
  EXPECT_EQ(Letters(marked), "") << marked;
  const std::string english = ScheduleText(s, kUs);
  const ScheduleTotals& t = s.Shown().totals;
  auto money = [&](Money m) { return FormatMoney(m, s.decimals, kUs); };
  const std::string lines[] = {
      "\nPayments a year: 26 (biweekly, compounding semi-annual, day count 30/360)\n",
      "\nHighest payment: " + money(t.highestPayment) + " with payment 300 (2038-06-18)\n",
      "\nInterest only: payments 1 to 24, " + money(s.Shown().rows.front().payment) + " first\n",
      "\nBalloon: " + money(t.finalPayment) + " with payment 300\n",
      "\nRate changes: 9.000% from payment 61; 9.500% from payment 121\n"};
  for (const std::string& line : lines)
    EXPECT_NE(english.find(line), std::string::npos) << line << english.substr(english.rfind("\n\n"));
}

// The window's summary: every word of the terms lines translatable, part by part; what stays as it
// is holds figures and punctuation only. Dates in the regional short date.
TEST(WriterTexts, TheWindowsTermsLinesAreTranslatable) {
  const ScheduleAnswer s = AnswerSchedule(TermsLoan(), kUs);
  ASSERT_TRUE(s.Ok()) << s.detail;
  struct Row {
    const char* key;
    std::string english;
  };
  const ScheduleTotals& t = s.Shown().totals;
  auto money = [&](Money m) { return FormatMoney(m, s.decimals, kUs); };
  const Row rows[] = {
      {"terms.Payments a year", "26 (biweekly, compounding semi-annual, day count 30/360)"},
      {"terms.Highest payment", money(t.highestPayment) + " with payment 300 (06/18/2038)"},
      {"terms.Interest only", "payments 1 to 24, " + money(s.Shown().rows.front().payment) + " first"},
      {"terms.Balloon", money(t.finalPayment) + " with payment 300"},
      {"terms.Rate changes", "9.000% from payment 61; 9.500% from payment 121"},
  };
  const std::vector<SummaryLine> lines = SummaryLines(s, kUs);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    const auto line =
        std::find_if(lines.begin(), lines.end(), [&](const SummaryLine& l) { return l.key == r.key; });
    ASSERT_NE(line, lines.end());
    EXPECT_EQ(line->English(), r.english);
    std::vector<Phrase> parts = {line->value};
    parts.insert(parts.end(), line->more.begin(), line->more.end());
    for (const Phrase& part : parts) {
      if (!part.context.empty()) {
        EXPECT_EQ(part.context, kScheduleTexts) << part.source;
        continue;
      }
      EXPECT_TRUE(std::none_of(part.source.begin(), part.source.end(), [](unsigned char c) {
        return std::isalpha(c) != 0;
      })) << part.source;
    }
  }
}

TEST(WriterTexts, NamesOfTheTermsAreTheOptionsWordsInEnglish) {
  for (int i = 0; i <= static_cast<int>(Frequency::kAcceleratedWeekly); ++i) {
    const auto f = static_cast<Frequency>(i);
    EXPECT_EQ(FrequencyWord(f).English(), FrequencyName(f));
  }
  for (Compounding c :
       {Compounding::kPayment, Compounding::kMonthly, Compounding::kSemiAnnual, Compounding::kAnnual})
    EXPECT_EQ(CompoundingWord(c).English(), "compounding " + std::string(CompoundingName(c)));
  for (DayCount d : {DayCount::k30360, DayCount::kActual365, DayCount::kActualActual})
    EXPECT_EQ(DayCountWord(d).English(), "day count " + std::string(DayCountName(d)));
}

}  // namespace
}  // namespace vn

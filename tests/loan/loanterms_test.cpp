// The loan's terms beyond the monthly schedule: their JSON keys both ways and their refusals, and
// the schedule answer they give (published examples through the Loan, and the ARM filling the
// rate changes).
#include <gtest/gtest.h>

#include "loan/answers.h"
#include "loan/loan.h"
#include "loan/schedulewriters.h"

namespace vn {
namespace {

const RegionalSettings kUs = RegionalSettings::UnitedStates();

Decimal D(const char* text) {
  const auto d = Decimal::Parse(text);
  EXPECT_TRUE(d) << text;
  return d.value_or(Decimal());
}

TEST(LoanTermsJson, EveryTermRoundTripsAndDefaultsAreLeftOut) {
  Loan l;
  l.frequency = Frequency::kAcceleratedBiWeekly;
  l.compounding = Compounding::kSemiAnnual;
  l.loanDate = Date{2027, 1, 10};
  l.firstPayment = Date{2027, 2, 1};
  l.dayCount = DayCount::kActualActual;
  l.oddDays = OddDays::kPrepaid;
  l.balloonAt = 180;
  l.interestOnly = 12;
  l.rateChanges = {{D("7.5"), 61}, {D("6.25"), 121}};
  l.keepPayment = true;
  l.arm = "fixed=60,every=12,index=4,margin=2.75,first-cap=2,cap=1,lifetime-cap=5";
  l.extras = ExtraEffect::kRecast;
  l.compareCompounding = Compounding::kAnnual;
  EXPECT_TRUE(l.HasLoanTerms());
  l.costRule = AprMethod::kEuropean;
  const std::string json = LoanToJson(l);
  EXPECT_NE(json.find("\"firstPayment\":\"2027-02\",\"yearly\":false,"), std::string::npos) << json;
  EXPECT_NE(
      json.find("\"frequency\":\"accelerated-biweekly\",\"compounding\":\"semi-annual\","
                "\"loanDate\":\"2027-01-10\",\"dayCount\":\"actual/actual\",\"oddDays\":\"prepaid\","
                "\"balloonAt\":180,\"interestOnly\":12,\"rateChanges\":[\"7.5@61\",\"6.25@121\"],"
                "\"keepPayment\":true,\"arm\":\"fixed=60,every=12,index=4,margin=2.75,first-cap=2,cap=1,"
                "lifetime-cap=5\",\"compareCompounding\":\"annual\",\"extras\":\"lower-payment\","
                "\"costRule\":\"eu\"}"),
      std::string::npos)
      << json;
  std::string error;
  const auto back = LoanFromJson(json, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, l);

  const std::string plain = LoanToJson(Loan{});
  for (const char* key :
       {"frequency", "compounding", "loanDate", "dayCount", "oddDays", "balloonAt", "interestOnly",
        "rateChanges", "keepPayment", "arm", "compareCompounding", "extras", "costRule"})
    EXPECT_EQ(plain.find(key), std::string::npos) << key;
  EXPECT_FALSE(Loan{}.HasLoanTerms());
}

TEST(LoanTermsJson, RefusesNamingTheKey) {
  struct Case {
    const char* json;
    const char* error;
  };
  const Case cases[] = {
      {R"({"frequency":"fortnightly"})",
       "key \"frequency\": \"fortnightly\" is not one of \"monthly\", \"semi-monthly\", \"biweekly\", "
       "\"weekly\", "
       "\"four-weekly\", \"quarterly\", \"accelerated-biweekly\", \"accelerated-weekly\""},
      {R"({"compounding":2})",
       "key \"compounding\": 2 is not one of \"payment\", \"monthly\", \"semi-annual\", \"annual\""},
      {R"({"dayCount":"30/365"})",
       "key \"dayCount\": \"30/365\" is not one of \"30/360\", \"actual/365\", \"actual/actual\""},
      {R"({"loanDate":"2027-02-29"})",
       "key \"loanDate\": \"2027-02-29\" is not a date written \"YYYY-MM\" or "
       "\"YYYY-MM-DD\""},
      {R"({"balloonAt":-1})", "key \"balloonAt\": -1 is not a whole number from 0 to 2147483647"},
      {R"({"rateChanges":"7@61"})",
       "key \"rateChanges\": \"7@61\" is not an array of \"PERCENT@PAYMENT\" texts"},
      {R"({"rateChanges":["7@0"]})",
       "key \"rateChanges\": \"7@0\" is not a rate change written \"PERCENT@PAYMENT\" (\"7.5@61\")"},
      {R"({"rateChanges":["-1@12"]})",
       "key \"rateChanges\": \"-1@12\" is not a rate change written \"PERCENT@PAYMENT\" (\"7.5@61\")"},
      {R"({"keepPayment":1})", "key \"keepPayment\": 1 is not true or false"},
      {R"({"arm":"fixed=60"})", "key \"arm\": \"fixed=60\": the ARM terms lack every="},
      {R"({"extras":"recast"})", "key \"extras\": \"recast\" is not one of \"shorten\", \"lower-payment\""},
      {R"({"costRule":"uk"})", "key \"costRule\": \"uk\" is not one of \"us\", \"eu\""},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(LoanFromJson(c.json, error)) << c.json;
    EXPECT_EQ(error, c.error) << c.json;
  }
}

TEST(LoanTermsAnswers, PublishedExamplesThroughTheLoan) {
  struct Case {
    const char* name;
    void (*set)(Loan&);
    Money payment, finalPayment;  // the first row's, the last's (0: not checked)
    int payments;
  };
  const Case cases[] = {
      {"compounded semi-annually", [](Loan& l) { l.compounding = Compounding::kSemiAnnual; }, 77'563, 0, 360},
      {"500,000 over 25 years semi-annually",
       [](Loan& l) {
         l.loan = D("500000");
         l.rate = D("5");
         l.term = D("300");
         l.compounding = Compounding::kSemiAnnual;
       },
       290'802, 0, 300},
      {"balloon with payment 180",
       [](Loan& l) {
         l.loan = D("200000");
         l.rate = D("6");
         l.balloonAt = 180;
       },
       119'910, 14'329'708, 180},
      {"interest only for the whole term",
       [](Loan& l) {
         l.loan = D("200000");
         l.rate = D("7");
         l.term = D("240");
         l.interestOnly = 240;
       },
       116'667, 20'116'667, 240},
      {"recast after 10,000 with payment 12",
       [](Loan& l) {
         l.lump = D("10000");
         l.lumpAt = 12;
         l.extras = ExtraEffect::kRecast;
       },
       78'670, 70'865, 360},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Loan l;
    l.loanStep = l.rateStep = -1;
    c.set(l);
    const ScheduleAnswer s = AnswerSchedule(l, kUs);
    ASSERT_TRUE(s.Ok()) << s.detail;
    EXPECT_EQ(s.Shown().rows.front().payment, c.payment);
    EXPECT_EQ(s.Shown().totals.payments, c.payments);
    if (c.finalPayment != 0) {
      EXPECT_EQ(s.Shown().totals.finalPayment, c.finalPayment);
    }
    EXPECT_EQ(s.Shown().totals.principal, s.terms.loan);
  }
}

TEST(LoanTermsAnswers, ArmFillsTheRateChangesAndTheSummaryNamesThem) {
  Loan l;
  l.rate = D("5");
  l.rateStep = -1;
  l.arm = "fixed=60,every=12,index=worst,margin=2.75,first-cap=2,cap=2,lifetime-cap=5";
  const ScheduleAnswer s = AnswerSchedule(l, kUs);
  ASSERT_TRUE(s.Ok()) << s.detail;
  const std::vector<RateChange> expected = {{61, 7000}, {73, 9000}, {85, 10'000}};
  EXPECT_EQ(s.terms.rateChanges, expected);
  const ScheduleRow& at85 = s.Shown().rows[84];
  EXPECT_EQ(at85.rateMilli, 10'000);
  EXPECT_TRUE(at85.rateChanged);
  bool named = false;
  for (const SummaryLine& line : SummaryLines(s, kUs))
    if (line.caption == "Rate changes") {
      named = true;
      EXPECT_EQ(line.English(), "7.000% from payment 61; 9.000% from payment 73; 10.000% from payment 85");
    }
  EXPECT_TRUE(named);

  // A given change at a payment the ARM also changes is refused as out of order.
  l.rateChanges = {{D("6"), 61}};
  const ScheduleAnswer both = AnswerSchedule(l, kUs);
  EXPECT_EQ(both.failure, LoanFailure::kRefused);
  EXPECT_EQ(both.result.refusal, ScheduleRefusal::kBadRateChange);
}

TEST(LoanTermsAnswers, DatesComeFromTheScheduleRows) {
  Loan l;
  l.frequency = Frequency::kBiWeekly;
  l.firstPayment = Date{2028, 2, 22};
  const ScheduleAnswer s = AnswerSchedule(l, kUs);
  ASSERT_TRUE(s.Ok()) << s.detail;
  const ScheduleTable table = ScheduleTableTexts(s, kUs);
  ASSERT_GT(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[1][1], "03/07/2028");  // the window's regional short date; JSON keeps ISO
  EXPECT_EQ(s.Shown().totals.payments, 780);  // 360 months x 26 / 12
  const std::string json = ScheduleJson(s);
  EXPECT_NE(json.find("\"frequency\":\"biweekly\",\"paymentsPerYear\":26"), std::string::npos);
  EXPECT_NE(json.find("{\"n\":2,\"date\":\"2028-03-07\""), std::string::npos);
  EXPECT_NE(json.find("\"highestPayment\":"), std::string::npos);
  EXPECT_EQ(json.find("\"rate\":\"8.750\"}"), std::string::npos);  // no row changes the rate
}

}  // namespace
}  // namespace vn

// Scenario files: the envelope round trip, and each kind of file that is refused with the first bad key.
#include "loan/scenario.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "support/everykey.h"

namespace vn {
namespace {

Decimal D(const char* text) { return Decimal::Parse(text).value_or(Decimal()); }

TEST(Scenario, EveryKeyRoundTripsBehindTheVersion) {
  // A first payment on a day other than the 1st is kept.
  const Loan l = test::EveryKeyLoan(kModeRate, Date{2028, 3, 15});
  const std::string text = ScenarioToJson(l);
  EXPECT_EQ(text.rfind("{\"version\":1,\"mode\":\"rate\",", 0), 0u) << text;
  EXPECT_NE(text.find("\"firstPayment\":\"2028-03-15\""), std::string::npos) << text;
  EXPECT_EQ(text.back(), '\n');
  std::string error;
  const auto back = ScenarioFromJson(text, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->loan, l);
  EXPECT_EQ(back->keys.front(), "mode");
  EXPECT_EQ(back->keys.back(), "costRule");
  EXPECT_EQ(back->keys.size(), 21u);

  // Keys that are absent keep the defaults; only the given keys are listed.
  const auto few = ScenarioFromJson(R"({"rate":"7.5","version":1})", error);
  ASSERT_TRUE(few) << error;
  Loan expected;
  expected.rate = D("7.5");
  EXPECT_EQ(few->loan, expected);
  EXPECT_EQ(few->keys, std::vector<std::string>{"rate"});
}

TEST(Scenario, RefusesEachKindOfBadFileNamingTheFirstBadKey) {
  struct Case {
    const char* name;
    std::string text;
    const char* error;  // the start of the reason
  };
  const Case cases[] = {
      {"not JSON", "loan=100000\n", "not a scenario file (not JSON"},
      {"truncated", R"({"version":1,"loan":"1)", "not a scenario file (not JSON"},
      {"not an object", R"([{"version":1}])", "not a scenario file (not a JSON object)"},
      {"no version", R"({"loan":"100000"})", "not a scenario file (no key \"version\")"},
      {"version as text", R"({"version":"1"})", "key \"version\": the value is not a whole number"},
      {"version 0", R"({"version":0})", "key \"version\": 0 is not a whole number"},
      {"version with a fraction", R"({"version":1.5})", "key \"version\": 1.5 is not a whole number"},
      {"newer version", R"({"version":2,"loan":"1"})",
       "key \"version\": 2 is newer than this program reads (1)"},
      {"unknown key", R"({"version":1,"loan":"1","colour":"red"})", "unknown key \"colour\""},
      {"bad value", R"({"version":1,"term":360,"rate":"8,75"})", "key \"rate\": \"8,75\" is not a decimal"},
      {"bad nested value", R"({"version":1,"compare":{"term":0}})", "key \"compare.term\": 0"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ScenarioFromJson(c.text, error)) << c.name;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.name << "\n  gave: " << error;
  }
}

class ScenarioFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("scenario_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Write(const char* name, const std::string& text) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  std::filesystem::path dir_;
};

TEST_F(ScenarioFile, ReadsAFileAndNamesItInEveryRefusal) {
  std::string error;
  const std::string good = Write("good.varnello", ScenarioToJson(Loan{}));
  const auto s = ReadScenarioFile(good, error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->loan, Loan{});

  const std::string bad = Write("bad.varnello", R"({"version":1,"keep":-1})");
  EXPECT_FALSE(ReadScenarioFile(bad, error));
  EXPECT_EQ(error, bad + ": key \"keep\": -1 is not a whole number from 0 to 2147483647");

  EXPECT_FALSE(ReadScenarioFile((dir_ / "missing.varnello").string(), error));
  EXPECT_EQ(error.rfind((dir_ / "missing.varnello").string() + ": cannot be opened", 0), 0u) << error;
}

TEST_F(ScenarioFile, RefusesAFileLargerThanTheLimitWithoutParsingIt) {
  // Valid JSON padded with blanks: only the size refuses it.
  std::string text = ScenarioToJson(Loan{});
  text.insert(1, kMaxScenarioBytes, ' ');
  const std::string path = Write("large.varnello", text);
  std::string error;
  EXPECT_FALSE(ReadScenarioFile(path, error));
  EXPECT_EQ(error, path + ": not a scenario file (larger than 1024 KiB)");
  // A file of exactly the limit is read.
  text.erase(1, text.size() - kMaxScenarioBytes);
  ASSERT_EQ(text.size(), kMaxScenarioBytes);
  EXPECT_TRUE(ReadScenarioFile(Write("limit.varnello", text), error)) << error;
}

}  // namespace
}  // namespace vn

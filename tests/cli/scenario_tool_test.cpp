// varnello-chart --scenario FILE: a scenario's keys give what the same options give, options after
// it win, a typed --schedule sets the file's offer B aside, and a bad file is refused by name.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "loan/scenario.h"
#include "support/everykey.h"
#include "tool_support.h"

namespace vn {
namespace {

Loan EveryKey() { return test::EveryKeyLoan(kModeLoan, Date{2027, 4, 1}); }

// The same loan typed as options.
const std::vector<std::string> kEveryKeyTyped = {"--mode",
                                                 "loan",
                                                 "--loan",
                                                 "150000",
                                                 "--rate",
                                                 "6.5",
                                                 "--term",
                                                 "240",
                                                 "--payment",
                                                 "1200",
                                                 "--loan-step",
                                                 "4",
                                                 "--rate-step",
                                                 "1",
                                                 "--payment-step",
                                                 "6",
                                                 "--cell",
                                                 "3,8",
                                                 "--round-payment",
                                                 "up",
                                                 "--extra",
                                                 "75.00@13",
                                                 "--lump",
                                                 "5000.00@24",
                                                 "--first-payment",
                                                 "2027-04",
                                                 "--yearly",
                                                 "--points",
                                                 "1.5",
                                                 "--fees",
                                                 "900.00",
                                                 "--cost-rule",
                                                 "eu"};

class ScenarioTool : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = dir.File(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  static std::vector<std::string> Cat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  TempDir dir;
};

TEST_F(ScenarioTool, KeysGiveWhatTheSameOptionsGive) {
  ASSERT_TRUE(dir.Ok());
  const std::string every = Write("every.varnello", ScenarioToJson(EveryKey()));
  const std::string chart = Write(
      "chart.varnello", R"({"version":1,"mode":"rate","loan":"250000","payment":"1500","paymentStep":4})");
  const std::string offer =
      Write("offer.varnello", R"({"version":1,"compare":{"rate":"8.25","points":"2"},"keep":7})");
  struct Case {
    const char* name;
    std::vector<std::string> withFile;
    std::vector<std::string> typed;
  };
  const std::vector<Case> cases = {
      {"chart",
       {"--scenario", chart},
       {"--mode", "rate", "--loan", "250000", "--payment", "1500", "--payment-step", "4"}},
      {"every key, schedule (the file's offer B set aside)",
       {"--scenario", every, "--schedule"},
       Cat(kEveryKeyTyped, {"--schedule"})},
      {"every key, yearly csv",
       {"--schedule", "--scenario", every, "--format", "csv"},
       Cat(kEveryKeyTyped, {"--schedule", "--format", "csv"})},
      {"every key, comparison",
       {"--scenario", every},
       {"--loan", "150000", "--rate", "6.5", "--term", "240", "--round-payment", "up", "--points", "1.5",
        "--fees", "900.00", "--cost-rule", "eu", "--compare", "rate=5.875,term=180,points=2,fees=300",
        "--keep", "7"}},
      {"offer alone", {"--scenario", offer}, {"--compare", "rate=8.25,points=2", "--keep", "7"}},
      {"options after the file win",
       {"--scenario", chart, "--loan", "90000", "--mode", "term"},
       {"--payment", "1500", "--payment-step", "4", "--loan", "90000", "--mode", "term"}},
      {"the file wins over options before it",
       {"--loan", "90000", "--payment-step", "0", "--scenario", chart},
       {"--mode", "rate", "--loan", "250000", "--payment", "1500", "--payment-step", "4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* format : {"json", "text"}) {
      const ToolRun file = Tool(Cat({"--regional", "us", "--format", format}, c.withFile));
      const ToolRun typed = Tool(Cat({"--regional", "us", "--format", format}, c.typed));
      EXPECT_EQ(file.status, 0) << file.err;
      EXPECT_EQ(typed.status, 0) << typed.err;
      EXPECT_FALSE(file.out.empty());
      EXPECT_EQ(file.out, typed.out) << format;
    }
  }
}

TEST_F(ScenarioTool, RefusesABadFileByItsNameAndFirstBadKey) {
  ASSERT_TRUE(dir.Ok());
  struct Case {
    const char* name;
    std::string text;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"not JSON", "[LastValues]\nLoan=1\n", "not a scenario file (not JSON"},
      {"not an object", "42", "not a scenario file (not a JSON object)"},
      {"no version", R"({"loan":"1"})", "no key \"version\""},
      {"newer", R"({"version":2})", "key \"version\": 2 is newer"},
      {"unknown key", R"({"version":1,"rates":"7"})", "unknown key \"rates\""},
      {"bad value", R"({"version":1,"cell":[0,6]})", "key \"cell\": not [COLUMN, ROW]"},
      {"a day the tool cannot date from", R"({"version":1,"firstPayment":"2027-04-15"})",
       "key \"firstPayment\": the chart tool dates payments from the 1st of a month"},
      {"too large", std::string(kMaxScenarioBytes + 1, ' '), "larger than 1024 KiB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Write("bad.varnello", c.text);
    const ToolRun run = Tool({"--scenario", path});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(path + ": "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
  }
  const ToolRun missing = Tool({"--scenario", dir.File("none.varnello")});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("none.varnello: cannot be opened"), std::string::npos) << missing.err;
  EXPECT_EQ(Tool({"--scenario"}).status, 2);
}

// Options that need --schedule are refused when typed, not when a file gives them.
TEST_F(ScenarioTool, FileKeysAreValuesNotCommands) {
  ASSERT_TRUE(dir.Ok());
  const std::string extras =
      Write("extras.varnello", R"({"version":1,"extra":"100.00","yearly":true,"keep":3})");
  const ToolRun chart = Tool({"--regional", "us", "--scenario", extras});
  EXPECT_EQ(chart.status, 0) << chart.err;
  EXPECT_EQ(chart.out, Tool({"--regional", "us"}).out);
  EXPECT_EQ(Tool({"--scenario", extras, "--extra", "5"}).status, 2);
}

}  // namespace
}  // namespace vn

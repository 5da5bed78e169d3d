// varnello-chart --batch: each line's figures against the single-loan tool on random loans of
// every mode and option, the readers, per-line errors, ordered output with several jobs, split
// runs joined, usage errors, and flat memory on a large input.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batchinput.h"
#include "batch/batchrun.h"
#include "loan/textparts.h"
#include "tool_support.h"

namespace vn {
namespace {

struct BatchRun {
  int status;
  std::string out, err;
};

BatchRun Batch(const std::string& input, BatchOptions o = {}) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = RunBatch(in, out, err, o);
  return {status, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream s(text);
  for (std::string line; std::getline(s, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  std::string error;
  EXPECT_TRUE(SplitCsvRow(line, fields, error)) << line;
  return fields;
}

// A record's loan as compact JSON text, members in their order.
std::string Rendered(const vn::JsonValue& v) {
  using Kind = vn::JsonValue::Kind;
  std::string out;
  switch (v.kind) {
    case Kind::kNull:
      return "null";
    case Kind::kBool:
      return v.boolean ? "true" : "false";
    case Kind::kNumber:
      return v.text;
    case Kind::kString:
      return JsonQuoted(v.text);
    case Kind::kArray:
    case Kind::kObject:
      for (std::size_t i = 0; i < v.items.size(); ++i)
        out += (i > 0 ? "," : "") + (v.kind == Kind::kObject ? JsonQuoted(v.keys[i]) + ":" : "") +
               Rendered(v.items[i]);
      return v.kind == Kind::kObject ? "{" + out + "}" : "[" + out + "]";
  }
  return out;
}

// The value of "key" in the tool's one-line JSON, from position from.
std::string JsonValue(const std::string& json, const std::string& key, std::size_t from = 0) {
  const std::string tag = "\"" + key + "\":";
  const auto at = json.find(tag, from);
  if (at == std::string::npos) return "<none>";
  std::size_t i = at + tag.size();
  if (json[i] == '"') return json.substr(i + 1, json.find('"', i + 1) - i - 1);
  return json.substr(i, json.find_first_of(",}", i) - i);
}

// A random loan of any mode, cell and option: its loan keys with their JSON values, and the same
// loan as the single-loan tool's options. Some fail on purpose (a payment below the interest, a
// term beyond the tables), which the tool refuses too.
struct RandomLoan {
  std::vector<std::pair<std::string, std::string>> keys;  // key, JSON value
  std::vector<std::string> args;
  void Text(const std::string& key, const std::string& option, const std::string& v) {
    keys.emplace_back(key, "\"" + v + "\"");
    args.insert(args.end(), {option, v});
  }
  void Number(const std::string& key, const std::string& option, int v) {
    keys.emplace_back(key, std::to_string(v));
    args.insert(args.end(), {option, std::to_string(v)});
  }
};

void AddLoanTerms(RandomLoan& l, std::mt19937& rng);

// loanTerms: the percentage of loans that also get some of the loan's terms (AddLoanTerms).
RandomLoan MakeRandomLoan(std::mt19937& rng, int loanTerms = 0) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto chance = [&](int percent) { return pick(1, 100) <= percent; };
  static const char* const kModes[] = {"payment", "loan", "rate", "term"};
  RandomLoan l;
  l.Text("mode", "--mode", kModes[pick(0, 3)]);
  l.Text("loan", "--loan",
         std::to_string(pick(5, 500) * 1000 + pick(0, 99)) + "." + std::to_string(pick(10, 99)));
  l.Text("rate", "--rate", std::to_string(pick(0, 15)) + "." + std::to_string(pick(0, 999)));
  l.Number("term", "--term", pick(1, 40) * 12);
  l.Text("payment", "--payment", std::to_string(pick(200, 5000)) + ".5");
  if (chance(50)) l.Number("loanStep", "--loan-step", pick(-1, 9));
  if (chance(50)) l.Number("rateStep", "--rate-step", pick(0, 8));
  if (chance(50)) l.Number("paymentStep", "--payment-step", pick(0, 9));
  if (chance(60)) {
    const int c = pick(1, 7), r = pick(1, 11);
    l.keys.emplace_back("cell", "[" + std::to_string(c) + "," + std::to_string(r) + "]");
    l.args.insert(l.args.end(), {"--cell", std::to_string(c) + "," + std::to_string(r)});
  }
  if (chance(40))
    l.Text("firstPayment", "--first-payment",
           std::to_string(pick(1990, 2060)) + "-0" + std::to_string(pick(1, 9)));
  if (chance(30)) l.Text("roundPayment", "--round-payment", chance(50) ? "up" : "nearest");
  if (chance(30)) {
    const std::string amount = std::to_string(pick(1, 300)), from = std::to_string(pick(1, 60));
    l.keys.emplace_back("extra", "\"" + amount + "\"");
    l.keys.emplace_back("extraFrom", from);
    l.args.insert(l.args.end(), {"--extra", amount + "@" + from});
  }
  if (chance(20)) {
    const std::string amount = std::to_string(pick(100, 20000)), at = std::to_string(pick(1, 120));
    l.keys.emplace_back("lump", "\"" + amount + "\"");
    l.keys.emplace_back("lumpAt", at);
    l.args.insert(l.args.end(), {"--lump", amount + "@" + at});
  }
  if (chance(30)) l.Text("points", "--points", std::to_string(pick(0, 4)) + "." + std::to_string(pick(0, 9)));
  if (chance(30)) l.Text("fees", "--fees", std::to_string(pick(0, 3000)));
  if (chance(loanTerms)) AddLoanTerms(l, rng);
  return l;
}

// Some of the loan's terms beyond the monthly schedule, each by chance: frequency, compounding,
// loan date, day count, odd days, balloon, interest-only, rate changes (kept payment), ARM terms,
// what an extra does and the cost rule. Some do not fit the loan (an actual
// day count without dates, a balloon after the last payment), which the tool refuses too.
void AddLoanTerms(RandomLoan& l, std::mt19937& rng) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto chance = [&](int percent) { return pick(1, 100) <= percent; };
  auto has = [&](const std::string& key) {
    return std::any_of(l.keys.begin(), l.keys.end(), [&](const auto& k) { return k.first == key; });
  };
  static const char* const kFrequencies[] = {"semi-monthly",      "biweekly",  "weekly",
                                             "four-weekly",       "quarterly", "accelerated-biweekly",
                                             "accelerated-weekly"};
  static const char* const kCompoundings[] = {"monthly", "semi-annual", "annual"};
  static const char* const kDayCounts[] = {"actual/365", "actual/actual"};
  if (chance(40)) l.Text("frequency", "--frequency", kFrequencies[pick(0, 6)]);
  if (chance(25)) l.Text("compounding", "--compounding", kCompoundings[pick(0, 2)]);
  if (chance(30)) {
    // A loan date in the month before the first payment, else alone.
    int year = pick(1990, 2060), month = pick(1, 9);
    for (const auto& [k, v] : l.keys)
      if (k == "firstPayment") {
        year = std::stoi(v.substr(1, 4));
        month = std::stoi(v.substr(6, 2)) - 1;
      }
    if (month == 0) {
      --year;
      month = 12;
    }
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, pick(10, 28));
    l.Text("loanDate", "--loan-date", date);
  }
  if (chance(20)) l.Text("dayCount", "--day-count", kDayCounts[pick(0, 1)]);
  if (chance(15)) l.Text("oddDays", "--odd-days", "prepaid");
  if (chance(15)) l.Number("balloonAt", "--balloon-at", pick(12, 240));
  if (chance(15)) l.Number("interestOnly", "--interest-only", pick(1, 60));
  if (chance(20)) {
    const int from = pick(2, 120);
    const std::string first = std::to_string(pick(2, 12)) + "." + std::to_string(pick(0, 9)) + "@" +
                              std::to_string(from),
                      second = std::to_string(pick(2, 12)) + "@" + std::to_string(from + pick(1, 120));
    l.keys.emplace_back("rateChanges", "[\"" + first + "\",\"" + second + "\"]");
    l.args.insert(l.args.end(), {"--rate-change", first, "--rate-change", second});
    if (chance(30)) {
      l.keys.emplace_back("keepPayment", "true");
      l.args.emplace_back("--keep-payment");
    }
  } else if (chance(10)) {
    l.Text("arm", "--arm",
           "fixed=" + std::to_string(pick(1, 10) * 12) + ",every=12,index=" + std::to_string(pick(1, 6)) +
               ",margin=2.75,first-cap=2,cap=1,lifetime-cap=5");
  }
  if (chance(15)) l.Text("extras", "--extras", "lower-payment");
  // A cost rule asks for the cost of credit, with points and fees or alone.
  if (chance(has("points") || has("fees") ? 50 : 15))
    l.Text("costRule", "--cost-rule", chance(70) ? "eu" : "us");
}

std::string JsonLine(const std::string& id, const RandomLoan& loan) {
  std::string s = "{\"id\":\"" + id + "\"";
  for (const auto& [k, v] : loan.keys) s += ",\"" + k + "\":" + v;
  return s + "}\n";
}

// Every random loan, of monthly loans and of loans with the loan's terms: the batch line has the
// tool's figures, or fails exactly where the tool does.
TEST(Batch, EachLineGivesTheSingleLoanToolsFigures) {
  struct Sample {
    const char* name;
    int loanTerms;  // percent of the loans with loan terms
    unsigned seed;
  };
  for (const Sample& sample :
       {Sample{"monthly loans", 0, 20261225}, Sample{"with loan terms", 100, 20261226}}) {
    SCOPED_TRACE(sample.name);
    std::mt19937 rng(sample.seed);
    std::string input;
    std::vector<RandomLoan> loans;
    for (int i = 0; i < 400; ++i) {
      loans.push_back(MakeRandomLoan(rng, sample.loanTerms));
      input += JsonLine("L" + std::to_string(i), loans.back());
    }
    BatchOptions o;
    o.jobs = 3;
    o.chunkBytes = 1000;
    const BatchRun run = Batch(input, o);
    const auto out = Lines(run.out);
    ASSERT_EQ(out.size(), loans.size() + 1);
    EXPECT_EQ(out[0],
              "id,payment,payments,finalPayment,interest,paid,payoff,apr,financeCharge,amountFinanced,error");
    int succeeded = 0, failed = 0;
    for (std::size_t i = 0; i < loans.size(); ++i) {
      SCOPED_TRACE(JsonLine("", loans[i]));
      std::vector<std::string> args = {"--regional", "us", "--schedule", "--format", "json"};
      args.insert(args.end(), loans[i].args.begin(), loans[i].args.end());
      bool costs = false, dated = false, eu = false;
      for (const auto& [k, v] : loans[i].keys) {
        costs = costs || k == "points" || k == "fees" || k == "costRule";
        dated = dated || k == "firstPayment" || k == "loanDate";
        eu = eu || (k == "costRule" && v == "\"eu\"");
      }
      const ToolRun tool = Tool(args);
      const auto f = Split(out[i + 1]);
      ASSERT_EQ(f.size(), 11u);
      EXPECT_EQ(f[0], "L" + std::to_string(i));
      if (tool.status != 0) {
        EXPECT_FALSE(f[10].empty()) << "the tool failed: " << tool.err;
        EXPECT_EQ(f[1], "");
        ++failed;
        continue;
      }
      ++succeeded;
      const std::string& j = tool.out;
      const auto totals = j.find("\"totals\":");
      EXPECT_EQ(f[10], "");
      EXPECT_EQ(f[1], JsonValue(j, "payment"));
      EXPECT_EQ(f[2], JsonValue(j, "payments", totals));
      EXPECT_EQ(f[3], JsonValue(j, "finalPayment", totals));
      EXPECT_EQ(f[4], JsonValue(j, "interest", totals));
      EXPECT_EQ(f[5], JsonValue(j, "paid", totals));
      if (dated) {
        // The last row's date.
        const auto last = j.rfind("\"date\":\"");
        EXPECT_EQ(f[6], j.substr(last + 8, 10));
      } else {
        EXPECT_EQ(f[6], f[2]);
      }
      if (costs) {
        // The APRC under the European rule, as the tool names it.
        const std::string apr = JsonValue(j, eu ? "aprc" : "apr", totals);
        EXPECT_EQ(f[7], apr == "null" ? "" : apr);
        EXPECT_EQ(f[8], JsonValue(j, "financeCharge", totals));
        EXPECT_EQ(f[9], JsonValue(j, "amountFinanced", totals));
      } else {
        EXPECT_EQ(f[7] + f[8] + f[9], "");
      }
    }
    // The sample covers both outcomes.
    EXPECT_GT(succeeded, 150);
    EXPECT_GT(failed, 10);
    EXPECT_EQ(run.status, kBatchSomeFailed);
  }
}

// --rows all and --rows yearly give the rows of the tool's schedule CSV, each behind the line's id.
TEST(Batch, RowsAreTheSchedulesRows) {
  const std::string input =
      "id,mode,cell,extra,extraFrom,firstPayment\n"
      "one,payment,\"2,9\",100,13,2027-03\n"
      "two,term,,,,\n";
  struct Case {
    std::string rows;
    BatchRows kind;
    std::vector<std::string> yearly;
  };
  for (const Case& c : {Case{"all", BatchRows::kAll, {}}, Case{"yearly", BatchRows::kYearly, {"--yearly"}}}) {
    SCOPED_TRACE(c.rows);
    BatchOptions o;
    o.rows = c.kind;
    const BatchRun run = Batch(input, o);
    ASSERT_EQ(run.status, 0) << run.err;
    std::string expected;
    for (const auto& [id, args] :
         {std::pair<std::string, std::vector<std::string>>{
              "one",
              {"--mode", "payment", "--cell", "2,9", "--extra", "100@13", "--first-payment", "2027-03"}},
          {"two", {"--mode", "term"}}}) {
      std::vector<std::string> a = {"--regional", "us", "--schedule", "--format", "csv"};
      a.insert(a.end(), args.begin(), args.end());
      a.insert(a.end(), c.yearly.begin(), c.yearly.end());
      const auto rows = Lines(Tool(a).out);
      ASSERT_GT(rows.size(), 2u);
      for (std::size_t r = 1; r + 1 < rows.size(); ++r)
        expected += id + "," + rows[r] + ",\r\n";  // no total row
    }
    const auto header = Lines(run.out)[0];
    EXPECT_EQ(header, c.kind == BatchRows::kAll
                          ? "id,n,date,payment,interest,principal,extra,paid,balance,error"
                          : "id,year,first,last,paid,interest,principal,extra,balance,error");
    EXPECT_EQ(run.out.substr(run.out.find('\n') + 1), expected);
  }
}

// JSON Lines out: the same figures as CSV, amounts as strings, the payoff a number or a date.
TEST(Batch, JsonLinesOutput) {
  BatchOptions o;
  o.output = BatchOutputFormat::kJsonLines;
  const BatchRun run =
      Batch("{\"id\":\"a\\\"b\",\"points\":\"2\"}\n{\"firstPayment\":\"2027-01\"}\n{\"loan\":\"none\"}\n", o);
  EXPECT_EQ(run.status, kBatchSomeFailed);
  EXPECT_EQ(
      run.out,
      "{\"id\":\"a\\\"b\",\"payment\":\"786.70\",\"payments\":360,\"finalPayment\":\"787.67\",\"interest\":"
      "\"183212.97\",\"paid\":\"283212.97\",\"payoff\":360,\"apr\":\"8.974\",\"financeCharge\":\"185212.97\","
      "\"amountFinanced\":\"98000.00\"}\n"
      "{\"payment\":\"786.70\",\"payments\":360,\"finalPayment\":\"787.67\",\"interest\":\"183212.97\","
      "\"paid\":\"283212.97\",\"payoff\":\"2056-12-01\"}\n"
      "{\"error\":\"key \\\"loan\\\": \\\"none\\\" is not a decimal number in a string, written with a point "
      "(\\\"8.750\\\")\"}\n");
}

// The loan's terms as CSV cells, each of its key's kind ("7.5@61,6@121" a list, "true" a flag, a
// count a number): the figures of the same loans as JSON Lines, and of the tool.
TEST(Batch, LoanTermsAsCsvCells) {
  const std::string csv =
      "id,frequency,compounding,loanDate,firstPayment,dayCount,oddDays,balloonAt,interestOnly,rateChanges,"
      "keepPayment,arm,extras,extra,points,costRule\n"
      "a,biweekly,annual,,,,,,,,,,,,2,eu\n"
      "b,,,2027-01-10,2027-03-01,actual/365,prepaid,120,,,,,,,1,\n"
      "c,,,,,,,,12,\"7.5@61,6@121\",true,,lower-payment,100,,\n"
      "d,,semi-annual,,,,,,,,,\"fixed=60,every=12,index=4,margin=2.75,first-cap=2,cap=1,lifetime-cap=5\",,,,"
      "\n"
      "e,,,,,,,,,,,,,,,eu\n";
  const std::string jsonl =
      R"({"id":"a","frequency":"biweekly","compounding":"annual","points":"2","costRule":"eu"})"
      "\n"
      R"({"id":"b","loanDate":"2027-01-10","firstPayment":"2027-03-01","dayCount":"actual/365",)"
      R"("oddDays":"prepaid","balloonAt":120,"points":"1"})"
      "\n"
      R"({"id":"c","interestOnly":12,"rateChanges":["7.5@61","6@121"],"keepPayment":true,)"
      R"("extras":"lower-payment","extra":"100"})"
      "\n"
      R"({"id":"d","compounding":"semi-annual",)"
      R"("arm":"fixed=60,every=12,index=4,margin=2.75,first-cap=2,cap=1,lifetime-cap=5"})"
      "\n"
      R"({"id":"e","costRule":"eu"})"
      "\n";
  const BatchRun fromCsv = Batch(csv), fromJson = Batch(jsonl);
  EXPECT_EQ(fromCsv.status, 0) << fromCsv.err;
  EXPECT_EQ(fromCsv.out, fromJson.out);
  const auto out = Lines(fromCsv.out);
  ASSERT_EQ(out.size(), 6u);
  const std::vector<std::vector<std::string>> options = {
      {"--frequency", "biweekly", "--compounding", "annual", "--points", "2", "--cost-rule", "eu"},
      {"--loan-date", "2027-01-10", "--first-payment", "2027-03-01", "--day-count", "actual/365",
       "--odd-days", "prepaid", "--balloon-at", "120", "--points", "1"},
      {"--interest-only", "12", "--rate-change", "7.5@61", "--rate-change", "6@121", "--keep-payment",
       "--extras", "lower-payment", "--extra", "100"},
      {"--compounding", "semi-annual", "--arm",
       "fixed=60,every=12,index=4,margin=2.75,first-cap=2,cap=1,lifetime-cap=5"},
      // A cost rule alone asks for the cost of credit, as the option does.
      {"--cost-rule", "eu"}};
  for (std::size_t i = 0; i < options.size(); ++i) {
    std::vector<std::string> args = {"--regional", "us", "--schedule", "--format", "json"};
    args.insert(args.end(), options[i].begin(), options[i].end());
    const ToolRun tool = Tool(args);
    ASSERT_EQ(tool.status, 0) << tool.err;
    const auto f = Split(out[i + 1]);
    const auto totals = tool.out.find("\"totals\":");
    SCOPED_TRACE(out[i + 1]);
    EXPECT_EQ(f[1], JsonValue(tool.out, "payment"));
    EXPECT_EQ(f[2], JsonValue(tool.out, "payments", totals));
    EXPECT_EQ(f[4], JsonValue(tool.out, "interest", totals));
    EXPECT_EQ(f[5], JsonValue(tool.out, "paid", totals));
    EXPECT_EQ(f[7], i == 0 || i == 4 ? JsonValue(tool.out, "aprc", totals)
                    : i == 1         ? JsonValue(tool.out, "apr", totals)
                                     : "");
    // A dated line's payoff is its last payment's date.
    EXPECT_EQ(f[6], i == 1 ? tool.out.substr(tool.out.rfind("\"date\":\"") + 8, 10) : f[2]);
  }
  // The JSON Lines output names the European rule's rate as the tool does.
  BatchOptions json;
  json.output = BatchOutputFormat::kJsonLines;
  const std::string first = Lines(Batch(jsonl, json).out)[0];
  EXPECT_NE(first.find("\"aprc\":\"" + Split(out[1])[7] + "\""), std::string::npos) << first;
}

// A bad line carries its reason and the run goes on; standard error names the first ten with
// their line numbers (the header is line 1; blank lines are counted and give no output).
TEST(Batch, EachBadLineSaysWhyAndTheRunGoesOn) {
  struct Case {
    std::string line;  // CSV under the header id,loan,term,cell
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"a,abc,360,", "key \"loan\": \"abc\" is not a decimal number"},
      {"b,100000,360.5,", "'360.5' is not a valid integer value"},
      {"c,100000,1201,", "The schedule stops at 1,200 payments"},
      {"d,0,360,", "The loan amount must be more than $0.00."},
      {"e,100000,360,\"9,9\"", "key \"cell\": not [COLUMN, ROW]"},
      {"f,100000,360", "the line has 3 fields, the header 4"},
      {"h,100000,3\"60,", "a quote inside an unquoted field"},
      {"i,100000000000000000,360,", "An amount must not exceed $1,000,000,000,000.00."},
      {"j,100000,1e3,", "key \"term\": 1e3 is not a number of months without an exponent"},
  };
  std::string input = "id,loan,term,cell\n";
  for (const Case& c : cases) input += c.line + "\n\n";
  input += "ok,1000,12,\n";
  input += "g,100000,\"360\n";  // a quote left open takes the rest of the input
  const BatchRun run = Batch(input);
  EXPECT_EQ(run.status, kBatchSomeFailed);
  const auto out = Lines(run.out);
  ASSERT_EQ(out.size(), cases.size() + 3);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].line);
    const auto f = Split(out[i + 1]);
    ASSERT_EQ(f.size(), 11u);
    // The id of a line that cannot be read as CSV is not known.
    const bool unread =
        cases[i].reason.rfind("the line has", 0) == 0 || cases[i].reason.rfind("a quote", 0) == 0;
    EXPECT_EQ(f[0], unread ? "" : cases[i].line.substr(0, 1));
    EXPECT_NE(f[10].find(cases[i].reason), std::string::npos) << f[10];
    EXPECT_NE(run.err.find("line " + std::to_string(2 + 2 * i) + ": "), std::string::npos) << run.err;
  }
  EXPECT_EQ(Split(out[cases.size() + 1])[2], "12");
  EXPECT_EQ(Split(out.back())[10], "a quoted field is not closed");
  EXPECT_NE(run.err.find("line 21: a quoted field is not closed"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("10 of 11 lines failed"), std::string::npos) << run.err;

  // Only the first ten failures are named.
  std::string many = "loan\n";
  for (int i = 0; i < 30; ++i) many += "x\n";
  const BatchRun manyRun = Batch(many);
  EXPECT_NE(manyRun.err.find("line 11: "), std::string::npos);
  EXPECT_EQ(manyRun.err.find("line 12: "), std::string::npos);
  EXPECT_NE(manyRun.err.find("30 of 30 lines failed"), std::string::npos);
}

// The readers: quotes, line ends, JSON escapes and nesting, a CSV cell as its key's JSON kind, and
// what a line may not be.
TEST(BatchReaders, RecordsAndTheirFaults) {
  struct Case {
    std::string name;
    std::string text;
    BatchInputFormat format;
    std::optional<std::string> id;
    std::string loan;
    std::string error;
  };
  const BatchLayout columns = CsvLayout({"id", "loan", "term", "cell", "yearly", "rateChanges"});
  const auto csv = BatchInputFormat::kCsv;
  const auto json = BatchInputFormat::kJsonLines;
  const std::vector<Case> cases = {
      {"plain", "a,5,360,\"4,6\",true,", csv, "a", R"({"loan":"5","term":360,"cell":[4,6],"yearly":true})",
       ""},
      {"a list of texts", ",,,,,\"7.5@61,6@121\"", csv, "", R"({"rateChanges":["7.5@61","6@121"]})", ""},
      {"a list as JSON", ",,,\"[4, 6]\",,\"[\"\"7@2\"\"]\"", csv, "",
       R"({"cell":[4,6],"rateChanges":["7@2"]})", ""},
      {"quoted", "\"a,\"\"b\"\"\",\"5\r\n\",,\"[1,2]\",,", csv, "a,\"b\"", R"({"loan":"5\r\n","cell":[1,2]})",
       ""},
      {"kinds kept for the loan's reader", ",x,36.5,x,yes,", csv, "",
       R"({"loan":"x","term":36.5,"cell":["x"],"yearly":"yes"})", ""},
      {"a term that is no number", ",,inf,,,", csv, "", R"({"term":"inf"})", ""},
      {"too many fields", "a,5,6,,,,", csv, std::nullopt, "{}", "the line has 7 fields, the header 6"},
      {"text after quotes", "\"a\"x,5,,,,", csv, std::nullopt, "{}", "text after a quoted field"},
      {"json members as written", R"( { "loan" : "5" , "cell":[ 4,6 ],"compare":{"rate":"8"},"id":"x"} )",
       json, "x", R"({"loan":"5","cell":[4,6],"compare":{"rate":"8"}})", ""},
      {"json null is the default", R"({"loan":null,"term":360})", json, std::nullopt, R"({"term":360})", ""},
      {"json id unescaped", R"({"id":"\u00e9\ud83d\ude00\n\/"})", json, "\xC3\xA9\xF0\x9F\x98\x80\n/", "{}",
       ""},
      {"json id a number", R"({"id":17,"term":360})", json, "17", R"({"term":360})", ""},
      {"json id null", R"({"id":null})", json, std::nullopt, "{}", ""},
      {"json id an object", R"({"id":{}})", json, std::nullopt, "{}",
       "key \"id\": {} is not a string or a number"},
      {"json twice", R"({"loan":"1","loan":null})", json, std::nullopt, "{}",
       "the key \"loan\" is given twice"},
      {"json lone surrogate", R"({"id":"\ud83d"})", json, std::nullopt, "{}", "unpaired surrogate"},
      {"json bad number", R"({"term":01})", json, std::nullopt, "{}", "expected ',' or '}'"},
      {"json trailing text", R"({"term":1} x)", json, std::nullopt, "{}", "text after the JSON object"},
      {"json not an object", "[1]", json, std::nullopt, "{}", "not a JSON object"},
      {"json raw control", "{\"id\":\"a\tb\"}", json, std::nullopt, "{}", "control character"},
      {"json too deep", "{\"compare\":" + std::string(100, '[') + std::string(100, ']') + "}", json,
       std::nullopt, "{}", "nested deeper than 64"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BatchRecord r;
    std::vector<std::string> cells;
    if (c.format == csv)
      ReadCsvRecord(c.text, columns, r, cells);
    else
      ReadJsonRecord(c.text, r);
    EXPECT_EQ(r.id, c.id);
    EXPECT_EQ(Rendered(r.loan), c.loan);
    if (c.error.empty())
      EXPECT_EQ(r.error, "");
    else
      EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  }
}

// The format is told by the content; a byte-order mark, blank lines and CR LF are taken.
TEST(BatchReaders, FormatByContent) {
  const BatchRun csv = Batch("\xEF\xBB\xBF\r\nid,loan\r\n\r\nx,100000\r\n");
  EXPECT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(Lines(csv.out).size(), 2u);
  EXPECT_EQ(Split(Lines(csv.out)[1])[1], "786.70");
  const BatchRun json = Batch("\n  {\"id\":\"x\"}\r\n");
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(Split(Lines(json.out)[1])[0], "x");
  // Told otherwise, a JSON line is a CSV header that names no loan key; a header is needed.
  BatchOptions o;
  o.input = BatchInputFormat::kCsv;
  for (const auto& [text, reason] :
       {std::pair<std::string, std::string>{"{id:1}\n", "column '{id:1}' of the header is not a loan key"},
        {"id,loan,id\n", "column 'id' is given twice"},
        {"\n\n", "the input is empty"}}) {
    const BatchRun forced = Batch(text, o);
    EXPECT_EQ(forced.status, 2);
    EXPECT_NE(forced.err.find(reason), std::string::npos) << forced.err;
  }
}

// Many jobs and small chunks write the lines in input order: the same bytes as one job.
TEST(Batch, OrderedOutputWithJobs) {
  std::mt19937 rng(7);
  std::string input = "id,loan,term,rate,extra\n";
  for (int i = 0; i < 6000; ++i)  // long and short schedules mixed, so that chunks finish out of order
    input += std::to_string(i) + "," +
             std::to_string(std::uniform_int_distribution<int>(1, 900)(rng) * 1000) + "," +
             (i % 7 == 0 ? "1200" : "12") + ",7.5," + (i % 11 == 0 ? "x" : "") + "\n";
  BatchOptions one;
  one.jobs = 1;
  const BatchRun reference = Batch(input, one);
  ASSERT_EQ(reference.status, kBatchSomeFailed);
  const auto lines = Lines(reference.out);
  ASSERT_EQ(lines.size(), 6001u);
  for (int i = 0; i < 6000; ++i)
    ASSERT_EQ(Split(lines[static_cast<std::size_t>(i) + 1])[0], std::to_string(i));
  for (int jobs : {2, 8, 15}) {
    for (std::size_t chunk : {std::size_t{1}, std::size_t{4096}}) {
      SCOPED_TRACE("jobs " + std::to_string(jobs) + ", chunk " + std::to_string(chunk));
      BatchOptions o;
      o.jobs = jobs;
      o.chunkBytes = chunk;
      const BatchRun run = Batch(input, o);
      EXPECT_EQ(run.status, reference.status);
      EXPECT_TRUE(run.out == reference.out);
      EXPECT_EQ(run.err, reference.err);
    }
  }
}

// The input split into pieces, each piece run apart, the outputs joined (the CSV header once):
// the bytes of one run, for CSV and JSON Lines.
TEST(Batch, SplitRunsJoinToTheSameBytes) {
  std::mt19937 rng(11);
  std::string jsonl;
  for (int i = 0; i < 300; ++i) jsonl += JsonLine(std::to_string(i), MakeRandomLoan(rng));
  for (BatchOutputFormat format : {BatchOutputFormat::kCsv, BatchOutputFormat::kJsonLines}) {
    BatchOptions o;
    o.output = format;
    const std::string whole = Batch(jsonl, o).out;
    std::string joined;
    std::size_t start = 0;
    for (int piece = 0; piece < 3; ++piece) {
      std::size_t end = start;
      for (int k = 0; k < 100; ++k) end = jsonl.find('\n', end) + 1;
      std::string out = Batch(jsonl.substr(start, end - start), o).out;
      if (format == BatchOutputFormat::kCsv && piece > 0) out.erase(0, out.find('\n') + 1);
      joined += out;
      start = end;
    }
    EXPECT_TRUE(joined == whole);
  }
}

// The command: the batch options, their errors (status 2), a missing file, the output file.
TEST(BatchTool, OptionsAndUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {{"--rows", "all"}, "--rows needs --batch"},
      {{"--jobs", "2"}, "--jobs needs --batch"},
      {{"--input-format", "csv"}, "--input-format needs --batch"},
      {{"--batch", "-", "--rows", "some"}, "--rows: 'some'"},
      {{"--batch", "-", "--jobs", "0"}, "--jobs: '0'"},
      {{"--batch", "-", "--input-format", "xml"}, "--input-format: 'xml'"},
      {{"--batch", "-", "--format", "text"}, "--batch writes --format csv or json"},
      {{"--batch", "-", "--schedule"}, "--schedule cannot be combined with --batch"},
      {{"--batch", "-", "--loan", "5"}, "--loan cannot be combined with --batch"},
      {{"--batch", "-", "--yearly"}, "--rows yearly"},
      {{"--batch", ""}, "--batch needs a file name"},
      {{"--batch", "no-such-file.csv"}, "cannot read no-such-file.csv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const ToolRun run = Tool(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }

  TempDir dir;
  ASSERT_TRUE(dir.Ok());
  { std::ofstream(dir.File("in.jsonl")) << "{\"id\":\"a\",\"term\":180}\n"; }
  const ToolRun run = Tool({"--batch", dir.File("in.jsonl"), "--format=json", "--rows", "yearly", "--jobs",
                            "2", "-o", dir.File("out.jsonl")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  const auto years = Lines(ReadFile(dir.File("out.jsonl")));
  ASSERT_EQ(years.size(), 15u);
  EXPECT_EQ(years[0].substr(0, 36), "{\"id\":\"a\",\"year\":1,\"first\":1,\"last\":");
  EXPECT_NE(years[14].find("\"balance\":\"0.00\""), std::string::npos);

  // Standard input, and status 0 from the program itself; no progress in a pipe.
  const ToolRun piped = Shell("printf 'loan\\n1000\\n' | " VARNELLO_CHART " --batch - 2>&1");
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(piped.out,
            "id,payment,payments,finalPayment,interest,paid,payoff,apr,financeCharge,amountFinanced,error\r\n"
            ",7.87,360,3.06,1828.39,2828.39,360,,,,\r\n");
}

// On a terminal (script(1) gives one) standard error shows the progress, a few times a second at
// most, and clears it at the end; the output file is the same.
TEST(BatchTool, ProgressOnATerminalOnly) {
  if (Shell("command -v script >/dev/null").status != 0) GTEST_SKIP() << "script(1) is not installed";
  TempDir dir;
  ASSERT_TRUE(dir.Ok());
  {
    std::ofstream f(dir.File("in.csv"), std::ios::binary);
    f << "loan,rate,term\n";
    for (int i = 0; i < 400'000; ++i) f << 50000 + i % 1000 << ",7.25,360\n";
  }
  const std::string run = std::string(VARNELLO_CHART) + " --batch " + dir.File("in.csv") + " --jobs 1 -o ";
  const ToolRun tty = Shell("script -qc '" + run + dir.File("tty.csv") + "' /dev/null");
  const ToolRun pipe = Shell(run + dir.File("pipe.csv") + " 2>&1");
  EXPECT_EQ(tty.status, 0);
  EXPECT_NE(tty.out.find(" lines a second"), std::string::npos) << tty.out;
  EXPECT_NE(tty.out.find(" s left"), std::string::npos) << tty.out;
  const auto updates = static_cast<std::size_t>(std::count(tty.out.begin(), tty.out.end(), '\r'));
  EXPECT_GE(updates, 2u);
  EXPECT_LE(updates, 100u) << "more than a few updates a second";
  EXPECT_EQ(pipe.out, "");
  EXPECT_TRUE(ReadFile(dir.File("tty.csv")) == ReadFile(dir.File("pipe.csv")));
}

// Peak resident memory of the program over an input that fills its chunks in flight and one five
// times larger: flat.
long PeakRssKiB(const std::string& input, const std::string& output) {
  const pid_t pid = fork();
  if (pid == 0) {
    execl(VARNELLO_CHART, VARNELLO_CHART, "--batch", input.c_str(), "--jobs", "4", "-o", output.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss;
}

TEST(BatchTool, MemoryStaysFlatOnALargeInput) {
  TempDir dir;
  ASSERT_TRUE(dir.Ok());
  auto write = [&](const std::string& name, int lines) {
    std::ofstream f(dir.File(name), std::ios::binary);
    f << "id,loan,rate,term\n";
    for (int i = 0; i < lines; ++i) f << i << "," << 50000 + i % 1000 << ",7.25,360\n";
  };
  write("small.csv", 200'000);
  write("large.csv", 1'000'000);
  const long small = PeakRssKiB(dir.File("small.csv"), dir.File("small.out"));
  const long large = PeakRssKiB(dir.File("large.csv"), dir.File("large.out"));
  ASSERT_GT(small, 0);
  ASSERT_GT(large, 0);
  // The large input is about 27 MB and its output about 80 MB; neither is held.
  EXPECT_LT(large - small, 8 * 1024) << "small " << small << " KiB, large " << large << " KiB";
  EXPECT_EQ(Lines(ReadFile(dir.File("large.out"))).size(), 1'000'001u);
}

}  // namespace
}  // namespace vn

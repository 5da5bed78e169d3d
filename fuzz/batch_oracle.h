// The oracle of the batch fuzz targets: every line of a batch input, with any of the loan's terms,
// either gives the figures of the loan library's schedule answer for the loan the single-loan tool
// makes of the same keys, or its reason; and a run gives the same bytes however the input is cut
// into chunks.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>

#include "batch/batchinput.h"
#include "batch/batchloan.h"
#include "batch/batchrun.h"
#include "loan/answers.h"
#include "loan/loan.h"

namespace vn::fuzz {

// One line, as a summary and with its rows, against the schedule answer of the same loan: the
// same figures and costs for any loan terms, or the same failure.
inline void CheckLine(const BatchRecord& record) {
  BatchLine line, rows;
  ComputeBatchLine(record, false, line);
  ComputeBatchLine(record, true, rows);
  if (line.error.find('\n') != std::string::npos) __builtin_trap();  // a reason is one line
  if (line.error != rows.error) __builtin_trap();
  if (!record.error.empty()) {
    if (line.Ok()) __builtin_trap();
    return;
  }
  std::string error;
  std::optional<Loan> loan = LoanFromJsonValue(record.loan, Loan(), error);
  if (!loan) {
    if (line.Ok()) __builtin_trap();  // figures of a loan the library refuses
    return;
  }
  // The single-loan tool's loan: any of --points, --fees and --cost-rule asks for the cost of
  // credit, the others then 0. (The Loan read from the same keys is no reference for this: both
  // answers would share its reading.)
  auto given = [&](const char* key) {
    for (const std::string& k : record.loan.keys)
      if (k == key) return true;
    return false;
  };
  const bool asksCosts = given("points") || given("fees") || given("costRule");
  if (asksCosts) {
    if (!loan->points) loan->points = Decimal();
    if (!loan->fees) loan->fees = Decimal();
  }
  const ScheduleAnswer s = AnswerSchedule(*loan, RegionalSettings::UnitedStates());
  const SummaryAnswer& m = line.summary;
  if (s.Ok() != line.Ok()) __builtin_trap();  // figures where the single loan has none, or none where it has
  if (!s.Ok()) {
    if (m.failure != s.failure || m.detail != s.detail) __builtin_trap();
    return;
  }
  const ScheduleTotals& a = s.Shown().totals;
  const ScheduleTotals& b = m.totals;
  if (s.terms.payment != m.terms.payment || a.payments != b.payments || a.interest != b.interest ||
      a.paid != b.paid || a.finalPayment != b.finalPayment || a.extra != b.extra ||
      a.prepaidInterest != b.prepaidInterest)
    __builtin_trap();
  const Date last = s.Shown().rows.back().date;
  if (m.Dated() != (last.year != 0) || (m.Dated() && !(b.lastDate == last))) __builtin_trap();
  if (m.costs.has_value() != s.costs.has_value() || (m.costs && !asksCosts)) __builtin_trap();
  if (s.costs &&
      (m.costs->aprFound != s.costs->aprFound ||
       m.RuleRate().value_or(-1) != (s.costs->aprFound ? RuleRateMilli(*s.costs, loan->costRule) : -1) ||
       m.costs->financeCharge != s.costs->financeCharge ||
       m.costs->amountFinanced != s.costs->amountFinanced))
    __builtin_trap();
}

inline std::string Run(const std::string& input, BatchInputFormat format, std::size_t chunk, int& status) {
  std::istringstream in(input);
  std::ostringstream out, err;
  BatchOptions o;
  o.input = format;
  o.jobs = 1;
  o.chunkBytes = chunk;
  status = RunBatch(in, out, err, o);
  if (status != 0 && err.str().empty()) __builtin_trap();  // every failure says why
  return out.str();
}

// The whole input as a batch: the first lines checked, and the output alike for tiny and large chunks.
inline void CheckBatch(const std::string& input, BatchInputFormat format) {
  std::istringstream in(input);
  BatchSplitter split(in, format, 64);
  std::string error;
  if (split.Start(error)) {
    BatchChunk chunk;
    int lines = 0;
    while (lines < 16 && split.Next(chunk, error))
      ForEachRecord(split.Layout(), chunk, [&](const BatchRecord& r) {
        if (++lines <= 16) CheckLine(r);
      });
  }
  int a = 0, b = 0;
  const std::string whole = Run(input, format, 1 << 20, a);
  const std::string cut = Run(input, format, 1, b);
  if (a != b || whole != cut) __builtin_trap();
  if (a != 0 && a != 2 && a != kBatchSomeFailed) __builtin_trap();
}

}  // namespace vn::fuzz

// A batch line's loan and its answer from the loan library.
#include "batch/batchloan.h"

#include <algorithm>

#include "loan/loan.h"

namespace vn {
namespace {

// Runs of blanks and line ends as one blank: a reason fits one CSV or JSON field.
std::string OneLine(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
      if (!out.empty() && out.back() != ' ') out.push_back(' ');
    } else {
      out.push_back(c);
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// A cost rule given asks for the cost of credit, as --cost-rule does on the single-loan tool:
// points and fees not given are then 0.
void AskCostsOfRule(const JsonValue& record, Loan& loan) {
  if (std::find(record.keys.begin(), record.keys.end(), "costRule") == record.keys.end()) return;
  if (!loan.points) loan.points = Decimal();
  if (!loan.fees) loan.fees = Decimal();
}

void Compute(const BatchRecord& record, bool keepRows, BatchLine& out) {
  static const Loan kDefaults;
  std::string error;
  std::optional<Loan> loan = LoanFromJsonValue(record.loan, kDefaults, error);
  if (!loan) {
    out.error = error;
    return;
  }
  AskCostsOfRule(record.loan, *loan);
  static const RegionalSettings us = RegionalSettings::UnitedStates();
  if (keepRows) {
    out.schedule = AnswerSchedule(*loan, us);
    if (!out.schedule->Ok()) out.error = BatchReason(out.schedule->failure, out.schedule->detail);
    return;
  }
  out.summary = AnswerSummary(*loan, us);
  if (!out.summary.Ok()) out.error = BatchReason(out.summary.failure, out.summary.detail);
}

}  // namespace

std::string BatchReason(LoanFailure failure, const std::string& detail) {
  switch (failure) {
    case LoanFailure::kNone:
      return {};
    case LoanFailure::kMath:
      return "the calculation fails (" + detail + ")";
    case LoanFailure::kAmount:
      return "key \"" + detail + "\": the amount is beyond what a schedule holds";
    case LoanFailure::kNoCell:
      return "there is no such cell in this table";
    case LoanFailure::kConversion:
    case LoanFailure::kRefused:
    case LoanFailure::kOutOfRange:
      return detail;
  }
  return detail;
}

void ComputeBatchLine(const BatchRecord& record, bool keepRows, BatchLine& out) {
  out.line = record.line;
  out.id = record.id;
  out.error.clear();
  out.schedule.reset();
  if (!record.error.empty()) {
    out.error = OneLine(record.error);
    return;
  }
  try {
    Compute(record, keepRows, out);
  } catch (const std::exception& e) {
    out.error = e.what();
  }
  if (!out.error.empty()) out.error = OneLine(out.error);
}

}  // namespace vn

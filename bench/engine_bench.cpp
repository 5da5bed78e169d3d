// Engine benchmark: each table builder with its cell texts into an in-memory grid, the rate
// table's hardest inputs, and the number texts on their slow path.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/formulas.h"
#include "engine/numtext.h"
#include "engine/tables.h"

namespace vn {
namespace {

using Inputs = ValueInputs;

void RunTable(benchmark::State& st, const Inputs& in) {
  const RegionalSettings rs = RegionalSettings::UnitedStates();
  for (auto _ : st) {
    TextGrid grid;
    CalcState state;
    state.CalcMode = in.mode;
    RecalculateTable(in, state, grid, rs);
    benchmark::DoNotOptimize(grid.Cell(7, 11).data());
  }
  st.SetItemsProcessed(st.iterations() * 77);  // value cells
}

Inputs Mode(int mode) {
  Inputs in;
  in.mode = mode;
  return in;
}

void BM_PaymentTable(benchmark::State& st) { RunTable(st, Mode(kModePayment)); }
void BM_LoanTable(benchmark::State& st) { RunTable(st, Mode(kModeLoan)); }
void BM_RateTable(benchmark::State& st) { RunTable(st, Mode(kModeRate)); }
void BM_TermTable(benchmark::State& st) { RunTable(st, Mode(kModeTerm)); }

// Every cell at the rate solver's slowest inputs: payments that barely repay the loan put the
// root right next to zero, and a three-month term with payments a hair above a third of the loan
// is the slowest point of a sweep over terms and payment ratios.
void BM_RateTableWorstCase_NearZeroRate(benchmark::State& st) {
  Inputs in = Mode(kModeRate);
  in.payment = 277.78;
  in.loanStep = in.paymentStep = -1;
  RunTable(st, in);
}
void BM_RateTableWorstCase_ThreeMonths(benchmark::State& st) {
  Inputs in = Mode(kModeRate);
  in.term = 3;
  in.payment = 33333.333333333336;
  in.loanStep = in.paymentStep = -1;
  RunTable(st, in);
}

void BM_CalcRate(benchmark::State& st) {
  for (auto _ : st) benchmark::DoNotOptimize(CalcRate(360, 100000, 0, 786.7));
}

// 100000 is exact in binary, so rounding needs the exact expansion (the slow path).
void BM_FormatCurrencyExactValue(benchmark::State& st) {
  const RegionalSettings rs = RegionalSettings::UnitedStates();
  for (auto _ : st) benchmark::DoNotOptimize(FormatCurrency(100000, 10, 0, rs));
}
void BM_FormatCurrencyInexactValue(benchmark::State& st) {
  const RegionalSettings rs = RegionalSettings::UnitedStates();
  for (auto _ : st) benchmark::DoNotOptimize(FormatCurrency(786.7004056, 10, 2, rs));
}

BENCHMARK(BM_PaymentTable);
BENCHMARK(BM_LoanTable);
BENCHMARK(BM_RateTable);
BENCHMARK(BM_TermTable);
BENCHMARK(BM_RateTableWorstCase_NearZeroRate);
BENCHMARK(BM_RateTableWorstCase_ThreeMonths);
BENCHMARK(BM_CalcRate);
BENCHMARK(BM_FormatCurrencyExactValue);
BENCHMARK(BM_FormatCurrencyInexactValue);

}  // namespace
}  // namespace vn

BENCHMARK_MAIN();

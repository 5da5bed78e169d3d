// Engine benchmark: each table builder with its cell texts into an in-memory grid, the rate
// table's hardest inputs, and the number texts on their slow path.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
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

// The floor for each table: the same 77 values from the same formulas, written with std::to_chars
// (fixed, the table's decimals) as grouped money texts or plain numbers into 77 strings, with
// none of the table's rounding rules. A builder should stay within a small factor of it.
struct FloorAxes {
  double rowCentre, rowStep, columnCentre, columnStep;
};

template <typename Value>
void RunFloor(benchmark::State& st, FloorAxes axes, Value value, int decimals, bool money,
              const char* suffix) {
  std::array<double, kGridRows> rows{};
  std::array<double, kGridColumns> columns{};
  for (int r = 1; r < kGridRows; ++r) rows[r] = axes.rowCentre + (r - kCentreRow) * axes.rowStep;
  for (int c = 1; c < kGridColumns; ++c)
    columns[c] = axes.columnCentre + (c - kCentreColumn) * axes.columnStep;
  for (auto _ : st) {
    std::array<std::string, 77> cells;
    std::size_t i = 0;
    for (int c = 1; c < kGridColumns; ++c)
      for (int r = 1; r < kGridRows; ++r) {
        char raw[64];
        const auto res = std::to_chars(raw, raw + sizeof raw, value(rows[r], columns[c]),
                                       std::chars_format::fixed, decimals);
        const char* point = decimals > 0 ? res.ptr - decimals - 1 : res.ptr;
        char text[96];
        char* out = text;
        *out++ = ' ';
        if (money) *out++ = '$';
        for (const char* p = raw; p < point; ++p) {
          if (money && p != raw && (point - p) % 3 == 0) *out++ = ',';
          *out++ = *p;
        }
        out = std::copy(point, static_cast<const char*>(res.ptr), out);
        for (const char* s = suffix; *s; ++s) *out++ = *s;
        cells[i++].assign(text, out);
      }
    benchmark::DoNotOptimize(cells.data());
  }
  st.SetItemsProcessed(st.iterations() * 77);
}

// The default inputs' axes: loans 100000 by 1000, rates 8.75 by 1/2, payments 786.7 by 75.
constexpr FloorAxes kLoanByRate{100000, 1000, 8.75, 0.5};
constexpr FloorAxes kPaymentByRate{786.7, 75, 8.75, 0.5};
constexpr FloorAxes kLoanByPayment{100000, 1000, 786.7, 75};

void BM_Floor_PaymentTexts(benchmark::State& st) {
  RunFloor(
      st, kLoanByRate, [](double loan, double rate) { return CalcPayment(360, loan, rate / 1200); }, 2, true,
      "");
}
void BM_Floor_LoanTexts(benchmark::State& st) {
  RunFloor(
      st, kPaymentByRate, [](double pmt, double rate) { return CalcLoanAmount(360, 0, rate, pmt); }, 0, true,
      "");
}
void BM_Floor_RateTexts(benchmark::State& st) {
  RunFloor(
      st, kLoanByPayment, [](double loan, double pmt) { return CalcRate(360, loan, 0, pmt); }, 3, false, "%");
}
void BM_Floor_TermTexts(benchmark::State& st) {
  RunFloor(
      st, kLoanByPayment, [](double loan, double pmt) { return CalcTerm(loan, pmt, 8.75); }, 2, false, "");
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

BENCHMARK(BM_Floor_PaymentTexts);
BENCHMARK(BM_PaymentTable);
BENCHMARK(BM_Floor_LoanTexts);
BENCHMARK(BM_LoanTable);
BENCHMARK(BM_Floor_RateTexts);
BENCHMARK(BM_RateTable);
BENCHMARK(BM_Floor_TermTexts);
BENCHMARK(BM_TermTable);
BENCHMARK(BM_RateTableWorstCase_NearZeroRate);
BENCHMARK(BM_RateTableWorstCase_ThreeMonths);
BENCHMARK(BM_CalcRate);
BENCHMARK(BM_FormatCurrencyExactValue);
BENCHMARK(BM_FormatCurrencyInexactValue);

}  // namespace
}  // namespace vn

BENCHMARK_MAIN();

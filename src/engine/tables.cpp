// The four table builders, the sample layout and the in-memory grid.
#include "engine/tables.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/formulas.h"
#include "engine/modes.h"
#include "engine/numtext.h"
#include "engine/schedule.h"

namespace vn {
namespace {

// One item of an increment group: its step and its number as the chart's caption shows it, money
// ("1000" reads "$1000") or a rate ("1/8" reads "1/8%") in the regional form.
struct Increment {
  // The arithmetic uses the value alone and the caption is only shown, so change the two together:
  // 0.375 goes with "3/8".
  double value;
  const char* caption;
};

// An item's position is its index in the increment group, so inserting an entry shifts the meaning
// of those after it. The size must match the number of entries: a missing one would be
// value-initialized, with a null caption that PickStep then assigns to a string.
constexpr std::array<Increment, 9> kLoanSteps{{{100, "100"},
                                               {250, "250"},
                                               {500, "500"},
                                               {1000, "1000"},
                                               {2000, "2000"},
                                               {2500, "2500"},
                                               {3000, "3000"},
                                               {4000, "4000"},
                                               {5000, "5000"}}};
// Steps in percentage points. They are multiples of an eighth, which a double holds exactly, so an
// axis round a centre such as 8.75 picks up no rounding error.
constexpr std::array<Increment, 8> kRateSteps{{{0.125, "1/8"},
                                               {0.25, "1/4"},
                                               {0.375, "3/8"},
                                               {0.5, "1/2"},
                                               {0.625, "5/8"},
                                               {0.75, "3/4"},
                                               {0.875, "7/8"},
                                               {1.0, "1"}}};
// Steps the rows of the loan table and the columns of the rate and term tables.
constexpr std::array<Increment, 9> kPaymentSteps{{{10, "10"},
                                                  {25, "25"},
                                                  {50, "50"},
                                                  {75, "75"},
                                                  {100, "100"},
                                                  {125, "125"},
                                                  {150, "150"},
                                                  {175, "175"},
                                                  {200, "200"}}};

// The step of an increment group; an index outside the table (no item chosen) gives 0 and leaves
// the caption as it was.
template <std::size_t N>
double PickStep(const std::array<Increment, N>& steps, int index, std::string& caption) {
  // The caption stays untouched on this path, which is how PickMoneyStep and PickRateStep notice
  // that no item is chosen. With the step of 0, the whole axis repeats its centre value.
  if (index < 0 || static_cast<std::size_t>(index) >= N) return 0;
  caption = steps[static_cast<std::size_t>(index)].caption;
  return steps[static_cast<std::size_t>(index)].value;
}

// The same with the caption in its regional form: money or a percentage.
template <std::size_t N>
double PickMoneyStep(const std::array<Increment, N>& steps, int index, std::string& caption,
                     const RegionalSettings& rs) {
  // Stays empty only when PickStep rejects the index, as no table entry has an empty caption. The
  // caller's caption then keeps the text of an earlier build, or its initial blank.
  std::string number;
  const double value = PickStep(steps, index, number);
  if (!number.empty()) caption = CurrencyText(number, false, rs);
  return value;
}

// The caption goes to PercentText as text, so a fraction such as "1/8" is never turned into a
// decimal.
double PickRateStep(int index, std::string& caption, const RegionalSettings& rs) {
  std::string number;
  const double value = PickStep(kRateSteps, index, number);
  if (!number.empty()) caption = PercentText(number, rs);
  return value;
}

// Index 0 stays unused because row 0 and column 0 of the grid hold the headers; an axis index is
// thus the grid index, with no offset.
struct Axes {
  std::array<double, kGridColumns> columns{};  // index 1 to 7 used
  std::array<double, kGridRows> rows{};        // index 1 to 11 used
};

// Offsets run from -5 to 5 for rows and from -3 to 3 for columns. A row centre of 100000 with step
// 1000 gives 95000 in row 1 and 105000 in row 11. The row pair comes first, and since the four
// arguments are doubles, the compiler accepts them swapped.
Axes MakeAxes(double rowCentre, double rowStep, double columnCentre, double columnStep) {
  Axes axes;
  for (int r = 1; r < kGridRows; ++r) axes.rows[r] = AxisValue(rowCentre, rowStep, r - kCentreRow);
  for (int c = 1; c < kGridColumns; ++c)
    axes.columns[c] = AxisValue(columnCentre, columnStep, c - kCentreColumn);
  return axes;
}

// Runs before a builder writes its first cell, so a conversion error thrown by the interest or the
// term leaves the grid untouched. The state is then partly updated: the fields assigned before the
// throw are new, the later ones old.
void RecordInputs(const TableInputs& in, CalcState& state) {
  state.CalcMode = in.CalcModeIndex();
  state.LoanValue = in.LoanValue();
  state.RateValue = in.InterestValue();
  state.TermValue = in.TermValue();
  state.PaymentValue = in.PaymentValue();
}

// Headers are text only; the value cells are computed from the doubles in axes, so formatting here
// cannot change a result.
void WriteRateHeaders(const Axes& axes, TableSink& grid, const RegionalSettings& rs) {
  for (int c = 1; c < kGridColumns; ++c)
    grid.SetCell(c, 0, "  " + PercentText(FormatGeneral(axes.columns[c], 5, rs), rs));
}

void WritePaymentColumnHeaders(const Axes& axes, TableSink& grid, const RegionalSettings& rs) {
  for (int c = 1; c < kGridColumns; ++c)
    grid.SetCell(c, 0, "  " + FormatCurrency(axes.columns[c], 5, rs.currencyDecimals, rs));
}

// Writes no decimals whatever the currency has, so a loan with cents shows a rounded header while
// its row is computed from the full amount.
void WriteLoanRowHeaders(const Axes& axes, TableSink& grid, const RegionalSettings& rs) {
  for (int r = 1; r < kGridRows; ++r) grid.SetCell(0, r, " " + FormatCurrency(axes.rows[r], 10, 0, rs));
}

// Value cells column by column, rows 1 to 11 within each column.
template <typename CellText>
void WriteValues(TableSink& grid, CellText cellText) {
  // The text is computed before SetCell is called. If it throws at column 3, row 5, columns 1 and
  // 2 and rows 1 to 4 of column 3 hold new values and the remaining cells keep their old content.
  for (int c = 1; c < kGridColumns; ++c)
    for (int r = 1; r < kGridRows; ++r) grid.SetCell(c, r, cellText(c, r));
}

// Called after the last value cell, so an error in a cell skips both the selection and the release
// of printing.
void FinishCentred(TableSink& grid) {
  grid.SelectCentre();
  grid.AllowPrinting();
}

}  // namespace

double AxisStep(Step group, int index) {
  // Generic because the step tables differ in length and so in type. The bounds rule is
  // PickStep's, so a cell computed through AxisStep lands on the same axis as the table.
  auto value = [index](const auto& steps) {
    return index < 0 || static_cast<std::size_t>(index) >= steps.size()
               ? 0.0
               : steps[static_cast<std::size_t>(index)].value;
  };
  switch (group) {
    case Step::Loan:
      return value(kLoanSteps);
    case Step::Rate:
      return value(kRateSteps);
    case Step::Payment:
      return value(kPaymentSteps);
  }
  // Reached only by a group value that the switch does not name.
  return 0;
}

std::int32_t TableTerm(double term, const RegionalSettings& rs) {
  // The range is tested before the cast because converting a double outside the 32-bit range is
  // undefined. NaN fails the comparisons and, like 360.5, goes to WholeMonthTerm; 360.0 returns
  // 360 directly.
  if (term >= std::numeric_limits<std::int32_t>::min() && term <= kMaxTermMonths && std::trunc(term) == term)
    return static_cast<std::int32_t>(term);
  return WholeMonthTerm(term, rs);
}

double AxisValue(double centre, double step, int k) {
  // Each value comes from the centre by one multiplication, so rounding does not build up along
  // the axis: centre 8.5, step 0.25 and k = -2 give 8.5 - 0.5 = 8.0.
  if (k < 0) return centre - (-k) * step;
  if (k > 0) return k * step + centre;
  return centre;
}

// Loans run down the rows and rates across the columns. This is the one builder that writes the
// corner title; the others leave cell (0, 0) as they find it.
void BuildPaymentTable(const TableInputs& in, CalcState& state, TableSink& grid, const RegionalSettings& rs) {
  RecordInputs(in, state);
  const double loan = in.LoanValue();
  const std::int32_t n = WholeMonthTerm(in.TermValue(), rs);
  const double rate = in.InterestValue();
  const double loanStep = PickMoneyStep(kLoanSteps, in.LoanStepIndex(), state.LoanStepText, rs);
  const double rateStep = PickRateStep(in.RateStepIndex(), state.RateStepText, rs);
  const Axes axes = MakeAxes(loan, loanStep, rate, rateStep);

  grid.SetCell(0, 0, kModes[kModePayment].gridTitle);
  WriteRateHeaders(axes, grid, rs);
  WriteLoanRowHeaders(axes, grid, rs);
  WriteValues(grid, [&](int c, int r) {
    // Hides the outer rate, which is only the centre of the axis; the cell needs its own column's
    // rate.
    const double rate = axes.columns[c];
    // An axis can reach exactly zero: centre 0.75 with step 0.25 gives 0 in column 1, which takes
    // the separate zero-rate path. Otherwise the yearly percentage becomes a monthly fraction, 9
    // giving 0.0075.
    const double payment = rate == 0 ? ZeroRateCellPayment(n, axes.rows[r], rs.currencyDecimals)
                                     : CalcPayment(n, axes.rows[r], rate / 1200);
    return " " + FormatCurrency(payment, 10, rs.currencyDecimals, rs);
  });
  // Unlike the other builders, this one leaves the selection as it was.
  grid.AllowPrinting();
}

void BuildLoanTable(const TableInputs& in, CalcState& state, TableSink& grid, const RegionalSettings& rs) {
  RecordInputs(in, state);
  const double rate = in.InterestValue();
  const std::int32_t n = WholeMonthTerm(in.TermValue(), rs);
  const double payment = in.PaymentValue();
  const double paymentStep = PickMoneyStep(kPaymentSteps, in.PaymentStepIndex(), state.PaymentStepText, rs);
  const double rateStep = PickRateStep(in.RateStepIndex(), state.RateStepText, rs);
  const Axes axes = MakeAxes(payment, paymentStep, rate, rateStep);

  WriteRateHeaders(axes, grid, rs);
  // Payments need the currency's decimals, so WriteLoanRowHeaders, which writes none, does not
  // serve here.
  for (int r = 1; r < kGridRows; ++r)
    grid.SetCell(0, r, " " + FormatCurrency(axes.rows[r], 10, rs.currencyDecimals, rs));
  WriteValues(grid, [&](int c, int r) {
    // The rate goes in as a yearly percentage, without the division by 1200 that the payment table
    // makes for CalcPayment.
    return " " + FormatCurrency(CalcLoanAmount(n, 0, axes.columns[c], axes.rows[r]), 10, 0, rs);
  });
  FinishCentred(grid);
}

std::string RateCellFigure(double rate, const RegionalSettings& rs) {
  // 15 significant digits keep three decimals up to 10^12 %, within what a double holds exactly.
  return FormatFixed(rate, 15, 3, rs);
}

// The interest is read only by RecordInputs and affects no cell, yet a value that fails to convert
// still ends the build there.
void BuildRateTable(const TableInputs& in, CalcState& state, TableSink& grid, const RegionalSettings& rs) {
  RecordInputs(in, state);
  const double loan = in.LoanValue();
  const std::int32_t n = WholeMonthTerm(in.TermValue(), rs);
  const double payment = in.PaymentValue();
  const double loanStep = PickMoneyStep(kLoanSteps, in.LoanStepIndex(), state.LoanStepText, rs);
  const double paymentStep = PickMoneyStep(kPaymentSteps, in.PaymentStepIndex(), state.PaymentStepText, rs);
  const Axes axes = MakeAxes(loan, loanStep, payment, paymentStep);

  WritePaymentColumnHeaders(axes, grid, rs);
  WriteLoanRowHeaders(axes, grid, rs);
  WriteValues(grid, [&](int c, int r) {
    return " " + PercentText(RateCellFigure(CalcRate(n, axes.rows[r], 0, axes.columns[c]), rs), rs);
  });
  FinishCentred(grid);
}

void BuildTermTable(const TableInputs& in, CalcState& state, TableSink& grid, const RegionalSettings& rs) {
  RecordInputs(in, state);
  const double loan = in.LoanValue();
  const double rate = in.InterestValue();
  const double payment = in.PaymentValue();
  const double loanStep = PickMoneyStep(kLoanSteps, in.LoanStepIndex(), state.LoanStepText, rs);
  const double paymentStep = PickMoneyStep(kPaymentSteps, in.PaymentStepIndex(), state.PaymentStepText, rs);
  const Axes axes = MakeAxes(loan, loanStep, payment, paymentStep);

  WritePaymentColumnHeaders(axes, grid, rs);
  WriteLoanRowHeaders(axes, grid, rs);
  // PaymentsTheCellShows formats a term with the same 5 and 2 and reads it back to count the
  // payments, so the two must change together.
  WriteValues(grid, [&](int c, int r) {
    // Column 1 has no leading blank.
    return (c == 1 ? "" : " ") + FormatFixed(CalcTerm(axes.rows[r], axes.columns[c], rate), 5, 2, rs);
  });
  FinishCentred(grid);
}

// The choice follows the recorded mode, not the inputs' current one; the builder then overwrites
// state.CalcMode with the inputs' mode.
void RecalculateTable(const TableInputs& in, CalcState& state, TableSink& grid, const RegionalSettings& rs) {
  switch (state.CalcMode) {
    case kModePayment:
      BuildPaymentTable(in, state, grid, rs);
      break;
    case kModeLoan:
      BuildLoanTable(in, state, grid, rs);
      break;
    case kModeRate:
      BuildRateTable(in, state, grid, rs);
      break;
    case kModeTerm:
      BuildTermTable(in, state, grid, rs);
      break;
    default:
      break;
  }
}

void CleanGrid(int calcMode, TableSink& grid) {
  static constexpr std::array<const char*, 11> kLoanRows{" $95,000",  " $96,000",  " $97,000",  " $98,000",
                                                         " $99,000",  " $100,000", " $101,000", " $102,000",
                                                         " $103,000", " $104,000", " $105,000"};
  // The last entry has no leading blank because its two-digit rate already fills the six
  // characters of the others.
  static constexpr std::array<const char*, 11> kRateRows{" 7.50%", " 7.75%", " 8.00%", " 8.25%",
                                                         " 8.50%", " 8.75%", " 9.00%", " 9.25%",
                                                         " 9.50%", " 9.75%", "10.00%"};
  static constexpr std::array<const char*, 7> kRateColumns{"8.00%", "8.25%", "8.50%", "8.75%",
                                                           "9.00%", "9.25%", "9.50%"};
  static constexpr std::array<const char*, 7> kPaymentColumns{"$650.00", "$700.00", "$750.00", "$800.00",
                                                              "$850.00", "$900.00", "$950.00"};
  grid.SetRowCount(kGridRows);
  for (int c = 0; c < kGridColumns; ++c)
    for (int r = 0; r < kGridRows; ++r) grid.SetCell(c, r, "");
  grid.SelectCentre();
  // Any other mode ends with an emptied grid and its old column widths; the test also keeps the
  // kModes index below in range.
  if (calcMode < kModePayment || calcMode > kModeTerm) return;
  for (int c = 0; c < kGridColumns; ++c) grid.SetColumnWidth(c, 75);
  const auto& rows = calcMode == kModeLoan ? kRateRows : kLoanRows;
  const auto& columns = calcMode == kModePayment ? kRateColumns : kPaymentColumns;
  grid.SetCell(0, 0, kModes[static_cast<std::size_t>(calcMode)].gridTitle);
  // The arrays have no entry for the header line, hence the shift by one: the centre row 6 takes
  // entry 5, " $100,000" in the loan list.
  for (int r = 1; r < kGridRows; ++r) grid.SetCell(0, r, rows[static_cast<std::size_t>(r - 1)]);
  for (int c = 1; c < kGridColumns; ++c) grid.SetCell(c, 0, columns[static_cast<std::size_t>(c - 1)]);
}

// The column is the outer index. A negative index becomes a huge one in the cast, so at() throws
// std::out_of_range instead of writing outside the array.
void TextGrid::SetCell(int col, int row, const std::string& text) {
  cells_.at(static_cast<std::size_t>(col)).at(static_cast<std::size_t>(row)) = text;
}

// Only records the number; the storage stays at kGridRows rows, so a larger count adds no cells.
void TextGrid::SetRowCount(int rows) { rowCount_ = rows; }

void TextGrid::SetColumnWidth(int col, int width) { widths_.at(static_cast<std::size_t>(col)) = width; }

void TextGrid::SelectCentre() { centreSelected_ = true; }

// Nothing in the class clears this flag, so on a reused grid it may come from an earlier build.
// CleanGrid does not set it, though it does set the centre selection.
void TextGrid::AllowPrinting() { printingAllowed_ = true; }

// The reference points into the grid: it shows later writes to that cell and must not outlive the
// grid.
const std::string& TextGrid::Cell(int col, int row) const {
  return cells_.at(static_cast<std::size_t>(col)).at(static_cast<std::size_t>(row));
}

}  // namespace vn

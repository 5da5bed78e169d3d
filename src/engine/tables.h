// The four table builders and the sample layout of the 8 x 12 value grid.
//
// A builder reads its inputs through TableInputs, records them in CalcState and writes the grid
// cell by cell through TableSink, in the documented order, so that a math error part-way leaves
// exactly the cells written before it. The main window and the chart tool run the same code.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/defaults.h"
#include "engine/modes.h"
#include "engine/regional.h"

namespace vn {

inline constexpr int kGridColumns = 8;
inline constexpr int kGridRows = 12;
inline constexpr int kCentreColumn = 4;
inline constexpr int kCentreRow = 6;

enum CalcModes { kModePayment = 0, kModeLoan = 1, kModeRate = 2, kModeTerm = 3 };

// Where a builder reads the inputs: the window's controls, or the chart tool's options.
class TableInputs {
 public:
  virtual ~TableInputs() = default;
  virtual int CalcModeIndex() const = 0;     // rgCalculate.ItemIndex
  virtual double LoanValue() const = 0;      // edtLoan.Value
  virtual double InterestValue() const = 0;  // edtInterest.Value; may throw EConvertError
  virtual double TermValue() const = 0;      // edtTerm.Value; may throw EConvertError
  virtual double PaymentValue() const = 0;   // edtPayment.Value
  virtual int LoanStepIndex() const = 0;     // rgLoan.ItemIndex
  virtual int RateStepIndex() const = 0;     // rgInterest.ItemIndex
  virtual int PaymentStepIndex() const = 0;  // rgPayments.ItemIndex
};

// Inputs held as plain values, with the window's design values as defaults: the chart tool's, the
// tests' and the benchmark's source.
struct ValueInputs : TableInputs {
  int mode = defaults::kCalcMode;
  double loan = defaults::kLoan, interest = defaults::kInterest, term = defaults::kTerm,
         payment = defaults::kPayment;
  int loanStep = defaults::kLoanStep, rateStep = defaults::kRateStep, paymentStep = defaults::kPaymentStep;

  int CalcModeIndex() const override { return mode; }
  double LoanValue() const override { return loan; }
  double InterestValue() const override { return interest; }
  double TermValue() const override { return term; }
  double PaymentValue() const override { return payment; }
  int LoanStepIndex() const override { return loanStep; }
  int RateStepIndex() const override { return rateStep; }
  int PaymentStepIndex() const override { return paymentStep; }
};

// The calculation state that the builders record (the main window's private fields).
struct CalcState {
  int CalcMode = 0;
  double LoanValue = 0;
  double RateValue = 0;
  double TermValue = 0;
  double PaymentValue = 0;
  std::string LoanStepText = " ";
  std::string RateStepText = " ";
  std::string PaymentStepText = " ";
};

// What a builder writes: the grid, its selection and highlight, and the print commands.
class TableSink {
 public:
  virtual ~TableSink() = default;
  virtual void SetCell(int col, int row, const std::string& text) = 0;
  virtual void SetRowCount(int rows) = 0;
  virtual void SetColumnWidth(int col, int width) = 0;
  // Select the single cell (4, 6) and colour column 4 and row 6 yellow.
  virtual void SelectCentre() = 0;
  virtual void AllowPrinting() = 0;
};

// The grid's axis arithmetic, for code that needs the loan of one cell: the step of an increment
// group's item (0 for an index outside the table, no item chosen) and the value k steps from the
// centre.
double AxisStep(Step group, int index);
double AxisValue(double centre, double step, int k);
// WholeMonthTerm's value, without its text for a whole number in the 32-bit range (general(15)
// writes such a number's digits exactly); anything else goes through WholeMonthTerm.
std::int32_t TableTerm(double term, const RegionalSettings& rs);

// A rate cell's figure: fixed with three decimals, each of them the rate's own at any size (five
// significant digits would cut 121.853 to 121.850); no "%".
std::string RateCellFigure(double rate, const RegionalSettings& rs);

void BuildPaymentTable(const TableInputs& in, CalcState& state, TableSink& grid, const RegionalSettings& rs);
void BuildLoanTable(const TableInputs& in, CalcState& state, TableSink& grid, const RegionalSettings& rs);
void BuildRateTable(const TableInputs& in, CalcState& state, TableSink& grid, const RegionalSettings& rs);
void BuildTermTable(const TableInputs& in, CalcState& state, TableSink& grid, const RegionalSettings& rs);

// Runs the builder of state.CalcMode; any other mode runs none.
void RecalculateTable(const TableInputs& in, CalcState& state, TableSink& grid, const RegionalSettings& rs);

// The sample layout of a mode: 12 rows, every cell emptied, centre selected, then (modes 0 to 3)
// column widths 75 and the fixed header texts. The texts do not depend on the regional settings.
void CleanGrid(int calcMode, TableSink& grid);

// An in-memory grid: the chart tool's, the tests' and the benchmark's sink.
class TextGrid : public TableSink {
 public:
  void SetCell(int col, int row, const std::string& text) override;
  void SetRowCount(int rows) override;
  void SetColumnWidth(int col, int width) override;
  void SelectCentre() override;
  void AllowPrinting() override;

  const std::string& Cell(int col, int row) const;
  int RowCount() const { return rowCount_; }
  int ColumnWidth(int col) const { return widths_.at(col); }
  bool CentreSelected() const { return centreSelected_; }
  bool PrintingAllowed() const { return printingAllowed_; }

 private:
  // Default-constructed (empty texts); a brace initializer here crashes clang 14 where the grid is
  // value-initialized.
  std::array<std::array<std::string, kGridRows>, kGridColumns> cells_;
  std::array<int, kGridColumns> widths_{75, 75, 75, 75, 75, 75, 75, 75};
  int rowCount_ = kGridRows;
  bool centreSelected_ = false;
  bool printingAllowed_ = false;
};

}  // namespace vn

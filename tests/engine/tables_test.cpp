// The table builders and the sample layout: cell texts, order of writes, failures part-way.
#include "engine/tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "engine/numtext.h"

namespace vn {
namespace {

// The window's inputs as plain values; a text that is not a number is simulated by a throw.
struct Inputs : ValueInputs {
  bool interestNotANumber = false, termNotANumber = false;

  double InterestValue() const override {
    if (interestNotANumber) throw EConvertError("'x' is not a valid floating point value");
    return interest;
  }
  double TermValue() const override {
    if (termNotANumber) throw EConvertError("'x' is not a valid floating point value");
    return term;
  }
};

// A grid that also logs every call, to check the order of work and the finishing steps.
struct LoggingGrid : TextGrid {
  std::vector<std::string> log;
  void SetCell(int col, int row, const std::string& text) override {
    log.push_back(std::to_string(col) + "," + std::to_string(row));
    TextGrid::SetCell(col, row, text);
  }
  void SelectCentre() override {
    log.push_back("select");
    TextGrid::SelectCentre();
  }
  void AllowPrinting() override {
    log.push_back("print");
    TextGrid::AllowPrinting();
  }
};

class Tables : public testing::Test {
 protected:
  // As after a change of mode: the sample layout, then the mode's builder.
  void Build(int mode) {
    in.mode = mode;
    state.CalcMode = mode;
    CleanGrid(mode, grid);
    grid.log.clear();
    RecalculateTable(in, state, grid, rs);
  }
  // Cell text without its leading blanks, as the examples are written.
  std::string At(int col, int row) const {
    const std::string& s = grid.Cell(col, row);
    return s.substr(std::min(s.find_first_not_of(' '), s.size()));
  }
  std::vector<std::string> Column0() const {
    std::vector<std::string> v;
    for (int r = 1; r < kGridRows; ++r) v.push_back(At(0, r));
    return v;
  }
  std::vector<std::string> Row0() const {
    std::vector<std::string> v;
    for (int c = 1; c < kGridColumns; ++c) v.push_back(At(c, 0));
    return v;
  }

  Inputs in;
  CalcState state;
  LoggingGrid grid;
  RegionalSettings rs = RegionalSettings::UnitedStates();
};

const std::vector<std::string> kLoanHeaders = {"$95,000",  "$96,000",  "$97,000",  "$98,000",
                                               "$99,000",  "$100,000", "$101,000", "$102,000",
                                               "$103,000", "$104,000", "$105,000"};
const std::vector<std::string> kPaymentHeaders = {"$561.70", "$636.70", "$711.70",  "$786.70",
                                                  "$861.70", "$936.70", "$1,011.70"};

TEST_F(Tables, PaymentTableDefaults) {
  Build(kModePayment);
  EXPECT_EQ(grid.Cell(0, 0), " Loan / Rate");
  EXPECT_EQ(Column0(), kLoanHeaders);
  EXPECT_EQ(Row0(),
            (std::vector<std::string>{"7.25%", "7.75%", "8.25%", "8.75%", "9.25%", "9.75%", "10.25%"}));
  EXPECT_EQ(grid.Cell(4, 0), "  8.75%");
  EXPECT_EQ(grid.Cell(0, 6), " $100,000");
  EXPECT_EQ(grid.Cell(4, 6), " $786.70");
  EXPECT_EQ(grid.Cell(1, 1), " $648.07");
  EXPECT_EQ(grid.Cell(7, 11), " $940.91");
  EXPECT_EQ(state.LoanStepText, "$1000");
  EXPECT_EQ(state.RateStepText, "1/2%");
  EXPECT_EQ(state.PaymentStepText, " ");
  EXPECT_EQ(state.LoanValue, 100000);
  EXPECT_EQ(state.PaymentValue, 786.7);
  EXPECT_TRUE(grid.PrintingAllowed());
}

struct CellCase {
  std::string name;
  int mode;
  Inputs in;
  int col, row;
  std::string expected;  // exact text, leading blanks included
};

Inputs With(double loan, double interest, double term, double payment, int loanStep = 3, int rateStep = 3,
            int paymentStep = 3) {
  Inputs in;
  in.loan = loan, in.interest = interest, in.term = term, in.payment = payment;
  in.loanStep = loanStep, in.rateStep = rateStep, in.paymentStep = paymentStep;
  return in;
}

void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class TableCells : public Tables, public testing::WithParamInterface<CellCase> {};

TEST_P(TableCells, Text) {
  in = GetParam().in;
  Build(GetParam().mode);
  EXPECT_EQ(grid.Cell(GetParam().col, GetParam().row), GetParam().expected);
}

const std::vector<CellCase> kCellCases = {
    // Payment table: rate headers in general format, zero-rate column, negative loans, term 0.
    {"pay_rate_header_8_125", kModePayment, With(100000, 8.125, 360, 0), 4, 0, "  8.125%"},
    {"pay_rate_header_10", kModePayment, With(100000, 10, 360, 0), 4, 0, "  10%"},
    {"pay_rate_header_0", kModePayment, With(100000, 1.5, 360, 0), 1, 0, "  0%"},
    {"pay_rate_header_negative", kModePayment, With(100000, 0.25, 360, 0), 3, 0, "  -0.25%"},
    {"pay_zero_rate_is_loan_over_n", kModePayment, With(100000, 1.5, 360, 0), 1, 6, " $277.78"},
    {"pay_negative_loan_header", kModePayment, With(3000, 8.75, 360, 0), 0, 1, " ($2,000)"},
    {"pay_negative_loan_header_2", kModePayment, With(3000, 8.75, 360, 0), 0, 2, " ($1,000)"},
    {"pay_zero_loan_header", kModePayment, With(3000, 8.75, 360, 0), 0, 3, " $0"},
    {"pay_zero_loan_payment", kModePayment, With(3000, 8.75, 360, 0), 5, 3, " $0.00"},
    {"pay_negative_payment", kModePayment, With(3000, 8.75, 360, 0), 4, 1, " ($15.73)"},
    {"pay_term_0", kModePayment, With(100000, 8.75, 0, 0), 7, 11, " $0.00"},
    // Loan amount table.
    {"loan_title_from_layout", kModeLoan, With(0, 8.75, 360, 786.7), 0, 0, " Pmt / Rate"},
    {"loan_centre", kModeLoan, With(0, 8.75, 360, 786.7), 4, 6, " $100,000"},
    {"loan_1_1", kModeLoan, With(0, 8.75, 360, 786.7), 1, 1, " $60,351"},
    {"loan_7_11", kModeLoan, With(0, 8.75, 360, 786.7), 7, 11, " $129,639"},
    {"loan_rate_header", kModeLoan, With(0, 8.75, 360, 786.7), 1, 0, "  7.25%"},
    {"loan_zero_rate_column", kModeLoan, With(0, 1.5, 360, 250), 1, 6, " $90,000"},
    {"loan_term_0", kModeLoan, With(0, 8.75, 0, 786.7), 3, 2, " $0"},
    {"loan_negative_payment_header", kModeLoan, With(0, 8.75, 360, -150), 0, 6, " ($150.00)"},
    {"loan_negative_payment_cell", kModeLoan, With(0, 8.75, 360, -150), 4, 6, " ($19,067)"},
    // Rate table, with the rate that solves the loan equation.
    {"rate_title_from_layout", kModeRate, With(100000, 0, 360, 786.7), 0, 0, " Loan / Pmt"},
    {"rate_centre", kModeRate, With(100000, 0, 360, 786.7), 4, 6, " 8.750%"},
    {"rate_1_1", kModeRate, With(100000, 0, 360, 786.7), 1, 1, " 5.871%"},
    {"rate_7_11", kModeRate, With(100000, 0, 360, 786.7), 7, 11, " 11.148%"},
    {"rate_7_1", kModeRate, With(100000, 0, 360, 786.7), 7, 1, " 12.470%"},
    {"rate_1_4", kModeRate, With(100000, 0, 360, 786.7), 1, 4, " 5.585%"},
    {"rate_payment_200", kModeRate, With(100000, 0, 360, 200), 4, 6, " -2.075%"},
    {"rate_payment_100", kModeRate, With(100000, 0, 360, 100), 4, 6, " -5.921%"},
    {"rate_negative_payment_column", kModeRate, With(100000, 0, 360, 200), 1, 6, " 0.000%"},
    {"rate_payment_0", kModeRate, With(100000, 0, 360, 0, 3, 3, -1), 4, 6, " 0.000%"},
    {"rate_loan_0", kModeRate, With(0, 0, 360, 786.7, -1), 4, 6, " 0.000%"},
    {"rate_term_0", kModeRate, With(100000, 0, 0, 786.7), 7, 11, " 0.000%"},
    {"rate_header_five_digits", kModeRate, With(100000, 0, 360, 1234.56), 4, 0, "  $1,234.60"},
    {"rate_header_exponent", kModeRate, With(100000, 0, 360, 100000), 4, 0, "  1E5"},
    // Term table: column 1 without its leading blank.
    {"term_centre", kModeTerm, With(100000, 8.75, 360, 786.7), 4, 6, " 360.00"},
    {"term_3_1", kModeTerm, With(100000, 8.75, 360, 786.7), 3, 1, " 498.77"},
    {"term_7_11", kModeTerm, With(100000, 8.75, 360, 786.7), 7, 11, " 194.59"},
    {"term_4_11", kModeTerm, With(100000, 8.75, 360, 786.7), 4, 11, " 498.23"},
    {"term_column_1_unreachable", kModeTerm, With(100000, 8.75, 360, 786.7), 1, 11, "0.00"},
    {"term_column_2_unreachable", kModeTerm, With(100000, 8.75, 360, 786.7), 2, 1, " 0.00"},
    {"term_column_3_from_row_4", kModeTerm, With(100000, 8.75, 360, 786.7), 3, 4, " 0.00"},
    {"term_zero_rate", kModeTerm, With(100000, 0, 360, 786.7), 4, 6, " 127.11"},
    {"term_zero_rate_column_1", kModeTerm, With(100000, 0, 360, 786.7), 1, 6, "178.03"},
    {"term_ignores_term_input", kModeTerm, With(100000, 8.75, 360.5, 786.7), 4, 6, " 360.00"},
    {"term_negative_payment", kModeTerm, With(100000, 8.75, 360, -150, 3, 3, 0), 4, 6, " -243.40"},
};
INSTANTIATE_TEST_SUITE_P(Cells, TableCells, testing::ValuesIn(kCellCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(Tables, AxesOfTheOtherTables) {
  in = With(100000, 8.75, 360, 786.7);
  Build(kModeLoan);
  EXPECT_EQ(Column0(),
            (std::vector<std::string>{"$411.70", "$486.70", "$561.70", "$636.70", "$711.70", "$786.70",
                                      "$861.70", "$936.70", "$1,011.70", "$1,086.70", "$1,161.70"}));
  EXPECT_EQ(state.PaymentStepText, "$75");
  EXPECT_EQ(state.RateStepText, "1/2%");
  EXPECT_EQ(state.LoanStepText, " ");
  for (int mode : {kModeRate, kModeTerm}) {
    SCOPED_TRACE(mode);
    state = CalcState{};
    Build(mode);
    EXPECT_EQ(Row0(), kPaymentHeaders);
    EXPECT_EQ(Column0(), kLoanHeaders);
    EXPECT_EQ(state.LoanStepText, "$1000");
    EXPECT_EQ(state.PaymentStepText, "$75");
    EXPECT_EQ(state.RateStepText, " ");
  }
  // Columns 1 and 2 never reach the loan; column 3 does only below 98000.
  for (int r = 1; r < kGridRows; ++r) {
    EXPECT_EQ(grid.Cell(1, r), "0.00") << r;
    EXPECT_EQ(grid.Cell(2, r), " 0.00") << r;
    EXPECT_EQ(grid.Cell(3, r) == " 0.00", r >= 4) << r;
  }
}

// The order of work: title (payment table only), column headers, row headers, values column by
// column, then the finishing steps.
TEST_F(Tables, OrderOfWritesAndFinishingSteps) {
  for (int mode : {kModePayment, kModeLoan, kModeRate, kModeTerm}) {
    SCOPED_TRACE(mode);
    Build(mode);
    std::vector<std::string> expected;
    if (mode == kModePayment) expected.push_back("0,0");
    for (int c = 1; c < kGridColumns; ++c) expected.push_back(std::to_string(c) + ",0");
    for (int r = 1; r < kGridRows; ++r) expected.push_back("0," + std::to_string(r));
    for (int c = 1; c < kGridColumns; ++c)
      for (int r = 1; r < kGridRows; ++r) expected.push_back(std::to_string(c) + "," + std::to_string(r));
    if (mode != kModePayment) expected.push_back("select");
    expected.push_back("print");
    EXPECT_EQ(grid.log, expected);
  }
}

TEST_F(Tables, StepIndexOutsideTheTableGivesStepZeroAndKeepsTheCaption) {
  state.LoanStepText = "$2500";
  state.RateStepText = "3/4%";
  in.loanStep = -1;
  in.rateStep = 8;  // the rate group has eight items
  Build(kModePayment);
  EXPECT_EQ(state.LoanStepText, "$2500");
  EXPECT_EQ(state.RateStepText, "3/4%");
  for (int r = 1; r < kGridRows; ++r) EXPECT_EQ(grid.Cell(0, r), " $100,000");
  for (int c = 1; c < kGridColumns; ++c) EXPECT_EQ(grid.Cell(c, 0), "  8.75%");
  EXPECT_EQ(grid.Cell(1, 1), " $786.70");
}

// A math error stops the build at its cell: earlier cells are new, later ones keep their texts,
// and neither the selection nor printing is touched.
TEST_F(Tables, MathErrorLeavesAPartialGrid) {
  struct Case {
    std::string name;
    double paymentCentre;
    int failingColumn;
  };
  const std::vector<Case> cases = {
      {"zero payment in the last column", -150, 7},
      {"zero payment in the first column", 150, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    in = With(100000, 8.75, 360, 786.7);
    Build(kModeTerm);  // a complete table first, whose texts must survive where the next stops
    TextGrid before = grid;
    grid.log.clear();
    in = With(100000, 8.75, 360, c.paymentCentre, 3, 3, 2);
    EXPECT_THROW(BuildTermTable(in, state, grid, rs), EMathError);
    EXPECT_EQ(grid.Cell(c.failingColumn, 0), "  $0.00");  // headers are all written first
    for (int col = 1; col < kGridColumns; ++col) {
      for (int r = 1; r < kGridRows; ++r) {
        if (col < c.failingColumn)
          EXPECT_NE(grid.Cell(col, r), before.Cell(col, r)) << col << "," << r;
        else
          EXPECT_EQ(grid.Cell(col, r), before.Cell(col, r)) << col << "," << r;
      }
    }
    ASSERT_FALSE(grid.log.empty());
    EXPECT_EQ(grid.log.back(), std::to_string(c.failingColumn - 1) + ",11");  // the cell before
    EXPECT_EQ(std::count(grid.log.begin(), grid.log.end(), "print"), 0);
    EXPECT_EQ(std::count(grid.log.begin(), grid.log.end(), "select"), 0);
  }
}

TEST_F(Tables, ConversionErrorWritesNoCell) {
  struct Case {
    std::string name;
    int mode;
    Inputs in;
  };
  Inputs fractionalTerm = With(100000, 8.75, 360.5, 786.7);
  Inputs textTerm = With(100000, 8.75, 360, 786.7);
  textTerm.termNotANumber = true;
  Inputs textRate = With(100000, 8.75, 360, 786.7);
  textRate.interestNotANumber = true;
  const std::vector<Case> cases = {
      {"fractional term, payment", kModePayment, fractionalTerm},
      {"fractional term, loan", kModeLoan, fractionalTerm},
      {"fractional term, rate", kModeRate, fractionalTerm},
      {"term text, term table", kModeTerm, textTerm},
      {"rate text, rate table", kModeRate, textRate},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    in = With(100000, 8.75, 360, 786.7);
    Build(c.mode);
    grid.log.clear();
    in = c.in;
    in.mode = c.mode;
    in.loan = 50000;
    EXPECT_THROW(RecalculateTable(in, state, grid, rs), EConvertError);
    EXPECT_TRUE(grid.log.empty());
    EXPECT_EQ(state.LoanValue, 50000);  // recorded before the failing read
  }
}

TEST_F(Tables, RecalculateRunsTheBuilderOfTheRecordedMode) {
  in.mode = kModeRate;
  state.CalcMode = kModeRate;
  RecalculateTable(in, state, grid, rs);
  EXPECT_EQ(grid.Cell(4, 6), " 8.750%");
  grid.log.clear();
  state.CalcMode = 7;
  RecalculateTable(in, state, grid, rs);
  EXPECT_TRUE(grid.log.empty());
}

// TableTerm is WholeMonthTerm, value or failure, on the edges: fractions, what general(15) rounds
// to a whole number, the 32-bit bounds, the exponent form, the non-finite, and a decimal comma.
TEST(TableTerm, IsWholeMonthTermOnEveryKindOfValue) {
  constexpr double kMax = 2147483647.0, kMin = -2147483648.0;
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> terms = {0.0,
                               -0.0,
                               0.5,
                               1,
                               29.999,
                               30.0001,
                               360,
                               360.0000000000001,
                               359.99999999999994,
                               -1,
                               -12.5,
                               kMax,
                               kMax + 0.5,
                               kMax + 1,
                               kMin,
                               kMin - 0.5,
                               kMin - 1,
                               999999999999999.0,
                               1e15,
                               1e300,
                               5e-324,
                               1e-300,
                               0.1 + 0.2,
                               inf,
                               -inf,
                               std::numeric_limits<double>::quiet_NaN()};
  std::mt19937_64 gen(20261225);
  for (int i = 0; i < 2000; ++i) {
    const double whole = static_cast<double>(std::uniform_int_distribution<std::int64_t>(-3e9, 3e9)(gen));
    terms.push_back(whole);
    terms.push_back(std::nextafter(whole, inf));
    terms.push_back(std::nextafter(whole, -inf));
  }
  RegionalSettings comma = RegionalSettings::UnitedStates();
  comma.decimalSeparator = ",";
  comma.thousandSeparator = ".";
  auto outcome = [](auto f) -> std::string {
    try {
      return std::to_string(f());
    } catch (const EConvertError& e) {
      return std::string("throws ") + e.what();
    }
  };
  for (const RegionalSettings& rs : {RegionalSettings::UnitedStates(), comma})
    for (double term : terms) {
      SCOPED_TRACE(testing::Message() << std::setprecision(17) << term << " with " << rs.decimalSeparator);
      EXPECT_EQ(outcome([&] { return TableTerm(term, rs); }),
                outcome([&] { return WholeMonthTerm(term, rs); }));
    }
}

TEST(CleanGrid, SampleLayouts) {
  const std::vector<std::string> loanRows = {" $95,000",  " $96,000",  " $97,000",  " $98,000",
                                             " $99,000",  " $100,000", " $101,000", " $102,000",
                                             " $103,000", " $104,000", " $105,000"};
  const std::vector<std::string> rateRows = {" 7.50%", " 7.75%", " 8.00%", " 8.25%", " 8.50%", " 8.75%",
                                             " 9.00%", " 9.25%", " 9.50%", " 9.75%", "10.00%"};
  const std::vector<std::string> rateColumns = {"8.00%", "8.25%", "8.50%", "8.75%",
                                                "9.00%", "9.25%", "9.50%"};
  const std::vector<std::string> paymentColumns = {"$650.00", "$700.00", "$750.00", "$800.00",
                                                   "$850.00", "$900.00", "$950.00"};
  struct Case {
    int mode;
    std::string title;
    const std::vector<std::string>* rows;
    const std::vector<std::string>* columns;
  };
  const std::vector<Case> cases = {{0, " Loan / Rate", &loanRows, &rateColumns},
                                   {1, " Pmt / Rate", &rateRows, &paymentColumns},
                                   {2, " Loan / Pmt", &loanRows, &paymentColumns},
                                   {3, " Loan / Pmt", &loanRows, &paymentColumns},
                                   {4, "", nullptr, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    TextGrid grid;
    grid.SetRowCount(3);
    for (int col = 0; col < kGridColumns; ++col) {
      grid.SetColumnWidth(col, 10);
      for (int r = 0; r < kGridRows; ++r) grid.SetCell(col, r, "old");
    }
    CleanGrid(c.mode, grid);
    EXPECT_EQ(grid.RowCount(), kGridRows);
    EXPECT_TRUE(grid.CentreSelected());
    EXPECT_EQ(grid.Cell(0, 0), c.title);
    for (int col = 0; col < kGridColumns; ++col) {
      EXPECT_EQ(grid.ColumnWidth(col), c.rows ? 75 : 10);
      for (int r = 0; r < kGridRows; ++r) {
        std::string expected;
        if (c.rows && col == 0 && r > 0) expected = (*c.rows)[r - 1];
        if (c.columns && r == 0 && col > 0) expected = (*c.columns)[col - 1];
        if (col == 0 && r == 0) expected = c.title;
        EXPECT_EQ(grid.Cell(col, r), expected) << col << "," << r;
      }
    }
  }
}

}  // namespace
}  // namespace vn

// The four calculation modes in one table: the inputs and increments each shows in the window and on
// the printed chart, the captions of both, the values a math error sets back to their defaults, and
// how the grid names what it shows. The window, the printed chart and the chart tool read it.
//
//   const ModeSpec& m = kModes[kModeLoan];
//   RowCaption(m.rows[0])  // "PMT": the loan amounts mode is driven by the payment
#pragma once

#include <array>

#include "engine/defaults.h"

namespace vn {

enum class Input { Loan, Term, Interest, Payment };
enum class Step { Loan, Rate, Payment };

struct ModeSpec {
  std::array<Input, 3> rows;         // the window's input rows, top to bottom
  Input computed;                    // what the grid shows; its input is hidden
  Step left, right;                  // the increment groups shown (the chart's X and Y)
  Step hiddenStep;                   // the increment group hidden
  std::array<Input, 3> reset;        // set back to their defaults after a math error
  Input focusAfterReset;             // and the input that gets the focus then
  const char* chartTitle;            // the printed chart's title
  std::array<Input, 3> chartValues;  // the printed chart's three values, top to bottom
  const char* gridName;              // the grid's accessible name: what its cells are
  const char* gridHint;              // the grid's hint in the status bar
  const char* gridTitle;             // the grid's corner cell: its rows' and columns' quantities
};

// Indexed by CalcModes (rgCalculate's item index). One row per mode, kept on its lines by hand.
// clang-format off
inline constexpr std::array<ModeSpec, 4> kModes{{
    {{Input::Loan, Input::Term, Input::Interest}, Input::Payment, Step::Loan, Step::Rate, Step::Payment,
     {Input::Loan, Input::Interest, Input::Term}, Input::Loan, "Chart of Monthly Payments",
     {Input::Loan, Input::Interest, Input::Term}, "Monthly payments", " Grid is displaying Payment Amounts",
     " Loan / Rate"},
    {{Input::Payment, Input::Term, Input::Interest}, Input::Loan, Step::Payment, Step::Rate, Step::Loan,
     {Input::Payment, Input::Interest, Input::Term}, Input::Payment, "Chart of Loan Amounts",
     {Input::Term, Input::Interest, Input::Payment}, "Loan amounts", " Grid is displaying Loan Amounts",
     " Pmt / Rate"},
    {{Input::Loan, Input::Term, Input::Payment}, Input::Interest, Step::Loan, Step::Payment, Step::Rate,
     {Input::Term, Input::Loan, Input::Payment}, Input::Loan, "Chart of Interest Rates",
     {Input::Loan, Input::Payment, Input::Term}, "Interest rates", " Grid is displaying Interest Rates",
     " Loan / Pmt"},
    {{Input::Loan, Input::Interest, Input::Payment}, Input::Term, Step::Loan, Step::Payment, Step::Rate,
     {Input::Interest, Input::Loan, Input::Payment}, Input::Loan, "Chart of Terms in Months",
     {Input::Loan, Input::Interest, Input::Payment}, "Terms in months", " Grid is displaying Term in Months",
     " Loan / Pmt"},
}};
// clang-format on

// The mode at an item index of rgCalculate; null when none is chosen.
constexpr const ModeSpec* ModeAt(int index) {
  return index >= 0 && index < static_cast<int>(kModes.size()) ? &kModes[static_cast<std::size_t>(index)]
                                                               : nullptr;
}

// The caption of an input's row in the window (also its accessible name).
constexpr const char* RowCaption(Input input) {
  switch (input) {
    case Input::Loan:
      return "Loan";
    case Input::Term:
      return "Months";
    case Input::Interest:
      return "Rate";
    case Input::Payment:
      return "PMT";
  }
  return "";
}

// The caption of an increment group in the window (also its accessible name).
constexpr const char* StepCaption(Step step) {
  switch (step) {
    case Step::Loan:
      return "Increment Loan Amounts By";
    case Step::Rate:
      return "Increment Interest Rates By";
    case Step::Payment:
      return "Increment Payments By";
  }
  return "";
}

// The printed chart's name of a value, and its words before an increment's caption.
constexpr const char* ChartCaption(Input input) {
  switch (input) {
    case Input::Loan:
      return "Loan Amount:";
    case Input::Term:
      return "Term:";
    case Input::Interest:
      return "Interest Rate:";
    case Input::Payment:
      return "Payment:";
  }
  return "";
}

constexpr const char* ChartStepCaption(Step step) {
  switch (step) {
    case Step::Loan:
      return "Loan Amounts incremented by ";
    case Step::Rate:
      return "Interest Rates incremented by ";
    case Step::Payment:
      return "Payment Amounts incremented by ";
  }
  return "";
}

constexpr double DefaultValue(Input input) {
  switch (input) {
    case Input::Loan:
      return defaults::kLoan;
    case Input::Term:
      return defaults::kTerm;
    case Input::Interest:
      return defaults::kInterest;
    case Input::Payment:
      return defaults::kPayment;
  }
  return 0;
}

}  // namespace vn

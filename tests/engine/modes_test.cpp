// The modes table holds together: every mode shows three inputs and computes the fourth, shows two
// increment groups and hides the third, and resets and prints exactly the inputs it shows.
#include "engine/modes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

#include "engine/defaults.h"
#include "engine/formulas.h"
#include "engine/tables.h"

namespace vn {
namespace {

std::multiset<Input> AsSet(const std::array<Input, 3>& inputs) { return {inputs.begin(), inputs.end()}; }

TEST(Modes, EachModeCoversTheInputsAndIncrementsOnce) {
  const std::multiset<Input> allInputs{Input::Loan, Input::Term, Input::Interest, Input::Payment};
  const std::multiset<Step> allSteps{Step::Loan, Step::Rate, Step::Payment};
  std::set<std::string> titles, gridNames, gridHints;
  for (std::size_t m = 0; m < kModes.size(); ++m) {
    SCOPED_TRACE(m);
    const ModeSpec& mode = kModes[m];
    std::multiset<Input> inputs = AsSet(mode.rows);
    inputs.insert(mode.computed);
    EXPECT_EQ(inputs, allInputs);
    EXPECT_EQ((std::multiset<Step>{mode.left, mode.right, mode.hiddenStep}), allSteps);
    EXPECT_EQ(AsSet(mode.reset), AsSet(mode.rows)) << "a math error resets the inputs shown";
    EXPECT_EQ(mode.focusAfterReset, mode.rows[0]);
    EXPECT_EQ(AsSet(mode.chartValues), AsSet(mode.rows)) << "the chart prints the inputs shown";
    titles.insert(mode.chartTitle);
    gridNames.insert(mode.gridName);
    gridHints.insert(mode.gridHint);
  }
  EXPECT_EQ(titles.size(), kModes.size());
  EXPECT_EQ(gridNames.size(), kModes.size()) << "the grid's name tells the modes apart";
  EXPECT_EQ(gridHints.size(), kModes.size());
}

// The table is indexed by the builders' mode numbers; the computed input names what the grid shows.
TEST(Modes, IndexedByTheBuildersModes) {
  EXPECT_EQ(ModeAt(-1), nullptr);
  EXPECT_EQ(ModeAt(static_cast<int>(kModes.size())), nullptr);
  EXPECT_EQ(ModeAt(kModeTerm), &kModes[3]);
  EXPECT_EQ(kModes[kModePayment].computed, Input::Payment);
  EXPECT_EQ(kModes[kModeLoan].computed, Input::Loan);
  EXPECT_EQ(kModes[kModeRate].computed, Input::Interest);
  EXPECT_EQ(kModes[kModeTerm].computed, Input::Term);
}

// The default values describe one loan: $100,000 over 360 months at 8.75 % costs $786.70 a month
// (100000 * r / (1 - (1 + r)^-360) with r = 0.0875 / 12, worked out by hand), and the default
// payment is that payment to the cent.
TEST(Defaults, DescribeOneLoan) {
  const double payment =
      CalcPayment(static_cast<int>(defaults::kTerm), DefaultValue(Input::Loan), defaults::kInterest / 1200);
  EXPECT_NEAR(payment, 786.70, 0.005);
  EXPECT_NEAR(DefaultValue(Input::Payment), payment, 0.005);
}

}  // namespace
}  // namespace vn

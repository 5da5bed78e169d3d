// The input defaults: the values a first start shows, a missing saved value falls back to and a math
// error resets to, and the increment steps selected at start. The window, the table builders' plain
// inputs and the chart tool take them from here.
#pragma once

namespace vn::defaults {

inline constexpr int kCalcMode = 0;  // monthly payments
inline constexpr double kLoan = 100000;
inline constexpr double kTerm = 360;
inline constexpr double kInterest = 8.75;
inline constexpr double kPayment = 786.7;
// Indexes into the increment lists: $1000 loans, 1/2 % rates, $75 payments.
inline constexpr int kLoanStep = 3;
inline constexpr int kRateStep = 3;
inline constexpr int kPaymentStep = 3;

}  // namespace vn::defaults

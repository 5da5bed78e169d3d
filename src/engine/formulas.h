// The four loan formulas: given three of payment, loan, rate and term, each returns the fourth.
//
// Amounts are currency units; CalcLoanAmount and CalcTerm take the annual rate in percent
// (8.75 means 8.75 %), CalcPayment takes the monthly rate as a fraction (8.75 / 1200), and
// CalcRate returns the annual rate in percent. Faults raise EInvalidOp, EZeroDivide or EOverflow;
// no NaN or infinity is ever returned.
//
//   CalcPayment(360, 100000, 8.75 / 1200)  // about 786.7004
#pragma once

#include <cstdint>

namespace vn {

double CalcPayment(std::int32_t termMonths, double loan, double monthlyRate);
double CalcLoanAmount(std::int32_t termMonths, double futureValue, double annualRate, double payment);
double CalcRate(std::int32_t termMonths, double loan, double deductedFraction, double payment);
double CalcTerm(double loan, double payment, double annualRate);

}  // namespace vn

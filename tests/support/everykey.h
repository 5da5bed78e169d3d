// A loan with its grid, schedule and comparison keys away from their defaults, with values each
// window can show: a key that is not written, not read or read into another member breaks a round
// trip through a file, the windows or the chart tool's options.
#pragma once

#include "loan/loan.h"

namespace vn::test {

inline Loan EveryKeyLoan(int mode, Date firstPayment) {
  auto d = [](const char* text) { return Decimal::Parse(text).value_or(Decimal()); };
  Loan l;
  l.mode = mode;
  l.loan = d("150000");
  l.rate = d("6.5");
  l.term = d("240");
  l.payment = d("1200");
  l.loanStep = 4;
  l.rateStep = 1;
  l.paymentStep = 6;
  l.cellColumn = 3;
  l.cellRow = 8;
  l.rounding = PaymentRounding::kUp;
  l.extra = d("75.00");
  l.extraFrom = 13;
  l.lump = d("5000.00");
  l.lumpAt = 24;
  l.firstPayment = firstPayment;
  l.yearly = true;
  l.points = d("1.5");
  l.fees = d("900.00");
  l.costRule = AprMethod::kEuropean;
  l.compare = OfferChanges{d("5.875"), 180, d("2"), d("300")};
  l.keepYears = 7;
  return l;
}

}  // namespace vn::test

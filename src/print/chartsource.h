// What the payment chart reads from the main window (or the chart tool): the grid, the mode, the
// inputs and the increment captions, each read at the moment the report prints it.
#pragma once

#include <QString>

#include "engine/regional.h"

namespace vn {

class ChartSource {
 public:
  virtual ~ChartSource() = default;
  virtual int RowCount() const = 0;                  // grdTable.RowCount, read at every detail line
  virtual QString Cell(int col, int row) const = 0;  // grdTable.Cells[col, row]
  virtual int CalcModeIndex() const = 0;             // rgCalculate.ItemIndex
  virtual double LoanValue() const = 0;              // edtLoan.Value
  virtual double InterestValue() const = 0;          // edtInterest.Value
  virtual double TermValue() const = 0;              // edtTerm.Value
  virtual double PaymentValue() const = 0;           // edtPayment.Value
  virtual QString LoanStepText() const = 0;          // captions of the chosen increments
  virtual QString RateStepText() const = 0;
  virtual QString PaymentStepText() const = 0;
  virtual QString MakerHost() const = 0;          // the maker's web-site host, without scheme
  virtual RegionalSettings Regional() const = 0;  // for the money, rate and term texts
};

}  // namespace vn

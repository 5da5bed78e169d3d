// The Check an APR window: the advance and its date, blocks of payments (amount, number, first
// date, interval) and the rule, and the APR or APRC the engine finds for them, so that a borrower
// can check a lender's disclosure.
//
// A dialog shown non-modally; every change of an input computes again. Amounts are typed in the
// regional form (at most two decimals), dates as YYYY-MM-DD.
//
//   auto* w = new TfrmCheckApr(regional);
//   w->show();
#pragma once

#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

#include "engine/apr.h"
#include "engine/paymentstream.h"
#include "engine/regional.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

namespace vn {

class TfrmCheckApr : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kMaxBlocks = 8;

  explicit TfrmCheckApr(RegionalSettings rs, QWidget* parent = nullptr);
  ~TfrmCheckApr() override;

  // The rate's line ("Annual Percentage Rate: 9.686%") and why there is none (empty with a rate).
  QString ResultText() const;
  QString ErrorText() const;
  // The last rate found; empty while an entry is wrong or no rate exists.
  const std::optional<AprResult>& Result() const { return result_; }
  int BlockCount() const { return static_cast<int>(blocks_.size()); }

  // Handlers.
  void Recalculate(QObject* sender);
  void btnAddBlockClick(QObject* sender);
  void btnRemoveBlockClick(QObject* sender);

 private:
  struct BlockRow {
    QLineEdit* amount = nullptr;
    QSpinBox* count = nullptr;
    QLineEdit* first = nullptr;
    QComboBox* every = nullptr;
  };

  void BuildControls();
  // The rule and the advance, the payment blocks' headings and buttons, the result and Close.
  void BuildAdvanceControls(QVBoxLayout* layout);
  void BuildBlockControls(QVBoxLayout* layout);
  void BuildResultControls(QVBoxLayout* layout);
  void ConnectControls();
  void AddBlock();
  // The stream of the inputs, or why they do not make one.
  std::optional<PaymentStream> StreamOfInputs(QString& why) const;
  std::optional<Money> AmountOf(const QLineEdit* edit) const;
  // The date as typed: YYYY-MM-DD or the regional short date with a four-digit year.
  std::optional<StreamDate> DateOf(const QLineEdit* edit) const;
  void Show(const QString& result, const QString& error);

  RegionalSettings rs_;
  std::optional<AprResult> result_;

  QComboBox* cmbMethod = nullptr;
  QLineEdit* edtAdvance = nullptr;
  QLineEdit* edtAdvanceDate = nullptr;
  QGridLayout* grdBlocks = nullptr;
  std::vector<BlockRow> blocks_;
  QPushButton* btnAddBlock = nullptr;
  QPushButton* btnRemoveBlock = nullptr;
  QLabel* lblResult = nullptr;
  QLabel* lblError = nullptr;
  QPushButton* btnClose = nullptr;
};

}  // namespace vn

// The Schedule window: its loan, the answer it shows, the keys it takes.
#include "app/schedulewindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <set>

#include "app/schedulewindow_parts.h"
#include "app/scheduletableview.h"
#include "engine/errors.h"
#include "engine/ratechanges.h"
#include "loan/schedulewriters.h"
#include "platform/appcore/application.h"
#include "platform/appcore/enginetexts.h"
#include "platform/widgets/accessiblewindow.h"
#include "platform/widgets/tfnpnumericedit.h"
#include "platform/widgets/tnumedit.h"
#include "print/schedulechartview.h"
#include "print/scheduledocument.h"

namespace vn {

using schedulewindow::Amount;
using schedulewindow::Q;
using schedulewindow::S;

TfrmSchedule::TfrmSchedule(ScheduleWindowSetup setup, int col, int row, QWidget* parent)
    : QWidget(parent, Qt::Window), setup_(std::move(setup)) {
  if (!setup_.printDialog) {
    qtPrintDialog_ = std::make_unique<QtPrintDialog>();
    setup_.printDialog = qtPrintDialog_.get();
  }
  setObjectName(S("frmSchedule"));
  setWindowTitle(QCoreApplication::translate("vn::TfrmSchedule", "Schedule"));
  ReadAsWindow(staticMetaObject);  // a window with its title to assistive tools
  BuildComponents();
  ReadSettings();
  spnCol->setValue(col);
  spnRow->setValue(row);
  building_ = false;
  Guard(this, [this] { Recompute(); });
}

TfrmSchedule::~TfrmSchedule() = default;

int TfrmSchedule::Col() const { return spnCol->value(); }
int TfrmSchedule::Row() const { return spnRow->value(); }
const ScheduleChart& TfrmSchedule::Chart() const { return chart_->Chart(); }

void TfrmSchedule::ShowCell(int col, int row) {
  building_ = true;
  spnCol->setValue(col);
  spnRow->setValue(row);
  building_ = false;
  Recompute();
}

QString TfrmSchedule::SummaryValue(const QString& key) const {
  const auto it = summary_.find(key);
  if (it == summary_.end() || it->second.second->isHidden()) return QString();
  return it->second.second->text();
}

QString TfrmSchedule::FailureText() const {
  return stkTable->currentWidget() == lblFailure ? lblFailure->text() : QString();
}

Loan TfrmSchedule::AskedLoan() const {
  Loan l = LoanOfInputs(setup_.inputs ? setup_.inputs() : CellInputs{});
  l.cellColumn = Col();
  l.cellRow = Row();
  l.extra = Amount(edtExtra->Value());
  l.extraFrom = spnExtraFrom->value();
  l.lump = Amount(edtLump->Value());
  l.lumpAt = spnLumpAt->value();
  if (chkFirst->isChecked()) {
    const QDate d = dteFirst->date();
    l.firstPayment = Date{d.year(), d.month(), d.day()};
  }
  l.yearly = chkYearly->isChecked();
  l.rounding = cmbRounding->currentIndex() == 1 ? PaymentRounding::kUp : PaymentRounding::kNearest;
  double points = 0;
  try {
    points = edtPoints->Value();
  } catch (const EConvertError&) {
    // An unreadable entry counts as no points; the input shows what was typed.
  }
  l.points = Amount(points);
  l.fees = Amount(edtFees->Value());
  l.costRule = cmbCostRule->currentIndex() == 1 ? AprMethod::kEuropean : AprMethod::kUnitedStates;
  l.frequency = static_cast<Frequency>(cmbFrequency->currentIndex());
  l.compounding = static_cast<Compounding>(cmbCompounding->currentIndex());
  if (chkLoanDate->isChecked()) {
    const QDate d = dteLoanDate->date();
    l.loanDate = Date{d.year(), d.month(), d.day()};
  }
  l.dayCount = static_cast<DayCount>(cmbDayCount->currentIndex());
  l.oddDays = static_cast<OddDays>(cmbOddDays->currentIndex());
  l.balloonAt = chkBalloon->isChecked() ? spnBalloonAt->value() : 0;
  l.interestOnly = spnInterestOnly->value();
  l.extras = static_cast<ExtraEffect>(cmbExtras->currentIndex());
  l.keepPayment = chkKeepPayment->isChecked();
  // A row is a change once both cells read: the payment a whole number, the rate as typed here.
  for (int r = 0; r < tblRateChanges->rowCount(); ++r) {
    const QTableWidgetItem* from = tblRateChanges->item(r, 0);
    const QTableWidgetItem* rate = tblRateChanges->item(r, 1);
    if (!from || !rate) continue;
    QString rateText = rate->text().trimmed();
    rateText.replace(Q(setup_.rs.decimalSeparator), S("."));
    const std::optional<RateChangeAt> change =
        ParseRateChange((rateText + S("@") + from->text().trimmed()).toStdString());
    if (change) l.rateChanges.push_back(*change);
  }
  return l;
}

void TfrmSchedule::OptionsChanged() {
  Recompute();
  SaveSettings();
  Q_EMIT ScenarioEdited();
}

void TfrmSchedule::Recompute() {
  answer_ = AnswerSchedule(AskedLoan(), setup_.rs);
  ShowAnswer();
}

ScheduleChart TfrmSchedule::MakeChart() const { return MakeScheduleChart(answer_, setup_.rs); }

void TfrmSchedule::ShowAnswer() {
  const RegionalSettings& rs = setup_.rs;
  const int mode = answer_.loan.mode;
  // The steppers' keys are the same in every mode: Alt+W the row, Alt+L the column.
  lblRowAxis->setText(RowAxisName(mode, true));
  lblColAxis->setText(ColumnAxisName(mode, true));
  spnRow->setAccessibleName(RowAxisName(mode));
  spnCol->setAccessibleName(ColumnAxisName(mode));
  lblCell->setText(LoanText(CellInputsText(answer_, rs)));

  // Visibility changes only where a line comes or goes: each show or hide of a laid-out label lays
  // the whole window out at once, which cost most of a recompute. New texts relayout lazily.
  const std::vector<SummaryLine> lines = SummaryLines(answer_, rs);
  std::set<QString> shown;
  for (const SummaryLine& line : lines) {
    if (!summary_.count(Q(line.key))) AddSummaryRow(Q(line.key));
    auto& labels = summary_.at(Q(line.key));
    const QString caption = LoanText(kScheduleTexts, line.caption);
    labels.first->setText(caption + S(":"));
    const QString value = LoanText(line.value) + LoanText(line.more);
    labels.second->setText(value);
    // A screen reader meets the value apart from its caption: the name carries both.
    labels.second->setAccessibleName(caption + S(": ") + value);
    shown.insert(Q(line.key));
  }
  for (auto& [key, labels] : summary_) {
    const bool visible = shown.count(key) > 0;
    if (labels.first->isHidden() == visible) labels.first->setVisible(visible);
    if (labels.second->isHidden() == visible) labels.second->setVisible(visible);
  }
  if (sumBox_->isHidden() != lines.empty()) sumBox_->setVisible(!lines.empty());  // nothing beside a refusal

  model_->SetAnswer(answer_, rs);
  const QString failure = LoanText(vn::FailureText(answer_, rs));
  lblFailure->setText(failure);
  stkTable->setCurrentWidget(failure.isEmpty() ? static_cast<QWidget*>(tblSchedule) : lblFailure);
  chart_->SetChart(MakeChart());
  ShowCosts();

  const bool ok = answer_.Ok();
  btnCopy->setEnabled(ok);
  btnSaveCsv->setEnabled(ok);
  btnPrint->setEnabled(ok);
  btnSavePdf->setEnabled(ok);
}

bool TfrmSchedule::event(QEvent* event) {
  // F1 is the main window's application-wide Contents key; in this window it opens this window's topic.
  if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
    event->accept();
    return true;
  }
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
    Guard(this, [this] { HelpClick(); });
    return true;
  }
  return QWidget::event(event);
}

void TfrmSchedule::closeEvent(QCloseEvent* event) {
  Guard(this, [this] { SaveSettings(); });
  event->accept();
}

}  // namespace vn

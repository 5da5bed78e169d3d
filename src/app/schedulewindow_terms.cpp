// The Schedule window's Loan terms page: frequency, dates, balloon, the rate changes and the
// adjustable-rate form that fills them.
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/schedulewindow.h"
#include "app/schedulewindow_parts.h"
#include "engine/numtext.h"
#include "engine/periods.h"
#include "engine/ratechanges.h"
#include "platform/appcore/application.h"
#include "platform/appcore/enginetexts.h"

namespace vn {

using schedulewindow::Q;
using schedulewindow::S;
using schedulewindow::SpokenName;

namespace {

// The adjustable-rate terms as a small form; Terms() is their option text, percents with a point.
class ArmTermsDialog : public QDialog {
 public:
  ArmTermsDialog(const RegionalSettings& rs, QWidget* parent) : QDialog(parent), rs_(rs) {
    setObjectName(S("dlgArmTerms"));
    setWindowTitle(tr("Adjustable rate"));
    auto* form = new QFormLayout(this);
    auto count = [this](const char* name, int value) {
      auto* spin = new QSpinBox(this);
      spin->setObjectName(S(name));
      spin->setRange(1, MaxPayments(Frequency::kWeekly));
      spin->setValue(value);
      return spin;
    };
    auto percent = [this](const char* name, const char* value) {
      auto* edit = new QLineEdit(QString::fromUtf8(value).replace(S("."), Q(rs_.decimalSeparator)), this);
      edit->setObjectName(S(name));
      return edit;
    };
    fixed_ = count("spnArmFixed", 60);
    every_ = count("spnArmEvery", 12);
    index_ = percent("edtArmIndex", "4");
    margin_ = percent("edtArmMargin", "2.75");
    firstCap_ = percent("edtArmFirstCap", "2");
    cap_ = percent("edtArmCap", "2");
    lifetimeCap_ = percent("edtArmLifetimeCap", "5");
    floor_ = percent("edtArmFloor", "");
    worst_ = new QCheckBox(tr("&Worst case (the highest rates the caps allow)"), this);
    worst_->setObjectName(S("chkArmWorst"));
    const std::pair<QString, QWidget*> rows[] = {{tr("&Fixed for (payments)"), fixed_},
                                                 {tr("Then &every (payments)"), every_},
                                                 {tr("&Index (%)"), index_},
                                                 {tr("&Margin (%)"), margin_},
                                                 {tr("Fi&rst cap (%)"), firstCap_},
                                                 {tr("&Cap at each later change (%)"), cap_},
                                                 {tr("&Lifetime cap above the start (%)"), lifetimeCap_},
                                                 {tr("Fl&oor (%, may be empty)"), floor_}};
    for (const auto& [text, field] : rows) {
      auto* label = new QLabel(text, this);
      label->setBuddy(field);
      field->setAccessibleName(label->text().remove(QLatin1Char('&')));
      form->addRow(label, field);
    }
    form->addRow(worst_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(S("armButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
  }

  // "fixed=60,every=12,index=4,margin=2.75,first-cap=2,cap=2,lifetime-cap=5", as the chart tool takes it.
  std::string Terms() const {
    auto plain = [this](const QLineEdit* edit) {
      return edit->text().trimmed().replace(Q(rs_.decimalSeparator), S(".")).toStdString();
    };
    std::string text = "fixed=" + std::to_string(fixed_->value()) +
                       ",every=" + std::to_string(every_->value()) +
                       ",index=" + (worst_->isChecked() ? std::string("worst") : plain(index_)) +
                       ",margin=" + plain(margin_) + ",first-cap=" + plain(firstCap_) +
                       ",cap=" + plain(cap_) + ",lifetime-cap=" + plain(lifetimeCap_);
    if (!plain(floor_).empty()) text += ",floor=" + plain(floor_);
    return text;
  }

 private:
  RegionalSettings rs_;
  QSpinBox* fixed_;
  QSpinBox* every_;
  QLineEdit* index_;
  QLineEdit* margin_;
  QLineEdit* firstCap_;
  QLineEdit* cap_;
  QLineEdit* lifetimeCap_;
  QLineEdit* floor_;
  QCheckBox* worst_;
};

}  // namespace

QWidget* TfrmSchedule::BuildTerms() {
  // The loan's terms beyond the monthly schedule.
  auto* page = new QWidget(tabs_);
  auto* pageTop = new QVBoxLayout(page);
  auto* box = new QGroupBox(tr("Loan terms"), page);
  box->setObjectName(S("grpLoanTerms"));
  BuildTermChoices(box);
  BuildRateChanges(box);
  LayOutTerms(box);
  pageTop->addWidget(box);
  pageTop->addStretch(1);
  return page;
}

void TfrmSchedule::BuildTermChoices(QGroupBox* box) {
  // Each list's rows follow its enum's order.
  struct ComboList {
    QComboBox* TfrmSchedule::*member;
    const char* name;
    std::vector<const char*> items;
  };
  const ComboList combos[] = {
      {&TfrmSchedule::cmbFrequency,
       "cmbFrequency",
       {QT_TR_NOOP("Monthly"), QT_TR_NOOP("Semi-monthly"), QT_TR_NOOP("Bi-weekly"), QT_TR_NOOP("Weekly"),
        QT_TR_NOOP("Every four weeks"), QT_TR_NOOP("Quarterly"), QT_TR_NOOP("Accelerated bi-weekly"),
        QT_TR_NOOP("Accelerated weekly")}},
      {&TfrmSchedule::cmbCompounding,
       "cmbCompounding",
       {QT_TR_NOOP("As often as the payments"), QT_TR_NOOP("Monthly"), QT_TR_NOOP("Semi-annually"),
        QT_TR_NOOP("Annually")}},
      {&TfrmSchedule::cmbDayCount,
       "cmbDayCount",
       {QT_TR_NOOP("30/360"), QT_TR_NOOP("Actual/365"), QT_TR_NOOP("Actual/actual")}},
      {&TfrmSchedule::cmbOddDays,
       "cmbOddDays",
       {QT_TR_NOOP("Added to the first payment"), QT_TR_NOOP("Paid at closing")}},
      {&TfrmSchedule::cmbExtras,
       "cmbExtras",
       {QT_TR_NOOP("Shorten the term"), QT_TR_NOOP("Lower the payment")}},
  };
  for (const ComboList& list : combos) {
    auto* combo = new QComboBox(box);
    combo->setObjectName(S(list.name));
    for (const char* item : list.items) combo->addItem(tr(item));
    this->*list.member = combo;
  }
  chkLoanDate = new QCheckBox(tr("Loan date (&1)"), box);
  chkLoanDate->setObjectName(S("chkLoanDate"));
  dteLoanDate = new QDateEdit(box);
  dteLoanDate->setObjectName(S("dteLoanDate"));
  dteLoanDate->setDisplayFormat(ShortDateDisplayFormat(setup_.rs));
  dteLoanDate->setCalendarPopup(true);
  dteLoanDate->setDate(QDate::currentDate());
  dteLoanDate->setAccessibleName(tr("Loan date"));
  dteLoanDate->setEnabled(false);
  chkBalloon = new QCheckBox(tr("&Balloon"), box);
  chkBalloon->setObjectName(S("chkBalloon"));
  spnBalloonAt = new QSpinBox(box);
  spnBalloonAt->setObjectName(S("spnBalloonAt"));
  spnBalloonAt->setRange(1, MaxPayments(Frequency::kWeekly));
  spnBalloonAt->setValue(60);
  spnBalloonAt->setEnabled(false);
  spnInterestOnly = new QSpinBox(box);
  spnInterestOnly->setObjectName(S("spnInterestOnly"));
  spnInterestOnly->setRange(0, MaxPayments(Frequency::kWeekly));
}

void TfrmSchedule::BuildRateChanges(QGroupBox* box) {
  chkKeepPayment = new QCheckBox(tr("&Keep the payment"), box);
  chkKeepPayment->setObjectName(S("chkKeepPayment"));
  tblRateChanges = new QTableWidget(0, 2, box);
  tblRateChanges->setObjectName(S("tblRateChanges"));
  tblRateChanges->setHorizontalHeaderLabels({tr("From payment"), tr("Rate (%)")});
  tblRateChanges->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  tblRateChanges->verticalHeader()->setVisible(false);
  tblRateChanges->setTabKeyNavigation(false);
  tblRateChanges->setMinimumHeight(90);
  auto button = [box](const QString& caption, const char* name) {
    auto* b = new QPushButton(caption, box);
    b->setObjectName(S(name));
    b->setAutoDefault(false);
    return b;
  };
  btnAddRate = button(tr("Add a rate change (&8)"), "btnAddRate");
  btnRemoveRate = button(tr("Remove it (&9)"), "btnRemoveRate");
  btnArm = button(tr("Adjustable rate (&0)..."), "btnArm");
  // Insert and Delete in the table add and remove rows.
  auto* insert = new QShortcut(QKeySequence(Qt::Key_Insert), tblRateChanges, nullptr, nullptr,
                               Qt::WidgetWithChildrenShortcut);
  ConnectGuarded(insert, &QShortcut::activated, this, [this] { AddRateChange(); });
  auto* remove = new QShortcut(QKeySequence(Qt::Key_Delete), tblRateChanges, nullptr, nullptr,
                               Qt::WidgetWithChildrenShortcut);
  ConnectGuarded(remove, &QShortcut::activated, this, [this] { RemoveRateChange(); });
}

void TfrmSchedule::LayOutTerms(QGroupBox* box) {
  auto caption = [box](const QString& text, QWidget* buddy) -> QWidget* {
    auto* label = new QLabel(text, box);
    label->setBuddy(buddy);
    buddy->setAccessibleName(SpokenName(label->text()));
    return label;
  };
  for (QAbstractButton* b :
       std::initializer_list<QAbstractButton*>{chkLoanDate, btnAddRate, btnRemoveRate, btnArm})
    b->setAccessibleName(SpokenName(b->text()));
  // Two captioned fields a line; a check box is its field's caption.
  const std::pair<QWidget*, QWidget*> lines[][2] = {
      {{caption(tr("Payments (fre&quency)"), cmbFrequency), cmbFrequency},
       {caption(tr("Compound&ing"), cmbCompounding), cmbCompounding}},
      {{chkLoanDate, dteLoanDate}, {caption(tr("Day count (&2)"), cmbDayCount), cmbDayCount}},
      {{caption(tr("Odd days' interest (&3)"), cmbOddDays), cmbOddDays},
       {caption(tr("An extra payment (&6)"), cmbExtras), cmbExtras}},
      {{chkBalloon, nullptr}, {caption(tr("Interest-only payments (&5)"), spnInterestOnly), spnInterestOnly}},
  };
  auto* grid = new QGridLayout(box);
  int row = 0;
  for (const auto& line : lines) {
    for (int side = 0; side < 2; ++side) {
      grid->addWidget(line[side].first, row, side * 2);
      if (line[side].second) grid->addWidget(line[side].second, row, side * 2 + 1);
    }
    ++row;
  }
  // The balloon's payment beside its check box.
  auto* balloonRow = new QHBoxLayout;
  balloonRow->addWidget(caption(tr("with payment (&4)"), spnBalloonAt));
  balloonRow->addWidget(spnBalloonAt, 1);
  grid->addLayout(balloonRow, row - 1, 1);
  grid->addWidget(caption(tr("Rate changes (&7)"), tblRateChanges), row, 0);
  grid->addWidget(tblRateChanges, row, 1, 4, 2);
  for (QWidget* w : std::initializer_list<QWidget*>{btnAddRate, btnRemoveRate, btnArm, chkKeepPayment})
    grid->addWidget(w, row++, 3);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
}

void TfrmSchedule::AddRateChange() {
  // A new row starts a year after the last one (or at payment 13) at the rate shown there.
  const int rows = tblRateChanges->rowCount();
  int from = 13;
  QString rate = Q(RegionalDecimal(answer_.loan.rate.Text(), setup_.rs));
  if (rows > 0) {
    bool ok = false;
    const int last =
        tblRateChanges->item(rows - 1, 0) ? tblRateChanges->item(rows - 1, 0)->text().toInt(&ok) : 0;
    if (ok) from = last + 12;
    if (tblRateChanges->item(rows - 1, 1)) rate = tblRateChanges->item(rows - 1, 1)->text();
  }
  building_ = true;
  tblRateChanges->insertRow(rows);
  tblRateChanges->setItem(rows, 0, new QTableWidgetItem(QString::number(from)));
  tblRateChanges->setItem(rows, 1, new QTableWidgetItem(rate));
  building_ = false;
  tblRateChanges->setCurrentCell(rows, 1);
  tblRateChanges->setFocus();
  OptionsChanged();
}

void TfrmSchedule::btnArmClick() {
  // The form's terms become rows of the table, by the library's rule for them; the table is then
  // the loan's rate changes as any typed there.
  ArmTermsDialog form(setup_.rs, this);
  if (form.exec() != QDialog::Accepted) return;
  std::string why;
  const std::optional<ArmTerms> arm = ParseArmTerms(form.Terms(), why);
  if (!arm) {
    setup_.services.messages->Show(this, windowTitle(), Q(why), MsgIcon::Warning, MsgButtons::Ok);
    return;
  }
  if (!answer_.cell.Ok()) return;
  const ScheduleTerms& t = answer_.terms;
  const int payments = t.term > 0 ? PaymentCount(t.term, t.frequency) : MaxPayments(t.frequency);
  building_ = true;
  tblRateChanges->setRowCount(0);
  for (const RateChange& c : ArmRateChanges(*arm, answer_.cell.cell.terms.rateMilli, payments)) {
    const int r = tblRateChanges->rowCount();
    tblRateChanges->insertRow(r);
    const QString rate = Q(RegionalDecimal(PlainMilli(c.rateMilli), setup_.rs));
    tblRateChanges->setItem(r, 0, new QTableWidgetItem(QString::number(c.from)));
    tblRateChanges->setItem(r, 1, new QTableWidgetItem(rate));
  }
  building_ = false;
  OptionsChanged();
}

void TfrmSchedule::RemoveRateChange() {
  const int row = tblRateChanges->currentRow();
  if (row < 0) return;
  tblRateChanges->removeRow(row);
  OptionsChanged();
}

void TfrmSchedule::ShowLoanTerms(const Loan& loan) {
  // Called while building_: the controls take the loan's terms without recomputing.
  cmbFrequency->setCurrentIndex(static_cast<int>(loan.frequency));
  cmbCompounding->setCurrentIndex(static_cast<int>(loan.compounding));
  chkLoanDate->setChecked(loan.loanDate.has_value());
  dteLoanDate->setEnabled(loan.loanDate.has_value());
  if (loan.loanDate)
    dteLoanDate->setDate(QDate(loan.loanDate->year, loan.loanDate->month, loan.loanDate->day));
  cmbDayCount->setCurrentIndex(static_cast<int>(loan.dayCount));
  cmbOddDays->setCurrentIndex(static_cast<int>(loan.oddDays));
  chkBalloon->setChecked(loan.balloonAt > 0);
  spnBalloonAt->setEnabled(loan.balloonAt > 0);
  if (loan.balloonAt > 0) spnBalloonAt->setValue(loan.balloonAt);
  spnInterestOnly->setValue(loan.interestOnly);
  cmbExtras->setCurrentIndex(static_cast<int>(loan.extras));
  chkKeepPayment->setChecked(loan.keepPayment);
  tblRateChanges->setRowCount(0);
  for (const RateChangeAt& change : loan.rateChanges) {
    const int r = tblRateChanges->rowCount();
    tblRateChanges->insertRow(r);
    const QString rate = Q(RegionalDecimal(change.rate.Text(), setup_.rs));
    tblRateChanges->setItem(r, 0, new QTableWidgetItem(QString::number(change.from)));
    tblRateChanges->setItem(r, 1, new QTableWidgetItem(rate));
  }
}

}  // namespace vn

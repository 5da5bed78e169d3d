// The Schedule window's own choices in the settings file, and its part of a scenario.
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QSpinBox>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/schedulewindow.h"
#include "app/schedulewindow_parts.h"
#include "engine/errors.h"
#include "engine/numtext.h"
#include "platform/inifile/inifile.h"
#include "platform/widgets/tfnpnumericedit.h"
#include "platform/widgets/tnumedit.h"

namespace vn {

using schedulewindow::kSection;
using schedulewindow::Q;
using schedulewindow::S;

namespace {

// Settings values are machine numbers with a point, whatever the regional settings say.
double StoredDouble(const QString& text, double fallback) {
  const std::string s = text.trimmed().toStdString();
  double value = 0;
  const auto res = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty()) return fallback;
  if (res.ec != std::errc() || res.ptr != s.data() + s.size()) {
    // A decimal comma, as a file from a decimal-comma desktop may hold it.
    try {
      value = StoredTextToFloat(s, RegionalSettings::UnitedStates());
    } catch (const EConvertError&) {
      return fallback;
    }
  }
  return std::isfinite(value) ? value : fallback;
}

// A whole number from the settings file for spin, within its range; anything else (a fraction, a
// word, a value beyond the range or beyond int) leaves spin as it is.
void SetStoredCount(QSpinBox* spin, const QString& text) {
  const std::string s = text.trimmed().toStdString();
  int value = 0;
  const auto res = std::from_chars(s.data(), s.data() + s.size(), value);
  if (res.ec == std::errc() && res.ptr == s.data() + s.size() && value >= spin->minimum() &&
      value <= spin->maximum())
    spin->setValue(value);
}
}  // namespace

AprMethod CostRuleSetting(const QString& settingsFile) {
  if (settingsFile.isEmpty()) return AprMethod::kUnitedStates;
  try {
    const TIniFile ini(settingsFile);
    const QString rule = ini.ReadString(S(kSection), S("CostRule"), QString()).trimmed();
    return rule.compare(S("eu"), Qt::CaseInsensitive) == 0 ? AprMethod::kEuropean : AprMethod::kUnitedStates;
  } catch (const EIniFileError&) {
    return AprMethod::kUnitedStates;  // an unreadable file is a missing one
  }
}

void TfrmSchedule::ReadSettings() {
  if (setup_.settingsFile.isEmpty()) return;
  try {
    TIniFile ini(setup_.settingsFile);
    auto read = [&ini](const char* key) { return ini.ReadString(S(kSection), S(key), QString()); };
    edtExtra->SetValue(std::max(0.0, StoredDouble(read("ExtraMonthly"), 0)));
    SetStoredCount(spnExtraFrom, read("ExtraFrom"));
    edtLump->SetValue(std::max(0.0, StoredDouble(read("OneTimeExtra"), 0)));
    SetStoredCount(spnLumpAt, read("OneTimeAt"));
    const QDate first = QDate::fromString(read("FirstPayment"), Qt::ISODate);
    if (first.isValid()) {
      dteFirst->setDate(first);
      chkFirst->setChecked(true);
      dteFirst->setEnabled(true);
    }
    chkYearly->setChecked(read("Yearly") == S("1"));
    cmbRounding->setCurrentIndex(read("Rounding").compare(S("Up"), Qt::CaseInsensitive) == 0 ? 1 : 0);
    edtPoints->SetValue(std::clamp(StoredDouble(read("Points"), 0), 0.0, 100.0));
    edtFees->SetValue(std::max(0.0, StoredDouble(read("OtherCharges"), 0)));
    cmbCostRule->setCurrentIndex(read("CostRule").trimmed().compare(S("eu"), Qt::CaseInsensitive) == 0 ? 1
                                                                                                       : 0);
  } catch (const EIniFileError&) {
    // An unreadable file is a missing one: the window starts with no extras.
  }
}

void TfrmSchedule::SaveSettings() {
  if (setup_.settingsFile.isEmpty()) return;
  const Loan l = AskedLoan();
  const int d = setup_.rs.currencyDecimals;
  auto money = [d](const Decimal& amount) { return Q(PlainMoney(amount.Scaled(d).value_or(0), d)); };
  try {
    TIniFile ini(setup_.settingsFile);
    auto write = [&ini](const char* key, const QString& value) {
      ini.WriteString(S(kSection), S(key), value);
    };
    write("ExtraMonthly", money(l.extra));
    write("ExtraFrom", QString::number(l.extraFrom));
    write("OneTimeExtra", money(l.lump));
    write("OneTimeAt", QString::number(l.lumpAt));
    write("FirstPayment", l.firstPayment ? Q(IsoDate(*l.firstPayment)) : QString());
    write("Yearly", l.yearly ? S("1") : S("0"));
    write("Rounding", l.rounding == PaymentRounding::kUp ? S("Up") : S("Nearest"));
    write("Points", Q(PlainMilli(l.points.value_or(Decimal()).Scaled(3).value_or(0))));
    write("OtherCharges", money(l.fees.value_or(Decimal())));
    write("CostRule", Q(std::string(CostRuleName(l.costRule))));
    ini.UpdateFile();
    saveFailed_ = false;
  } catch (const EIniFileError& e) {
    // Said once, not at every change while the file stays unwritable.
    if (!saveFailed_)
      setup_.services.messages->Show(this, windowTitle(), QString::fromUtf8(e.what()), MsgIcon::Warning,
                                     MsgButtons::Ok);
    saveFailed_ = true;
  }
}

void TfrmSchedule::StoreScenario(Loan& loan) const {
  // This window's part of the loan it asks about; the inputs are the main window's.
  const Loan asked = AskedLoan();
  loan.cellColumn = asked.cellColumn;
  loan.cellRow = asked.cellRow;
  loan.extra = asked.extra;
  loan.extraFrom = asked.extraFrom;
  loan.lump = asked.lump;
  loan.lumpAt = asked.lumpAt;
  loan.firstPayment = asked.firstPayment;
  loan.yearly = asked.yearly;
  loan.rounding = asked.rounding;
  loan.points = asked.points;
  loan.fees = asked.fees;
  loan.costRule = asked.costRule;
  loan.frequency = asked.frequency;
  loan.compounding = asked.compounding;
  loan.loanDate = asked.loanDate;
  loan.dayCount = asked.dayCount;
  loan.oddDays = asked.oddDays;
  loan.balloonAt = asked.balloonAt;
  loan.interestOnly = asked.interestOnly;
  loan.extras = asked.extras;
  loan.keepPayment = asked.keepPayment;
  loan.rateChanges = asked.rateChanges;
}

void TfrmSchedule::LoadScenario(const Loan& loan) {
  building_ = true;
  spnCol->setValue(loan.cellColumn);
  spnRow->setValue(loan.cellRow);
  edtExtra->SetValue(loan.extra.ToDouble());
  spnExtraFrom->setValue(loan.extraFrom);
  edtLump->SetValue(loan.lump.ToDouble());
  spnLumpAt->setValue(std::max(loan.lumpAt, 1));
  chkFirst->setChecked(loan.firstPayment.has_value());
  dteFirst->setEnabled(loan.firstPayment.has_value());
  if (loan.firstPayment)
    dteFirst->setDate(QDate(loan.firstPayment->year, loan.firstPayment->month, loan.firstPayment->day));
  chkYearly->setChecked(loan.yearly);
  cmbRounding->setCurrentIndex(loan.rounding == PaymentRounding::kUp ? 1 : 0);
  edtPoints->SetValue(loan.points ? loan.points->ToDouble() : 0);
  edtFees->SetValue(loan.fees ? loan.fees->ToDouble() : 0);
  cmbCostRule->setCurrentIndex(loan.costRule == AprMethod::kEuropean ? 1 : 0);
  ShowLoanTerms(loan);
  building_ = false;
  Recompute();
  SaveSettings();
}

}  // namespace vn

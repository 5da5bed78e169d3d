// The Check an APR window.
#include "app/aprwindow.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <array>

#include "engine/numtext.h"
#include "engine/schedule.h"
#include "platform/appcore/application.h"
#include "platform/appcore/enginetexts.h"

namespace vn {
namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

struct IntervalChoice {
  StreamInterval interval;
  const char* text;
};

// The intervals in the order the list offers them.
constexpr std::array<IntervalChoice, 8> kIntervals{{
    {StreamInterval::kMonth, QT_TRANSLATE_NOOP("vn::TfrmCheckApr", "Month")},
    {StreamInterval::kHalfMonth, QT_TRANSLATE_NOOP("vn::TfrmCheckApr", "Half-month")},
    {StreamInterval::kWeek, QT_TRANSLATE_NOOP("vn::TfrmCheckApr", "Week")},
    {StreamInterval::kTwoWeeks, QT_TRANSLATE_NOOP("vn::TfrmCheckApr", "2 weeks")},
    {StreamInterval::kFourWeeks, QT_TRANSLATE_NOOP("vn::TfrmCheckApr", "4 weeks")},
    {StreamInterval::kQuarter, QT_TRANSLATE_NOOP("vn::TfrmCheckApr", "Quarter")},
    {StreamInterval::kTwoMonths, QT_TRANSLATE_NOOP("vn::TfrmCheckApr", "2 months")},
    {StreamInterval::kYear, QT_TRANSLATE_NOOP("vn::TfrmCheckApr", "Year")},
}};

// The regional short date with a four-digit year, as the date fields take and show it.
QString DateFormat(const RegionalSettings& rs) {
  QString format = ShortDateDisplayFormat(rs);
  if (!format.contains(S("yyyy"))) format.replace(S("yy"), S("yyyy"));
  return format;
}

// The example date of the fields' hints and reasons, in the regional short date.
QString ExampleDate(const RegionalSettings& rs) { return QDate(2027, 1, 15).toString(DateFormat(rs)); }

}  // namespace

TfrmCheckApr::TfrmCheckApr(RegionalSettings rs, QWidget* parent) : QDialog(parent), rs_(std::move(rs)) {
  setObjectName(S("frmCheckApr"));
  setWindowTitle(tr("Check an APR"));
  // An open check does not keep the program running once the main window has closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  BuildControls();
  Recalculate(this);
}

TfrmCheckApr::~TfrmCheckApr() = default;

void TfrmCheckApr::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  BuildAdvanceControls(layout);
  BuildBlockControls(layout);
  BuildResultControls(layout);
  AddBlock();
  // The "&Payments" heading leads to the first block's amount.
  static_cast<QLabel*>(grdBlocks->itemAtPosition(0, 0)->widget())->setBuddy(blocks_.front().amount);
  ConnectControls();
  resize(620, sizeHint().height());
}

void TfrmCheckApr::BuildAdvanceControls(QVBoxLayout* layout) {
  auto* top = new QGridLayout;
  auto caption = [&](const QString& text, QWidget* buddy, int row, int col) {
    auto* label = new QLabel(text, this);
    label->setBuddy(buddy);
    top->addWidget(label, row, col);
  };
  cmbMethod = new QComboBox(this);
  cmbMethod->setObjectName(S("cmbMethod"));
  cmbMethod->setAccessibleName(tr("Rule"));
  cmbMethod->addItem(tr("United States APR"));
  cmbMethod->addItem(tr("European APRC"));
  edtAdvance = new QLineEdit(this);
  edtAdvance->setObjectName(S("edtAdvance"));
  edtAdvance->setAccessibleName(tr("Amount advanced"));
  edtAdvance->setAlignment(Qt::AlignRight);
  edtAdvanceDate = new QLineEdit(this);
  edtAdvanceDate->setObjectName(S("edtAdvanceDate"));
  edtAdvanceDate->setAccessibleName(tr("Date advanced"));
  edtAdvanceDate->setPlaceholderText(ExampleDate(rs_));
  caption(tr("&Rule:"), cmbMethod, 0, 0);
  top->addWidget(cmbMethod, 0, 1, 1, 3);
  caption(tr("Amount a&dvanced:"), edtAdvance, 1, 0);
  top->addWidget(edtAdvance, 1, 1);
  caption(tr("Da&te advanced:"), edtAdvanceDate, 1, 2);
  top->addWidget(edtAdvanceDate, 1, 3);
  layout->addLayout(top);
}

void TfrmCheckApr::BuildBlockControls(QVBoxLayout* layout) {
  grdBlocks = new QGridLayout;
  auto heading = [&](const QString& text, int col) { grdBlocks->addWidget(new QLabel(text, this), 0, col); };
  heading(tr("&Payments"), 0);
  heading(tr("Amount"), 1);
  heading(tr("Number"), 2);
  heading(tr("First payment"), 3);
  heading(tr("Every"), 4);
  layout->addLayout(grdBlocks);

  auto* blockButtons = new QHBoxLayout;
  btnAddBlock = new QPushButton(tr("Add pa&yments"), this);
  btnAddBlock->setObjectName(S("btnAddBlock"));
  btnRemoveBlock = new QPushButton(tr("R&emove payments"), this);
  btnRemoveBlock->setObjectName(S("btnRemoveBlock"));
  for (QPushButton* b : {btnAddBlock, btnRemoveBlock}) {
    b->setAutoDefault(false);
    blockButtons->addWidget(b);
  }
  blockButtons->addStretch(1);
  layout->addLayout(blockButtons);
}

void TfrmCheckApr::BuildResultControls(QVBoxLayout* layout) {
  auto value = [&](const char* name) {
    auto* label = new QLabel(this);
    label->setObjectName(S(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
    return label;
  };
  lblResult = value("lblResult");
  lblError = value("lblError");

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btnClose = new QPushButton(tr("&Close"), this);
  btnClose->setObjectName(S("btnClose"));
  btnClose->setAutoDefault(false);
  buttons->addWidget(btnClose);
  layout->addLayout(buttons);
}

void TfrmCheckApr::ConnectControls() {
  ConnectGuarded(cmbMethod, &QComboBox::currentIndexChanged, this, [this] { Recalculate(cmbMethod); });
  for (QLineEdit* e : {edtAdvance, edtAdvanceDate})
    ConnectGuarded(e, &QLineEdit::textChanged, this, [this, e] { Recalculate(e); });
  ConnectGuarded(btnAddBlock, &QPushButton::clicked, this, [this] { btnAddBlockClick(btnAddBlock); });
  ConnectGuarded(btnRemoveBlock, &QPushButton::clicked, this,
                 [this] { btnRemoveBlockClick(btnRemoveBlock); });
  ConnectGuarded(btnClose, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmCheckApr::AddBlock() {
  const int n = BlockCount() + 1;
  const QString number = QString::number(n);
  BlockRow row;
  row.amount = new QLineEdit(this);
  row.amount->setObjectName(S("edtAmount") + number);
  row.amount->setAccessibleName(tr("Payments %1: amount").arg(n));
  row.amount->setAlignment(Qt::AlignRight);
  row.count = new QSpinBox(this);
  row.count->setObjectName(S("spnCount") + number);
  row.count->setAccessibleName(tr("Payments %1: number").arg(n));
  row.count->setRange(1, kMaxStreamPayments);
  row.first = new QLineEdit(this);
  row.first->setObjectName(S("edtFirst") + number);
  row.first->setAccessibleName(tr("Payments %1: first payment date").arg(n));
  row.first->setPlaceholderText(ExampleDate(rs_));
  row.every = new QComboBox(this);
  row.every->setObjectName(S("cbEvery") + number);
  row.every->setAccessibleName(tr("Payments %1: every").arg(n));
  for (const IntervalChoice& c : kIntervals) row.every->addItem(tr(c.text));
  grdBlocks->addWidget(row.amount, n, 1);
  grdBlocks->addWidget(row.count, n, 2);
  grdBlocks->addWidget(row.first, n, 3);
  grdBlocks->addWidget(row.every, n, 4);

  // Tab runs through the rows in order, then on to the buttons.
  QWidget* before = blocks_.empty() ? static_cast<QWidget*>(edtAdvanceDate) : blocks_.back().every;
  setTabOrder(before, row.amount);
  setTabOrder(row.amount, row.count);
  setTabOrder(row.count, row.first);
  setTabOrder(row.first, row.every);
  setTabOrder(row.every, btnAddBlock);
  setTabOrder(btnAddBlock, btnRemoveBlock);
  setTabOrder(btnRemoveBlock, btnClose);

  ConnectGuarded(row.amount, &QLineEdit::textChanged, this, [this, e = row.amount] { Recalculate(e); });
  ConnectGuarded(row.count, &QSpinBox::valueChanged, this, [this, e = row.count] { Recalculate(e); });
  ConnectGuarded(row.first, &QLineEdit::textChanged, this, [this, e = row.first] { Recalculate(e); });
  ConnectGuarded(row.every, &QComboBox::currentIndexChanged, this, [this, e = row.every] { Recalculate(e); });
  blocks_.push_back(row);
  btnAddBlock->setEnabled(BlockCount() < kMaxBlocks);
  btnRemoveBlock->setEnabled(BlockCount() > 1);
}

void TfrmCheckApr::btnAddBlockClick(QObject*) {
  AddBlock();
  blocks_.back().amount->setFocus(Qt::OtherFocusReason);
  Recalculate(btnAddBlock);
}

void TfrmCheckApr::btnRemoveBlockClick(QObject*) {
  if (BlockCount() <= 1) return;
  const BlockRow row = blocks_.back();
  blocks_.pop_back();
  // At once, so that the row's names are free for the next one added.
  for (QWidget* w : std::initializer_list<QWidget*>{row.amount, row.count, row.first, row.every}) delete w;
  btnAddBlock->setEnabled(BlockCount() < kMaxBlocks);
  btnRemoveBlock->setEnabled(BlockCount() > 1);
  if (!btnRemoveBlock->isEnabled()) btnAddBlock->setFocus(Qt::OtherFocusReason);
  Recalculate(btnRemoveBlock);
}

std::optional<Money> TfrmCheckApr::AmountOf(const QLineEdit* edit) const {
  // The regional form to the point form: group separators dropped, the decimal one a point.
  QString text = edit->text().trimmed();
  if (!rs_.thousandSeparator.empty()) text.remove(QString::fromStdString(rs_.thousandSeparator));
  text.replace(QString::fromStdString(rs_.decimalSeparator), S("."));
  return ParseDecimalAmount(text.toStdString());
}

std::optional<StreamDate> TfrmCheckApr::DateOf(const QLineEdit* edit) const {
  const QString text = edit->text().trimmed();
  if (const std::optional<StreamDate> iso = ParseIsoDate(text.toStdString())) return iso;
  // Days and months with or without their leading zero; a year of two digits would be ambiguous.
  QString format = DateFormat(rs_);
  format.replace(S("dd"), S("d")).replace(S("MM"), S("M"));
  const QDate d = QDate::fromString(text, format);
  if (!d.isValid() || d.year() < 1 || d.year() > 9999) return std::nullopt;
  return StreamDate{d.year(), d.month(), d.day()};
}

std::optional<PaymentStream> TfrmCheckApr::StreamOfInputs(QString& why) const {
  PaymentStream stream;
  stream.method = cmbMethod->currentIndex() == 1 ? AprMethod::kEuropean : AprMethod::kUnitedStates;
  const std::optional<Money> advance = AmountOf(edtAdvance);
  if (!advance) {
    why = tr("Enter the amount advanced: a number above 0 with at most two decimals.");
    return std::nullopt;
  }
  const std::optional<StreamDate> advanceDate = DateOf(edtAdvanceDate);
  if (!advanceDate) {
    why = tr("Enter the date advanced, for example %1.").arg(ExampleDate(rs_));
    return std::nullopt;
  }
  stream.advances.push_back({*advance, *advanceDate});
  for (int i = 0; i < BlockCount(); ++i) {
    const BlockRow& row = blocks_[static_cast<std::size_t>(i)];
    PaymentBlock b;
    const std::optional<Money> amount = AmountOf(row.amount);
    if (!amount) {
      why = tr("Payments %1: enter the amount, a number above 0 with at most two decimals.").arg(i + 1);
      return std::nullopt;
    }
    const std::optional<StreamDate> first = DateOf(row.first);
    if (!first) {
      why =
          tr("Payments %1: enter the first payment's date, for example %2.").arg(i + 1).arg(ExampleDate(rs_));
      return std::nullopt;
    }
    if (*first < *advanceDate) {
      why = tr("Payments %1: the first payment falls before the advance.").arg(i + 1);
      return std::nullopt;
    }
    b.amount = *amount;
    b.count = row.count->value();
    b.first = *first;
    b.every = kIntervals[static_cast<std::size_t>(std::max(row.every->currentIndex(), 0))].interval;
    stream.payments.push_back(b);
  }
  if (const std::string fault = StreamFault(stream); !fault.empty()) {
    why = QString::fromStdString(fault);
    return std::nullopt;
  }
  return stream;
}

void TfrmCheckApr::Recalculate(QObject*) {
  result_.reset();
  const bool eu = cmbMethod->currentIndex() == 1;
  const QString name = eu ? tr("Annual Percentage Rate of Charge") : tr("Annual Percentage Rate");
  QString why;
  const std::optional<PaymentStream> stream = StreamOfInputs(why);
  if (!stream) {
    Show(tr("%1: none").arg(name), why);
    return;
  }
  const AprResult r = StreamApr(*stream);
  if (!r.found) {
    const QString why = r.failure == AprFailure::kPaymentsShort
                            ? tr("The payments do not exceed the amount advanced.")
                        : r.failure == AprFailure::kTooHigh
                            ? tr("The rate would be 10^12 % or more.")
                            : tr("No positive rate balances the payments with the amount advanced.");
    Show(tr("%1: none").arg(name), why);
    return;
  }
  result_ = r;
  const std::string figure = RegionalDecimal(PlainMilli(r.milli), rs_);
  //: The rule's name and its rate, in the regional percent form: "Annual Percentage Rate: 8.994%".
  Show(tr("%1: %2").arg(name, QString::fromStdString(PercentText(figure, rs_))), QString());
}

void TfrmCheckApr::Show(const QString& result, const QString& error) {
  lblResult->setText(result);
  lblResult->setAccessibleName(result);
  lblError->setText(error);
  lblError->setAccessibleName(error);
  lblError->setVisible(!error.isEmpty());
}

QString TfrmCheckApr::ResultText() const { return lblResult->text(); }
QString TfrmCheckApr::ErrorText() const { return lblError->text(); }

}  // namespace vn

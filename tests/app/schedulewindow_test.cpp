// The Schedule window driven as a person uses it: open a cell, step along the grid by keyboard, type
// an extra, switch to years, set a first payment date, copy, save CSV and PDF, print, help, a cell
// without a schedule, the settings kept, and the names a screen reader reads.
//
// Expected amounts were worked out apart from the program, by a plain loop over whole cents with
// the interest rounded half up each month: $100,000 at 8.75 % for 360 months at $786.70.
#include "app/schedulewindow.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QLineEdit>
#include <QFont>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QTest>
#include <charconv>
#include <cmath>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <set>

#include "app/appcontroller.h"
#include "app/compareoffers.h"
#include "app/mainwindow.h"
#include "cli/options.h"
#include "cli/schedule_tool.h"
#include "loan/comparisonwriters.h"
#include "loan/schedulewriters.h"
#include "platform/help/helpviewer.h"
#include "platform/widgets/tnumedit.h"
#include "platform/widgets/tradiogroup.h"
#include "platform/widgets/tstringaligngrid.h"
#include "print/print_support.h"
#include "print/textrecorder.h"
#include "support/accessible.h"
#include "pdfprintdialog.h"
#include "support/fakes.h"
#include "support/fulldisk.h"
#include "support/modal.h"
#include "support/program.h"

namespace vn {
namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ScheduleWindow : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  test::FakeServices fakes;
  test::PdfPrintDialog printDialog;
  CellInputs inputs{.mode = 0, .loan = 100000, .rate = 8.75, .term = 360, .payment = 786.7};
  std::unique_ptr<TfrmSchedule> w;

  QString Ini() const { return dir.filePath(Q("Varnello.ini")); }

  void Open(int col = 4, int row = 6, RegionalSettings rs = RegionalSettings::UnitedStates()) {
    ASSERT_TRUE(dir.isValid());
    printDialog.file = dir.filePath(Q("printed.pdf"));
    w = std::make_unique<TfrmSchedule>(
        ScheduleWindowSetup{fakes.services(), std::move(rs), [this] { return inputs; }, Ini(), Q("help-file"),
                            &printDialog},
        col, row);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  }
  void TearDown() override {
    if (w) w->close();
    QApplication::processEvents();
  }

  template <class T>
  T* Get(const char* name) const {
    T* child = w->findChild<T*>(Q(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  QString CellText() const { return Get<QLabel>("lblCell")->text(); }
  const QAbstractItemModel& Table() const { return *Get<QTableView>("tblSchedule")->model(); }
  QString At(int row, int col) const { return Table().index(row, col).data().toString(); }
  void Press(QWidget* widget, Qt::Key key, int times = 1) {
    widget->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    for (int i = 0; i < times; ++i) QTest::keyClick(widget, key);
    QApplication::processEvents();
  }
  void TypeInto(QWidget* input, const QString& text) {
    input->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    static_cast<QLineEdit*>(input)->selectAll();
    QTest::keyClicks(input, text);
    QTest::keyClick(input, Qt::Key_Tab);
    QApplication::processEvents();
  }
  void ShowTermsPage() {
    auto* tabs = Get<QTabWidget>("tabs");
    tabs->setCurrentIndex(tabs->count() - 1);
    QApplication::processEvents();
    ASSERT_EQ(tabs->tabText(tabs->currentIndex()), Q("Loan terms"));
  }
  void ClickButton(const char* name) {
    QTest::mouseClick(Get<QPushButton>(name), Qt::LeftButton);
    QApplication::processEvents();
  }
};

TEST_F(ScheduleWindow, OpensOnTheCellWithItsSummaryAndRows) {
  Open();
  EXPECT_EQ(w->windowTitle(), Q("Schedule"));
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(CellText(), Q("Loan $100,000.00   Rate 8.750 %   Term 360 months   Payment $786.70"));
  const struct {
    const char* key;
    const char* value;
  } summary[] = {
      {"payment", "$786.70"},
      {"payments", "360"},
      {"finalPayment", "$787.67"},
      {"interest", "$183,212.97"},
      {"paid", "$283,212.97"},
      {"payoff", "payment 360"},
      {"crossover", "payment 266"},
      {"sooner", ""},  // no extras: no savings shown
      {"termNote", ""},
  };
  for (const auto& s : summary) EXPECT_EQ(w->SummaryValue(Q(s.key)), Q(s.value)) << s.key;

  ASSERT_EQ(Table().rowCount(), 360);
  ASSERT_EQ(Table().columnCount(), 8);
  QStringList header;
  for (int c = 0; c < 8; ++c) header << Table().headerData(c, Qt::Horizontal).toString();
  EXPECT_EQ(header, QStringList({Q("No."), Q("Date"), Q("Payment"), Q("Interest"), Q("Principal"), Q("Extra"),
                                 Q("Total paid"), Q("Balance")}));
  // First month: 100,000.00 x 8.75 % / 12 = 729.1666... -> 729.17; principal 57.53.
  QStringList first;
  for (int c = 0; c < 8; ++c) first << At(0, c);
  EXPECT_EQ(first, QStringList({Q("1"), QString(), Q("$786.70"), Q("$729.17"), Q("$57.53"), Q("$0.00"),
                                Q("$786.70"), Q("$99,942.47")}));
  EXPECT_EQ(At(359, 6), Q("$787.67"));
  EXPECT_EQ(At(359, 7), Q("$0.00"));
  EXPECT_TRUE(w->FailureText().isEmpty());
}

// Ctrl+Page Down and Ctrl+Page Up turn the pages from a field above them, round from the last to
// the first: the Loan terms page has no Alt key of its own.
TEST_F(ScheduleWindow, CtrlPageKeysTurnThePagesFromAnywhere) {
  Open();
  auto* tabs = Get<QTabWidget>("tabs");
  auto* row = Get<QSpinBox>("spnRow");
  row->setFocus();
  ASSERT_EQ(tabs->currentIndex(), 0);
  for (int i = 0; i < 3; ++i) QTest::keyClick(row, Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(tabs->tabText(tabs->currentIndex()), Q("Loan terms"));
  QTest::keyClick(row, Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(tabs->currentIndex(), 0);
  QTest::keyClick(row, Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(tabs->currentIndex(), tabs->count() - 1);
  EXPECT_EQ(w->Row(), 6) << "the stepper kept its value";
}

// The steppers move the cell along the grid's axes; every cell is reachable from the keyboard.
TEST_F(ScheduleWindow, SteppersMoveAlongRowsAndColumnsByKeyboard) {
  Open();
  auto* row = Get<QSpinBox>("spnRow");
  auto* col = Get<QSpinBox>("spnCol");
  EXPECT_EQ(test::AccessibleName(row), Q("Loan amount row"));
  EXPECT_EQ(test::AccessibleName(col), Q("Rate column"));
  Press(row, Qt::Key_Up);
  Press(col, Qt::Key_Up);
  EXPECT_EQ(w->Row(), 7);
  EXPECT_EQ(w->Col(), 5);
  // Row 7 is one $1000 step above the centre's loan, column 5 one 1/2 % step above its rate.
  EXPECT_TRUE(CellText().startsWith(Q("Loan $101,000.00   Rate 9.250 %"))) << CellText().toStdString();
  Press(row, Qt::Key_Down, 20);
  Press(col, Qt::Key_Down, 20);
  EXPECT_EQ(w->Row(), 1);
  EXPECT_EQ(w->Col(), 1);
  EXPECT_TRUE(CellText().startsWith(Q("Loan $95,000.00   Rate 7.250 %"))) << CellText().toStdString();
  Press(row, Qt::Key_Up, 20);
  EXPECT_EQ(w->Row(), 11);

  // The axes are named after the mode.
  inputs.mode = 2;
  w->Recompute();
  EXPECT_EQ(test::AccessibleName(row), Q("Loan amount row"));
  EXPECT_EQ(test::AccessibleName(col), Q("Payment column"));
  inputs.mode = 1;
  w->Recompute();
  EXPECT_EQ(test::AccessibleName(row), Q("Payment row"));
  EXPECT_EQ(test::AccessibleName(col), Q("Rate column"));
}

TEST_F(ScheduleWindow, ExtraEachMonthShowsPaymentsSoonerAndInterestSaved) {
  const QByteArray lastValues = "[LastValues]\r\nLoan=120000\r\nInterest=7.5\r\n";
  {
    QFile ini(Ini());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(lastValues);
  }
  Open();
  TypeInto(Get<TNumEdit>("edtExtra"), Q("100"));
  EXPECT_EQ(w->SummaryValue(Q("payments")), Q("238"));
  EXPECT_EQ(w->SummaryValue(Q("interest")), Q("$110,882.68"));
  EXPECT_EQ(w->SummaryValue(Q("sooner")), Q("122 payments"));
  EXPECT_EQ(w->SummaryValue(Q("saved")), Q("$72,330.29"));
  EXPECT_EQ(w->SummaryValue(Q("extra")), Q("$23,700.00"));
  EXPECT_EQ(w->SummaryValue(Q("finalPayment")), Q("$734.78"));
  EXPECT_EQ(Table().rowCount(), 238);
  EXPECT_EQ(At(0, 5), Q("$100.00"));
  EXPECT_EQ(At(0, 4), Q("$157.53"));  // principal includes the extra
  // The chart has the second balance line, ending at the payoff.
  EXPECT_EQ(w->Chart().PayoffPayment(), 238);
  EXPECT_EQ(w->Chart().Data().balance.size(), 361u);

  // The extra is kept in the settings file, beside the main window's section, and comes back.
  const QByteArray ini = ReadAll(Ini());
  EXPECT_TRUE(ini.startsWith(lastValues)) << ini.toStdString();
  EXPECT_TRUE(ini.contains("[Schedule]\r\nExtraMonthly=100.00\r\nExtraFrom=1\r\n")) << ini.toStdString();
  w.reset();
  Open();
  EXPECT_DOUBLE_EQ(Get<TNumEdit>("edtExtra")->Value(), 100);
  EXPECT_EQ(w->SummaryValue(Q("sooner")), Q("122 payments"));
}

TEST_F(ScheduleWindow, YearlyViewAndFirstPaymentDates) {
  Open();
  QTest::mouseClick(Get<QCheckBox>("chkYearly"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(Table().rowCount(), 30);
  QStringList year1;
  for (int c = 0; c < 8; ++c) year1 << At(0, c);
  EXPECT_EQ(year1, QStringList({Q("1"), Q("1 to 12"), Q("$9,440.40"), Q("$8,721.63"), Q("$718.77"),
                                Q("$0.00"), Q("$9,440.40"), Q("$99,281.23")}));
  EXPECT_EQ(Table().headerData(0, Qt::Horizontal).toString(), Q("Year"));
  QTest::mouseClick(Get<QCheckBox>("chkYearly"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(Table().rowCount(), 360);

  // A first payment on the 31st: the following ones fall on the month's last day where it is shorter.
  // Dates in the regional short form.
  Get<QDateEdit>("dteFirst")->setDate(QDate(2027, 1, 31));
  Press(Get<QCheckBox>("chkFirst"), Qt::Key_Space);
  EXPECT_EQ(At(0, 1), Q("01/31/2027"));
  EXPECT_EQ(At(1, 1), Q("02/28/2027"));
  EXPECT_EQ(At(2, 1), Q("03/31/2027"));
  EXPECT_EQ(At(12, 1), Q("01/31/2028"));
  EXPECT_EQ(At(13, 1), Q("02/29/2028"));
  EXPECT_EQ(At(0, 3), Q("$729.17")) << "dates do not change the interest";
  EXPECT_EQ(w->SummaryValue(Q("payoff")), Q("payment 360 (12/31/2056)"));

  // With a date the years are calendar years: a first payment in July leaves six payments in 2027.
  Get<QDateEdit>("dteFirst")->setDate(QDate(2027, 7, 15));
  QTest::mouseClick(Get<QCheckBox>("chkYearly"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(Table().rowCount(), 31);
  QStringList y2027, y2028;
  for (int c = 0; c < 8; ++c) {
    y2027 << At(0, c);
    y2028 << At(1, c);
  }
  EXPECT_EQ(y2027, QStringList({Q("2027"), Q("1 to 6"), Q("$4,720.20"), Q("$4,368.65"), Q("$351.55"),
                                Q("$0.00"), Q("$4,720.20"), Q("$99,648.45")}));
  EXPECT_EQ(y2028.mid(0, 3), QStringList({Q("2028"), Q("7 to 18"), Q("$9,440.40")}));
}

// The window and the chart tool give the same schedule for random cells of all four modes, with
// random extras, dates, views and roundings: the window's widgets against the tool's arguments.
TEST_F(ScheduleWindow, RandomCellsGiveTheChartToolsSchedule) {
  Open();
  std::mt19937 rng(1225);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto number = [](double v) {
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
  };
  int schedules = 0;
  for (int i = 0; i < 120; ++i) {
    inputs.mode = i % 4;
    inputs.loan = pick(100000, 50000000) / 100.0;
    inputs.rate = pick(500, 15000) / 1000.0;
    inputs.term = pick(12, 480);
    inputs.payment = pick(20000, 600000) / 100.0;
    inputs.loanStep = pick(0, 8);
    inputs.rateStep = pick(0, 7);
    inputs.paymentStep = pick(0, 8);
    const int col = pick(1, 7), row = pick(1, 11);
    const double extra = pick(0, 1) ? pick(0, 30000) / 100.0 : 0,
                 lump = pick(0, 1) ? pick(0, 2000000) / 100.0 : 0;
    const int extraFrom = pick(1, 36), lumpAt = pick(1, 60);
    const bool dated = pick(0, 1), yearly = pick(0, 1), up = pick(0, 1);
    Get<TNumEdit>("edtExtra")->SetValue(extra);
    Get<QSpinBox>("spnExtraFrom")->setValue(extraFrom);
    Get<TNumEdit>("edtLump")->SetValue(lump);
    Get<QSpinBox>("spnLumpAt")->setValue(lumpAt);
    Get<QDateEdit>("dteFirst")->setDate(QDate(2027, pick(1, 12), 1));
    Get<QCheckBox>("chkFirst")->setChecked(dated);
    Get<QCheckBox>("chkYearly")->setChecked(yearly);
    Get<QComboBox>("cmbRounding")->setCurrentIndex(up ? 1 : 0);
    w->ShowCell(col, row);

    static const char* const kModes[] = {"payment", "loan", "rate", "term"};
    std::vector<std::string> args = {"--schedule",
                                     "--format",
                                     "csv",
                                     "--mode",
                                     kModes[inputs.mode],
                                     "--loan",
                                     number(inputs.loan),
                                     "--rate",
                                     number(inputs.rate),
                                     "--term",
                                     number(inputs.term),
                                     "--payment",
                                     number(inputs.payment),
                                     "--loan-step",
                                     std::to_string(inputs.loanStep),
                                     "--rate-step",
                                     std::to_string(inputs.rateStep),
                                     "--payment-step",
                                     std::to_string(inputs.paymentStep),
                                     "--cell",
                                     std::to_string(col) + "," + std::to_string(row),
                                     "--extra",
                                     number(extra) + "@" + std::to_string(extraFrom)};
    if (lump > 0) args.insert(args.end(), {"--lump", number(lump) + "@" + std::to_string(lumpAt)});
    const QDate first = Get<QDateEdit>("dteFirst")->date();
    if (dated) args.insert(args.end(), {"--first-payment", first.toString(Q("yyyy-MM")).toStdString()});
    if (yearly) args.push_back("--yearly");
    if (up) args.insert(args.end(), {"--round-payment", "up"});
    CliOptions options;
    std::string error, csv;
    ASSERT_TRUE(ParseChartOptions(args, options, error)) << error;
    std::ostringstream err;
    const int status = RunSchedule(options, RegionalSettings::UnitedStates(), csv, err);
    SCOPED_TRACE(LoanToJson(w->AskedLoan()));
    ASSERT_EQ(w->Answer().Ok(), status == 0) << err.str() << w->FailureText().toStdString();
    if (status != 0) continue;
    ++schedules;
    EXPECT_EQ(ScheduleCsv(w->Answer()), csv);
  }
  EXPECT_GT(schedules, 40) << "most random cells have a schedule";
}

TEST_F(ScheduleWindow, CopyAndSaveCsvWriteTheShownRows) {
  Open();
  ClickButton("btnCopy");
  const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // The loan's inputs lead, then the table as shown.
  ASSERT_EQ(lines.size(), 362);
  EXPECT_EQ(lines[0], Q("Loan $100,000.00   Rate 8.750 %   Term 360 months   Payment $786.70"));
  EXPECT_EQ(lines[1], Q("No.\tDate\tPayment\tInterest\tPrincipal\tExtra\tTotal paid\tBalance"));
  EXPECT_EQ(lines[2], Q("1\t\t$786.70\t$729.17\t$57.53\t$0.00\t$786.70\t$99,942.47"));

  // Save CSV writes the chart tool's CSV of the same loan, byte for byte: monthly, yearly, and with
  // an extra payment and dated payments.
  auto tool = [](QStringList args) {
    args = QStringList{Q("--schedule"), Q("--regional"), Q("us"),     Q("--format"), Q("csv"),
                       Q("--loan"),     Q("100000"),     Q("--rate"), Q("8.75"),     Q("--term"),
                       Q("360"),        Q("--payment"),  Q("786.7")} +
           args;
    QProcess run;
    run.start(Q(VARNELLO_CHART), args);
    EXPECT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    return run.readAllStandardOutput();
  };
  auto saved = [&](const char* name) {
    fakes.dialogs.saveAnswer = SaveFileAnswer{true, dir.filePath(Q(name)), 0};
    ClickButton("btnSaveCsv");
    return ReadAll(dir.filePath(Q(name)));
  };
  const QByteArray csv = saved("s.csv");
  ASSERT_EQ(fakes.dialogs.saveRequests.size(), 1u);
  EXPECT_EQ(fakes.dialogs.saveRequests[0].filters, QStringList({Q("CSV files (*.csv)")}));
  EXPECT_TRUE(
      csv.startsWith("n,date,payment,interest,principal,extra,paid,balance\r\n"
                     "1,,786.70,729.17,57.53,0.00,786.70,99942.47\r\n"))
      << csv.left(200).toStdString();
  EXPECT_EQ(csv, tool({}));

  // The yearly view is what is saved when it shows.
  QTest::mouseClick(Get<QCheckBox>("chkYearly"), Qt::LeftButton);
  QApplication::processEvents();
  const QByteArray yearly = saved("y.csv");
  EXPECT_TRUE(
      yearly.startsWith("year,first,last,paid,interest,principal,extra,balance\r\n"
                        "1,1,12,9440.40,8721.63,718.77,0.00,99281.23\r\n"))
      << yearly.left(200).toStdString();
  EXPECT_EQ(yearly, tool({Q("--yearly")}));
  QTest::mouseClick(Get<QCheckBox>("chkYearly"), Qt::LeftButton);
  TypeInto(Get<QWidget>("edtExtra"), Q("100"));
  Get<QSpinBox>("spnExtraFrom")->setValue(13);
  Get<QDateEdit>("dteFirst")->setDate(QDate(2027, 3, 1));
  QTest::mouseClick(Get<QCheckBox>("chkFirst"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(saved("x.csv"), tool({Q("--extra"), Q("100@13"), Q("--first-payment"), Q("2027-03")}));

  // Cancel writes nothing; a file that cannot be written is reported.
  fakes.dialogs.saveAnswer = SaveFileAnswer{};
  ClickButton("btnSaveCsv");
  QFile blocker(dir.filePath(Q("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  fakes.dialogs.saveAnswer = SaveFileAnswer{true, dir.filePath(Q("file/s.csv")), 0};
  ClickButton("btnSaveCsv");
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_TRUE(fakes.messages.shown[0].text.startsWith(Q("Unable to write to ")));
}

// The loan terms page: bi-weekly payments, a rate change typed into its table, a balloon; the
// summary, the marked rows and the saved CSV against the library and the chart tool.
TEST_F(ScheduleWindow, LoanTermsPageDrivesTheSchedule) {
  Open();
  ShowTermsPage();
  EXPECT_EQ(w->SummaryValue(Q("terms.Payments a year")), QString()) << "a monthly loan shows no terms";
  // Both dates of the window read in the regional form.
  EXPECT_EQ(Get<QDateEdit>("dteLoanDate")->displayFormat(), Get<QDateEdit>("dteFirst")->displayFormat());

  // Bi-weekly: the third entry of the list, chosen by keyboard.
  Press(Get<QComboBox>("cmbFrequency"), Qt::Key_Down, 2);
  EXPECT_EQ(Get<QComboBox>("cmbFrequency")->currentText(), Q("Bi-weekly"));
  EXPECT_TRUE(w->SummaryValue(Q("terms.Payments a year")).startsWith(Q("26 (biweekly")))
      << w->SummaryValue(Q("terms.Payments a year")).toStdString();
  // 360 months are 780 fortnights; the payment is the annuity at 8.75 % / 26.
  EXPECT_EQ(w->SummaryValue(Q("payments")), Q("780"));
  EXPECT_EQ(w->SummaryValue(Q("payoff")), Q("payment 780"));
  ASSERT_EQ(Table().rowCount(), 780);
  const long double j = 0.0875L / 26;
  const long double annuity = 100000 * j / (1 - std::pow(1 + j, -780.0L));
  EXPECT_EQ(w->Answer().terms.payment, static_cast<Money>(std::llround(annuity * 100)));
  EXPECT_EQ(w->Chart().Data().paymentsPerYear, 26) << "the chart's axis counts years";
  EXPECT_EQ(w->Chart().Data().years.size(), 30u);
  Press(Get<QComboBox>("cmbFrequency"), Qt::Key_Up, 2);
  ASSERT_EQ(Table().rowCount(), 360);

  // A rate change added with Insert, its rate typed over: the row is marked with its rate, and the
  // payment from it is the annuity of the balance over the 348 payments left.
  auto* rates = Get<QTableWidget>("tblRateChanges");
  Press(rates, Qt::Key_Insert);
  ASSERT_EQ(rates->rowCount(), 1);
  EXPECT_EQ(rates->item(0, 0)->text(), Q("13"));
  rates->setCurrentCell(0, 1);
  QTest::keyClick(rates, Qt::Key_F2);
  QApplication::processEvents();
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, rates);
  static_cast<QLineEdit*>(editor)->selectAll();
  QTest::keyClicks(editor, Q("7.5"));
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_EQ(w->AskedLoan().rateChanges, (std::vector<RateChangeAt>{{*Decimal::Parse("7.5"), 13}}));
  EXPECT_EQ(At(11, 0), Q("12"));
  EXPECT_EQ(At(12, 0), Q("13 \u25B8 7.500 %"));
  EXPECT_EQ(At(13, 0), Q("14"));
  EXPECT_TRUE(Table().index(12, 0).data(Qt::FontRole).value<QFont>().bold());
  EXPECT_FALSE(Table().index(13, 0).data(Qt::FontRole).value<QFont>().bold());
  const auto& rows = w->Answer().Shown().rows;
  ASSERT_GT(rows.size(), 13u);
  const long double k = 0.075L / 12;
  const long double recast = rows[11].balance / 100.0L * k / (1 - std::pow(1 + k, -348.0L));
  EXPECT_EQ(rows[12].payment, static_cast<Money>(std::llround(recast * 100)));
  EXPECT_EQ(rows[12].interest, static_cast<Money>(std::llround(rows[11].balance * k)));
  EXPECT_EQ(rows.size(), 360u);
  EXPECT_EQ(rows.back().balance, 0);
  using Steps = std::vector<std::pair<int, QString>>;
  EXPECT_EQ(w->Chart().Data().rateSteps, (Steps{{13, Q("7.500 %")}}));
  EXPECT_EQ(w->Chart().Data().balloonAt, 0);

  // A balloon with payment 60: the last row pays the whole balance with its interest.
  Press(Get<QCheckBox>("chkBalloon"), Qt::Key_Space);
  auto* balloonAt = Get<QSpinBox>("spnBalloonAt");
  ASSERT_TRUE(balloonAt->isEnabled());
  balloonAt->setFocus(Qt::TabFocusReason);
  balloonAt->selectAll();
  QTest::keyClicks(balloonAt, Q("60"));
  QApplication::processEvents();
  ASSERT_EQ(Table().rowCount(), 60);
  const auto& due = w->Answer().Shown().rows;
  EXPECT_EQ(due[59].payment, due[58].balance + std::llround(due[58].balance * k));
  EXPECT_EQ(due[59].balance, 0);
  EXPECT_TRUE(w->SummaryValue(Q("terms.Balloon")).endsWith(Q("with payment 60")));
  EXPECT_EQ(w->Chart().Data().balloonAt, 60);

  // Save CSV writes what the chart tool writes for the same terms.
  Press(Get<QComboBox>("cmbFrequency"), Qt::Key_Down, 2);
  fakes.dialogs.saveAnswer = SaveFileAnswer{true, dir.filePath(Q("terms.csv")), 0};
  ClickButton("btnSaveCsv");
  QProcess tool;
  tool.start(Q(VARNELLO_CHART),
             {Q("--schedule"), Q("--regional"), Q("us"), Q("--format"), Q("csv"), Q("--loan"), Q("100000"),
              Q("--rate"), Q("8.75"), Q("--term"), Q("360"), Q("--payment"), Q("786.7"), Q("--frequency"),
              Q("biweekly"), Q("--rate-change"), Q("7.5@13"), Q("--balloon-at"), Q("60")});
  ASSERT_TRUE(tool.waitForFinished(60000));
  ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  const QByteArray csv = ReadAll(dir.filePath(Q("terms.csv")));
  EXPECT_EQ(csv.count('\n'), 62) << "header, 60 rows, total";
  EXPECT_EQ(csv, tool.readAllStandardOutput());
}

// The adjustable-rate form fills the rate changes; the caps worked by hand from 8.75 %: the index
// path 4 + 2.75 falls by the first cap's 2 points at once, the worst case climbs 2 points a year to
// the lifetime cap 5 points above the start.
TEST_F(ScheduleWindow, AdjustableRateFormFillsTheRateChanges) {
  Open();
  ShowTermsPage();
  auto* rates = Get<QTableWidget>("tblRateChanges");
  auto rows = [rates] {
    QStringList out;
    for (int r = 0; r < rates->rowCount(); ++r)
      out << rates->item(r, 0)->text() + Q("@") + rates->item(r, 1)->text();
    return out;
  };
  struct Case {
    bool worst;
    QStringList expected;
  } cases[] = {{false, {Q("61@6.750")}}, {true, {Q("61@10.750"), Q("73@12.750"), Q("85@13.750")}}};
  for (const Case& c : cases) {
    test::WhenModal([&](QWidget* form) {
      auto* worst = form->findChild<QCheckBox*>(Q("chkArmWorst"));
      ASSERT_NE(worst, nullptr);
      if (worst->isChecked() != c.worst) QTest::keyClick(worst, Qt::Key_Space);
      QTest::keyClick(form, Qt::Key_Return);
    });
    ClickButton("btnArm");
    EXPECT_EQ(rows(), c.expected) << c.worst;
    const auto& shown = w->Answer().Shown().rows;
    ASSERT_EQ(shown.size(), 360u);
    EXPECT_TRUE(shown[60].rateChanged);
    EXPECT_EQ(shown[60].rateMilli, c.worst ? 10750 : 6750);
    EXPECT_EQ(At(60, 0), Q(c.worst ? "61 \u25B8 10.750 %" : "61 \u25B8 6.750 %"));
  }
  // The worst case's payment steps up with each change.
  const auto& worst = w->Answer().Shown().rows;
  EXPECT_GT(worst[60].payment, worst[59].payment);
  EXPECT_GT(worst[72].payment, worst[71].payment);
  EXPECT_GT(worst[84].payment, worst[83].payment);
  EXPECT_EQ(worst[85].payment, worst[84].payment);
  // Delete in the table removes the current row.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  rates->setCurrentCell(0, 0);
  Press(rates, Qt::Key_Delete);
  EXPECT_EQ(rows(), QStringList({Q("73@12.750"), Q("85@13.750")}));
}

// A scenario's terms come back into the controls as they were saved, through the file's JSON.
TEST_F(ScheduleWindow, LoanTermsRoundTripThroughAScenario) {
  Open();
  Loan saved = w->AskedLoan();
  saved.frequency = Frequency::kSemiMonthly;
  saved.compounding = Compounding::kSemiAnnual;
  saved.firstPayment = Date{2027, 3, 15};
  saved.loanDate = Date{2027, 2, 20};
  saved.dayCount = DayCount::k30360;
  saved.oddDays = OddDays::kPrepaid;
  saved.balloonAt = 120;
  saved.interestOnly = 24;
  saved.extras = ExtraEffect::kRecast;
  saved.keepPayment = true;
  saved.rateChanges = {{*Decimal::Parse("7.25"), 61}, {*Decimal::Parse("9"), 97}};
  std::string error;
  const std::optional<Loan> read = LoanFromJson(LoanToJson(saved), error);
  ASSERT_TRUE(read) << error;
  w->LoadScenario(*read);
  EXPECT_EQ(Get<QComboBox>("cmbFrequency")->currentText(), Q("Semi-monthly"));
  EXPECT_EQ(Get<QTableWidget>("tblRateChanges")->rowCount(), 2);
  Loan stored;
  w->StoreScenario(stored);
  EXPECT_EQ(LoanToJson(stored), LoanToJson(saved));
  EXPECT_EQ(w->AskedLoan(), saved);
  // Back to no terms: the table and the checks empty again.
  Loan plain;
  plain.cellColumn = saved.cellColumn;
  plain.cellRow = saved.cellRow;
  w->LoadScenario(plain);
  EXPECT_FALSE(w->AskedLoan().HasLoanTerms());
  EXPECT_EQ(Get<QTableWidget>("tblRateChanges")->rowCount(), 0);
}

// The rate-change table writes and reads rates with the regional decimal separator: a new row's
// rate, a scenario's and the adjustable rate's rows alike.
TEST_F(ScheduleWindow, RateChangesTakeTheRegionalDecimal) {
  RegionalSettings comma = RegionalSettings::UnitedStates();
  comma.decimalSeparator = ",";
  comma.thousandSeparator = ".";
  Open(4, 6, comma);
  ShowTermsPage();
  auto* rates = Get<QTableWidget>("tblRateChanges");
  Press(rates, Qt::Key_Insert);
  ASSERT_EQ(rates->rowCount(), 1);
  EXPECT_EQ(rates->item(0, 1)->text(), Q("8,75"));
  EXPECT_EQ(w->AskedLoan().rateChanges, (std::vector<RateChangeAt>{{*Decimal::Parse("8.75"), 13}}));
  rates->item(0, 1)->setText(Q("7,5"));
  EXPECT_EQ(w->AskedLoan().rateChanges, (std::vector<RateChangeAt>{{*Decimal::Parse("7.5"), 13}}));

  Loan saved = w->AskedLoan();
  saved.rateChanges = {{*Decimal::Parse("7.25"), 61}};
  w->LoadScenario(saved);
  ASSERT_EQ(rates->rowCount(), 1);
  EXPECT_EQ(rates->item(0, 1)->text(), Q("7,25"));
}

// On a full disk Save CSV and Save PDF fail with the system's reason and keep the old files.
TEST_F(ScheduleWindow, FullDiskKeepsTheOldFilesAndSaysWhy) {
  test::FullDisk disk;
  if (!disk.Mounted()) GTEST_SKIP() << disk.Reason();
  Open();
  const std::string old = "an older schedule\n" + std::string(3000, 'o');
  const struct {
    const char* file;
    const char* button;
  } saves[] = {{"s.csv", "btnSaveCsv"}, {"s.pdf", "btnSavePdf"}};
  for (const auto& s : saves) test::FullDisk::Write(disk.Path(s.file), old);
  ASSERT_TRUE(disk.Fill());
  for (const auto& s : saves) {
    SCOPED_TRACE(s.file);
    fakes.messages.shown.clear();
    const QString path = QString::fromStdString(disk.Path(s.file));
    fakes.dialogs.saveAnswer = SaveFileAnswer{true, path, 0};
    ClickButton(s.button);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, Q("Unable to write to ") + path + Q("\nNo space left on device"));
    EXPECT_EQ(test::FullDisk::Read(disk.Path(s.file)), old);
  }
  EXPECT_EQ(disk.Names(), (std::set<std::string>{"s.csv", "s.pdf"}));
}

// The chart page paints its texts in the window's font, the size of every other text of the window.
TEST_F(ScheduleWindow, ChartTextsAreTheWindowsFont) {
  Open();
  auto* tabs = Get<QTabWidget>("tabs");
  tabs->setCurrentIndex(1);
  QApplication::processEvents();
  auto* view = Get<QWidget>("chart");
  ASSERT_TRUE(view->isVisible());
  test::TextRecorder page(view->size());
  view->render(&page);
  const double height = QFontMetricsF(w->font(), &page).height();
  ASSERT_GE(page.Texts().size(), 10u);
  for (const test::TextRecorder::Text& text : page.Texts())
    EXPECT_NEAR(QFontMetricsF(text.font, &page).height(), height, 0.5) << text.text.toStdString();
}

TEST_F(ScheduleWindow, SavePdfAndPrintHaveEveryRowTheSummaryAndTheChart) {
  Open();
  fakes.dialogs.saveAnswer = SaveFileAnswer{true, dir.filePath(Q("s.pdf")), 0};
  ClickButton("btnSavePdf");
  ClickButton("btnPrint");
  EXPECT_EQ(printDialog.calls, 1);
  for (const QString& pdf : {dir.filePath(Q("s.pdf")), printDialog.file}) {
    SCOPED_TRACE(pdf.toStdString());
    const int pages = test::PdfPageCount(pdf);
    ASSERT_GT(pages, 2);
    const QString first = test::PdfText(pdf, 1);
    EXPECT_TRUE(first.contains(Q("Total interest"))) << first.toStdString();
    EXPECT_TRUE(first.contains(Q("$183,212.97")));
    EXPECT_TRUE(first.contains(Q("$99,942.47")));
    const QString all = test::PdfText(pdf);
    // Payment 359 leaves $781.97, the last payment is made in full.
    EXPECT_TRUE(all.contains(Q("$781.97")));
    const QString last = test::PdfText(pdf, pages);
    EXPECT_TRUE(last.contains(Q("Balance and interest and principal per year"))) << last.toStdString();
    EXPECT_TRUE(last.contains(Q("Paid off: payment 360")));
  }
  // A cancelled print dialog prints nothing.
  printDialog.accept = false;
  printDialog.file = dir.filePath(Q("cancelled.pdf"));
  ClickButton("btnPrint");
  EXPECT_FALSE(QFile::exists(printDialog.file));
  EXPECT_TRUE(fakes.messages.shown.empty());

  // Output that cannot be opened is reported, by either command.
  QFile blocker(dir.filePath(Q("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  printDialog.accept = true;
  printDialog.file = dir.filePath(Q("file/printed.pdf"));
  ClickButton("btnPrint");
  fakes.dialogs.saveAnswer = SaveFileAnswer{true, dir.filePath(Q("file/s.pdf")), 0};
  ClickButton("btnSavePdf");
  ASSERT_EQ(fakes.messages.shown.size(), 2u);
  EXPECT_EQ(fakes.messages.shown[0].text, Q("The schedule could not be printed."));
  EXPECT_TRUE(fakes.messages.shown[1].text.startsWith(Q("Unable to write to ")));
}

// A cell without a value and a schedule the engine refuses: the message stands where the table was.
TEST_F(ScheduleWindow, CellWithoutScheduleShowsWhyInPlaceOfTheTable) {
  struct Case {
    const char* name;
    CellInputs in;
    int col;
    const char* expected;  // the text shown
  };
  const Case cases[] = {
      // Term mode, column 1 three $75 steps below $735.00.
      {"below interest",
       {.mode = 3, .loan = 100000, .rate = 8.75, .term = 360, .payment = 735, .paymentStep = 3},
       1,
       "A payment of $510.00 does not cover the first month's interest of $729.17, so the loan is never "
       "repaid."},
      // $729.25 clears $0.08 a month at first: well over 1200 payments.
      {"too long",
       {.mode = 3, .loan = 100000, .rate = 8.75, .term = 360, .payment = 729.25, .paymentStep = 3},
       4,
       "The schedule stops at 1,200 payments, and the loan is not repaid within them."},
      // The grid refuses a term that is no whole number of months; so does the cell.
      {"no whole term",
       {.mode = 0, .loan = 100000, .rate = 8.75, .term = 360.5, .payment = 786.7},
       4,
       "This cell has no value: '360.5' is not a valid integer value."},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    inputs = c.in;
    w->ShowCell(c.col, 6);
    EXPECT_FALSE(w->FailureText().isEmpty());
    EXPECT_EQ(w->FailureText(), Q(c.expected));
    EXPECT_FALSE(Get<QTableView>("tblSchedule")->isVisible());
    EXPECT_TRUE(w->SummaryValue(Q("payment")).isEmpty());
    EXPECT_FALSE(Get<QPushButton>("btnCopy")->isEnabled());
    EXPECT_FALSE(Get<QPushButton>("btnSavePdf")->isEnabled());
  }
  // Back to a cell with a schedule: the table returns.
  inputs = CellInputs{.mode = 0, .loan = 100000, .rate = 8.75, .term = 360, .payment = 786.7};
  w->Recompute();
  EXPECT_TRUE(w->FailureText().isEmpty());
  EXPECT_TRUE(Get<QTableView>("tblSchedule")->isVisible());
}

// It follows the main window: new inputs, same row and column.
TEST_F(ScheduleWindow, RecomputeKeepsTheCellAndReadsNewInputs) {
  Open(3, 2);
  inputs.loan = 200000;
  w->Recompute();
  EXPECT_EQ(w->Col(), 3);
  EXPECT_EQ(w->Row(), 2);
  // Row 2 is four $1000 steps below the centre, column 3 one 1/2 % step below.
  EXPECT_TRUE(CellText().startsWith(Q("Loan $196,000.00   Rate 8.250 %"))) << CellText().toStdString();
}

TEST_F(ScheduleWindow, TermModeSaysWhenTheScheduleHasAPaymentMore) {
  // Term mode: loan $100,000 (row 6), payment $786.70 (column 4), rate 8.75 %. The cell shows
  // 360.00 months (the exact term is 360.0009); the cent schedule leaves $0.97 after payment 360,
  // so a 361st payment of $0.98 clears it.
  inputs = CellInputs{.mode = 3, .loan = 100000, .rate = 8.75, .term = 360, .payment = 786.7};
  Open();
  EXPECT_TRUE(CellText().contains(Q("until paid off (the cell shows 360.00 months)")))
      << CellText().toStdString();
  EXPECT_EQ(w->SummaryValue(Q("payments")), Q("361"));
  EXPECT_EQ(w->SummaryValue(Q("finalPayment")), Q("$0.98"));
  EXPECT_TRUE(
      w->SummaryValue(Q("termNote")).contains(Q("1 payment more than the cell shows (361 against 360)")))
      << w->SummaryValue(Q("termNote")).toStdString();

  // A payment that clears the loan within the months shown needs no note: $800 shows 333.68 months.
  inputs.payment = 800;
  w->Recompute();
  EXPECT_TRUE(w->SummaryValue(Q("termNote")).isEmpty()) << w->SummaryValue(Q("termNote")).toStdString();
}

TEST_F(ScheduleWindow, CostsShowTheFourFiguresBesideTheNoteRate) {
  Open();
  EXPECT_EQ(Get<QLabel>("lblAmountFinanced")->text(), Q("$100,000.00"));
  EXPECT_EQ(Get<QLabel>("lblTotalOfPayments")->text(), Q("$283,212.97"));
  EXPECT_EQ(Get<QLabel>("lblFinanceCharge")->text(), Q("$183,212.97"));
  EXPECT_EQ(Get<QLabel>("lblNoteRate")->text(), Q("8.750 %"));
  EXPECT_TRUE(Get<QLabel>("lblCostsNote")->text().startsWith(Q("These figures assume the first payment")));
  // Two points: $2,000.00 paid up front.
  Get<QTabWidget>("tabs")->setCurrentIndex(2);
  TypeInto(w->findChild<QWidget*>(Q("edtPoints")), Q("2"));
  EXPECT_EQ(Get<QLabel>("lblAmountFinanced")->text(), Q("$98,000.00"));
  EXPECT_EQ(Get<QLabel>("lblFinanceCharge")->text(), Q("$185,212.97"));
  // APRs from a separate present-value solve over the same 360 cent payments: 8.750002 % with no
  // charges, 8.974043 % on $98,000.00 financed.
  EXPECT_EQ(Get<QLabel>("lblApr")->text(), Q("8.974 %"));
  TypeInto(w->findChild<QWidget*>(Q("edtPoints")), Q("0"));
  EXPECT_EQ(Get<QLabel>("lblApr")->text(), Q("8.750 %"));
  // Other charges count like points.
  TypeInto(w->findChild<QWidget*>(Q("edtFees")), Q("2000"));
  EXPECT_EQ(Get<QLabel>("lblApr")->text(), Q("8.974 %"));
  EXPECT_EQ(Get<QLabel>("lblAmountFinanced")->text(), Q("$98,000.00"));
}

// A screen reader meets a figure apart from its caption: its name carries the caption and the value,
// and follows the value. With 100 points nothing is financed, and the APR says so.
TEST_F(ScheduleWindow, FiguresAreNamedWithTheirValues) {
  Open();
  auto spoken = [&](const QString& caption) {
    QStringList names;
    for (QLabel* label : w->findChildren<QLabel*>())
      if (label->text() != caption + Q(":") && test::AccessibleName(label).startsWith(caption + Q(":")))
        names << test::AccessibleName(label);
    return names;
  };
  EXPECT_EQ(spoken(Q("Total interest")), QStringList({Q("Total interest: $183,212.97")}));
  EXPECT_EQ(spoken(Q("Finance Charge")), QStringList({Q("Finance Charge: $183,212.97")}));
  EXPECT_EQ(spoken(Q("Annual Percentage Rate")), QStringList({Q("Annual Percentage Rate: 8.750 %")}));
  Get<QTabWidget>("tabs")->setCurrentIndex(2);
  TypeInto(w->findChild<QWidget*>(Q("edtPoints")), Q("2"));
  EXPECT_EQ(spoken(Q("Amount Financed")), QStringList({Q("Amount Financed: $98,000.00")}));
  EXPECT_EQ(spoken(Q("Annual Percentage Rate")), QStringList({Q("Annual Percentage Rate: 8.974 %")}));
  TypeInto(w->findChild<QWidget*>(Q("edtPoints")), Q("100"));
  EXPECT_EQ(Get<QLabel>("lblApr")->text(), Q("nothing is financed"));
  EXPECT_EQ(spoken(Q("Amount Financed")), QStringList({Q("Amount Financed: $0.00")}));
}

// The cost rule chosen by keyboard in the Costs group: the figure becomes the APRC, Compare Offers
// follows the setting, and a reopened window keeps it. (1 + 8.974043 % / 12)^12 - 1 = 9.3525 % with
// $2,000.00 charges; 9.1096 % of 8.750002 % without.
TEST_F(ScheduleWindow, EuropeanAprcIsKeptAndCompareOffersFollowsIt) {
  Open();
  Get<QTabWidget>("tabs")->setCurrentIndex(2);
  TypeInto(w->findChild<QWidget*>(Q("edtFees")), Q("2000"));
  EXPECT_EQ(Get<QLabel>("lblApr")->text(), Q("8.974 %"));
  auto* rule = Get<QComboBox>("cmbCostRule");
  EXPECT_EQ(rule->currentText(), Q("United States APR"));
  Press(rule, Qt::Key_Down);
  EXPECT_EQ(rule->currentText(), Q("European APRC"));
  EXPECT_EQ(Get<QLabel>("lblApr")->text(), Q("9.353 %"));
  EXPECT_EQ(Get<QLabel>("lblApr")->accessibleName(), Q("Annual Percentage Rate of Charge (APRC): 9.353 %"));
  EXPECT_TRUE(ReadAll(Ini()).contains("CostRule=eu"));
  EXPECT_FALSE(Get<QLabel>("lblRatesAssumed")->isVisible());  // a fixed rate assumes nothing

  auto offers = [&] {
    TfrmCompareOffers compare(fakes.services(), RegionalSettings::UnitedStates(), Loan{}, Ini());
    compare.show();
    QApplication::processEvents();
    return compare.RowTexts(kAprRow);
  };
  const QStringList european = offers();
  ASSERT_GE(european.size(), 3);
  EXPECT_EQ(european[0], Q("APRC"));
  EXPECT_EQ(european[1], Q("9.110%"));

  w->close();
  w.reset();
  Open();
  EXPECT_EQ(Get<QComboBox>("cmbCostRule")->currentText(), Q("European APRC"));
  EXPECT_EQ(Get<QLabel>("lblApr")->text(), Q("9.353 %"));
  Press(Get<QComboBox>("cmbCostRule"), Qt::Key_Up);
  EXPECT_EQ(Get<QLabel>("lblApr")->text(), Q("8.974 %"));
  EXPECT_TRUE(ReadAll(Ini()).contains("CostRule=us"));
  const QStringList us = offers();
  ASSERT_GE(us.size(), 3);
  EXPECT_EQ(us[0], Q("APR"));
  EXPECT_EQ(us[1], Q("8.750%"));
}

// The cell's payment 786.7004... is $786.70 to the nearest cent and $786.71 rounded up; the choice
// is kept with the other settings.
TEST_F(ScheduleWindow, PaymentRoundingUpTakesTheNextCent) {
  Open();
  auto* rounding = Get<QComboBox>("cmbRounding");
  Press(rounding, Qt::Key_Down);
  EXPECT_EQ(rounding->currentIndex(), 1);
  EXPECT_EQ(w->SummaryValue(Q("payment")), Q("$786.71"));
  EXPECT_EQ(At(0, 4), Q("$57.54"));
  EXPECT_TRUE(ReadAll(Ini()).contains("Rounding=Up"));
  Press(rounding, Qt::Key_Up);
  EXPECT_EQ(w->SummaryValue(Q("payment")), Q("$786.70"));
}

TEST_F(ScheduleWindow, F1OpensTheWindowsHelpTopic) {
  Open();
  Press(Get<QSpinBox>("spnRow"), Qt::Key_F1);
  EXPECT_EQ(fakes.help.calls, QStringList({Q("partialkey help-file Schedule window")}));

  // The shipped help document has that keyword, and it leads to the window's own topic.
  QFile file(Q(VARNELLO_HELP_DOCUMENT));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const auto document = ParseHelpDocument(QString::fromUtf8(file.readAll()));
  ASSERT_TRUE(document.has_value());
  QStringList topics;
  for (const HelpIndexEntry& entry : BuildHelpIndex(*document))
    if (entry.keyword.startsWith(Q("Schedule window"), Qt::CaseInsensitive)) topics << entry.topicId;
  EXPECT_EQ(topics, QStringList({Q("schedule")}));
  ASSERT_NE(document->Find(Q("schedule")), nullptr);
  EXPECT_EQ(document->Find(Q("schedule"))->title, Q("The Schedule window"));
}

TEST_F(ScheduleWindow, ScreenReaderFindsEveryControlNamed) {
  Open();
  const auto items = test::InteractiveItems(w.get());
  ASSERT_GT(items.size(), 10u);
  bool table = false;
  for (const test::AccessibleItem& item : items) {
    EXPECT_FALSE(item.name.trimmed().isEmpty()) << item.objectName.toStdString();
    if (item.role == QAccessible::Table && item.name == Q("Schedule")) table = true;
  }
  EXPECT_TRUE(table);
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Get<QTableView>("tblSchedule"));
  ASSERT_NE(grid, nullptr);
  ASSERT_NE(grid->tableInterface(), nullptr);
  EXPECT_EQ(grid->tableInterface()->columnCount(), 8);
  EXPECT_EQ(grid->tableInterface()->rowCount(), 360);
  QStringList headers;
  for (int c = 0; c < 8; ++c) {
    QAccessibleInterface* cell = grid->tableInterface()->cellAt(0, c);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->tableCellInterface(), nullptr);
    const test::HeaderCells columnHeaders = test::Owned(cell->tableCellInterface()->columnHeaderCells());
    ASSERT_EQ(columnHeaders.size(), 1);
    headers << columnHeaders.front()->text(QAccessible::Name);
  }
  EXPECT_EQ(headers, QStringList({Q("No."), Q("Date"), Q("Payment"), Q("Interest"), Q("Principal"),
                                  Q("Extra"), Q("Total paid"), Q("Balance")}));
  EXPECT_EQ(grid->tableInterface()->cellAt(359, 2)->text(QAccessible::Name), Q("$787.67"));
  // Each row is named by its payment number, and the window reads as a window, not a filler.
  const test::HeaderCells rowHeaders =
      test::Owned(grid->tableInterface()->cellAt(359, 2)->tableCellInterface()->rowHeaderCells());
  ASSERT_EQ(rowHeaders.size(), 1);
  EXPECT_EQ(rowHeaders.front()->text(QAccessible::Name), Q("360"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(w.get())->role(), QAccessible::Window);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(w.get())->text(QAccessible::Name), Q("Schedule"));
  EXPECT_EQ(test::AccessibleName(Get<QWidget>("edtExtra")), Q("Extra each month"));
  EXPECT_EQ(test::AccessibleName(Get<QWidget>("spnExtraFrom")), Q("starting with payment"));
  EXPECT_EQ(test::AccessibleName(Get<QWidget>("edtLump")), Q("One-time extra"));
  EXPECT_EQ(test::AccessibleName(Get<QWidget>("spnLumpAt")), Q("with payment"));
  QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(Get<QWidget>("chart"));
  ASSERT_NE(chart, nullptr);
  EXPECT_TRUE(chart->text(QAccessible::Description).contains(Q("1: interest $8,721.63")));
}

// Opened from the main window: a double-click takes the cell under the mouse, Ctrl+D the selected
// one, and the window follows the main window's inputs.
class ScheduleFromMainWindow : public test::ProgramTest {
 protected:
  TfrmMain* w = nullptr;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    w = mainWindow;
  }
  void TearDown() override { CloseProgram(); }
  TStringAlignGrid* Grid() const { return w->findChild<TStringAlignGrid*>(Q("grdTable")); }
  QString ScheduleCell() const {
    return w->ScheduleWindow() ? w->ScheduleWindow()->findChild<QLabel*>(Q("lblCell"))->text() : QString();
  }
};

TEST_F(ScheduleFromMainWindow, DoubleClickOpensTheCellUnderTheMouse) {
  // Loan mode: the first click rebuilds the grid and puts the selection back on the centre.
  QTest::mouseClick(w->findChild<TRadioGroup*>(Q("rgCalculate"))->Button(1), Qt::LeftButton);
  QApplication::processEvents();
  TStringAlignGrid* grid = Grid();
  const QPoint at = grid->visualRect(grid->model()->index(3, 2)).center();
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QApplication::processEvents();
  ASSERT_NE(w->ScheduleWindow(), nullptr);
  EXPECT_EQ(grid->Col(), 4);
  EXPECT_EQ(grid->Row(), 6);
  EXPECT_EQ(w->ScheduleWindow()->Col(), 2);
  EXPECT_EQ(w->ScheduleWindow()->Row(), 3);
  EXPECT_TRUE(w->ScheduleWindow()->isVisible());
  EXPECT_EQ(test::AccessibleName(w->ScheduleWindow()->findChild<QSpinBox*>(Q("spnRow"))), Q("Payment row"));
  // A header cell opens nothing new: the window stays on its cell.
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                     grid->visualRect(grid->model()->index(0, 0)).center());
  QApplication::processEvents();
  EXPECT_EQ(w->ScheduleWindow()->Col(), 2);
}

TEST_F(ScheduleFromMainWindow, CtrlDOpensTheSelectedCellAndTheWindowFollowsTheInputs) {
  QTest::keyClick(w, Qt::Key_D, Qt::ControlModifier);
  QApplication::processEvents();
  ASSERT_NE(w->ScheduleWindow(), nullptr);
  EXPECT_EQ(w->ScheduleWindow()->Col(), 4);
  EXPECT_EQ(w->ScheduleWindow()->Row(), 6);
  EXPECT_TRUE(ScheduleCell().startsWith(Q("Loan $100,000.00   Rate 8.750 %")))
      << ScheduleCell().toStdString();

  auto* loan = w->findChild<TNumEdit*>(Q("edtLoan"));
  w->activateWindow();
  loan->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  loan->selectAll();
  QTest::keyClicks(loan, Q("150000"));
  QTest::keyClick(loan, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_TRUE(ScheduleCell().startsWith(Q("Loan $150,000.00   Rate 8.750 %")))
      << ScheduleCell().toStdString();
  EXPECT_EQ(w->ScheduleWindow()->Col(), 4);

  // A step of another increment: the cell keeps its place, its rate moves with the columns.
  QTest::mouseClick(w->findChild<TRadioGroup*>(Q("rgInterest"))->Button(0), Qt::LeftButton);
  QApplication::processEvents();
  w->ScheduleWindow()->ShowCell(5, 6);
  EXPECT_TRUE(ScheduleCell().startsWith(Q("Loan $150,000.00   Rate 8.875 %")))
      << ScheduleCell().toStdString();

  // The pop-up item takes the cell the menu was opened on.
  TStringAlignGrid* grid = Grid();
  const QPoint at = grid->visualRect(grid->model()->index(2, 7)).center();
  Q_EMIT grid->customContextMenuRequested(at);
  w->PopupMenu()->close();
  w->PopScheduleAction()->trigger();
  EXPECT_EQ(w->ScheduleWindow()->Col(), 7);
  EXPECT_EQ(w->ScheduleWindow()->Row(), 2);
}

}  // namespace
}  // namespace vn

// The Check an APR window driven as a user does: the published examples typed in, the Loan menu's
// command, bad entries and their reasons, the keyboard and what a screen reader finds.
#include "app/aprwindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

#include "app/appcontroller.h"
#include "app/mainwindow.h"
#include "engine/paymentstream.h"
#include "support/accessible.h"
#include "support/aprexamples.h"
#include "support/fakes.h"

namespace vn {
namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The amount in minor units as typed with a point: 23000 -> "230.00".
QString Typed(Money amount) { return Q(PlainMoney(amount, 2)); }

class CheckAprWindow : public ::testing::Test {
 protected:
  std::unique_ptr<TfrmCheckApr> w;

  void Open(RegionalSettings rs = RegionalSettings::UnitedStates()) {
    w = std::make_unique<TfrmCheckApr>(rs);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  }

  template <class T>
  T* Get(const QString& name) const {
    T* child = w->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
  }

  void Focus(QWidget* input) {
    input->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(input->hasFocus()) << input->objectName().toStdString();
  }

  // Replaces an input's text by typing, then Tab away.
  void TypeInto(const QString& name, const QString& text) {
    auto* input = Get<QLineEdit>(name);
    Focus(input);
    input->selectAll();
    QTest::keyClick(input, Qt::Key_Delete);
    QTest::keyClicks(input, text);
    QTest::keyClick(input, Qt::Key_Tab);
    QApplication::processEvents();
  }

  void TypeCount(int row, int count) {
    auto* spin = Get<QSpinBox>(Q("spnCount") + QString::number(row));
    Focus(spin);
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, QString::number(count));
    QTest::keyClick(spin, Qt::Key_Tab);
    QApplication::processEvents();
  }

  // Picks a list's entry with the arrow keys.
  void Choose(const QString& name, int index) {
    auto* list = Get<QComboBox>(name);
    Focus(list);
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(list, Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_EQ(list->currentIndex(), index);
  }

  void Click(const char* name) {
    QTest::mouseClick(Get<QPushButton>(Q(name)), Qt::LeftButton);
    QApplication::processEvents();
  }

  // Types a whole stream: the rule, the advance and every block, adding rows as needed.
  void TypeStream(const PaymentStream& s) {
    Choose(Q("cmbMethod"), s.method == AprMethod::kEuropean ? 1 : 0);
    TypeInto(Q("edtAdvance"), Typed(s.advances.front().amount));
    TypeInto(Q("edtAdvanceDate"), Q(IsoDate(s.advances.front().date)));
    while (w->BlockCount() > 1) Click("btnRemoveBlock");
    for (std::size_t i = 0; i < s.payments.size(); ++i) {
      if (i > 0) Click("btnAddBlock");
      const int row = static_cast<int>(i) + 1;
      const PaymentBlock& b = s.payments[i];
      TypeInto(Q("edtAmount") + QString::number(row), Typed(b.amount));
      TypeCount(row, b.count);
      TypeInto(Q("edtFirst") + QString::number(row), Q(IsoDate(b.first)));
      // The interval's place in the list: month, half-month, week, 2 weeks, 4 weeks, quarter, 2 months, year.
      constexpr StreamInterval kOrder[] = {StreamInterval::kMonth,     StreamInterval::kHalfMonth,
                                           StreamInterval::kWeek,      StreamInterval::kTwoWeeks,
                                           StreamInterval::kFourWeeks, StreamInterval::kQuarter,
                                           StreamInterval::kTwoMonths, StreamInterval::kYear};
      int index = 0;
      for (int k = 0; k < 8; ++k)
        if (b.every == kOrder[k]) index = k;
      Choose(Q("cbEvery") + QString::number(row), index);
    }
  }
};

TEST_F(CheckAprWindow, ReproducesThePublishedExamplesTypedIn) {
  Open();
  for (const AprExample& e : kAprExamples) {
    SCOPED_TRACE(e.name);
    const StreamReading reading = ReadPaymentStream(e.json);
    ASSERT_TRUE(reading.stream);
    ASSERT_EQ(reading.stream->advances.size(), 1u);
    TypeStream(*reading.stream);
    ASSERT_TRUE(w->Result()) << w->ErrorText().toStdString();
    EXPECT_EQ(w->ErrorText(), QString());
    const bool eu = reading.stream->method == AprMethod::kEuropean;
    const QString figure = w->ResultText().section(Q(": "), 1).chopped(1);
    EXPECT_EQ(
        w->ResultText(),
        (eu ? Q("Annual Percentage Rate of Charge: ") : Q("Annual Percentage Rate: ")) + figure + Q("%"));
    const double shown = figure.toDouble();
    EXPECT_LE(std::fabs(shown - e.published), std::max(0.5 * std::pow(10.0, -e.decimals), 0.0005) + 1e-9)
        << figure.toStdString();
    if (e.milli >= 0) {
      EXPECT_EQ(std::llround(shown * 1000), e.milli);
    }
  }
}

TEST_F(CheckAprWindow, TakesAndShowsTheRegionalDecimalAndDate) {
  RegionalSettings german = RegionalSettings::UnitedStates();
  german.decimalSeparator = ",";
  german.thousandSeparator = ".";
  german.shortDateFormat = "%d.%m.%Y";
  Open(german);
  EXPECT_EQ(Get<QLineEdit>(Q("edtAdvanceDate"))->placeholderText(), Q("15.01.2027"));
  TypeInto(Q("edtAdvance"), Q("5.000,00"));
  TypeInto(Q("edtAdvanceDate"), Q("10.01.1978"));
  TypeInto(Q("edtAmount1"), Q("230"));
  TypeCount(1, 24);
  TypeInto(Q("edtFirst1"), Q("10.2.1978"));
  EXPECT_EQ(w->ResultText(), Q("Annual Percentage Rate: 9,686%"));
  EXPECT_EQ(w->findChild<QLabel*>(Q("lblResult"))->accessibleName(), Q("Annual Percentage Rate: 9,686%"));
}

TEST_F(CheckAprWindow, SaysWhyAnEntryIsWrong) {
  struct Case {
    const char* name;
    const char* advance;
    const char* date;
    const char* amount;
    const char* first;
    const char* error;
  };
  const Case cases[] = {
      {"no advance", "", "1978-01-10", "230", "1978-02-10",
       "Enter the amount advanced: a number above 0 with at most two decimals."},
      {"three decimals", "5000.001", "1978-01-10", "230", "1978-02-10",
       "Enter the amount advanced: a number above 0 with at most two decimals."},
      {"a day February lacks", "5000", "1978-02-30", "230", "1978-03-10",
       "Enter the date advanced, for example 01/15/2027."},
      {"a year of two digits", "5000", "1/10/78", "230", "1978-02-10",
       "Enter the date advanced, for example 01/15/2027."},
      {"payment amount", "5000", "1978-01-10", "abc", "1978-02-10",
       "Payments 1: enter the amount, a number above 0 with at most two decimals."},
      {"payment date", "5000", "1978-01-10", "230", "02/30/1978",
       "Payments 1: enter the first payment's date, for example 01/15/2027."},
      {"before the advance", "5000", "1978-01-10", "230", "1978-01-09",
       "Payments 1: the first payment falls before the advance."},
      {"payments short of the advance", "5000", "1978-01-10", "200", "1978-02-10",
       "The payments do not exceed the amount advanced."},
  };
  Open();
  TypeCount(1, 24);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TypeInto(Q("edtAdvance"), Q(c.advance));
    TypeInto(Q("edtAdvanceDate"), Q(c.date));
    TypeInto(Q("edtAmount1"), Q(c.amount));
    TypeInto(Q("edtFirst1"), Q(c.first));
    EXPECT_FALSE(w->Result());
    EXPECT_EQ(w->ResultText(), Q("Annual Percentage Rate: none"));
    EXPECT_EQ(w->ErrorText(), Q(c.error));
    auto* error = Get<QLabel>(Q("lblError"));
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->accessibleName(), Q(c.error));
  }
  // Put right, the reason goes.
  TypeInto(Q("edtAmount1"), Q("230"));
  EXPECT_EQ(w->ResultText(), Q("Annual Percentage Rate: 9.686%"));
  EXPECT_FALSE(Get<QLabel>(Q("lblError"))->isVisible());
}

TEST_F(CheckAprWindow, AddsAndRemovesPaymentRowsWithinBounds) {
  Open();
  EXPECT_EQ(w->BlockCount(), 1);
  EXPECT_FALSE(Get<QPushButton>(Q("btnRemoveBlock"))->isEnabled());
  for (int i = 1; i < TfrmCheckApr::kMaxBlocks; ++i) Click("btnAddBlock");
  EXPECT_EQ(w->BlockCount(), TfrmCheckApr::kMaxBlocks);
  EXPECT_FALSE(Get<QPushButton>(Q("btnAddBlock"))->isEnabled());
  EXPECT_NE(w->findChild<QLineEdit*>(Q("edtAmount8")), nullptr);
  for (int i = 1; i < TfrmCheckApr::kMaxBlocks; ++i) Click("btnRemoveBlock");
  EXPECT_EQ(w->BlockCount(), 1);
  EXPECT_EQ(w->findChild<QLineEdit*>(Q("edtAmount2")), nullptr);
  EXPECT_TRUE(Get<QPushButton>(Q("btnAddBlock"))->isEnabled());
}

// Tab walks the inputs in reading order, a new row included; the captions' keys reach their inputs.
TEST_F(CheckAprWindow, KeyboardReachesEveryInput) {
  Open();
  Click("btnAddBlock");
  Focus(Get<QWidget>(Q("cmbMethod")));
  std::vector<std::string> order{"cmbMethod"};
  for (int i = 0; i < 12; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    order.push_back(QApplication::focusWidget()->objectName().toStdString());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"cmbMethod", "edtAdvance", "edtAdvanceDate", "edtAmount1",
                                             "spnCount1", "edtFirst1", "cbEvery1", "edtAmount2", "spnCount2",
                                             "edtFirst2", "cbEvery2", "btnAddBlock", "btnRemoveBlock"}));
  const std::pair<Qt::Key, const char*> mnemonics[] = {{Qt::Key_R, "cmbMethod"},
                                                       {Qt::Key_D, "edtAdvance"},
                                                       {Qt::Key_T, "edtAdvanceDate"},
                                                       {Qt::Key_P, "edtAmount1"}};
  for (const auto& [key, name] : mnemonics) {
    QTest::keyClick(w.get(), key, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), name);
  }
}

TEST_F(CheckAprWindow, ReadsToAScreenReader) {
  Open();
  TypeInto(Q("edtAdvance"), Q("5000"));
  TypeInto(Q("edtAdvanceDate"), Q("1978-01-10"));
  TypeInto(Q("edtAmount1"), Q("230"));
  TypeCount(1, 24);
  TypeInto(Q("edtFirst1"), Q("1978-02-10"));
  std::vector<std::string> unnamed, walked;
  for (const test::AccessibleItem& item : test::InteractiveItems(w.get())) {
    walked.push_back(item.objectName.toStdString());
    if (item.name.trimmed().isEmpty()) unnamed.push_back(item.objectName.toStdString());
  }
  EXPECT_TRUE(unnamed.empty()) << ::testing::PrintToString(unnamed);
  EXPECT_THAT(walked,
              ::testing::IsSupersetOf({"cmbMethod", "edtAdvance", "edtAdvanceDate", "edtAmount1", "spnCount1",
                                       "edtFirst1", "cbEvery1", "btnAddBlock", "btnClose"}));
  EXPECT_EQ(test::AccessibleName(Get<QWidget>(Q("edtFirst1"))), Q("Payments 1: first payment date"));
  EXPECT_EQ(test::AccessibleName(Get<QWidget>(Q("lblResult"))), Q("Annual Percentage Rate: 9.686%"));
}

TEST(CheckAprCommand, OpensFromTheLoanMenuNonModallyAndKeepsItsEntries) {
  QTemporaryDir dir;
  test::FakeServices fakes;
  AppController program(fakes.services(), dir.path() + QLatin1Char('/'), RegionalSettings::UnitedStates());
  program.CreateWindows();
  TfrmMain* main = program.frmMain();
  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  auto* command = main->findChild<QAction*>(Q("mnuLoanCheckApr"));
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->text(), Q("Check an &APR..."));

  command->trigger();
  QApplication::processEvents();
  QPointer<TfrmCheckApr> first = program.frmCheckApr();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(first->isModal());
  EXPECT_EQ(first->windowTitle(), Q("Check an APR"));
  first->findChild<QLineEdit*>(Q("edtAdvance"))->setText(Q("5000"));

  command->trigger();
  QApplication::processEvents();
  EXPECT_EQ(program.frmCheckApr(), first.data());
  EXPECT_EQ(first->findChild<QLineEdit*>(Q("edtAdvance"))->text(), Q("5000"));

  first->close();
  QApplication::processEvents();
  QTest::qWait(0);
  EXPECT_EQ(program.frmCheckApr(), nullptr);  // deleted on close
  command->trigger();
  QApplication::processEvents();
  ASSERT_NE(program.frmCheckApr(), nullptr);
  EXPECT_EQ(program.frmCheckApr()->findChild<QLineEdit*>(Q("edtAdvance"))->text(), Q(""));
}

}  // namespace
}  // namespace vn

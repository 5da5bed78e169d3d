// The chart tool's PDF output: the same payment chart, one page, written without a display.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "cli/pdf_output.h"
#include "print_support.h"

namespace vn::test {
namespace {

CliChart TermChart() {
  CliChart chart;
  chart.mode = kModeTerm;
  chart.payment = 900;
  chart.loanStepText = "$1000";
  chart.paymentStepText = "$10";
  chart.regional = RegionalSettings::UnitedStates();
  for (int col = 0; col < kGridColumns; ++col)
    for (int row = 0; row < kGridRows; ++row)
      chart.grid.SetCell(col, row, "t" + std::to_string(col * 100 + row));
  return chart;
}

TEST(PdfOutput, WritesTheChartOfTheModeOnOnePage) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("terms.pdf"));
  std::string error;
  ASSERT_EQ(WriteChartPdf(TermChart(), path.toStdString(), error), 0) << error;
  EXPECT_EQ(PdfPageCount(path), 1);
  const auto lines = LayoutLines(PdfText(path));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().join(QLatin1Char(' ')), QStringLiteral("Chart of Terms in Months"));
  QStringList joined;
  for (const QStringList& line : lines) joined << line.join(QLatin1Char(' '));
  EXPECT_TRUE(
      joined.contains(QStringLiteral("Loan Amount: $100,000.00 Interest Rate: 8.75% Payment: $900.00")));
  EXPECT_TRUE(joined.contains(
      QStringLiteral("Loan Amounts incremented by $1000 Payment Amounts incremented by $10")));
  EXPECT_TRUE(joined.contains(QStringLiteral("t0 t100 t200 t300 t400 t500 t600 t700")));
  EXPECT_TRUE(joined.contains(QStringLiteral("t11 t111 t211 t311 t411 t511 t611 t711")));
}

TEST(PdfOutput, ReportsAFileThatCannotBeWritten) {
  QTemporaryDir dir;
  std::string error;
  const QString path = dir.filePath(QStringLiteral("no/such/folder/chart.pdf"));
  EXPECT_NE(WriteChartPdf(TermChart(), path.toStdString(), error), 0);
  EXPECT_NE(error.find("chart.pdf"), std::string::npos) << error;
}

}  // namespace
}  // namespace vn::test

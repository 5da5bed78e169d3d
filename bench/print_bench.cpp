// Cost of producing the pages of one payment chart, and of drawing and printing them.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include "print/report.h"
#include "print/chartsource.h"
#include "print/qrpaymentchart.h"

namespace {

class BenchSource : public vn::ChartSource {
 public:
  int RowCount() const override { return 12; }
  QString Cell(int col, int row) const override {
    return row == 0 || col == 0 ? QStringLiteral("8.75%") : QStringLiteral("$1,234.56");
  }
  int CalcModeIndex() const override { return 0; }
  double LoanValue() const override { return 100000; }
  double InterestValue() const override { return 8.75; }
  double TermValue() const override { return 360; }
  double PaymentValue() const override { return 786.7; }
  QString LoanStepText() const override { return QStringLiteral("$1000"); }
  QString RateStepText() const override { return QStringLiteral("1/2%"); }
  QString PaymentStepText() const override { return QStringLiteral("$100"); }
  QString MakerHost() const override { return QStringLiteral("www.varnello.example.com"); }
  vn::RegionalSettings Regional() const override { return vn::RegionalSettings::UnitedStates(); }
};

void PrepareChart(benchmark::State& state) {
  BenchSource source;
  vn::TQRPaymentChart chart(source);
  for (auto _ : state) {
    benchmark::DoNotOptimize(chart.Rep.Prepare());
    vn::QRPrinter().Cleanup();
  }
}
BENCHMARK(PrepareChart);

// The preview's drawing of the held page at 100 %.
void DrawChartPage(benchmark::State& state) {
  BenchSource source;
  vn::TQRPaymentChart chart(source);
  chart.Rep.Prepare();
  const QSizeF paper = vn::QRPrinter().PaperSize();
  QImage image(qRound(paper.width()), qRound(paper.height()), QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    vn::QRPrinter().Page(1).Play(painter);
  }
  vn::QRPrinter().Cleanup();
}
BENCHMARK(DrawChartPage);

void PrintChartToPdf(benchmark::State& state) {
  BenchSource source;
  vn::TQRPaymentChart chart(source);
  QTemporaryDir dir;
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(dir.filePath(QStringLiteral("chart.pdf")));
  for (auto _ : state) {
    chart.Rep.Prepare(&pdf);
    benchmark::DoNotOptimize(vn::QRPrinter().Print(&pdf));
    vn::QRPrinter().Cleanup();
  }
}
BENCHMARK(PrintChartToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

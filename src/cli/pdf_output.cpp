// The chart tool's PDF writers: the payment chart report over the chart, and the schedule document
// of the Schedule window over the cell's schedule.
#include "cli/pdf_output.h"

#include <QGuiApplication>
#include <QTranslator>
#include <cstdio>
#include <exception>
#include <memory>

#include "platform/product/product.h"
#include "platform/safefile/safefile.h"
#include "print/chartsource.h"
#include "print/report.h"
#include "print/qrpaymentchart.h"
#include "cli/schedule_tool.h"
#include "cli/tooltexts.h"
#include "loan/answers.h"
#include "print/scheduledocument.h"

namespace vn {

namespace {

class CliChartSource : public ChartSource {
 public:
  explicit CliChartSource(const CliChart& chart) : chart_(chart) {}
  int RowCount() const override { return chart_.grid.RowCount(); }
  // The corner cell names the rows' and columns' quantities: an engine caption, translated as the
  // window's grid shows it; the other cells are numbers.
  QString Cell(int col, int row) const override {
    const std::string& text = chart_.grid.Cell(col, row);
    return col == 0 && row == 0 ? QCoreApplication::translate("vn::Engine", text.c_str())
                                : QString::fromStdString(text);
  }
  int CalcModeIndex() const override { return chart_.mode; }
  double LoanValue() const override { return chart_.loan; }
  double InterestValue() const override { return chart_.rate; }
  double TermValue() const override { return chart_.term; }
  double PaymentValue() const override { return chart_.payment; }
  QString LoanStepText() const override { return QString::fromStdString(chart_.loanStepText); }
  QString RateStepText() const override { return QString::fromStdString(chart_.rateStepText); }
  QString PaymentStepText() const override { return QString::fromStdString(chart_.paymentStepText); }
  QString MakerHost() const override { return QString::fromUtf8(product::kDefaultMakerHost); }
  RegionalSettings Regional() const override { return chart_.regional; }

 private:
  const CliChart& chart_;
};

// Text layout needs a GUI application; a command-line run has no display, so it draws offscreen.
std::unique_ptr<QGuiApplication> EnsureGuiApplication() {
  if (QCoreApplication::instance()) return nullptr;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "varnello-chart";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

// Qt's own warnings (no runtime folder for the offscreen platform, a printer that would not open)
// are noise on a command line; failures come back as our own message.
void QuietHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(message));
}

struct QuietQt {
  QtMessageHandler previous = qInstallMessageHandler(QuietHandler);
  ~QuietQt() { qInstallMessageHandler(previous); }
};

std::string& PdfLanguage() {
  static std::string language;
  return language;
}

// The catalogue of the printed pages' language, installed once in the application.
void InstallPdfTranslator(QCoreApplication& app) {
  const ToolTexts texts(PdfLanguage());
  const QString name = QStringLiteral("varnello-pdf-translator");
  if (texts.Language().empty() || app.findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly)) return;
  auto* translator = new QTranslator(&app);
  translator->setObjectName(name);
  if (translator->load(QStringLiteral(":/i18n/varnello_") + QString::fromStdString(texts.Language())))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

// A PDF needs a file name and a GUI application (made here when there is none, kept in app): 0 when
// both are there, else the exit status with the reason in error.
int ReadyForPdf(const std::string& outputFile, std::unique_ptr<QGuiApplication>& app, std::string& error) {
  if (outputFile.empty()) {
    error = "no output file given for PDF output";
    return 2;
  }
  app = EnsureGuiApplication();
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    error = "PDF output needs a GUI application object (QGuiApplication), not a console one";
    return 1;
  }
  InstallPdfTranslator(*QCoreApplication::instance());
  return 0;
}

// "cannot write FILE: REASON" in the printed pages' language.
std::string CannotWrite(const std::string& file, const std::string& reason) {
  return ToolTexts(PdfLanguage())
      .Text(Phrase{kChartTexts, QT_TRANSLATE_NOOP("vn::Chart", "cannot write %1: %2"), {file, reason}});
}

}  // namespace

void SetPdfLanguage(std::string language) { PdfLanguage() = std::move(language); }

int WriteChartPdf(const CliChart& chart, const std::string& outputFile, std::string& error) {
  const QuietQt quiet;
  std::unique_ptr<QGuiApplication> app;
  if (const int status = ReadyForPdf(outputFile, app, error); status != 0) return status;
  const auto print = [&](const std::string& file) -> std::string {
    try {
      CliChartSource source(chart);
      TQRPaymentChart report(source);
      return WriteReportPdf(report.Rep, QString::fromStdString(file))
                 ? std::string()
                 : std::string("the chart was not printed");
    } catch (const std::exception& e) {
      // A member of the family raised while the chart is laid out (a cell's math error) or
      // bad_alloc: the tool reports it in its own words as the reason the file was not written.
      return e.what();
    }
  };
  if (const std::string reason = SaveThroughTemporaryFile(outputFile, print, CheckPdfComplete);
      !reason.empty()) {
    error = CannotWrite(outputFile, reason);
    return 1;
  }
  return 0;
}

int WriteSchedulePdfFile(const CliOptions& options, const RegionalSettings& rs, std::string& error) {
  const QuietQt quiet;
  std::unique_ptr<QGuiApplication> app;
  if (const int status = ReadyForPdf(options.output, app, error); status != 0) return status;
  const ScheduleAnswer schedule = AnswerSchedule(LoanOfOptions(options), rs);
  if (!schedule.Ok()) {
    error = ToolTexts(PdfLanguage()).Text(FailureText(schedule, rs));
    return 3;
  }
  const ScheduleDocument document = MakeScheduleDocument(schedule, MakeScheduleChart(schedule, rs), rs);
  const auto print = [&](const std::string& file) {
    return WriteSchedulePdf(QString::fromStdString(file), document)
               ? std::string()
               : std::string("the schedule was not printed");
  };
  if (const std::string reason = SaveThroughTemporaryFile(options.output, print, CheckPdfComplete);
      !reason.empty()) {
    error = CannotWrite(options.output, reason);
    return 1;
  }
  return 0;
}

}  // namespace vn

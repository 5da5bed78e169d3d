// varnello-chart's flow: options, regional settings, the table build, the chosen output.
#include "cli/run.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <fstream>
#include <iostream>

#include "cli/batch_tool.h"
#include "cli/pdf_helper.h"
#include "cli/schedule_tool.h"
#include "cli/writers.h"
#include "engine/errors.h"
#include "engine/tables.h"
#include "loan/trmarks.h"
#include "platform/product/product.h"
#include "platform/safefile/safefile.h"

namespace vn {
namespace {

// The options in the role of the window's inputs.
ValueInputs InputsOf(const CliOptions& o) {
  ValueInputs in;
  in.mode = o.mode;
  in.loan = o.loan;
  in.interest = o.rate;
  in.term = o.term;
  in.payment = o.payment;
  in.loanStep = o.loanStep;
  in.rateStep = o.rateStep;
  in.paymentStep = o.paymentStep;
  return in;
}

int WriteOutput(const std::string& text, const CliOptions& options, std::ostream& out, std::ostream& err,
                int status, const ToolTexts& texts = ToolTexts()) {
  return WriteToolOutput(text, options.output, out, err, status, texts);
}

}  // namespace

int WriteToolOutput(const std::string& text, const std::string& file, std::ostream& out, std::ostream& err,
                    int status, const ToolTexts& texts) {
  if (file.empty()) {
    // Cleared first, so that a value left by an earlier call is not reported as the reason for
    // this failure; if it is still 0 afterwards, the message carries no reason.
    errno = 0;
    out << text;
    // Pushes buffered text out now, so that a full disk or closed pipe shows in the stream state
    // tested next and not after the status has been decided.
    out.flush();
    if (!out) {
      // Copied before anything is written to err, since that output may itself change errno.
      const int error = errno;
      err << "varnello-chart: "
          << texts.Text(kChartTexts, QT_TRANSLATE_NOOP("vn::Chart", "cannot write to standard output"));
      if (error != 0) err << ": " << std::strerror(error);
      err << "\n";
      // An earlier failure outranks the write failure: status 3 stays 3, while 0 becomes 1.
      return status != 0 ? status : 1;
    }
    return status;
  }
  // An empty reason means the file was saved.
  const std::string reason = SaveWholeFile(file, text);
  if (!reason.empty()) {
    //: %1: the file; %2: the system's reason.
    err << "varnello-chart: "
        << texts.Text(
               Phrase{kChartTexts, QT_TRANSLATE_NOOP("vn::Chart", "cannot write %1: %2"), {file, reason}})
        << "\n";
    return status != 0 ? status : 1;
  }
  return status;
}

// Scans the raw arguments because a failed parse leaves no options to rely on. Later values
// overwrite earlier ones: "--regional=us --regional system" ends with "system", so the
// environment's language is used.
std::string ToolLanguageOfArguments(const std::vector<std::string>& args) {
  std::string regional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // 11 is the length of "--regional=", so "--regional=us" yields "us".
    if (args[i].rfind("--regional=", 0) == 0) regional = args[i].substr(11);
    // The increment also steps over the value, so it is not examined as an option itself. A
    // trailing --regional with no value is ignored and an earlier choice stands.
    if (args[i] == "--regional" && i + 1 < args.size()) regional = args[++i];
  }
  return regional == "us" ? std::string() : ToolLanguageOfEnvironment();
}

ToolTexts ToolTextsOf(const CliOptions& options) {
  return ToolTexts(options.regional == RegionalSource::kSystem ? ToolLanguageOfEnvironment() : std::string());
}

void WriteUsageError(std::ostream& err, const Phrase& error, const ToolTexts& texts) {
  err << "varnello-chart: " << texts.Text(error) << "\n"
      << texts.Text(kChartOptionTexts, QT_TRANSLATE_NOOP("vn::ChartOptions",
                                                         "Try 'varnello-chart --help' for more information."))
      << "\n";
}

// Turns the two expected exception families into an outcome and a message; other exceptions pass
// through to the caller. The chart is returned in either case, so callers must look at outcome
// before treating the grid as complete.
ChartBuild BuildChart(const CliOptions& options, const RegionalSettings& rs) {
  ChartBuild build;
  CliChart& chart = build.chart;
  chart.mode = options.mode;
  chart.loan = options.loan;
  chart.term = options.term;
  chart.rate = options.rate;
  chart.payment = options.payment;
  chart.regional = rs;

  CalcState state;
  state.CalcMode = options.mode;
  const ValueInputs inputs = InputsOf(options);
  CleanGrid(options.mode, chart.grid);
  try {
    RecalculateTable(inputs, state, chart.grid, rs);
  } catch (const EMathError& e) {
    build.outcome = BuildOutcome::kMathError;
    build.message = e.what();
  } catch (const EConvertError& e) {
    build.outcome = BuildOutcome::kConversionError;
    build.message = e.what();
  }
  // Copied after the handlers, so a failed build also carries the step texts that state holds by
  // then.
  chart.loanStepText = state.LoanStepText;
  chart.rateStepText = state.RateStepText;
  chart.paymentStepText = state.PaymentStepText;
  return build;
}

// The order of the branches matters: help, version and batch runs return before the PDF hand-over,
// and the hand-over comes before any locale or table work, which the helper does for itself from
// the same arguments.
int RunChartTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, PdfWriters pdf) {
  CliOptions options;
  Phrase usageError;
  if (!ParseChartOptions(args, options, usageError)) {
    WriteUsageError(err, usageError, ToolTexts(ToolLanguageOfArguments(args)));
    return 2;
  }
  if (options.help) {
    const ToolTexts texts = ToolTextsOf(options);
    // Default options are passed in place of the parsed ones, so an output file named on the
    // command line does not receive the help text; the version text below is handled likewise.
    return WriteOutput(ChartUsage(texts), CliOptions{}, out, err, 0, texts);
  }
  std::string error;
  if (options.version)
    return WriteOutput(std::string("varnello-chart ") + product::kVersion + "\n", CliOptions{}, out, err, 0);
  if (options.batch) return RunBatchTool(options, std::cin, out, err);
  // The PDF program supplies a chart writer, so it skips this branch; without that test it would
  // start itself again.
  if (options.format == ChartFormat::kPdf && pdf.chart == nullptr) {
    // The child shares standard output, so text still buffered here has to leave first to keep its
    // place.
    out.flush();
    const int pdfStatus = RunChartPdfHelper(args, error);
    // The message is set when the helper could not be found, started or waited for, or was stopped
    // by a signal. If it exits normally with a failure status, error stays empty and nothing is
    // added to what it printed.
    if (!error.empty()) err << "varnello-chart: " << error << "\n";
    return pdfStatus;
  }

  // These settings stay in force unless the system's were asked for; in that case the locale
  // categories are set before FromSystemLocale is called, as a C program starts in the "C" locale.
  RegionalSettings rs = RegionalSettings::UnitedStates();
  const ToolTexts texts = ToolTextsOf(options);
  if (options.regional == RegionalSource::kSystem) {
    // Only the categories the number and date texts read: the rest would cost start-up and change
    // nothing.
    std::setlocale(LC_NUMERIC, "");
    std::setlocale(LC_MONETARY, "");
    std::setlocale(LC_TIME, "");
    rs = RegionalSettings::FromSystemLocale();
  }

  int status = 0;
  std::string text;
  if (options.schedule || options.compare) {
    // If both options are set, the schedule wins and the comparison is not run.
    status = options.schedule ? RunSchedule(options, rs, text, err, texts)
                              : RunCompare(options, rs, text, err, texts);
    if (status != 0) return status;
    if (options.format == ChartFormat::kPdf) {
      // The text run above has checked the amounts and built the schedule: its errors and exit
      // statuses are those of every format.
      if (pdf.schedule == nullptr) {
        // Reached when a caller supplies a chart writer but no schedule writer; with no chart
        // writer, the run has already gone to the helper.
        err << "varnello-chart: "
            << texts.Text(kChartOptionTexts,
                          QT_TRANSLATE_NOOP("vn::ChartOptions", "--format pdf is not available here"))
            << "\n";
        return 2;
      }
      // The text built above is dropped here: the writer works the schedule out again from options
      // and rs.
      const int pdfStatus = pdf.schedule(options, rs, error);
      if (pdfStatus != 0) err << "varnello-chart: " << error << "\n";
      return pdfStatus;
    }
    return WriteOutput(text, options, out, err, status, texts);
  }

  const ChartBuild build = BuildChart(options, rs);
  std::string errorName;
  if (build.outcome == BuildOutcome::kMathError) {
    // A math error prints a fixed translated phrase, while a conversion error prints the
    // exception's own text. Neither returns at once, because the text formats still write the
    // chart, and ChartJson and ChartText also receive the error name.
    err << texts.Text(kChartTexts, kCalculationError) << "\n";
    status = 3;
    errorName = "math";
  } else if (build.outcome == BuildOutcome::kConversionError) {
    err << "varnello-chart: " << build.message << "\n";
    status = 4;
    errorName = "conversion";
  }

  if (options.format == ChartFormat::kPdf) {
    if (status != 0) return status;  // no chart to print
    // The writer cannot be null here, since a PDF run without one returned at the hand-over.
    const int pdfStatus = pdf.chart(build.chart, options.output, error);
    if (pdfStatus != 0) err << "varnello-chart: " << error << "\n";
    return pdfStatus;
  }

  switch (options.format) {
    case ChartFormat::kCsv:
      text = ChartCsv(build.chart);
      break;
    case ChartFormat::kJson:
      text = ChartJson(build.chart, errorName);
      break;
    default:
      text = ChartText(build.chart, errorName, texts);
      break;
  }
  // Passes the build's status through, so a chart written after a math error still ends the run
  // with 3.
  return WriteOutput(text, options, out, err, status, texts);
}

}  // namespace vn

// The chart tool as a function: build the chart of the options and write it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/chart.h"
#include "cli/options.h"
#include "cli/tooltexts.h"

namespace vn {

enum class BuildOutcome { kComplete, kMathError, kConversionError };

struct ChartBuild {
  CliChart chart;
  BuildOutcome outcome = BuildOutcome::kComplete;
  std::string message;  // the failure's text
};

// The sample layout of the mode, then the mode's builder, as after a change of mode in the window.
ChartBuild BuildChart(const CliOptions& options, const RegionalSettings& rs);

// Writes text to file whole (a failed save leaves the old file as it was), or to out where file is
// empty; returns status, or 1 in its place when status is 0 and the text could not be written (the
// reason on err, in the language of texts).
int WriteToolOutput(const std::string& text, const std::string& file, std::ostream& out, std::ostream& err,
                    int status, const ToolTexts& texts = ToolTexts());

// The language of the tool's texts for these arguments, known before they are parsed: English
// where the last --regional given is us, else ToolLanguageOfEnvironment().
std::string ToolLanguageOfArguments(const std::vector<std::string>& args);

// The tool's texts for parsed options: the environment's language with --regional system, English
// with --regional us.
ToolTexts ToolTextsOf(const CliOptions& options);

// Writes a usage error (status 2) with the hint to --help, in the language of texts.
void WriteUsageError(std::ostream& err, const Phrase& error, const ToolTexts& texts);

// Writes a chart as a PDF file: WriteChartPdf, in the program that links the report engine.
using ChartPdfWriter = int (*)(const CliChart& chart, const std::string& outputFile, std::string& error);

// Writes the schedule of options (--schedule, already checked by RunSchedule) as a PDF file:
// WriteSchedulePdfFile, in the same program.
using SchedulePdfWriter = int (*)(const CliOptions& options, const RegionalSettings& rs, std::string& error);

// The writers of varnello-chart-pdf; the tool itself has none.
struct PdfWriters {
  ChartPdfWriter chart = nullptr;
  SchedulePdfWriter schedule = nullptr;
};

// The whole tool: parse args (without the program name), build, write. Returns the exit status:
// 0 success, 1 output not written, 2 usage error, 3 calculation error, 4 conversion error.
// Without pdf writers, --format pdf runs varnello-chart-pdf with the same arguments.
int RunChartTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 PdfWriters pdf = {});

}  // namespace vn

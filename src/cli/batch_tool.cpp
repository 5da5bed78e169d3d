// Wiring of --batch, --input-format, --format, --rows and --jobs to the batch pipeline.
#include "cli/batch_tool.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "batch/batchrun.h"
#include "cli/run.h"
#include "cli/tooltexts.h"
#include "loan/trmarks.h"

namespace vn {

// Only the messages for people are in the user's language: the error column of the output stays
// English, so that a split run gives the same bytes anywhere.
int RunBatchTool(const CliOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
  const ToolTexts texts = ToolTextsOf(options);
  //: %1: the file's name.
  const Phrase cannotWrite{kChartTexts, QT_TRANSLATE_NOOP("vn::Chart", "cannot write %1"), {options.output}};
  BatchOptions b;
  if (options.inputFormat == "csv") b.input = BatchInputFormat::kCsv;
  if (options.inputFormat == "jsonl") b.input = BatchInputFormat::kJsonLines;
  b.output = options.format == ChartFormat::kJson ? BatchOutputFormat::kJsonLines : BatchOutputFormat::kCsv;
  if (options.rows == "all") b.rows = BatchRows::kAll;
  if (options.rows == "yearly") b.rows = BatchRows::kYearly;
  b.jobs = options.jobs;
  if (!texts.Language().empty()) b.say = [&texts](const Phrase& p) { return texts.Text(p); };
  // Progress only for a person watching: standard error on a terminal.
  b.progress = &err == &std::cerr && isatty(STDERR_FILENO) == 1;

  std::ifstream file;
  std::istream* input = &in;
  if (*options.batch != "-") {
    file.open(*options.batch, std::ios::binary);
    if (!file) {
      err << "varnello-chart: "
          << texts.Text(
                 Phrase{kChartTexts, QT_TRANSLATE_NOOP("vn::Chart", "cannot read %1"), {*options.batch}})
          << "\n";
      return 2;
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(*options.batch, ec);
    if (!ec) b.inputSize = size;
    input = &file;
  }
  if (options.output.empty()) return RunBatch(*input, out, err, b);
  std::ofstream target(options.output, std::ios::binary | std::ios::trunc);
  if (!target) {
    err << "varnello-chart: " << texts.Text(cannotWrite) << "\n";
    return 1;
  }
  const int status = RunBatch(*input, target, err, b);
  target.close();
  if (!target && status != 1) {
    err << "varnello-chart: " << texts.Text(cannotWrite) << "\n";
    return 1;
  }
  return status;
}

}  // namespace vn

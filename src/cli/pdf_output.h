// The chart tool's PDF writers: the one-page payment chart, and the schedule of a cell.
#pragma once

#include <string>

#include "cli/chart.h"
#include "cli/options.h"
#include "engine/regional.h"

namespace vn {

// The language of the printed pages from here on: "de", "fr" or "es" (a catalogue under :/i18n of
// the program), anything else English. Installed with the GUI application a writer makes or finds.
void SetPdfLanguage(std::string language);

// Writes the chart as a PDF to outputFile. Returns 0, or the exit status with a message in error.
int WriteChartPdf(const CliChart& chart, const std::string& outputFile, std::string& error);

// Writes the --schedule of options to options.output as the Schedule window's PDF: the rows (or,
// with --yearly, the years) with the summary, then the chart page. Returns 0, 3 when there is no
// schedule, or 1 when the file was not written, with a message in error.
int WriteSchedulePdfFile(const CliOptions& options, const RegionalSettings& rs, std::string& error);

}  // namespace vn

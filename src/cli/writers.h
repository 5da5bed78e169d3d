// The chart tool's text, CSV and JSON forms of a chart.
#pragma once

#include <string>

#include "cli/chart.h"

namespace vn {

// "Chart of Monthly Payments" and so on; empty for a mode outside 0 to 3.
std::string ChartTitle(int mode);

// A chart for a person at a terminal: title, fixed inputs, increments and the aligned grid; error
// ("math", "conversion" or empty) adds a closing line saying how far the grid was built.
std::string ChartText(const CliChart& chart, const std::string& error = {});

// The 12 rows of 8 cells, texts exact, RFC 4180 quoting, CR LF line ends.
std::string ChartCsv(const CliChart& chart);

// One JSON object; error is "math", "conversion" or empty for a complete chart.
std::string ChartJson(const CliChart& chart, const std::string& error);

// Shared by the schedule's writers: a JSON string literal, an RFC 4180 field, and the display
// width of UTF-8 text in code points.
std::string JsonQuoted(const std::string& s);
std::string CsvQuoted(const std::string& s);
std::size_t DisplayWidth(const std::string& s);

}  // namespace vn

// The schedule's forms, one writer each, used by every front end: the chart tool's text, its CSV
// and JSON (plain decimals with a point, ISO dates, whatever the locale), and the window's table
// texts, tab-separated copy and summary lines (regional money texts).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/regional.h"
#include "loan/answers.h"
#include "loan/phrase.h"

namespace vn {

// A phrase in the reader's language; empty: Phrase::English().
using PhraseText = std::function<std::string(const Phrase&)>;
// How the text for people writes its dates: YYYY-MM-DD, or the regional short date.
enum class TextDates { kIso, kRegional };
// For a person at a terminal: the loan, the aligned table, the summary, each text through say.
std::string ScheduleText(const ScheduleAnswer& s, const RegionalSettings& rs, const PhraseText& say = {},
                         TextDates dates = TextDates::kIso);
// n,date,payment,interest,principal,extra,balance and a total row (or the yearly columns); CR LF.
std::string ScheduleCsv(const ScheduleAnswer& s);
// {"inputs", "payment", "rows" or "years", "totals"} and "saved", "apr" and the costs when known.
std::string ScheduleJson(const ScheduleAnswer& s);

// The table as the window shows it: monthly rows or, with loan.yearly, one row per year.
struct ScheduleTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};
inline constexpr int kScheduleColumns = 8;
// The translation context of the window's texts below: headers, summary captions and values.
inline constexpr const char* kScheduleTexts = "vn::Schedule";
// English column headers, the sources translated in kScheduleTexts.
std::vector<std::string> ScheduleHeader(bool yearly);
// One cell's text of a monthly row or a yearly row (col 0..6).
std::string MonthCell(const ScheduleRow& row, int col, const std::optional<Date>& first,
                      const RegionalSettings& rs);
std::string YearCell(const YearRow& year, int col, const RegionalSettings& rs);
ScheduleTable ScheduleTableTexts(const ScheduleAnswer& s, const RegionalSettings& rs);
// Header, then one line per row; cells separated by tabs, lines by "\n".
std::string TabText(const ScheduleTable& table);

// The rate as the window writes it: "8.750 %" with the regional decimal separator.
std::string RateText(std::int64_t rateMilli, const RegionalSettings& rs);
// The cell's loan in one line: "Loan $100,000.00   Rate 8.750 %   Term 360 months   Payment $786.70".
Phrase CellInputsText(const ScheduleAnswer& s, const RegionalSettings& rs);
// What stands in place of the table when there is no schedule; empty when there is one.
Phrase FailureText(const ScheduleAnswer& s, const RegionalSettings& rs);

struct SummaryLine {
  std::string key;      // stable name for the value's widget
  std::string caption;  // "Total interest": English, the source translated in kScheduleTexts
  Phrase value;         // "$183,212.97", "payment 360 (2057-01-01)"
  // Parts after value, each translated on its own: "; ", "9.500% from payment 121".
  std::vector<Phrase> more;
  // value and more in English.
  std::string English() const;
};
// The summary beside the window's table; empty when there is no schedule.
std::vector<SummaryLine> SummaryLines(const ScheduleAnswer& s, const RegionalSettings& rs);

}  // namespace vn

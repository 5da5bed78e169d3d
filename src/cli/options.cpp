// Parsing of varnello-chart's options with locale-independent number conversion.
#include "cli/options.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>

#include "cli/options_parts.h"
#include "cli/scenario_options.h"
#include "cli/tooltexts.h"
#include "engine/errors.h"
#include "engine/numtext.h"
#include "engine/ratechanges.h"
#include "loan/trmarks.h"

namespace vn {
namespace chartoptions {

// The engine's own reader with a point for the separator: locale-independent, no inf, nan or hex,
// and a value below the double range reads as 0, as the window's inputs read it.
bool ParseDouble(const std::string& text, double& value) {
  try {
    value = TextToFloat(text, RegionalSettings::UnitedStates());
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

bool ParseInt(const std::string& text, int& value) {
  const char* first = text.data();
  const char* last = first + text.size();
  int v = 0;
  const auto res = std::from_chars(first, last, v);
  if (text.empty() || res.ec != std::errc() || res.ptr != last) return false;
  value = v;
  return true;
}

bool ParseCount(const std::string& text, int least, int& value) {
  int v = 0;
  if (!ParseInt(text, v) || v < least) return false;
  value = v;
  return true;
}

bool ParseAmount(const std::string& text, double& value) {
  double v = 0;
  if (!ParseDouble(text, v) || v < 0) return false;
  value = v;
  return true;
}

bool ParseAmountAt(const std::string& text, bool atRequired, double& amount, int& at) {
  const auto sign = text.find('@');
  if (sign == std::string::npos) return !atRequired && ParseAmount(text, amount);
  return ParseAmount(text.substr(0, sign), amount) && ParseCount(text.substr(sign + 1), 1, at);
}

}  // namespace chartoptions

namespace {

using chartoptions::ParseAmount;
using chartoptions::ParseAmountAt;
using chartoptions::ParseCompare;
using chartoptions::ParseCount;
using chartoptions::ParseDouble;
using chartoptions::ParseInt;
using chartoptions::ParseNamed;

bool ParseMode(const std::string& text, int& mode) {
  static const char* const kNames[] = {"payment", "loan", "rate", "term"};
  for (int i = 0; i < 4; ++i) {
    if (text == kNames[i] || text == std::to_string(i)) {
      mode = i;
      return true;
    }
  }
  return false;
}

bool ParseCell(const std::string& text, int& column, int& row) {
  const auto comma = text.find(',');
  if (comma == std::string::npos) return false;
  int c = 0, r = 0;
  if (!ParseInt(text.substr(0, comma), c) || !ParseInt(text.substr(comma + 1), r)) return false;
  if (c < 1 || c > 7 || r < 1 || r > 11) return false;
  column = c;
  row = r;
  return true;
}

bool ParseYearMonth(const std::string& text, YearMonth& ym) {
  if (text.size() == 10) {
    const std::optional<Date> d = DateFromIso(text);
    if (!d) return false;
    ym = {d->year, d->month, d->day};
    return true;
  }
  if (text.size() != 7 || text[4] != '-') return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (i != 4 && (text[i] < '0' || text[i] > '9')) return false;
  const int year = std::stoi(text.substr(0, 4)), month = std::stoi(text.substr(5, 2));
  if (year < 1 || month < 1 || month > 12) return false;
  ym = {year, month, 1};
  return true;
}

//: %1: the option's name; %2: the value given; %3: the values it takes (none translated).
constexpr const char* kNotOneOf = QT_TRANSLATE_NOOP("vn::ChartOptions", "option %1: '%2' is not one of %3");

constexpr const char* kKeepNeedsCompare = QT_TRANSLATE_NOOP("vn::ChartOptions", "--keep needs --compare");

// One option as read from the arguments: its name and, once taken, its value. Take() consumes the
// value ("--name=value" or the next argument); the parsers set error and return false on a refusal.
struct Arg {
  const std::vector<std::string>& args;
  std::size_t& i;
  std::string name, value;
  bool hasValue = false;
  Phrase& error;

  bool Take() {
    if (hasValue) return true;
    //: %1: the option's name (not translated).
    if (i + 1 >= args.size()) return Fail(QT_TRANSLATE_NOOP("vn::ChartOptions", "option %1 needs a value"));
    value = args[++i];
    hasValue = true;
    return true;
  }
  // The option's refusal: source's %1 is the option's name, %2 the value, %3 `more`.
  bool Fail(const char* source, std::string more = {}) {
    error = Phrase{kChartOptionTexts, source, {name, value, std::move(more)}, -1};
    return false;
  }
  //: %1: the option's name; %2: the value given (neither translated).
  bool Number(double& target) {
    return Take() &&
           (ParseDouble(value, target) ||
            Fail(QT_TRANSLATE_NOOP("vn::ChartOptions",
                                   "option %1: '%2' is not a number (write it with a point, e.g. 8.75)")));
  }
  bool Index(int& target) {
    return Take() &&
           (ParseInt(value, target) ||
            Fail(QT_TRANSLATE_NOOP("vn::ChartOptions", "option %1: '%2' is not a 32-bit whole number")));
  }
  // One of the words; the chosen one's position in index.
  bool Word(std::initializer_list<const char*> words, int& index) {
    if (!Take()) return false;
    int k = 0;
    for (const char* w : words) {
      if (value == w) {
        index = k;
        return true;
      }
      ++k;
    }
    std::string list;
    for (const char* w : words) list += (list.empty() ? "" : ", ") + std::string(w);
    return Fail(kNotOneOf, list);
  }
};

enum class Claimed { kNo, kYes, kFailed };
Claimed Result(bool ok) { return ok ? Claimed::kYes : Claimed::kFailed; }

// The table's inputs and the output.
Claimed ParseChartOption(Arg& a, CliOptions& o) {
  const std::string& n = a.name;
  int k = 0;
  if (n == "--mode")
    return Result(a.Take() && (ParseMode(a.value, o.mode) || a.Fail(kNotOneOf, "payment, loan, rate, term")));
  if (n == "--loan") return Result(a.Number(o.loan));
  if (n == "--term") return Result(a.Number(o.term));
  if (n == "--rate") return Result(a.Number(o.rate));
  if (n == "--payment") return Result(a.Number(o.payment));
  if (n == "--loan-step") return Result(a.Index(o.loanStep));
  if (n == "--rate-step") return Result(a.Index(o.rateStep));
  if (n == "--payment-step") return Result(a.Index(o.paymentStep));
  if (n == "--regional") {
    const bool ok = a.Word({"us", "system"}, k);
    o.regional = k == 0 ? RegionalSource::kUnitedStates : RegionalSource::kSystem;
    return Result(ok);
  }
  if (n == "--format") {
    const bool ok = a.Word({"text", "csv", "json", "pdf"}, k);
    static constexpr ChartFormat kFormats[] = {ChartFormat::kText, ChartFormat::kCsv, ChartFormat::kJson,
                                               ChartFormat::kPdf};
    if (ok) o.format = kFormats[k];
    o.formatGiven = true;
    return Result(ok);
  }
  if (n == "--output" || n == "-o") {
    if (!a.Take()) return Claimed::kFailed;
    if (a.value.empty())
      return Result(a.Fail(QT_TRANSLATE_NOOP("vn::ChartOptions", "option --output needs a file name")));
    o.output = a.value;
    return Claimed::kYes;
  }
  return Claimed::kNo;
}

// The schedule's options; scheduleOnly and costOnly note the last one given of each kind.
Claimed ParseScheduleOption(Arg& a, CliOptions& o, std::string& scheduleOnly, std::string& costOnly) {
  const std::string& n = a.name;
  const bool costs = n == "--round-payment" || n == "--points" || n == "--fees" || n == "--cost-rule";
  if (n == "--yearly" || n == "--cell" || n == "--first-payment" || n == "--extra" || n == "--lump")
    scheduleOnly = n;
  else if (costs)
    costOnly = n;
  if (n == "--schedule") {
    o.schedule = true;
    return Claimed::kYes;
  }
  if (n == "--yearly") {
    o.yearly = true;
    return Claimed::kYes;
  }
  if (n == "--cell")
    return Result(a.Take() &&
                  (ParseCell(a.value, o.cellColumn, o.cellRow) ||
                   a.Fail(QT_TRANSLATE_NOOP(
                       "vn::ChartOptions",
                       "option %1: '%2' is not COLUMN,ROW with a column 1 to 7 and a row 1 to 11"))));
  if (n == "--first-payment") {
    YearMonth ym;
    if (!a.Take() ||
        !(ParseYearMonth(a.value, ym) ||
          a.Fail(QT_TRANSLATE_NOOP(
              "vn::ChartOptions",
              "option %1: '%2' is not a date written YYYY-MM-DD or a month written YYYY-MM (e.g. 2027-01)"))))
      return Claimed::kFailed;
    o.firstPayment = ym;
    return Claimed::kYes;
  }
  if (n == "--round-payment") {
    int k = 0;
    const bool ok = a.Word({"nearest", "up"}, k);
    o.roundPayment = k == 1 ? RoundPayment::kUp : RoundPayment::kNearest;
    return Result(ok);
  }
  if (n == "--extra")
    return Result(
        a.Take() &&
        (ParseAmountAt(a.value, false, o.extra, o.extraFrom) ||
         a.Fail(QT_TRANSLATE_NOOP(
             "vn::ChartOptions",
             "option %1: '%2' is not AMOUNT or AMOUNT@PAYMENT (amount at least 0, payment from 1)"))));
  if (n == "--lump")
    return Result(a.Take() &&
                  (ParseAmountAt(a.value, true, o.lump, o.lumpAt) ||
                   a.Fail(QT_TRANSLATE_NOOP(
                       "vn::ChartOptions",
                       "option %1: '%2' is not AMOUNT@PAYMENT (amount at least 0, payment from 1)"))));
  if (n == "--cost-rule") {
    o.costOfCredit = true;
    int k = 0;
    const bool ok = a.Word({"us", "eu"}, k);
    o.costRule = k == 1 ? AprMethod::kEuropean : AprMethod::kUnitedStates;
    return Result(ok);
  }
  if (n == "--points" || n == "--fees") {
    o.costOfCredit = true;
    return Result(
        a.Take() &&
        (ParseAmount(a.value, n == "--points" ? o.points : o.fees) ||
         a.Fail(QT_TRANSLATE_NOOP("vn::ChartOptions",
                                  "option %1: '%2' is not a number of at least 0 (write it with a point)"))));
  }
  return Claimed::kNo;
}

Claimed ParseCompareOption(Arg& a, CliOptions& o) {
  if (a.name == "--compare") {
    if (!a.Take()) return Claimed::kFailed;
    CompareFields fields;
    if (!ParseCompare(a.value, fields, a.error)) return Claimed::kFailed;
    o.compare = fields;
    return Claimed::kYes;
  }
  if (a.name == "--keep")
    return Result(a.Take() &&
                  (ParseCount(a.value, 1, o.keepYears) ||
                   a.Fail(QT_TRANSLATE_NOOP(
                       "vn::ChartOptions", "option %1: '%2' is not a whole number of years of at least 1"))));
  return Claimed::kNo;
}

// A batch run's options; batchOnly notes the last one given that needs --batch.
Claimed ParseBatchOption(Arg& a, CliOptions& o, std::string& batchOnly) {
  const std::string& n = a.name;
  if (n == "--batch") {
    if (!a.Take()) return Claimed::kFailed;
    if (a.value.empty())
      return Result(a.Fail(
          QT_TRANSLATE_NOOP("vn::ChartOptions", "option --batch needs a file name (- for standard input)")));
    o.batch = a.value;
    return Claimed::kYes;
  }
  int k = 0;
  if (n == "--input-format") {
    batchOnly = n;
    const bool ok = a.Word({"csv", "jsonl"}, k);
    o.inputFormat = ok ? a.value : "";
    return Result(ok);
  }
  if (n == "--rows") {
    batchOnly = n;
    const bool ok = a.Word({"all", "yearly"}, k);
    o.rows = ok ? a.value : "";
    return Result(ok);
  }
  if (n == "--jobs") {
    batchOnly = n;
    return Result(a.Take() &&
                  (ParseCount(a.value, 1, o.jobs) ||
                   a.Fail(QT_TRANSLATE_NOOP("vn::ChartOptions",
                                            "option %1: '%2' is not a whole number of at least 1"))));
  }
  return Claimed::kNo;
}

// A refusal of options that do not go together: its source with %1 for the option's name.
struct Refusal {
  bool refused;
  const char* source;
  std::string option;
};

bool NoneRefused(std::initializer_list<Refusal> refusals, Phrase& error) {
  for (const Refusal& r : refusals)
    if (r.refused) {
      error = Phrase{kChartOptionTexts, r.source, {r.option}, -1};
      return false;
    }
  return true;
}

// A batch takes its loans from its input: no loan, schedule or comparison option goes with it.
bool CheckBatch(const CliOptions& o, const std::string& loanOption, const std::string& batchOnly,
                Phrase& error) {
  const bool csvOrJson = o.format == ChartFormat::kCsv || o.format == ChartFormat::kJson;
  return NoneRefused(
      {
          //: %1: the option's name (not translated).
          {!o.batch && !batchOnly.empty(), QT_TRANSLATE_NOOP("vn::ChartOptions", "%1 needs --batch"),
           batchOnly},
          {o.batch && o.schedule,
           QT_TRANSLATE_NOOP("vn::ChartOptions", "--schedule cannot be combined with --batch"),
           {}},
          {o.batch && o.compare.has_value(),
           QT_TRANSLATE_NOOP("vn::ChartOptions", "--compare cannot be combined with --batch"),
           {}},
          //: %1: the option's name (not translated); a column or key: of the batch's CSV or JSON input.
          {o.batch && !loanOption.empty(),
           QT_TRANSLATE_NOOP("vn::ChartOptions",
                             "%1 cannot be combined with --batch: give it as a column or key of the input"),
           loanOption},
          {o.batch && o.formatGiven && !csvOrJson,
           QT_TRANSLATE_NOOP("vn::ChartOptions", "--batch writes --format csv or json"),
           {}},
          {o.batch && o.yearly,
           QT_TRANSLATE_NOOP("vn::ChartOptions",
                             "--yearly needs --schedule (with --batch, use --rows yearly)"),
           {}},
          {o.batch && o.keepYears > 0, kKeepNeedsCompare, {}},
      },
      error);
}

// The loan's terms beyond the monthly schedule; loanTerm notes the last one given.
Claimed ParseLoanTermOption(Arg& a, CliOptions& o, std::string& loanTerm) {
  const std::string& n = a.name;
  auto named = [&](auto names, auto nameOf, int count, auto& target) {
    std::string list;
    return Result(a.Take() &&
                  (ParseNamed(a.value, names, nameOf, count, target, list) || a.Fail(kNotOneOf, list)));
  };
  Claimed claimed = Claimed::kNo;
  if (n == "--frequency") {
    claimed = named(FrequencyNamed, FrequencyName, 8, o.frequency);
  } else if (n == "--compounding") {
    claimed = named(CompoundingNamed, CompoundingName, 4, o.compounding);
  } else if (n == "--day-count") {
    claimed = named(DayCountNamed, DayCountName, 3, o.dayCount);
  } else if (n == "--odd-days") {
    claimed = named(OddDaysNamed, OddDaysName, 2, o.oddDays);
  } else if (n == "--extras") {
    claimed = named(ExtraEffectNamed, ExtraEffectName, 2, o.extras);
  } else if (n == "--loan-date") {
    claimed = Result(
        a.Take() &&
        ((o.loanDate = DateFromIso(a.value)).has_value() ||
         a.Fail(QT_TRANSLATE_NOOP("vn::ChartOptions", "option %1: '%2' is not a date written YYYY-MM-DD"))));
  } else if (n == "--balloon-at" || n == "--interest-only") {
    claimed =
        Result(a.Take() &&
               (ParseCount(a.value, 1, n == "--balloon-at" ? o.balloonAt : o.interestOnly) ||
                a.Fail(QT_TRANSLATE_NOOP(
                    "vn::ChartOptions", "option %1: '%2' is not a whole number of payments of at least 1"))));
  } else if (n == "--rate-change") {
    std::pair<double, int> change;
    claimed = Result(a.Take() &&
                     (ParseAmountAt(a.value, true, change.first, change.second) ||
                      a.Fail(QT_TRANSLATE_NOOP(
                          "vn::ChartOptions",
                          "option %1: '%2' is not PERCENT@PAYMENT (rate at least 0, payment from 1)"))));
    if (claimed == Claimed::kYes) o.rateChanges.push_back(change);
  } else if (n == "--keep-payment") {
    o.keepPayment = true;
    claimed = Claimed::kYes;
  } else if (n == "--arm") {
    std::string why;
    //: %1: the option's name; %3: why its terms are refused, in English.
    claimed = Result(a.Take() && (ParseArmTerms(a.value, why) ||
                                  a.Fail(QT_TRANSLATE_NOOP("vn::ChartOptions", "option %1: %3"), why)));
    if (claimed == Claimed::kYes) o.arm = a.value;
  }
  if (claimed != Claimed::kNo) loanTerm = n;
  return claimed;
}

// The options that only go together.
bool CheckCombinations(const CliOptions& o, const std::string& scheduleOnly, const std::string& costOnly,
                       const std::string& loanTerm, Phrase& error) {
  const bool chartOnly = !o.schedule && !o.compare;
  const char* const needsEither = QT_TRANSLATE_NOOP("vn::ChartOptions", "%1 needs --schedule or --compare");
  return NoneRefused(
      {
          {o.schedule && o.compare,
           QT_TRANSLATE_NOOP("vn::ChartOptions", "--schedule and --compare cannot be combined"),
           {}},
          {!o.schedule && !scheduleOnly.empty(), QT_TRANSLATE_NOOP("vn::ChartOptions", "%1 needs --schedule"),
           scheduleOnly},
          {chartOnly && !costOnly.empty(), needsEither, costOnly},
          {chartOnly && !loanTerm.empty(), needsEither, loanTerm},
          {!o.compare && o.keepYears > 0, kKeepNeedsCompare, {}},
          {o.format == ChartFormat::kPdf && o.compare,
           QT_TRANSLATE_NOOP("vn::ChartOptions",
                             "--format pdf is not available with --compare (use text, csv or json)"),
           {}},
          {o.format == ChartFormat::kPdf && o.output.empty(),
           QT_TRANSLATE_NOOP("vn::ChartOptions", "--format pdf needs --output FILE"),
           {}},
      },
      error);
}

}  // namespace

bool ParseChartOptions(const std::vector<std::string>& args, CliOptions& options, Phrase& error) {
  std::string scheduleOnly;      // the last option given that only a schedule takes
  std::string costOnly;          // the last one that only a schedule or a comparison takes
  bool compareFromFile = false;  // offer B came from a --scenario file, not typed
  bool keepTyped = false;
  std::string loanOption;  // the last one that sets the loan (a batch line's key instead)
  std::string batchOnly;   // the last one that only a batch takes
  static const char* const kLoanOptions[] = {
      "--mode",      "--loan",         "--term", "--rate",          "--payment",       "--loan-step",
      "--rate-step", "--payment-step", "--cell", "--first-payment", "--round-payment", "--extra",
      "--lump",      "--points",       "--fees", "--scenario"};
  std::string loanTerm;  // the last of the loan's terms beyond the monthly schedule
  for (std::size_t i = 0; i < args.size(); ++i) {
    Arg a{args, i, args[i], {}, false, error};
    if (const auto eq = a.name.find('='); a.name.rfind("--", 0) == 0 && eq != std::string::npos) {
      a.value = a.name.substr(eq + 1);
      a.name = a.name.substr(0, eq);
      a.hasValue = true;
    }
    if (a.name == "--help" || a.name == "-h") {
      options.help = true;
      continue;
    }
    if (a.name == "--version") {
      options.version = true;
      continue;
    }
    for (const char* o : kLoanOptions)
      if (a.name == o) loanOption = a.name;
    if (a.name == "--scenario") {
      if (!a.Take() || !ApplyScenarioFile(a.value, options, compareFromFile, error)) return false;
      continue;
    }
    if (a.name == "--compare") compareFromFile = false;
    if (a.name == "--keep") keepTyped = true;
    Claimed claimed = ParseBatchOption(a, options, batchOnly);
    if (claimed == Claimed::kNo) claimed = ParseChartOption(a, options);
    if (claimed == Claimed::kNo) claimed = ParseScheduleOption(a, options, scheduleOnly, costOnly);
    if (claimed == Claimed::kNo) claimed = ParseCompareOption(a, options);
    if (claimed == Claimed::kNo) claimed = ParseLoanTermOption(a, options, loanTerm);
    if (claimed == Claimed::kFailed) return false;
    //: %1: what was typed, as it is.
    if (claimed == Claimed::kNo && a.name.rfind("-", 0) == 0)
      return a.Fail(QT_TRANSLATE_NOOP("vn::ChartOptions", "unknown option %1"));
    //: %1: what was typed, as it is: a word that is no option nor an option's value.
    if (claimed == Claimed::kNo)
      return a.Fail(QT_TRANSLATE_NOOP("vn::ChartOptions", "unexpected argument '%1'"));
  }
  // A file's offer B gives way to a typed --schedule; its years kept wait for a comparison.
  if (options.schedule && compareFromFile) options.compare.reset();
  if (!options.compare && !keepTyped) options.keepYears = 0;
  if (options.help || options.version) return true;
  if (!CheckBatch(options, loanOption.empty() ? loanTerm : loanOption, batchOnly, error)) return false;
  return options.batch || CheckCombinations(options, scheduleOnly, costOnly, loanTerm, error);
}

bool ParseChartOptions(const std::vector<std::string>& args, CliOptions& options, std::string& error) {
  Phrase phrase;
  const bool ok = ParseChartOptions(args, options, phrase);
  if (!ok) error = phrase.English();
  return ok;
}

}  // namespace vn

// The --apr-of run: its options, the stream file, the rate in JSON or text.
#include "cli/apr_tool.h"

#include <clocale>
#include <fstream>
#include <sstream>

#include "cli/options.h"
#include "cli/run.h"
#include "cli/tooltexts.h"
#include "engine/apr.h"
#include "engine/numtext.h"
#include "engine/paymentstream.h"
#include "engine/regional.h"
#include "engine/schedule.h"
#include "loan/schedulewriters.h"
#include "loan/trmarks.h"

namespace vn {
namespace {

struct AprOptions {
  std::string file;
  bool json = false;
  bool systemRegional = true;
  std::string output;
  bool help = false;
};

// error's %1 is the option's name, %2 its value.
bool Parse(const std::vector<std::string>& args, AprOptions& o, Phrase& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i], value;
    const auto eq = name.find('=');
    const bool inlineValue = name.rfind("--", 0) == 0 && eq != std::string::npos;
    if (inlineValue) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    if (name == "--help" || name == "-h") {
      o.help = true;
      continue;
    }
    const bool known = name == "--apr-of" || name == "--format" || name == "--output" || name == "-o" ||
                       name == "--regional";
    auto fail = [&](const char* source, std::string more = {}) {
      error = Phrase{kChartOptionTexts, source, {name, value, std::move(more)}, -1};
      return false;
    };
    //: %1: the option's name (not translated).
    if (!known)
      return fail(QT_TRANSLATE_NOOP("vn::ChartOptions",
                                    "--apr-of takes only --format, --output and --regional, not %1"));
    if (!inlineValue) {
      if (i + 1 >= args.size()) return fail(QT_TRANSLATE_NOOP("vn::ChartOptions", "option %1 needs a value"));
      value = args[++i];
    }
    if (name == "--apr-of") {
      if (value.empty())
        return fail(QT_TRANSLATE_NOOP("vn::ChartOptions",
                                      "option --apr-of needs a file name (- for standard input)"));
      o.file = value;
    } else if (name == "--format") {
      //: %2: the value given (not translated).
      if (value != "json" && value != "text")
        return fail(QT_TRANSLATE_NOOP("vn::ChartOptions",
                                      "option --format: '%2' is not one of text, json with --apr-of"));
      o.json = value == "json";
    } else if (name == "--regional") {
      if (value != "us" && value != "system")
        return fail(QT_TRANSLATE_NOOP("vn::ChartOptions", "option %1: '%2' is not one of %3"), "us, system");
      o.systemRegional = value == "system";
    } else {
      if (value.empty())
        return fail(QT_TRANSLATE_NOOP("vn::ChartOptions", "option --output needs a file name"));
      o.output = value;
    }
  }
  return true;
}

bool ReadAll(const std::string& file, std::istream& in, std::string& text) {
  std::ostringstream s;
  if (file == "-") {
    s << in.rdbuf();
    text = s.str();
    return !in.bad();
  }
  std::ifstream f(file, std::ios::binary);
  if (!f) return false;
  s << f.rdbuf();
  text = s.str();
  return !f.bad();
}

}  // namespace

bool AsksAprOf(const std::vector<std::string>& args) {
  for (const std::string& a : args)
    if (a == "--apr-of" || a.rfind("--apr-of=", 0) == 0) return true;
  return false;
}

int RunAprOf(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  AprOptions o;
  Phrase error;
  if (!Parse(args, o, error)) {
    WriteUsageError(err, error, ToolTexts(ToolLanguageOfArguments(args)));
    return 2;
  }
  const ToolTexts texts(o.systemRegional ? ToolLanguageOfEnvironment() : std::string());
  if (o.help) {
    out << ChartUsage(texts);
    return 0;
  }
  const std::string source =
      o.file == "-" ? texts.Text(kChartTexts, QT_TRANSLATE_NOOP("vn::Chart", "standard input")) : o.file;
  std::string text;
  if (!ReadAll(o.file, in, text)) {
    //: %1: the file's name, or "standard input".
    err << "varnello-chart: "
        << texts.Text(Phrase{kChartTexts, QT_TRANSLATE_NOOP("vn::Chart", "cannot read %1"), {source}})
        << "\n";
    return 2;
  }
  const StreamReading reading = ReadPaymentStream(text);
  if (!reading.stream) {
    // The reader's reason is English: it names the JSON's keys and bytes.
    err << "varnello-chart: " << source << ": " << reading.error << "\n";
    return 2;
  }
  const bool eu = reading.stream->method == AprMethod::kEuropean;
  const AprResult r = StreamApr(*reading.stream);
  const std::string figure = r.found ? PlainMilli(r.milli) : std::string();
  int status = 0;
  if (!r.found) {
    const char* const reason =
        r.failure == AprFailure::kPaymentsShort
            ? QT_TRANSLATE_NOOP("vn::Chart", "no rate: the payments do not exceed the advances")
        : r.failure == AprFailure::kTooHigh
            ? QT_TRANSLATE_NOOP("vn::Chart", "no rate: the rate would be 10^12 % or more")
            : QT_TRANSLATE_NOOP("vn::Chart",
                                "no rate: no positive rate balances the payments with the advances");
    err << "varnello-chart: " << texts.Text(kChartTexts, reason) << "\n";
    status = 3;
  }
  std::string written;
  if (o.json) {
    written = std::string("{\"") + (eu ? "aprc" : "apr") + "\":" + (r.found ? "\"" + figure + "\"" : "null") +
              "}\n";
  } else {
    RegionalSettings rs = RegionalSettings::UnitedStates();
    if (o.systemRegional) {
      std::setlocale(LC_NUMERIC, "");
      std::setlocale(LC_MONETARY, "");
      rs = RegionalSettings::FromSystemLocale();
    }
    const std::string rate =
        r.found ? PercentText(RegionalDecimal(figure, rs), rs) : texts.Text(kScheduleTexts, "none");
    //: %1: the rate ("8.917%") or "none".
    written = texts.Text(Phrase{kChartTexts,
                                eu ? QT_TRANSLATE_NOOP("vn::Chart", "Annual Percentage Rate of Charge: %1")
                                   : QT_TRANSLATE_NOOP("vn::Chart", "Annual Percentage Rate: %1"),
                                {rate}}) +
              "\n";
  }
  return WriteToolOutput(written, o.output, out, err, status, texts);
}

}  // namespace vn

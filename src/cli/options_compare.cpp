// The fields of --compare: offer B's rate, charges, term and loan terms.
#include <algorithm>
#include <string>

#include "cli/options_parts.h"
#include "cli/tooltexts.h"
#include "engine/ratechanges.h"
#include "loan/trmarks.h"

namespace vn::chartoptions {
namespace {

//: %1: the name of a field of --compare; %2: its value; %3: the values it takes (none translated).
constexpr const char* kFieldNotOneOf =
    QT_TRANSLATE_NOOP("vn::ChartOptions", "option --compare: %1: '%2' is not one of %3");

// The comparison's ARM terms, whose own list cannot sit in the comma list: "fixed:60/every:12/..."
// becomes "fixed=60,every=12,..."; "none" is no ARM.
std::string ArmOfField(std::string value) {
  if (value == "none") return {};
  for (char& ch : value) ch = ch == ':' ? '=' : ch == '/' ? ',' : ch;
  return value;
}

// One field of --compare, NAME=VALUE or a bare flag; false with the reason.
bool ParseCompareField(const std::string& name, const std::string& value, bool hasValue,
                       CompareFields& fields, Phrase& reason) {
  // source's %1 is the field's name, %2 its value, %3 `more`.
  auto refuse = [&](const char* source, std::string more = {}) {
    reason = Phrase{kChartOptionTexts, source, {name, value, std::move(more)}, -1};
    return false;
  };
  auto once = [&](auto& slot) {
    //: %1: the name of a field of --compare (not translated).
    return !slot || refuse(QT_TRANSLATE_NOOP("vn::ChartOptions", "option --compare: %1 is given twice"));
  };
  //: %1: the name of a field of --compare (not translated); NAME=VALUE stays as it is.
  if (!hasValue && name != "keep-payment")
    return refuse(QT_TRANSLATE_NOOP("vn::ChartOptions", "option --compare: '%1' is not NAME=VALUE"));
  double number = 0;
  std::string why;
  if (name == "rate" || name == "points" || name == "fees") {
    auto& slot = name == "rate" ? fields.rate : name == "points" ? fields.points : fields.fees;
    if (!once(slot)) return false;
    //: %1: the name of a field of --compare; %2: its value (neither translated).
    if (!ParseAmount(value, number))
      return refuse(
          QT_TRANSLATE_NOOP("vn::ChartOptions",
                            "option --compare: %1: '%2' is not a number of at least 0 written with a point"));
    slot = number;
  } else if (name == "term") {
    if (!once(fields.term)) return false;
    int months = 0;
    if (!ParseCount(value, 1, months))
      return refuse(QT_TRANSLATE_NOOP(
          "vn::ChartOptions", "option --compare: %1: '%2' is not a whole number of months of at least 1"));
    fields.term = months;
  } else if (name == "compounding") {
    if (!once(fields.compounding)) return false;
    if (!ParseNamed(value, CompoundingNamed, CompoundingName, 4, fields.compounding.emplace(), why))
      return refuse(kFieldNotOneOf, why);
  } else if (name == "frequency") {
    if (!once(fields.frequency)) return false;
    if (!ParseNamed(value, FrequencyNamed, FrequencyName, 8, fields.frequency.emplace(), why))
      return refuse(kFieldNotOneOf, why);
  } else if (name == "extras") {
    if (!once(fields.extras)) return false;
    if (!ParseNamed(value, ExtraEffectNamed, ExtraEffectName, 2, fields.extras.emplace(), why))
      return refuse(kFieldNotOneOf, why);
  } else if (name == "balloon-at" || name == "interest-only") {
    auto& slot = name == "balloon-at" ? fields.balloonAt : fields.interestOnly;
    if (!once(slot)) return false;
    int n = 0;
    if (!ParseCount(value, 0, n))
      return refuse(QT_TRANSLATE_NOOP(
          "vn::ChartOptions", "option --compare: %1: '%2' is not a whole number of payments (0: none)"));
    slot = n;
  } else if (name == "rate-change") {
    if (!once(fields.rateChanges)) return false;
    auto& changes = fields.rateChanges.emplace();
    for (std::size_t start = 0; !value.empty() && start <= value.size();) {
      const auto end = std::min(value.find(';', start), value.size());
      std::pair<double, int> change;
      if (!ParseAmountAt(value.substr(start, end - start), true, change.first, change.second))
        return refuse(QT_TRANSLATE_NOOP("vn::ChartOptions",
                                        "option --compare: %1: '%2' is not PERCENT@PAYMENT;... (rate at "
                                        "least 0, payment from 1; empty for none)"));
      changes.push_back(change);
      start = end + 1;
    }
  } else if (name == "keep-payment") {
    if (!once(fields.keepPayment)) return false;
    //: %1: the name of a field of --compare; %2: its value; yes and no stay as they are.
    if (hasValue && value != "yes" && value != "no")
      return refuse(QT_TRANSLATE_NOOP("vn::ChartOptions", "option --compare: %1: '%2' is not yes or no"));
    fields.keepPayment = !hasValue || value == "yes";
  } else if (name == "arm") {
    if (!once(fields.arm)) return false;
    const std::string arm = ArmOfField(value);
    //: %1: the name of a field of --compare; %2: its value; %3: why the terms are refused, in English.
    if (!arm.empty() && !ParseArmTerms(arm, why))
      return refuse(QT_TRANSLATE_NOOP("vn::ChartOptions", "option --compare: %1: '%2' %3"), why);
    fields.arm = arm;
  } else {
    //: %1: the name typed; %3: the names --compare takes (neither translated).
    return refuse(QT_TRANSLATE_NOOP("vn::ChartOptions", "option --compare: unknown field '%1' (%3)"),
                  "rate, points, fees, term, compounding, frequency, balloon-at, interest-only, rate-change, "
                  "keep-payment, arm, extras");
  }
  return true;
}

}  // namespace

bool ParseCompare(const std::string& text, CompareFields& fields, Phrase& reason) {
  if (text.empty()) {
    reason = Phrase{kChartOptionTexts,
                    QT_TRANSLATE_NOOP("vn::ChartOptions",
                                      "option --compare: no fields given (for example rate=8.25,points=2)"),
                    {},
                    -1};
    return false;
  }
  std::size_t start = 0;
  while (start <= text.size()) {
    const auto end = std::min(text.find(',', start), text.size());
    const std::string field = text.substr(start, end - start);
    const auto eq = field.find('=');
    const std::string name = field.substr(0, eq);
    if (!ParseCompareField(name, eq == std::string::npos ? "" : field.substr(eq + 1), eq != std::string::npos,
                           fields, reason))
      return false;
    start = end + 1;
  }
  return true;
}

}  // namespace vn::chartoptions

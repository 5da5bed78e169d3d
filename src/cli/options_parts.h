// Readers of option values that the option parser's files share; private to them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/options.h"
#include "loan/phrase.h"

namespace vn::chartoptions {

// A number written with a point; false when the text is not one.
bool ParseDouble(const std::string& text, double& value);
// A 32-bit whole number, the whole text.
bool ParseInt(const std::string& text, int& value);
// A whole number at least `least`.
bool ParseCount(const std::string& text, int least, int& value);
// An amount of money or a percentage: a number with a point, not negative.
bool ParseAmount(const std::string& text, double& value);
// "AMOUNT" or "AMOUNT@N"; atRequired demands the "@N".
bool ParseAmountAt(const std::string& text, bool atRequired, double& amount, int& at);

// One of the option names of an engine enumeration of count values (engine/periods.h); false with
// the names, comma-separated, in `names` otherwise.
template <class E>
bool ParseNamed(const std::string& value, std::optional<E> (*named)(std::string_view),
                std::string_view (*nameOf)(E), int count, E& target, std::string& names) {
  if (const std::optional<E> e = named(value)) {
    target = *e;
    return true;
  }
  names.clear();
  for (int i = 0; i < count; ++i) names += (i > 0 ? ", " : "") + std::string(nameOf(static_cast<E>(i)));
  return false;
}

// The value of --compare, "rate=8.25,points=2,fees=1500,term=180": each field at most once, at
// least one; false with the reason, the whole message of the option (kChartOptionTexts).
bool ParseCompare(const std::string& text, CompareFields& fields, Phrase& reason);

}  // namespace vn::chartoptions

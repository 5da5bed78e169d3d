// Fuzz target for the number reader: any text under point, comma and multi-byte separators.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/errors.h"
#include "engine/numtext.h"
#include "engine/regional.h"

namespace {

vn::RegionalSettings Regional(std::uint8_t choice) {
  switch (choice % 3) {
    case 0:
      return vn::RegionalSettings::UnitedStates();
    case 1:
      return vn::RegionalSettings{",", ".", "\xE2\x82\xAC", 3, 8};  // 1.234,56 €
    default:
      return vn::RegionalSettings{"\xE2\x80\xA4", "\xE2\x80\xAF", "CHF", 2, 12};  // multi-byte separators
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const vn::RegionalSettings rs = Regional(data[0]);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  double value = 0;
  try {
    value = vn::TextToFloat(text, rs);
  } catch (const vn::EConvertError&) {
    return 0;  // the reader's documented failure
  }
  if (std::isnan(value)) __builtin_trap();  // no text spells "not a number"
  if (!std::isfinite(value)) return 0;
  // What was read, written with 17 digits, reads back as the same double.
  const std::string again = vn::FormatGeneral(value, 17, rs);
  try {
    if (vn::TextToFloat(again, rs) != value) __builtin_trap();
  } catch (const vn::EConvertError&) {
    __builtin_trap();
  }
  try {
    // A whole-month term is the value to 15 digits: never further from it than that rounding.
    const std::int32_t months = vn::WholeMonthTerm(value, rs);
    if (std::abs(months - value) > 1e-14 * std::max(1.0, std::abs(value))) __builtin_trap();
  } catch (const vn::EConvertError&) {
  }
  return 0;
}

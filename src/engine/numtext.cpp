// Number texts rounded half away from zero on the exact decimal expansion of the double.
#include "engine/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "engine/errors.h"

namespace vn {
namespace {

// A rounded value: 0.d1d2d3... x 10^exponent, so exponent counts the integer digits. Zero has no
// digits, no sign and exponent 0. Digits carry no trailing zeros.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

constexpr int kNoDecimalLimit = 100000;

// An upper bound on the significant digits of the exact decimal expansion of a positive double:
// M x 2^E with M odd is an integer when E >= 0, else M x 5^-E / 10^-E.
int ExactDigitCount(double magnitude) {
  int e = 0;
  const double fraction = std::frexp(magnitude, &e);
  auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  int power = e - 53;
  while (m % 2 == 0) {
    m /= 2;
    ++power;
  }
  if (power >= 0) return static_cast<int>(std::log10(magnitude)) + 2;
  return static_cast<int>(std::log10(static_cast<double>(m)) + -power * 0.69897000433601886) + 2;
}

// The exact significant digits of a positive double (to_chars pads beyond them with zeros, so
// nothing is rounded) and its exponent: magnitude = 0.d1d2... x 10^exponent.
void ExactDigits(double magnitude, std::string& digits, int& exponent) {
  char buf[1024];
  const int precision = std::min(ExactDigitCount(magnitude), 800);
  auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision);
  std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
  const auto e = text.find('e');
  digits.clear();
  for (char ch : text.substr(0, e))
    if (ch != '.') digits.push_back(ch);
  int power = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), power);
  exponent = power + 1;
}

// Rounds to at most `precision` significant digits and at most `decimals` decimals, half away
// from zero: only the first dropped digit of the exact expansion decides.
Decimal RoundDecimal(double v, int precision, int decimals) {
  Decimal d;
  if (v == 0) return d;
  precision = std::clamp(precision, 1, 30);
  std::string digits;
  int exponent = 0;
  ExactDigits(std::fabs(v), digits, exponent);
  const int keep = std::min(precision, exponent + std::min(decimals, kNoDecimalLimit));
  if (keep < 0) return d;
  const bool up = static_cast<std::size_t>(keep) < digits.size() && digits[keep] >= '5';
  if (static_cast<std::size_t>(keep) < digits.size()) digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits.insert(digits.begin(), '1');  // 9...9 or nothing becomes 1 followed by zeros
      digits.resize(static_cast<std::size_t>(std::max(keep, 1)));
      ++exponent;
    }
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (digits.empty()) return d;
  d.negative = v < 0;
  d.digits = std::move(digits);
  d.exponent = exponent;
  return d;
}

char DigitAt(const Decimal& d, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < d.digits.size() ? d.digits[index] : '0';
}

std::string IntegerDigits(const Decimal& d) {
  if (d.exponent <= 0) return "0";
  std::string s;
  for (int i = 0; i < d.exponent; ++i) s.push_back(DigitAt(d, i));
  return s;
}

std::string FractionDigits(const Decimal& d, int decimals) {
  std::string s;
  for (int i = 0; i < decimals; ++i) s.push_back(DigitAt(d, d.exponent + i));
  return s;
}

std::string NonFinite(double v) {
  if (std::isnan(v)) return "NAN";
  return v < 0 ? "-INF" : "INF";
}

std::string GeneralOf(const Decimal& d, int precision, const RegionalSettings& rs) {
  if (d.digits.empty()) return "0";
  std::string s = d.negative ? "-" : "";
  if (d.exponent > precision || d.exponent < -3) {
    s.push_back(d.digits[0]);
    if (d.digits.size() > 1) s += rs.decimalSeparator + d.digits.substr(1);
    s += "E" + std::to_string(d.exponent - 1);
    return s;
  }
  s += IntegerDigits(d);
  const int fraction = static_cast<int>(d.digits.size()) - d.exponent;
  if (fraction > 0) s += rs.decimalSeparator + FractionDigits(d, fraction);
  return s;
}

std::string Grouped(const std::string& integer, const std::string& separator) {
  std::string s;
  const std::size_t n = integer.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) s += separator;
    s.push_back(integer[i]);
  }
  return s;
}

std::string CurrencyForm(const std::string& num, bool negative, const RegionalSettings& rs) {
  const std::string& c = rs.currencySymbol;
  if (!negative) {
    switch (rs.positiveCurrencyFormat) {
      case 1:
        return num + c;
      case 2:
        return c + " " + num;
      case 3:
        return num + " " + c;
      default:
        return c + num;
    }
  }
  switch (rs.negativeCurrencyFormat) {
    case 1:
      return "-" + c + num;
    case 2:
      return c + "-" + num;
    case 3:
      return c + num + "-";
    case 4:
      return "(" + num + c + ")";
    case 5:
      return "-" + num + c;
    case 6:
      return num + "-" + c;
    case 7:
      return num + c + "-";
    case 8:
      return "-" + num + " " + c;
    case 9:
      return "-" + c + " " + num;
    case 10:
      return num + " " + c + "-";
    case 11:
      return c + " " + num + "-";
    case 12:
      return c + " -" + num;
    case 13:
      return num + "- " + c;
    case 14:
      return "(" + c + " " + num + ")";
    case 15:
      return "(" + num + " " + c + ")";
    default:
      return "(" + c + num + ")";
  }
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

[[noreturn]] void NotAFloat(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

}  // namespace

std::string CurrencyText(const std::string& magnitude, bool negative, const RegionalSettings& rs) {
  return CurrencyForm(magnitude, negative, rs);
}

std::string FormatCurrency(double value, int precision, int decimals, const RegionalSettings& rs) {
  if (!std::isfinite(value)) return NonFinite(value);
  decimals = std::max(decimals, 0);
  const Decimal d = RoundDecimal(value, precision, decimals);
  if (d.exponent > precision)
    return GeneralOf(RoundDecimal(value, precision, kNoDecimalLimit), precision, rs);
  std::string num = Grouped(IntegerDigits(d), rs.thousandSeparator);
  if (decimals > 0) num += rs.decimalSeparator + FractionDigits(d, decimals);
  return CurrencyForm(num, d.negative, rs);
}

std::string FormatFixed(double value, int precision, int decimals, const RegionalSettings& rs) {
  if (!std::isfinite(value)) return NonFinite(value);
  decimals = std::max(decimals, 0);
  const Decimal d = RoundDecimal(value, precision, decimals);
  if (d.exponent > precision)
    return GeneralOf(RoundDecimal(value, precision, kNoDecimalLimit), precision, rs);
  std::string s = d.negative ? "-" : "";
  s += IntegerDigits(d);
  if (decimals > 0) s += rs.decimalSeparator + FractionDigits(d, decimals);
  return s;
}

std::string FormatGeneral(double value, int precision, const RegionalSettings& rs) {
  if (!std::isfinite(value)) return NonFinite(value);
  return GeneralOf(RoundDecimal(value, precision, kNoDecimalLimit), std::clamp(precision, 1, 30), rs);
}

double TextToFloat(std::string_view text, const RegionalSettings& rs) {
  std::string_view t = text;
  while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
  while (!t.empty() && IsBlank(t.back())) t.remove_suffix(1);

  std::string ascii;  // the same number with a point, for from_chars
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
    if (t[i] == '-') ascii.push_back('-');
    ++i;
  }
  int mantissaDigits = 0, integerSignificant = 0, fractionLeadingZeros = 0;
  bool seenNonZero = false;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
    if (t[i] != '0') seenNonZero = true;
    if (seenNonZero) ++integerSignificant;
    ascii.push_back(t[i++]);
    ++mantissaDigits;
  }
  const std::string& sep = rs.decimalSeparator;
  if (!sep.empty() && t.substr(i, sep.size()) == sep) {
    i += sep.size();
    ascii.push_back('.');
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
      if (t[i] != '0') seenNonZero = true;
      if (!seenNonZero) ++fractionLeadingZeros;
      ascii.push_back(t[i++]);
      ++mantissaDigits;
    }
  }
  if (mantissaDigits == 0) NotAFloat(text);
  long long power = 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ascii.push_back('e');
    ++i;
    bool negativePower = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
      negativePower = t[i] == '-';
      ascii.push_back(t[i++]);
    }
    const std::size_t start = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
      if (power < 1000000) power = power * 10 + (t[i] - '0');
      ascii.push_back(t[i++]);
    }
    if (i == start) NotAFloat(text);
    if (negativePower) power = -power;
  }
  if (i != t.size()) NotAFloat(text);

  double value = 0;
  const auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    if (!seenNonZero) return 0;
    const long long magnitude = power + (integerSignificant > 0 ? integerSignificant : -fractionLeadingZeros);
    if (magnitude > 0) NotAFloat(text);
    return 0;  // underflow is silent
  }
  if (res.ec != std::errc() || res.ptr != ascii.data() + ascii.size() || !std::isfinite(value))
    NotAFloat(text);
  return value;
}

std::int32_t WholeMonthTerm(double term, const RegionalSettings& rs) {
  const std::string text = FormatGeneral(term, 15, rs);
  std::int32_t months = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;
  const auto res = std::from_chars(first, last, months);
  if (first == last || res.ec != std::errc() || res.ptr != last)
    throw EConvertError("'" + text + "' is not a valid integer value");
  return months;
}

}  // namespace vn

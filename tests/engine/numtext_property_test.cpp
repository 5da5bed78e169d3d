// Number texts against an exact reference: seeded random doubles, each expanded exactly in
// big-integer decimal arithmetic and rounded half away from zero digit by digit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/numtext.h"

namespace vn {
namespace {

// |v| exactly as decimal digits and the count of those that lie left of the point (may be <= 0
// or beyond the digit count). v = m x 2^e with an integer m: for e < 0 the digits are those of
// m x 5^-e, with -e of them after the point.
struct Exact {
  std::string digits;  // no leading zeros
  int integerDigits = 0;
};

// Little-endian base 10^9 limbs.
using Big = std::vector<std::uint32_t>;

void MulSmall(Big& b, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (auto& limb : b) {
    const std::uint64_t x = static_cast<std::uint64_t>(limb) * factor + carry;
    limb = static_cast<std::uint32_t>(x % 1000000000u);
    carry = x / 1000000000u;
  }
  while (carry) {
    b.push_back(static_cast<std::uint32_t>(carry % 1000000000u));
    carry /= 1000000000u;
  }
}

std::string BigDigits(const Big& b) {
  std::string s = std::to_string(b.back());
  for (std::size_t i = b.size() - 1; i-- > 0;) {
    const std::string part = std::to_string(b[i]);
    s += std::string(9 - part.size(), '0') + part;
  }
  return s;
}

Exact Expand(double v) {
  int e = 0;
  const double f = std::frexp(std::fabs(v), &e);
  auto m = static_cast<std::uint64_t>(std::ldexp(f, 53));
  e -= 53;
  Big b{static_cast<std::uint32_t>(m % 1000000000u),
        static_cast<std::uint32_t>(m / 1000000000u % 1000000000u),
        static_cast<std::uint32_t>(m / 1000000000000000000u)};
  while (b.size() > 1 && b.back() == 0) b.pop_back();
  int fraction = 0;
  for (; e >= 13; e -= 13) MulSmall(b, 1u << 13);
  for (; e > 0; --e) MulSmall(b, 2);
  for (; e <= -13; e += 13, fraction += 13) MulSmall(b, 1220703125u);  // 5^13
  for (; e < 0; ++e, ++fraction) MulSmall(b, 5);
  Exact x;
  x.digits = BigDigits(b);
  x.integerDigits = static_cast<int>(x.digits.size()) - fraction;
  return x;
}

// The magnitude rounded at decimal place q (keeps places >= q): digit string of the integer
// |v| / 10^q, rounded by the first dropped digit, with the place of its last digit.
struct Rounded {
  std::string digits;  // "" for zero; may carry trailing zeros
  int place = 0;       // value = digits x 10^place
  int IntegerDigits() const {
    return digits.empty() ? 0 : std::max(0, static_cast<int>(digits.size()) + place);
  }
};

Rounded RoundAt(const Exact& x, int q) {
  // Digit i of x.digits has place integerDigits - 1 - i.
  const int keep = x.integerDigits - q;  // digits at places >= q
  Rounded r;
  r.place = q;
  if (keep < 0) return r;
  std::string s = x.digits.substr(0, static_cast<std::size_t>(std::min<int>(keep, x.digits.size())));
  s.append(static_cast<std::size_t>(keep) - s.size(), '0');
  const bool up =
      static_cast<std::size_t>(keep) < x.digits.size() && x.digits[static_cast<std::size_t>(keep)] >= '5';
  if (up) {
    int i = static_cast<int>(s.size()) - 1;
    for (; i >= 0 && s[static_cast<std::size_t>(i)] == '9'; --i) s[static_cast<std::size_t>(i)] = '0';
    if (i < 0)
      s.insert(s.begin(), '1');
    else
      ++s[static_cast<std::size_t>(i)];
  }
  const auto first = s.find_first_not_of('0');
  r.digits = first == std::string::npos ? "" : s.substr(first);
  return r;
}

// Plain decimal text of a rounded value with exactly `decimals` decimals (-1: as few as needed).
std::string Plain(const Rounded& r, int decimals, const std::string& point) {
  std::string integer = "0", fraction;
  if (!r.digits.empty()) {
    const int n = static_cast<int>(r.digits.size());
    const int intCount = n + r.place;
    if (intCount > 0)
      integer = r.place >= 0 ? r.digits + std::string(static_cast<std::size_t>(r.place), '0')
                             : r.digits.substr(0, static_cast<std::size_t>(intCount));
    if (r.place < 0)
      fraction = intCount >= 0 ? r.digits.substr(static_cast<std::size_t>(intCount))
                               : std::string(static_cast<std::size_t>(-intCount), '0') + r.digits;
  }
  if (decimals < 0) {
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  } else {
    fraction.resize(static_cast<std::size_t>(decimals), '0');
  }
  return fraction.empty() ? integer : integer + point + fraction;
}

std::string RefGeneral(double v, int p, const RegionalSettings& rs) {
  if (v == 0) return "0";
  const Exact x = Expand(v);
  Rounded r = RoundAt(x, x.integerDigits - p);
  if (r.digits.empty()) return "0";
  const std::string sign = v < 0 ? "-" : "";
  while (r.digits.size() > 1 && r.digits.back() == '0') r.digits.pop_back(), ++r.place;
  const int power = static_cast<int>(r.digits.size()) - 1 + r.place;  // of the leading digit
  if (r.IntegerDigits() > p || power < -4) {
    std::string s = sign + r.digits.substr(0, 1);
    if (r.digits.size() > 1) s += rs.decimalSeparator + r.digits.substr(1);
    return s + "E" + std::to_string(power);
  }
  return sign + Plain(r, -1, rs.decimalSeparator);
}

// Fixed and currency share the rounding: at most p significant digits and d decimals.
Rounded RoundFixed(double v, int p, int d) {
  if (v == 0) return {};
  const Exact x = Expand(v);
  return RoundAt(x, std::max(x.integerDigits - p, -d));
}

std::string RefFixed(double v, int p, int d, const RegionalSettings& rs) {
  const Rounded r = RoundFixed(v, p, d);
  if (r.IntegerDigits() > p) return RefGeneral(v, p, rs);
  return (v < 0 && !r.digits.empty() ? "-" : "") + Plain(r, d, rs.decimalSeparator);
}

std::string RefCurrency(double v, int p, int d, const RegionalSettings& rs) {
  const Rounded r = RoundFixed(v, p, d);
  if (r.IntegerDigits() > p) return RefGeneral(v, p, rs);
  std::string text = Plain(r, d, rs.decimalSeparator);
  const std::size_t intEnd = d > 0 ? text.find(rs.decimalSeparator) : text.size();
  for (std::size_t i = intEnd; i > 3; i -= 3) text.insert(i - 3, rs.thousandSeparator);
  // The forms as written in the settings' own comment, "$" and "1" standing for symbol and number.
  static const char* const kPositive[] = {"$1", "1$", "$ 1", "1 $"};
  static const char* const kNegative[] = {"($1)", "-$1",  "$-1",  "$1-",  "(1$)", "-1$",  "1-$",   "1$-",
                                          "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};
  const bool negative = v < 0 && !r.digits.empty();
  std::string out;
  for (const char* c = negative ? kNegative[rs.negativeCurrencyFormat] : kPositive[rs.positiveCurrencyFormat];
       *c; ++c)
    out += *c == '$' ? rs.currencySymbol : *c == '1' ? text : std::string(1, *c);
  return out;
}

// Doubles of every kind: exact binary fractions (true ties), short decimals, wide magnitudes and
// raw bit patterns (subnormals and the largest values included).
double RandomDouble(std::mt19937_64& rng) {
  std::uniform_int_distribution<int> kind(0, 4);
  switch (kind(rng)) {
    case 0:
      return std::ldexp(static_cast<double>(static_cast<std::int64_t>(rng() % 2000000001) - 1000000000),
                        -static_cast<int>(rng() % 14 + 1));
    case 1:
      return static_cast<double>(static_cast<std::int64_t>(rng() % 200000001) - 100000000) /
             std::pow(10.0, static_cast<double>(rng() % 9));
    case 2:
      return std::uniform_real_distribution<double>(-1e6, 1e6)(rng);
    case 3:
      return (rng() % 2 ? -1 : 1) * std::pow(10.0, std::uniform_real_distribution<double>(-12, 20)(rng));
    default: {
      const std::uint64_t bits = rng();
      double v = 0;
      std::memcpy(&v, &bits, sizeof v);
      return std::isfinite(v) ? v : 1.0;
    }
  }
}

struct Settings {
  const char* name;
  RegionalSettings rs;
};

TEST(NumberTextProperty, AgreesWithExactRounding) {
  const std::vector<Settings> settings = {
      {"United States", RegionalSettings::UnitedStates()},
      {"decimal comma, multi-byte groups, symbol after", {",", "\u202F", "\u20AC", 3, 8}},
      {"multi-byte symbol before with a space", {".", "\u2019", "CHF", 2, 12}},
  };
  std::mt19937_64 rng(20240611);
  for (const auto& s : settings) {
    SCOPED_TRACE(s.name);
    int failures = 0;
    for (int i = 0; i < 4000 && failures < 10; ++i) {
      const double v = RandomDouble(rng);
      const int p = static_cast<int>(rng() % 18 + 1);
      const int d = static_cast<int>(rng() % 7);
      RegionalSettings rs = s.rs;
      rs.negativeCurrencyFormat = static_cast<int>(rng() % 16);
      rs.positiveCurrencyFormat = static_cast<int>(rng() % 4);
      const std::string where = std::to_string(v) + " p=" + std::to_string(p) + " d=" + std::to_string(d);
      char hex[64];
      std::snprintf(hex, sizeof hex, " (%a)", v);
      const std::string label = where + hex;
      const bool ok = FormatGeneral(v, p, rs) == RefGeneral(v, p, rs) &&
                      FormatFixed(v, p, d, rs) == RefFixed(v, p, d, rs) &&
                      FormatCurrency(v, p, d, rs) == RefCurrency(v, p, d, rs);
      if (!ok) {
        ++failures;
        EXPECT_EQ(FormatGeneral(v, p, rs), RefGeneral(v, p, rs)) << label;
        EXPECT_EQ(FormatFixed(v, p, d, rs), RefFixed(v, p, d, rs)) << label;
        EXPECT_EQ(FormatCurrency(v, p, d, rs), RefCurrency(v, p, d, rs)) << label;
      }
    }
  }
}

// Values on a rounding tie of the digit a format keeps, and the doubles right beside them, where a
// shortcut through a correctly rounded shorter expansion would see the same digits; and runs of
// nines that carry into a new leading digit.
TEST(NumberTextProperty, TiesTheirNeighboursAndCarries) {
  const RegionalSettings rs = RegionalSettings::UnitedStates();
  std::mt19937_64 rng(7919);
  std::vector<double> values;
  for (int i = 0; i < 1500; ++i) {
    // (2k + 1) / 2^j: every such value is a tie at some decimal place.
    const double tie =
        std::ldexp(static_cast<double>(2 * (rng() % 50000000) + 1), -static_cast<int>(rng() % 12 + 1));
    values.push_back(tie);
    values.push_back(std::nextafter(tie, 0.0));
    values.push_back(std::nextafter(tie, 1e300));
  }
  for (const char* text : {"9.9995", "99999.5", "0.0095", "999999999.995", "0.00999999999999", "1.005",
                           "2.675", "1e15", "9.5e-5", "0.5", "1.5", "786.7004056"}) {
    const double v = std::strtod(text, nullptr);
    values.push_back(v);
    values.push_back(std::nextafter(v, 0.0));
    values.push_back(std::nextafter(v, 1e300));
  }
  int failures = 0;
  for (const double magnitude : values) {
    for (const double v : {magnitude, -magnitude}) {
      for (int p = 1; p <= 18 && failures < 10; ++p) {
        const int d = static_cast<int>(rng() % 7);
        char hex[64];
        std::snprintf(hex, sizeof hex, "%a p=%d d=%d", v, p, d);
        const bool ok = FormatGeneral(v, p, rs) == RefGeneral(v, p, rs) &&
                        FormatFixed(v, p, d, rs) == RefFixed(v, p, d, rs) &&
                        FormatCurrency(v, p, d, rs) == RefCurrency(v, p, d, rs);
        if (!ok) {
          ++failures;
          EXPECT_EQ(FormatGeneral(v, p, rs), RefGeneral(v, p, rs)) << hex;
          EXPECT_EQ(FormatFixed(v, p, d, rs), RefFixed(v, p, d, rs)) << hex;
          EXPECT_EQ(FormatCurrency(v, p, d, rs), RefCurrency(v, p, d, rs)) << hex;
        }
      }
    }
  }
}

// The reference itself on values whose texts are known by hand.
TEST(NumberTextProperty, ReferenceKnowsTheClassicCases) {
  const RegionalSettings us = RegionalSettings::UnitedStates();
  EXPECT_EQ(RefCurrency(1.005, 10, 2, us), "$1.00");
  EXPECT_EQ(RefCurrency(0.125, 10, 2, us), "$0.13");
  EXPECT_EQ(RefCurrency(-1234.56, 10, 2, us), "($1,234.56)");
  EXPECT_EQ(RefCurrency(1234.56, 5, 2, us), "$1,234.60");
  EXPECT_EQ(RefFixed(1692.406, 5, 2, us), "1692.40");
  EXPECT_EQ(RefFixed(-0.0004, 5, 3, us), "0.000");
  EXPECT_EQ(RefGeneral(123456, 5, us), "1.2346E5");
  EXPECT_EQ(RefGeneral(0.00001, 5, us), "1E-5");
  EXPECT_EQ(RefGeneral(0.0001, 5, us), "0.0001");
  EXPECT_EQ(RefGeneral(4.9406564584124654e-324, 5, us), "4.9407E-324");
}

}  // namespace
}  // namespace vn

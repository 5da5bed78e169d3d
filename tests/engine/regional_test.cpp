// Regional settings taken from the C library's locale, built into a private folder for the test.
#include "engine/regional.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/numtext.h"

namespace vn {
namespace {

namespace fs = std::filesystem;

class SystemLocale : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (std::system("command -v localedef > /dev/null 2>&1") != 0) return;
    std::string pattern = (fs::temp_directory_path() / "vn-locales-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    dir_ = pattern;
    for (const char* name : {"en_US", "de_DE", "fr_FR", "de_CH", "ja_JP"}) {
      const std::string command = "localedef -i " + std::string(name) + " -f UTF-8 '" + dir_ + "/" + name +
                                  ".UTF-8' > /dev/null 2>&1";
      std::system(command.c_str());  // warnings give a non-zero status; the folder tells
    }
    setenv("LOCPATH", dir_.c_str(), 1);
  }
  static void TearDownTestSuite() {
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }

  // Switches to the locale, or skips the test where it could not be built.
  void Use(const std::string& name) {
    if (dir_.empty() || !fs::exists(dir_ + "/" + name)) GTEST_SKIP() << "locale " << name << " not built";
    if (std::setlocale(LC_ALL, name.c_str()) == nullptr) GTEST_SKIP() << "locale " << name << " not usable";
  }

  static inline std::string dir_;
};

TEST_F(SystemLocale, CLocaleGivesTheUnitedStatesPreset) {
  ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
  EXPECT_EQ(RegionalSettings::FromSystemLocale(), RegionalSettings::UnitedStates());
  ASSERT_NE(std::setlocale(LC_ALL, "POSIX"), nullptr);
  EXPECT_EQ(RegionalSettings::FromSystemLocale(), RegionalSettings::UnitedStates());
}

struct LocaleCase {
  std::string locale;
  RegionalSettings expected;
  std::string negativeText;  // currency(10, 2) of -1234.56
};

TEST_F(SystemLocale, MapsSeparatorsSymbolAndForms) {
  const std::vector<LocaleCase> cases = {
      {"en_US.UTF-8", {".", ",", "$", 0, 1}, "-$1,234.56"},
      {"de_DE.UTF-8", {",", ".", "\u20AC", 3, 8}, "-1.234,56 \u20AC"},
      {"fr_FR.UTF-8", {",", "\u202F", "\u20AC", 3, 8}, "-1\u202F234,56 \u20AC"},
      {"de_CH.UTF-8", {".", "\u2019", "CHF", 2, 12}, "CHF -1\u2019234.56"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    Use(c.locale);
    if (IsSkipped()) return;
    const RegionalSettings rs = RegionalSettings::FromSystemLocale();
    EXPECT_EQ(rs.decimalSeparator, c.expected.decimalSeparator);
    EXPECT_EQ(rs.thousandSeparator, c.expected.thousandSeparator);
    EXPECT_EQ(rs.currencySymbol, c.expected.currencySymbol);
    EXPECT_EQ(rs.positiveCurrencyFormat, c.expected.positiveCurrencyFormat);
    EXPECT_EQ(rs.negativeCurrencyFormat, c.expected.negativeCurrencyFormat);
    EXPECT_EQ(FormatCurrency(-1234.56, 10, 2, rs), c.negativeText);
  }
}

// The yen has no minor unit; the C locale keeps the preset's cents.
TEST_F(SystemLocale, CurrencyDecimalsFollowTheLocale) {
  ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
  EXPECT_EQ(RegionalSettings::FromSystemLocale().currencyDecimals, 2);
  for (const auto& [locale, decimals] : {std::pair{"en_US.UTF-8", 2}, std::pair{"ja_JP.UTF-8", 0}}) {
    SCOPED_TRACE(locale);
    Use(locale);
    if (IsSkipped()) return;
    EXPECT_EQ(RegionalSettings::FromSystemLocale().currencyDecimals, decimals);
  }
}

}  // namespace
}  // namespace vn

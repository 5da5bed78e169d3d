// The chart tool's texts for people in the user's language, from the catalogues compiled into the
// tool: the program's own .ts translations, turned into a table at build time, so that the tool
// links no Qt.
//
//   const ToolTexts de("de");
//   de.Text("vn::Engine", "Months")  // "Monate"
//   de.Text(phrase)                   // the phrase translated, its arguments put in
#pragma once

#include <string>

#include "loan/phrase.h"

namespace vn {

// The translation context of the chart tool's own texts.
inline constexpr const char* kChartTexts = "vn::Chart";
// The contexts of its option errors and of its --help.
inline constexpr const char* kChartOptionTexts = "vn::ChartOptions";
inline constexpr const char* kChartHelpTexts = "vn::ChartHelp";

class ToolTexts {
 public:
  // language: "de", "fr" or "es"; anything else (or empty) is English.
  explicit ToolTexts(std::string language = {});
  // The language whose catalogue is used; empty for English.
  const std::string& Language() const { return language_; }
  // `source` translated in `context`; as it is where the catalogue lacks it.
  std::string Text(const char* context, const std::string& source) const;
  // The phrase translated with the plural of its count; English() where the catalogue lacks it.
  std::string Text(const Phrase& phrase) const;

 private:
  std::string language_;
};

// The language of the tool's texts from the environment, as Qt reads the user's languages: the
// entries of LANGUAGE (a list such as "fr:de"), else the first set of LC_ALL, LC_MESSAGES and LANG;
// the first entry that is English ("en", "C", "POSIX") or has a catalogue decides. Empty: English.
// A null pointer is an unset variable.
std::string ToolLanguage(const char* language, const char* lcAll, const char* lcMessages, const char* lang);
// ToolLanguage of this process's environment.
std::string ToolLanguageOfEnvironment();

}  // namespace vn

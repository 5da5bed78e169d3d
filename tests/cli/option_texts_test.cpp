// The chart tool's usage errors and --help in the user's language: the translated templates with the
// option's name and value put in as typed, English unchanged, the language as the other texts take
// it, and machine-readable output the same in every language.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/tooltexts.h"
#include "tool_support.h"

namespace vn {
namespace {

const std::string kTool = VARNELLO_CHART;

// The usage error of args in the language, or "" when they parse.
std::string UsageError(const std::vector<std::string>& args, const char* language) {
  CliOptions o;
  Phrase error;
  if (ParseChartOptions(args, o, error)) return {};
  return ToolTexts(language).Text(error);
}

struct ErrorRow {
  const char* name;
  std::vector<std::string> args;
  const char* english;
  const char* german;
  const char* french;
};

// Each kind of refusal once: a value refused, a list of words, a missing value, an unknown option,
// options that do not go together, a field of --compare, and a reason the engine gives in English.
const ErrorRow kErrors[] = {
    {"not a number",
     {"--loan", "abc"},
     "option --loan: 'abc' is not a number (write it with a point, e.g. 8.75)",
     "Option --loan: 'abc' ist keine Zahl (mit Punkt schreiben, z. B. 8.75)",
     "option --loan\u00A0: 'abc' n'est pas un nombre (\u00E9crivez-le avec un point, p. ex. 8.75)"},
    {"not one of the words",
     {"--mode=annuity"},
     "option --mode: 'annuity' is not one of payment, loan, rate, term",
     "Option --mode: 'annuity' ist keiner der Werte payment, loan, rate, term",
     "option --mode\u00A0: 'annuity' n'est pas l'une des valeurs payment, loan, rate, term"},
    {"an engine enumeration",
     {"--schedule", "--frequency", "daily"},
     "option --frequency: 'daily' is not one of monthly, semi-monthly, biweekly, weekly, four-weekly, "
     "quarterly, accelerated-biweekly, accelerated-weekly",
     "Option --frequency: 'daily' ist keiner der Werte monthly, semi-monthly, biweekly, weekly, four-weekly, "
     "quarterly, accelerated-biweekly, accelerated-weekly",
     "option --frequency\u00A0: 'daily' n'est pas l'une des valeurs monthly, semi-monthly, biweekly, weekly, "
     "four-weekly, quarterly, accelerated-biweekly, accelerated-weekly"},
    {"missing value",
     {"--rate"},
     "option --rate needs a value",
     "Option --rate braucht einen Wert",
     "l'option --rate demande une valeur"},
    {"unknown option",
     {"--bogus=1"},
     "unknown option --bogus",
     "unbekannte Option --bogus",
     "option inconnue --bogus"},
    {"unexpected argument",
     {"positional"},
     "unexpected argument 'positional'",
     "unerwartetes Argument 'positional'",
     "argument inattendu 'positional'"},
    {"needs another option",
     {"--yearly"},
     "--yearly needs --schedule",
     "--yearly braucht --schedule",
     "--yearly demande --schedule"},
    {"a loan option with a batch",
     {"--batch", "-", "--rate", "5"},
     "--rate cannot be combined with --batch: give it as a column or key of the input",
     "--rate l\u00E4sst sich nicht mit --batch kombinieren: als Spalte oder Schl\u00FCssel der Eingabe "
     "angeben",
     "--rate ne peut pas \u00EAtre combin\u00E9 avec --batch\u00A0: donnez-le comme colonne ou cl\u00E9 de "
     "l'entr\u00E9e"},
    {"a field of --compare",
     {"--compare", "rate=7,term=0"},
     "option --compare: term: '0' is not a whole number of months of at least 1",
     "Option --compare: term: '0' ist keine ganze Zahl von Monaten von mindestens 1",
     "option --compare\u00A0: term\u00A0: '0' n'est pas un nombre entier de mois d'au moins 1"},
    {"a field given twice",
     {"--compare", "rate=7,rate=8"},
     "option --compare: rate is given twice",
     "Option --compare: rate ist zweimal angegeben",
     "option --compare\u00A0: rate est donn\u00E9 deux fois"},
    {"the engine's reason stays English in the frame",
     {"--schedule", "--arm", "fixed=x"},
     "option --arm: the ARM term fixed has no valid value 'x'",
     "Option --arm: the ARM term fixed has no valid value 'x'",
     "option --arm\u00A0: the ARM term fixed has no valid value 'x'"},
    {"a scenario file that is not there",
     {"--scenario", "no-such-file.varnello"},
     "no-such-file.varnello: cannot be opened",
     "no-such-file.varnello: kann nicht ge\u00F6ffnet werden",
     "no-such-file.varnello\u00A0: impossible d'ouvrir le fichier"},
};

TEST(OptionTexts, EachRefusalIsOneTemplateWithTheOptionAsTyped) {
  for (const ErrorRow& r : kErrors) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(UsageError(r.args, ""), r.english);
    EXPECT_EQ(UsageError(r.args, "de"), r.german);
    EXPECT_EQ(UsageError(r.args, "fr"), r.french);
    // The English-only entry point gives the same words as the template.
    CliOptions o;
    std::string english;
    EXPECT_FALSE(ParseChartOptions(r.args, o, english));
    EXPECT_EQ(english, r.english);
  }
}

TEST(OptionTexts, EveryRefusalOfTheParserHasSpanishWords) {
  // A Spanish text differs from the English one where the catalogue has it.
  for (const ErrorRow& r : kErrors) {
    SCOPED_TRACE(r.name);
    const std::string spanish = UsageError(r.args, "es");
    EXPECT_NE(spanish, r.english);
    EXPECT_FALSE(spanish.empty());
  }
}

struct RunRow {
  const char* name;
  std::string environment;
  std::string args;
  int status;
  std::string err;  // the whole of standard error
};

TEST(OptionTexts, TheProgramWritesTheErrorAndTheHintInTheLanguageOfTheEnvironment) {
  const std::string hintDe = "Mehr dazu mit 'varnello-chart --help'.\n";
  const std::string hintEn = "Try 'varnello-chart --help' for more information.\n";
  const std::vector<RunRow> rows = {
      {"English", "LANGUAGE= LC_ALL=C", "--loan abc", 2,
       "varnello-chart: option --loan: 'abc' is not a number (write it with a point, e.g. 8.75)\n" + hintEn},
      {"German by LANGUAGE", "LANGUAGE=de LC_ALL=C", "--loan abc", 2,
       "varnello-chart: Option --loan: 'abc' ist keine Zahl (mit Punkt schreiben, z. B. 8.75)\n" + hintDe},
      {"Spanish by LC_ALL", "LANGUAGE= LC_ALL=es_ES.UTF-8", "--keep 3", 2,
       "varnello-chart: --keep necesita --compare\n"
       "Pruebe 'varnello-chart --help' para m\u00E1s informaci\u00F3n.\n"},
      {"--regional us after the error is English", "LANGUAGE=de LC_ALL=C", "--bogus --regional us", 2,
       "varnello-chart: unknown option --bogus\n" + hintEn},
      {"--regional=us before it too", "LANGUAGE=de LC_ALL=C", "--regional=us --format xml", 2,
       "varnello-chart: option --format: 'xml' is not one of text, csv, json, pdf\n" + hintEn},
      {"--regional system keeps the environment's", "LANGUAGE=de LC_ALL=C", "--regional system --format pdf",
       2, "varnello-chart: --format pdf braucht --output FILE\n" + hintDe},
      {"--apr-of's own options", "LANGUAGE=de LC_ALL=C", "--apr-of - --format csv", 2,
       "varnello-chart: Option --format: 'csv' ist mit --apr-of keiner der Werte text, json\n" + hintDe},
      {"--apr-of's unreadable file", "LANGUAGE=fr LC_ALL=C", "--apr-of no-such-file.json", 2,
       "varnello-chart: impossible de lire no-such-file.json\n"},
      {"--apr-of without a rate", "LANGUAGE=de LC_ALL=C", "--apr-of -", 3,
       "varnello-chart: kein Zinssatz: die Zahlungen \u00FCbersteigen die Auszahlungen nicht\n"},
      {"--batch's unreadable file", "LANGUAGE=de LC_ALL=C", "--batch no-such-file.csv", 2,
       "varnello-chart: no-such-file.csv kann nicht gelesen werden\n"},
  };
  // A stream whose payments do not cover its advance has no rate.
  const std::string stream =
      R"({"method":"us","advances":[{"amount":"1000.00","date":"2027-01-01"}],)"
      R"("payments":[{"amount":"10.00","count":2,"first":"2027-02-01","every":"month"}]})";
  for (const RunRow& r : rows) {
    SCOPED_TRACE(r.name);
    const ToolRun run = Shell("printf '%s' '" + stream + "' | " + r.environment + " '" + kTool + "' " +
                              r.args + " 2>&1 >/dev/null");
    EXPECT_EQ(run.status, r.status);
    EXPECT_EQ(run.out, r.err);
  }
}

// The option column of each line of a help text that starts an option: its first 23 characters
// where the description begins there, or the whole line where the option stands on its own with
// the description below.
std::vector<std::string> OptionColumns(const std::string& help) {
  std::vector<std::string> lines, columns;
  std::istringstream in(help);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const std::string indent(23, ' ');
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.rfind("  -", 0) != 0 && line.rfind("      --", 0) != 0) continue;
    if (line.size() > 23 && line[22] == ' ' && line[23] != ' ')
      columns.push_back(line.substr(0, 23));
    else if (i + 1 < lines.size() && lines[i + 1].rfind(indent, 0) == 0)
      columns.push_back(line);
  }
  return columns;
}

// Characters, not bytes, so that an umlaut takes one column.
std::size_t Columns(const std::string& line) {
  std::size_t n = 0;
  for (const char ch : line)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
  return n;
}

TEST(OptionTexts, HelpInEachLanguageKeepsEveryOptionInItsColumn) {
  const std::string english = ChartUsage();
  const std::vector<std::string> options = OptionColumns(english);
  ASSERT_GT(options.size(), 40u);  // the help's options were found
  for (const char* language : {"de", "fr", "es"}) {
    SCOPED_TRACE(language);
    const std::string help = ChartUsage(ToolTexts(language));
    EXPECT_NE(help, english);
    // Every option in the order of the English help, its description in the same column.
    EXPECT_EQ(OptionColumns(help), options);
    EXPECT_NE(help.find("\n  --first-payment YYYY-MM[-DD]\n" + std::string(23, ' ')), std::string::npos);
    std::istringstream in(help);
    int sections = 0;
    for (std::string line; std::getline(in, line);) {
      EXPECT_LE(Columns(line), 80u) << line;
      if (line.empty()) ++sections;
      // A description's continuation stays in its column: 23 blanks, then words.
      if (line.rfind("                    ", 0) == 0) {
        EXPECT_EQ(line.find_first_not_of(' '), 23u) << line;
      }
    }
    EXPECT_EQ(sections, 8);
  }
}

TEST(OptionTexts, GermanHelpFromTheProgramBeginsWithTheTranslatedUsage) {
  const ToolRun de = Shell("LANGUAGE=de LC_ALL=C '" + kTool + "' --help");
  EXPECT_EQ(de.status, 0);
  EXPECT_EQ(de.out.rfind("Aufruf: varnello-chart [OPTION]...\nGibt eine der vier Darlehenstabellen aus", 0),
            0u)
      << de.out;
  EXPECT_EQ(de.out, ChartUsage(ToolTexts("de")));
  // --apr-of's help is the same text; --regional us keeps it English.
  EXPECT_EQ(Shell("LANGUAGE=de LC_ALL=C '" + kTool + "' --apr-of - --help").out, de.out);
  const ToolRun us = Shell("LANGUAGE=de LC_ALL=C '" + kTool + "' --help --regional us");
  EXPECT_EQ(us.out, ChartUsage());
  EXPECT_EQ(us.out.rfind("Usage: varnello-chart [OPTION]...\n", 0), 0u);
}

// The error column is data: a split run joined must give the same bytes in any language. Only
// what standard error tells a person may change.
TEST(OptionTexts, BatchErrorColumnIsEnglishInEveryLanguage) {
  TempDir dir;
  ASSERT_TRUE(dir.Ok());
  const std::string input = dir.File("loans.csv");
  {
    std::ofstream f(input, std::ios::binary);
    f << "id,loan,term\na,0,360\nb,abc,360\nc,100000,360\n";
  }
  const std::string run = " '" + kTool + "' --batch '" + input + "' 2>/dev/null";
  const ToolRun english = Shell("LANGUAGE= LC_ALL=C" + run);
  EXPECT_EQ(english.status, 5);
  EXPECT_NE(english.out.find("The loan amount must be more than $0.00."), std::string::npos) << english.out;
  for (const char* environment :
       {"LANGUAGE=de LC_ALL=C", "LANGUAGE=fr:de LC_ALL=C", "LANGUAGE= LC_ALL=es_ES.UTF-8"}) {
    SCOPED_TRACE(environment);
    const ToolRun translated = Shell(std::string(environment) + run);
    EXPECT_EQ(translated.status, english.status);
    EXPECT_EQ(translated.out, english.out);
    EXPECT_EQ(
        Shell(std::string(environment) + " '" + kTool + "' --batch '" + input + "' --format json 2>/dev/null")
            .out,
        Shell("LANGUAGE= LC_ALL=C '" + kTool + "' --batch '" + input + "' --format json 2>/dev/null").out);
  }

  // What standard error tells a person: the frame in the reader's language, the reason as the
  // output's field gives it; English with --regional us.
  const std::string errors = " '" + kTool + "' --batch '" + input + "' 2>&1 >/dev/null";
  const ToolRun german = Shell("LANGUAGE=de LC_ALL=C" + errors);
  EXPECT_NE(german.out.find("varnello-chart: Zeile 2: The loan amount must be more than $0.00.\n"),
            std::string::npos)
      << german.out;
  EXPECT_NE(german.out.find("varnello-chart: 2 von 3 Zeilen fehlgeschlagen\n"), std::string::npos)
      << german.out;
  const ToolRun us = Shell("LANGUAGE=de LC_ALL=C" + errors + " --regional us");
  EXPECT_NE(us.out.find("varnello-chart: line 2: "), std::string::npos) << us.out;
  EXPECT_NE(us.out.find("varnello-chart: 2 of 3 lines failed\n"), std::string::npos) << us.out;
}

}  // namespace
}  // namespace vn

// The chart tool in the user's language: the choice from the environment, the compiled catalogue,
// and the tool run as a program under German, French and C settings.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "cli/tooltexts.h"
#include "tool_support.h"

namespace vn {
namespace {

// The words of a text one blank apart: the same figures, whatever the columns' widths.
std::string Words(const std::string& text) {
  std::string out;
  for (char ch : text) {
    const bool blank = ch == ' ' || ch == '\n';
    if (!blank)
      out += ch;
    else if (!out.empty() && out.back() != ' ')
      out += ' ';
  }
  return out;
}

TEST(ToolLanguage, FollowsTheEnvironmentAsTheWindowsDo) {
  struct Row {
    const char* name;
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
  };
  const Row rows[] = {
      {"nothing set", nullptr, nullptr, nullptr, nullptr, ""},
      {"LANG", nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
      {"LC_MESSAGES before LANG", nullptr, nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "fr"},
      {"LC_ALL before LC_MESSAGES", nullptr, "es_ES.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "es"},
      {"LANGUAGE before all", "fr:de", "es_ES.UTF-8", nullptr, nullptr, "fr"},
      {"first with a catalogue", "pt_BR:de", nullptr, nullptr, nullptr, "de"},
      {"English first", "en_GB:de", nullptr, nullptr, "de_DE.UTF-8", ""},
      {"C locale", nullptr, "C", nullptr, "de_DE.UTF-8", ""},
      {"C.UTF-8", nullptr, nullptr, nullptr, "C.UTF-8", ""},
      {"POSIX", nullptr, nullptr, "POSIX", nullptr, ""},
      {"empty LANGUAGE is unset", "", nullptr, nullptr, "es_MX.UTF-8", "es"},
      {"territory and modifier", nullptr, nullptr, nullptr, "de_AT@euro", "de"},
      {"no catalogue", nullptr, nullptr, nullptr, "ja_JP.UTF-8", ""},
      {"only the first set variable", nullptr, "ja_JP.UTF-8", nullptr, "de_DE.UTF-8", ""},
  };
  for (const Row& r : rows)
    EXPECT_EQ(ToolLanguage(r.language, r.lcAll, r.lcMessages, r.lang), r.expected) << r.name;
}

TEST(ToolTexts, TranslateFromTheCompiledCatalogue) {
  const ToolTexts english, german("de"), french("fr"), unknown("pt");
  EXPECT_EQ(english.Language(), "");
  EXPECT_EQ(unknown.Language(), "");
  EXPECT_EQ(german.Text("vn::Engine", "Months"), "Monate");
  EXPECT_EQ(french.Text("vn::Engine", "Months"), "Mois");
  EXPECT_EQ(english.Text("vn::Engine", "Months"), "Months");
  EXPECT_EQ(unknown.Text("vn::Engine", "Months"), "Months");
  // A text the catalogue does not hold comes back as it is.
  EXPECT_EQ(german.Text("vn::Engine", "no such text"), "no such text");

  const Phrase refusal{"vn::Loan", "The loan amount must be more than %1.", {"0,00 \u20AC"}};
  EXPECT_EQ(german.Text(refusal), "Der Darlehensbetrag muss gr\u00F6\u00DFer als 0,00 \u20AC sein.");
  EXPECT_EQ(english.Text(refusal), "The loan amount must be more than 0,00 \u20AC.");
  const Phrase unknownSource{"vn::Loan", "%1 of %2", {"a", "b"}};
  EXPECT_EQ(german.Text(unknownSource), "a of b");
  EXPECT_EQ(german.Text(Verbatim("$1,000.00")), "$1,000.00");

  // Plurals by each language's rule: French takes the singular for 0 and 1, German for 1 only.
  struct Plural {
    const ToolTexts* texts;
    int n;
    const char* expected;
  };
  for (const Plural& p :
       {Plural{&german, 0, "0 Raten"}, Plural{&german, 1, "1 Rate"}, Plural{&german, 2, "2 Raten"},
        Plural{&french, 0, "0 \u00E9ch\u00E9ance"}, Plural{&french, 1, "1 \u00E9ch\u00E9ance"},
        Plural{&french, 2, "2 \u00E9ch\u00E9ances"}, Plural{&english, 1, "1 payment"},
        Plural{&english, 2, "2 payments"}})
    EXPECT_EQ(p.texts->Text(Phrase{"vn::Schedule", "%n payment(s)", {}, p.n}), p.expected)
        << p.texts->Language() << " " << p.n;
}

// The locale's numbers need a built locale; the captions follow LANGUAGE alone.
TEST(ToolBinary, CaptionsInTheLanguageOfTheEnvironment) {
  const std::string tool = VARNELLO_CHART;
  const ToolRun c = Shell("LANGUAGE= LC_ALL=C '" + tool + "'");
  ASSERT_EQ(c.status, 0);
  EXPECT_EQ(c.out.substr(0, c.out.find("\n\n")),
            "Chart of Monthly Payments\nLoan $100,000.00   Months 360   Rate 8.75%\n"
            "Loan increment $1000   Rate increment 1/2%");
  EXPECT_NE(c.out.find("\nLoan / Rate    7.25%"), std::string::npos) << c.out;

  const ToolRun de = Shell("LANGUAGE=de LC_ALL=C '" + tool + "'");
  ASSERT_EQ(de.status, 0);
  EXPECT_EQ(de.out.substr(0, de.out.find("\n\n")),
            "Tabelle der Monatsraten\nDarlehen $100,000.00   Monate 360   Zinssatz 8.75%\n"
            "Darlehensschritt $1000   Zinsschritt 1/2%");
  EXPECT_NE(de.out.find("\nDarl. / Zins    7.25%"), std::string::npos) << de.out;
  // The figures are the same: only the words changed (the wider corner cell widens its column).
  EXPECT_EQ(Words(de.out.substr(de.out.find("7.25%"))), Words(c.out.substr(c.out.find("7.25%"))));

  // --regional us is English whatever the environment; JSON and CSV are the same in every language.
  EXPECT_EQ(Shell("LANGUAGE=de '" + tool + "' --regional us").out, c.out);
  for (const char* format : {"json", "csv"}) {
    SCOPED_TRACE(format);
    const ToolRun inC = Shell("LANGUAGE= LC_ALL=C '" + tool + "' --format " + format);
    EXPECT_EQ(Shell("LANGUAGE=de LC_ALL=C '" + tool + "' --format " + format).out, inC.out);
    EXPECT_EQ(Shell("LANGUAGE=fr:de LC_ALL=C '" + tool + "' --format " + format).out, inC.out);
  }
}

TEST(ToolBinary, MessagesAboutTheLoanInTheLanguageOfTheEnvironment) {
  const std::string tool = VARNELLO_CHART;
  // Term mode, column 1: a payment of $510.00 under the first month's interest.
  const std::string refused = " --mode term --payment 735 --schedule --cell 1,6 2>&1";
  struct Row {
    const char* name;
    const char* environment;
    int status;
    const char* message;
  };
  const Row rows[] = {
      {"English", "LANGUAGE= LC_ALL=C", 3,
       "A payment of $510.00 does not cover the first month's interest of $729.17, so the loan is never "
       "repaid.\n"},
      {"German", "LANGUAGE=de LC_ALL=C", 3,
       "Eine Rate von $510.00 deckt die Zinsen des ersten Monats von $729.17 nicht, daher wird das Darlehen "
       "nie getilgt.\n"},
      {"French", "LANGUAGE=fr LC_ALL=C", 3,
       "Une mensualit\u00E9 de $510.00 ne couvre pas les int\u00E9r\u00EAts du premier mois, "
       "$729.17\u00A0: le pr\u00EAt n\u2019est jamais rembours\u00E9.\n"},
  };
  for (const Row& r : rows) {
    const ToolRun run = Shell(std::string(r.environment) + " '" + tool + "'" + refused);
    EXPECT_EQ(run.status, r.status) << r.name;
    EXPECT_EQ(run.out, r.message) << r.name;
  }
  // An option's value out of range: the option stays as typed, the reason is translated.
  const ToolRun late = Shell("LANGUAGE=es LC_ALL=C '" + tool + "' --schedule --lump 1000@400 2>&1");
  EXPECT_EQ(late.status, 2);
  EXPECT_EQ(late.out,
            "varnello-chart: opci\u00F3n --lump: el pago 400 es posterior al \u00FAltimo pago (360)\n");
  const ToolRun english = Shell("LANGUAGE=es '" + tool + "' --regional us --schedule --lump 1000@400 2>&1");
  EXPECT_EQ(english.out, "varnello-chart: option --lump: payment 400 is after the last payment (360)\n");
}

// A UTF-8 line's characters, one code point each.
std::vector<std::string> Characters(const std::string& line) {
  std::vector<std::string> chars;
  for (unsigned char ch : line)
    if ((ch & 0xC0) != 0x80 || chars.empty())
      chars.emplace_back(1, static_cast<char>(ch));
    else
      chars.back() += static_cast<char>(ch);
  return chars;
}

// The schedule's table: the lines from the one after the first blank line to the next blank line.
std::vector<std::string> TableLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = text.find("\n\n");
  if (at == std::string::npos) return lines;
  for (at += 2; at < text.size() && text[at] != '\n';) {
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// Right-aligned columns two blanks apart: every line as wide as the header in characters, and every
// cell ending where the header's caption ends (a character there, a blank or the line's end after it).
void ExpectAligned(const std::vector<std::string>& table) {
  ASSERT_GT(table.size(), 2u);
  const std::vector<std::string> header = Characters(table.front());
  std::vector<std::size_t> edges;
  for (std::size_t i = 0; i < header.size(); ++i)
    if (header[i] != " " && (i + 1 == header.size() || (header[i + 1] == " " && header[i + 2] == " ")))
      edges.push_back(i);
  for (const std::string& line : table) {
    const std::vector<std::string> chars = Characters(line);
    ASSERT_EQ(chars.size(), header.size()) << line;
    for (std::size_t edge : edges)
      EXPECT_TRUE(chars[edge] != " " && (edge + 1 == chars.size() || chars[edge + 1] == " "))
          << "column ending at " << edge << ": " << line;
  }
}

TEST(ToolBinary, ScheduleTextInTheLanguageOfTheEnvironment) {
  const std::string tool = VARNELLO_CHART;
  const std::string schedule = " --schedule --cell 1,1 --extra 100 --lump 5000@12 --points 1 --fees 500";
  const ToolRun english = Shell("LANGUAGE= LC_ALL=C '" + tool + "'" + schedule);
  ASSERT_EQ(english.status, 0);
  // The English text as the tool has always written it.
  EXPECT_EQ(english.out.substr(0, english.out.find("\n\n")),
            "Repayment schedule of the payment table's cell 1,1\n"
            "Loan $95,000.00   Rate 7.250%   Term 360 months   Payment $648.07\n"
            "Extra $100.00 a month from payment 1\nLump sum $5,000.00 with payment 12");
  EXPECT_EQ(TableLines(english.out).front(),
            "No.  Payment  Interest  Principal      Extra  Total paid     Balance");
  EXPECT_NE(english.out.find("\nPaid off: payment "), std::string::npos) << english.out;
  EXPECT_NE(english.out.find("\nFinance Charge: $"), std::string::npos) << english.out;
  EXPECT_EQ(Shell("LANGUAGE=de '" + tool + "' --regional us" + schedule).out, english.out);

  struct Row {
    const char* language;
    const char* heading;  // title, inputs, extras
    const char* header;
    std::vector<const char*> lines;  // summary lines and notes
  };
  const Row rows[] = {
      {"de",
       "Tilgungsplan der Zelle 1,1 der Ratentabelle\n"
       "Darlehen $95,000.00   Zinssatz 7.250%   Laufzeit 360 Monate   Rate $648.07\n"
       "Sondertilgung $100.00 monatlich ab Rate 1\nEinmalzahlung $5,000.00 mit Rate 12",
       "Nr.",
       {"\nRate: $648.07\n", "\nGetilgt: Rate ", "\nTilgung \u00FCbersteigt Zinsen ab: Rate ",
        "\nRaten fr\u00FCher getilgt: ", "\nKreditkosten: $",
        "\nDie Kreditkosten sind die des Plans ohne "
        "Sondertilgungen.\n"}},
      {"fr",
       "Tableau d\u2019amortissement de la cellule 1,1 du tableau des mensualit\u00E9s\n"
       "Pr\u00EAt $95,000.00   Taux 7.250%   Dur\u00E9e 360 mois   Mensualit\u00E9 $648.07\n"
       "Suppl\u00E9ment de $100.00 par mois \u00E0 partir de l\u2019\u00E9ch\u00E9ance 1\n"
       "Somme forfaitaire de $5,000.00 avec l\u2019\u00E9ch\u00E9ance 12",
       "N\u00B0",
       {"\nMensualit\u00E9\u00A0: $648.07\n", "\nRembours\u00E9\u00A0: \u00E9ch\u00E9ance ",
        "\nTaux annuel effectif global\u00A0: 7.405%\n", "\nCo\u00FBt du cr\u00E9dit\u00A0: $"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.language);
    const ToolRun run = Shell(std::string("LANGUAGE=") + r.language + " LC_ALL=C '" + tool + "'" + schedule);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.out.substr(0, run.out.find("\n\n")), r.heading);
    const std::vector<std::string> table = TableLines(run.out);
    ASSERT_FALSE(table.empty()) << run.out;
    EXPECT_EQ(Words(table.front()).substr(0, std::string(r.header).size()), r.header) << table.front();
    ExpectAligned(table);
    for (const char* line : r.lines)
      EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    // The same figures: only the words changed.
    const std::vector<std::string> inEnglish = TableLines(english.out);
    ASSERT_EQ(table.size(), inEnglish.size());
    for (std::size_t i = 1; i < table.size(); ++i) EXPECT_EQ(Words(table[i]), Words(inEnglish[i]));
  }

  // The yearly table and the note on the cell's term, with its plural.
  const ToolRun yearly =
      Shell("LANGUAGE=es LC_ALL=C '" + tool + "' --schedule --yearly --first-payment 2027-01");
  ASSERT_EQ(yearly.status, 0);
  const std::vector<std::string> years = TableLines(yearly.out);
  ASSERT_FALSE(years.empty()) << yearly.out;
  EXPECT_EQ(Words(years.front()), "A\u00F1o Pagos Pagado Intereses Capital Extra Saldo");
  ExpectAligned(years);
  EXPECT_NE(yearly.out.find("\nLiquidado: 2056-12-01\n"), std::string::npos) << yearly.out;

  // CSV and JSON are the same in every language.
  for (const char* format : {"csv", "json"})
    for (const char* options : {" --yearly", " --extra 100 --points 1 --first-payment 2027-01"}) {
      SCOPED_TRACE(std::string(format) + options);
      const std::string args = "' --schedule --format " + std::string(format) + options;
      const ToolRun inC = Shell("LANGUAGE= LC_ALL=C '" + tool + args);
      ASSERT_EQ(inC.status, 0);
      EXPECT_EQ(Shell("LANGUAGE=de LC_ALL=C '" + tool + args).out, inC.out);
      EXPECT_EQ(Shell("LANGUAGE=fr LC_ALL=C '" + tool + args).out, inC.out);
    }
}

// A text's words that would be English left over: none in a translated text.
std::vector<std::string> EnglishLeft(const std::string& text) {
  std::vector<std::string> left;
  for (const char* word :
       {"Offer", "offer", "payment", "months", "Break-even", "payback", "costs", "Interest", "Term", "Fees",
        "Cost ", "monthly", "biweekly", "compounding", "day count", "none"})
    if (text.find(word) != std::string::npos) left.push_back(word);
  return left;
}

TEST(ToolBinary, ComparisonTextInTheLanguageOfTheEnvironment) {
  const std::string tool = VARNELLO_CHART;
  // B at other frequency: the break-even is a moment; kept 10 years.
  const std::string compare = " --compare rate=8.5,points=1,frequency=biweekly --keep 10";
  const ToolRun english = Shell("LANGUAGE= LC_ALL=C '" + tool + "'" + compare);
  ASSERT_EQ(english.status, 0);
  EXPECT_NE(
      english.out.find("\nBreak-even: from month 47.5 (offer B's payment 103) on, offer B has cost no more "
                       "than offer A.\n"),
      std::string::npos)
      << english.out;
  EXPECT_EQ(Shell("LANGUAGE=de '" + tool + "' --regional us" + compare).out, english.out);

  struct Row {
    const char* language;
    std::vector<const char*> lines;  // title, captions and sentences
  };
  const Row rows[] = {
      {"de",
       {"Vergleich zweier Angebote f\u00FCr ein Darlehen von $100,000.00\n", "\nZinssatz ", "\nLaufzeit ",
        "360 Monate", "\nZahlungen ", "vierzehnt\u00E4gig", "\nH\u00F6chste Rate ", "$354.74 (Rate 1)",
        "\nEff. Jahreszins ", "\nKosten in 10 Jahren ",
        "\nGewinnschwelle: ab Monat 47.5 (Rate 103 von Angebot B) hat Angebot B nicht mehr gekostet als "
        "Angebot A.\n",
        "\nIn 10 Jahren kostet Angebot B $1,565.21 weniger.\n", "\nEinfache Amortisation: 56 Monate "}},
      {"es",
       {"Comparaci\u00F3n de dos ofertas para un pr\u00E9stamo de $100,000.00\n", "\nTipo ", "360 meses",
        "cada dos semanas", "\nCoste en 10 a\u00F1os ",
        "\nPunto de equilibrio: desde el mes 47.5 (cuota 103 de la oferta B), la oferta B no ha costado "
        "m\u00E1s "
        "que la oferta A.\n",
        "\nEn 10 a\u00F1os, la oferta B cuesta $1,565.21 menos.\n", "\nRecuperaci\u00F3n simple: 56 meses "}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.language);
    const ToolRun run = Shell(std::string("LANGUAGE=") + r.language + " LC_ALL=C '" + tool + "'" + compare);
    ASSERT_EQ(run.status, 0);
    for (const char* line : r.lines)
      EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    EXPECT_EQ(EnglishLeft(run.out), std::vector<std::string>()) << run.out;
  }

  // Offer B crossing back and a payback never reached, in French: the other sentences.
  const ToolRun fr =
      Shell("LANGUAGE=fr LC_ALL=C '" + tool + "' --compare rate=9.25,points=0 --points 2 --keep 7");
  ASSERT_EQ(fr.status, 0);
  EXPECT_NE(
      fr.out.find("\nSeuil de rentabilit\u00E9\u00A0: aucun sur les 7 ans de d\u00E9tention.\n"
                  "L'offre B ne co\u00FBtait pas plus que l'offre A \u00E0 partir du paiement 1, mais de "
                  "nouveau plus \u00E0 partir du paiement 48.\n"
                  "Sur 7 ans, l'offre A co\u00FBte $1,563.63 de moins.\n"),
      std::string::npos)
      << fr.out;
  EXPECT_EQ(EnglishLeft(fr.out), std::vector<std::string>()) << fr.out;
}

TEST(ToolBinary, RateOfAStreamInTheLanguageOfTheEnvironment) {
  TempDir dir;
  ASSERT_TRUE(dir.Ok());
  const std::string tool = VARNELLO_CHART;
  const std::string file = dir.File("a.json");
  std::ofstream(file)
      << R"({"method":"us","advances":[{"amount":"5000.00","date":"1978-01-10"}],)"
      << R"("payments":[{"amount":"230.00","count":24,"first":"1978-02-10","every":"month"}]})";
  struct Row {
    const char* environment;
    const char* options;
    const char* expected;
  };
  const Row rows[] = {
      {"LANGUAGE= LC_ALL=C", "", "Annual Percentage Rate: 9.686%\n"},
      {"LANGUAGE=de LC_ALL=C", "", "Effektiver Jahreszins: 9.686%\n"},
      {"LANGUAGE=fr LC_ALL=C", "", "Taux annuel (APR)\u00A0: 9.686%\n"},
      {"LANGUAGE=de LC_ALL=C", " --regional us", "Annual Percentage Rate: 9.686%\n"},
      {"LANGUAGE=de LC_ALL=C", " --format json", "{\"apr\":\"9.686\"}\n"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(Shell(std::string(r.environment) + " '" + tool + "' --apr-of '" + file + "'" + r.options).out,
              r.expected)
        << r.environment << r.options;
}

// German captions with the German locale's numbers (a locale built for the test).
TEST(ToolBinary, GermanCaptionsWithGermanNumbers) {
  TempDir dir;
  ASSERT_TRUE(dir.Ok());
  if (const std::string why = BuildLocale(dir, "de_DE"); !why.empty()) GTEST_SKIP() << why;
  const std::string tool = VARNELLO_CHART;
  const ToolRun de = Shell("LANGUAGE= LOCPATH='" + dir.File("") + "' LC_ALL=de_DE.UTF-8 '" + tool + "'");
  ASSERT_EQ(de.status, 0);
  EXPECT_EQ(de.out.substr(0, de.out.find('\n', de.out.find('\n') + 1)),
            "Tabelle der Monatsraten\nDarlehen 100.000,00 \u20AC   Monate 360   Zinssatz 8,75\u00A0%");
  EXPECT_NE(de.out.find("786,70 \u20AC"), std::string::npos) << de.out;

  // The schedule's text: German words, the locale's amounts and rates (its percent form with the
  // no-break space), its columns aligned.
  const ToolRun schedule = Shell("LANGUAGE= LOCPATH='" + dir.File("") + "' LC_ALL=de_DE.UTF-8 '" + tool +
                                 "' --schedule --points 1");
  ASSERT_EQ(schedule.status, 0);
  EXPECT_EQ(schedule.out.substr(0, schedule.out.find("\n\n")),
            "Tilgungsplan der Zelle 4,6 der Ratentabelle\n"
            "Darlehen 100.000,00 \u20AC   Zinssatz 8,750\u00A0%   Laufzeit 360 Monate   Rate 786,70 \u20AC");
  ExpectAligned(TableLines(schedule.out));
  EXPECT_NE(schedule.out.find("\nEffektiver Jahreszins: 8,861\u00A0%\n"), std::string::npos) << schedule.out;
  EXPECT_NE(schedule.out.find("\nSumme der Zahlungen: 283.212,97 \u20AC\n"), std::string::npos);

  // The loan terms' summary: German words, the locale's percent form; the text's dates the locale's
  // short date, in the table and the summary.
  const ToolRun terms = Shell("LANGUAGE= LOCPATH='" + dir.File("") + "' LC_ALL=de_DE.UTF-8 '" + tool +
                              "' --schedule --frequency biweekly --interest-only 24 --rate-change 9@61 "
                              "--rate-change 9.5@121 --first-payment 2027-01");
  ASSERT_EQ(terms.status, 0);
  for (const char* line : {"\nRaten pro Jahr: 26 (vierzehnt\u00E4gig, Verzinsung so oft wie die Zahlungen, "
                           "Tageszählung 30/360)\n",
                           " mit Rate ", "\nNur Zinsen: Raten 1 bis 24, zuerst ",
                           "\nZins\u00E4nderungen: 9,000\u00A0% ab Rate 61; 9,500\u00A0% ab Rate 121\n"})
    EXPECT_NE(terms.out.find(line), std::string::npos) << line << "\n"
                                                       << terms.out.substr(terms.out.rfind("\n\n"));
  EXPECT_EQ(EnglishLeft(terms.out.substr(terms.out.rfind("\n\n"))), std::vector<std::string>());
  EXPECT_NE(terms.out.find("  1  01.01.2027 "), std::string::npos) << terms.out.substr(0, 600);
  EXPECT_TRUE(std::regex_search(terms.out, std::regex("\nGetilgt: \\d\\d\\.\\d\\d\\.20\\d\\d\n")));
  EXPECT_TRUE(std::regex_search(terms.out, std::regex(" mit Rate \\d+ \\(\\d\\d\\.\\d\\d\\.20\\d\\d\\)")));
  EXPECT_FALSE(std::regex_search(terms.out, std::regex("20\\d\\d-\\d\\d-\\d\\d")));

  // The comparison: German words with the locale's numbers.
  const ToolRun compare = Shell("LANGUAGE= LOCPATH='" + dir.File("") + "' LC_ALL=de_DE.UTF-8 '" + tool +
                                "' --compare rate=8.5,points=1,frequency=biweekly --keep 10");
  ASSERT_EQ(compare.status, 0);
  for (const char* text :
       {"Vergleich zweier Angebote f\u00FCr ein Darlehen von 100.000,00 \u20AC\n", "8,500\u00A0%", "1,000",
        "ab Monat 47,5 (Rate 103 von Angebot B)", "Angebot B 1.565,21 \u20AC weniger"})
    EXPECT_NE(compare.out.find(text), std::string::npos) << text << "\n" << compare.out;

  // The printed schedule dates its rows in the locale's short date, as the window does.
  if (std::system("command -v pdftotext > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext not installed";
  const ToolRun pdf =
      Shell("LOCPATH='" + dir.File("") + "' LC_ALL=de_DE.UTF-8 '" + tool +
            "' --schedule --first-payment 2027-01 --format pdf -o '" + dir.File("s.pdf") + "'");
  ASSERT_EQ(pdf.status, 0);
  const std::string text = Shell("pdftotext '" + dir.File("s.pdf") + "' -").out;
  EXPECT_NE(text.find("01.02.2027"), std::string::npos) << text.substr(0, 600);
  EXPECT_EQ(text.find("02/01/27"), std::string::npos);

  // The printed pages in the language of the environment, as the window's printout: the chart's
  // title, corner cell, date stamp and note; English with --regional us.
  struct Page {
    const char* options;
    std::vector<const char*> texts;
  };
  const Page pages[] = {
      {"", {"Tabelle der Monatsraten", "Darl. / Zins", "Gedruckt am ", "HINWEIS:"}},
      {" --regional us", {"Chart of Monthly Payments", "Loan / Rate", "Printed at ", "NOTE:"}},
  };
  for (const Page& p : pages) {
    SCOPED_TRACE(p.options);
    const ToolRun chart = Shell("LANGUAGE= LOCPATH='" + dir.File("") + "' LC_ALL=de_DE.UTF-8 '" + tool +
                                "' --format pdf -o '" + dir.File("c.pdf") + "'" + p.options);
    ASSERT_EQ(chart.status, 0);
    const std::string page = Shell("pdftotext '" + dir.File("c.pdf") + "' -").out;
    for (const char* t : p.texts) EXPECT_NE(page.find(t), std::string::npos) << t << "\n" << page;
    EXPECT_EQ(page.find(p.options[0] ? "Gedruckt" : "Printed"), std::string::npos) << page;
  }
  // The printed schedule's terms: one phrase each, German with the short date.
  const ToolRun printed = Shell("LANGUAGE= LOCPATH='" + dir.File("") + "' LC_ALL=de_DE.UTF-8 '" + tool +
                                "' --schedule --interest-only 24 --first-payment 2027-01 --format pdf -o '" +
                                dir.File("t.pdf") + "'");
  ASSERT_EQ(printed.status, 0);
  const std::string schedulePages = Shell("pdftotext '" + dir.File("t.pdf") + "' -").out;
  EXPECT_NE(schedulePages.find("mit Rate 25 (01.01.2029)"), std::string::npos)
      << schedulePages.substr(0, 900);
  EXPECT_NE(schedulePages.find("Raten 1 bis 24, zuerst 729,17 \u20AC"), std::string::npos);
}

}  // namespace
}  // namespace vn

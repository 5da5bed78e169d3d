// The help text of varnello-chart, in the language of the tool's texts.
#include <string>
#include <string_view>

#include "cli/options.h"
#include "cli/tooltexts.h"
#include "loan/trmarks.h"

namespace vn {
namespace {

// One entry of the help: an option with its description, or a paragraph. Option names, values,
// keys and file forms stay literal in every language; a translation's lines longer than the
// screen are wrapped, and continuation lines keep the description's column.
struct UsageItem {
  // AppendItem branches on this pointer. When it is set, the name is printed after two blanks and
  // the text follows in its column; when it is null, the text's first line is indented like the
  // others.
  const char* option;  // the option column as it is; nullptr: a paragraph
  // A '\n' inside the text starts a new output line, and the text carries no '\n' at its end
  // because AppendItem closes the last line itself. The text is also the key of the translation
  // lookup, so rewording it here changes the key that is looked up.
  const char* text;    // a source of kChartHelpTexts, or shown as it is where literal
  // Counted in blanks from the left edge, so 23 means that the text's first character stands after
  // 23 columns. For an option whose name is too long for its column, the text's first line is
  // indented by this too.
  int indent;          // the column of the text's lines after the first (of a paragraph: of all)
  bool literal;
};

// Two blanks, the option and at least one blank must fit in these 23 columns, so an option of up
// to 20 characters shares its line with its description. A longer one gets a line of its own.
// Raising the value also shortens the room for the English lines, which are broken by hand.
constexpr int kTextColumn = 23;
// The last column that wrapped text may fill: a line of exactly 80 columns is kept. Only
// translations are measured against it; English lines are copied as they are, so at column 23 an
// author has 57 characters a line to stay inside it.
constexpr int kWidth = 80;

// The usual entry. Its description goes through the translation lookup, while the option column is
// printed unchanged in every language.
constexpr UsageItem Opt(const char* option, const char* text) { return {option, text, kTextColumn, false}; }
// For a description made up only of keys and placeholders, such as that of --arm. It skips the
// lookup, so it always equals its source and is never wrapped; its line breaks must therefore be
// placed by hand.
constexpr UsageItem Literal(const char* option, const char* text) {
  return {option, text, kTextColumn, true};
}
// A paragraph at the left edge, used for section headings and running text. The null option makes
// AppendItem leave out the option column.
constexpr UsageItem Para(const char* text) { return {nullptr, text, 0, false}; }
// A note that belongs to the options above it: its indent of 2 lines it up with the option names,
// which AppendItem also starts after two blanks.
constexpr UsageItem Indented(const char* text) { return {nullptr, text, 2, false}; }

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it as it is, which
// lets these tables be constexpr. The actual lookup waits until AppendItem runs, when the language
// is known.
constexpr UsageItem kIntro[] = {
    //: The first line of --help; the program's name and [OPTION] stay as they are.
    Para(QT_TRANSLATE_NOOP("vn::ChartHelp", "Usage: varnello-chart [OPTION]...")),
    Para(QT_TRANSLATE_NOOP("vn::ChartHelp",
                           "Print one of the four loan tables: 7 columns by 11 rows of values around the\n"
                           "entered inputs, stepped by the chosen increments.")),
};

// The defaults and step tables are written out as text and not taken from the constants that
// CliOptions uses, so a changed default has to be changed here too, and in its translations. The
// four blanks before --version put it under the long name in "-h, --help".
constexpr UsageItem kChartOptions[] = {
    Opt("--mode MODE", QT_TRANSLATE_NOOP("vn::ChartHelp",
                                         "payment (0, default): monthly payments by loan and rate\n"
                                         "loan (1): loan amounts by payment and rate\n"
                                         "rate (2): interest rates by loan and payment\n"
                                         "term (3): terms in months by loan and payment")),
    Opt("--loan X", QT_TRANSLATE_NOOP("vn::ChartHelp", "loan amount (default 100000)")),
    Opt("--term X",
        QT_TRANSLATE_NOOP("vn::ChartHelp", "term in whole months (default 360; 360.5 is refused)")),
    Opt("--rate X", QT_TRANSLATE_NOOP("vn::ChartHelp", "annual interest rate in percent (default 8.75)")),
    Opt("--payment X", QT_TRANSLATE_NOOP("vn::ChartHelp", "monthly payment (default 786.7)")),
    Opt("--loan-step I", QT_TRANSLATE_NOOP("vn::ChartHelp",
                                           "loan increment: 0 $100, 1 $250, 2 $500, 3 $1000\n"
                                           "(default), 4 $2000, 5 $2500, 6 $3000, 7 $4000, 8 $5000")),
    Opt("--rate-step I", QT_TRANSLATE_NOOP("vn::ChartHelp",
                                           "rate increment: 0 1/8%, 1 1/4%, 2 3/8%, 3 1/2%\n"
                                           "(default), 4 5/8%, 5 3/4%, 6 7/8%, 7 1%")),
    Opt("--payment-step I", QT_TRANSLATE_NOOP("vn::ChartHelp",
                                              "payment increment: 0 $10, 1 $25, 2 $50, 3 $75 (default),\n"
                                              "4 $100, 5 $125, 6 $150, 7 $175, 8 $200\n"
                                              "Any other index is a step of 0: the axis repeats its\n"
                                              "centre value.")),
    Opt("--regional us|system", QT_TRANSLATE_NOOP("vn::ChartHelp",
                                                  "number and currency texts: United States settings, or\n"
                                                  "the system locale (default; United States where the\n"
                                                  "locale names no currency, as C and POSIX)")),
    Opt("--format FORMAT",
        QT_TRANSLATE_NOOP("vn::ChartHelp",
                          "text (default): an aligned chart with its title\n"
                          "csv: the 12 x 8 grid cells, RFC 4180 quoting\n"
                          "json: {\"mode\", \"cells\", \"loanStepText\", \"rateStepText\",\n"
                          "\"paymentStepText\"} and \"error\" (\"math\" or \"conversion\")\n"
                          "pdf: the one-page payment chart (needs --output),\n"
                          "drawn by varnello-chart-pdf from the install; with\n"
                          "--schedule the schedule's pages and its chart")),
    Opt("-o, --output FILE", QT_TRANSLATE_NOOP("vn::ChartHelp", "write to FILE instead of standard output")),
    Opt("--scenario FILE", QT_TRANSLATE_NOOP("vn::ChartHelp",
                                             "take a scenario file saved by the program (*.varnello)\n"
                                             "as options: each key as the option of its name, at\n"
                                             "this place (options after it win); its offer B gives\n"
                                             "way to a typed --schedule")),
    Opt("-h, --help", QT_TRANSLATE_NOOP("vn::ChartHelp", "show this help")),
    Opt("    --version", QT_TRANSLATE_NOOP("vn::ChartHelp", "show the version and exit")),
};

// The "Loan terms" paragraph acts as a heading inside this section; blank lines come only between
// sections, so it follows the option above it directly. --fees has no entry of its own and is
// described under --points. The defaults, such as cell 4,6 and extra payments from payment 1,
// repeat those of CliOptions.
constexpr UsageItem kScheduleOptions[] = {
    Para(QT_TRANSLATE_NOOP(
        "vn::ChartHelp", "Repayment schedule of one grid cell, exact to the cent (text, csv, json or pdf):")),
    Opt("--schedule", QT_TRANSLATE_NOOP("vn::ChartHelp",
                                        "the schedule of the loan that a cell of the chosen\n"
                                        "mode fixes, instead of the chart")),
    Opt("--cell C,R", QT_TRANSLATE_NOOP("vn::ChartHelp",
                                        "the cell: column 1 to 7, row 1 to 11 (default 4,6, the\n"
                                        "centre); in term mode the loan has no fixed term")),
    Opt("--yearly", QT_TRANSLATE_NOOP("vn::ChartHelp",
                                      "one row per loan year, or per calendar year with\n"
                                      "--first-payment")),
    Opt("--first-payment YYYY-MM[-DD]",
        QT_TRANSLATE_NOOP("vn::ChartHelp",
                          "date the payments, the first on that day (YYYY-MM: the\n"
                          "1st of that month)")),
    Opt("--round-payment nearest|up",
        QT_TRANSLATE_NOOP("vn::ChartHelp", "round the cell's payment to the cent (default nearest)")),
    Opt("--extra AMOUNT[@N]",
        QT_TRANSLATE_NOOP("vn::ChartHelp", "add AMOUNT to every payment from payment N (default 1)")),
    Opt("--lump AMOUNT@N", QT_TRANSLATE_NOOP("vn::ChartHelp", "add AMOUNT once, to payment N")),
    Opt("--points P", QT_TRANSLATE_NOOP("vn::ChartHelp",
                                        "points paid up front, percent of the loan; with\n"
                                        "--fees AMOUNT (other prepaid charges) the summary adds\n"
                                        "the Annual Percentage Rate, Finance Charge, Amount\n"
                                        "Financed and Total of Payments (of the schedule\n"
                                        "without extras)")),
    Opt("--cost-rule us|eu", QT_TRANSLATE_NOOP("vn::ChartHelp",
                                               "the cost of credit as the United States APR (default)\n"
                                               "or the European APRC, of the schedule's dated\n"
                                               "payments (with --schedule or --compare); json gives\n"
                                               "\"aprc\" in place of \"apr\", text says APRC")),
    Para(QT_TRANSLATE_NOOP("vn::ChartHelp",
                           "Loan terms (with --schedule or --compare; the term stays in months):")),
    Opt("--frequency F", QT_TRANSLATE_NOOP("vn::ChartHelp",
                                           "monthly (default), semi-monthly, biweekly, weekly,\n"
                                           "four-weekly, quarterly, accelerated-biweekly,\n"
                                           "accelerated-weekly")),
    Opt("--compounding C", QT_TRANSLATE_NOOP("vn::ChartHelp",
                                             "payment (default: as often as the payments), monthly,\n"
                                             "semi-annual, annual")),
    Opt("--loan-date YYYY-MM-DD", QT_TRANSLATE_NOOP("vn::ChartHelp",
                                                    "when the money is advanced; with --first-payment the\n"
                                                    "days before the first regular period are odd days")),
    Opt("--day-count D", QT_TRANSLATE_NOOP("vn::ChartHelp", "30/360 (default), actual/365, actual/actual")),
    Opt("--odd-days first-payment|prepaid",
        QT_TRANSLATE_NOOP("vn::ChartHelp",
                          "the odd days' interest in the first payment (default)\n"
                          "or paid at closing")),
    Opt("--balloon-at N", QT_TRANSLATE_NOOP("vn::ChartHelp", "the loan falls due with payment N")),
    Opt("--interest-only K",
        QT_TRANSLATE_NOOP("vn::ChartHelp", "the first K payments pay only the interest")),
    Opt("--rate-change PERCENT@N", QT_TRANSLATE_NOOP("vn::ChartHelp",
                                                     "the annual rate from payment N (repeatable); the\n"
                                                     "payment is recomputed over the payments left")),
    Opt("--keep-payment",
        QT_TRANSLATE_NOOP("vn::ChartHelp", "at a rate change the payment stays and the term moves")),
    Literal("--arm TERMS",
            "fixed=F,every=E,index=I|worst,margin=M,first-cap=C1,\n"
            "cap=C,lifetime-cap=L[,floor=R]"),
    Opt("--extras shorten|lower-payment",
        QT_TRANSLATE_NOOP("vn::ChartHelp",
                          "an extra payment shortens the term (default) or\n"
                          "lowers the payment")),
    Indented(QT_TRANSLATE_NOOP("vn::ChartHelp",
                               "With any of them json adds the terms, \"paymentsPerYear\", \"rate\" on rows\n"
                               "where it changes and \"highestPayment\"; terms that do not fit the loan (a\n"
                               "rate change after the last payment, a balloon past the term) exit 2.")),
    Indented(QT_TRANSLATE_NOOP(
        "vn::ChartHelp",
        "csv: n,date,payment,interest,principal,extra,paid,balance and a total row;\n"
        "json:\n"
        "{\"inputs\", \"payment\", \"rows\", \"totals\"} and \"saved\" with extras, \"apr\",\n"
        "\"financeCharge\", \"amountFinanced\", \"totalOfPayments\" with points or fees.\n"
        "Amounts in csv and json are plain decimals with a point, whatever the locale.\n"
        "pdf: the Schedule window's document, every row with the summary (with\n"
        "--yearly the yearly table), then the chart page.")),
};

// The list of FIELDS has to agree with ParseCompareField and with the names in its unknown-field
// message. ParseCompare cuts the list at every comma, which is why the rate changes are separated
// by ";" and the ARM terms by "/": rate-change=7.5@13;8@25 arrives as one field with two changes,
// where a comma would begin a new field.
constexpr UsageItem kCompareOptions[] = {
    Para(QT_TRANSLATE_NOOP("vn::ChartHelp", "Comparison of two offers (text, csv or json):")),
    Opt("--compare FIELDS", QT_TRANSLATE_NOOP("vn::ChartHelp",
                                              "offer B against offer A: A is the --loan, --rate and\n"
                                              "--term with the formula's payment in whole cents (and\n"
                                              "--points, --fees and the loan terms); B takes FIELDS,\n"
                                              "a comma-separated list of rate=PERCENT, points=P,\n"
                                              "fees=AMOUNT, term=MONTHS and its own loan terms:\n"
                                              "frequency=F, compounding=C, balloon-at=N,\n"
                                              "interest-only=K (0: none), rate-change=PERCENT@N;...\n"
                                              "(changes separated by \";\", empty for none),\n"
                                              "keep-payment[=yes|no], arm=fixed:F/every:E/index:I/\n"
                                              "margin:M/first-cap:C1/cap:C/lifetime-cap:L[/floor:R]\n"
                                              "(the --arm terms with \":\" and \"/\"; none for no ARM),\n"
                                              "extras=shorten|lower-payment; the rest from A")),
    Opt("--keep YEARS", QT_TRANSLATE_NOOP("vn::ChartHelp",
                                          "also the cost of each offer over YEARS years (what is\n"
                                          "paid in them and what is owed then); the comparison\n"
                                          "runs over them (else over the longer term)")),
    Indented(QT_TRANSLATE_NOOP("vn::ChartHelp",
                               "The costs are compared at every moment either offer pays, counted from the\n"
                               "loan. Break-even is the first moment from which B costs no more than A at\n"
                               "every moment to the comparison's end: a payment number when both offers pay\n"
                               "at one frequency, else a month from the loan with the payment made then; an\n"
                               "earlier stretch where B cost no more is told as a crossing, and the offer\n"
                               "that is cheaper at the end is named. Simple payback counts payments, or\n"
                               "months when the frequencies differ.")),
    Indented(QT_TRANSLATE_NOOP(
        "vn::ChartHelp",
        "json: {\"a\":{\"payment\", \"finalPayment\", \"interest\", \"financeCharge\", \"apr\"},\n"
        "\"b\":{...}, \"breakEven\", \"simplePayback\", \"cheaper\" (\"a\", \"b\" or \"same\"),\n"
        "\"crossing\" ({\"noDearerFrom\", \"dearerAgainAt\"})} (null where there is none)\n"
        "and \"keep\" with --keep. With a frequency other than monthly, a balloon,\n"
        "interest-only payments or rate changes each offer adds \"frequency\",\n"
        "\"paymentsPerYear\", \"highestPayment\" and \"highestPaymentAt\" (csv: the\n"
        "terms' rows and highestPayment, highestPaymentAt). At different\n"
        "frequencies \"breakEven\" and \"crossing\" are null and \"breakEvenAt\" and\n"
        "\"crossingAt\" ({\"noDearerFrom\", \"dearerAgainAt\"}) give the moments as\n"
        "{\"months\", \"offer\", \"payment\"[, \"date\"]} (csv: breakEvenMonths).")),
};

// The defaults described here are the empty or zero values in CliOptions: an empty inputFormat is
// told by the content, empty rows mean one summary a line, and jobs of 0 means one thread per
// processor. "--input-format csv|jsonl" is too long for the option column, so its description
// starts on the next line.
constexpr UsageItem kBatchOptions[] = {
    Para(QT_TRANSLATE_NOOP("vn::ChartHelp", "Batch runs, one loan a line (csv or json):")),
    Opt("--batch FILE", QT_TRANSLATE_NOOP("vn::ChartHelp",
                                          "read loans from FILE (- for standard input): CSV with a\n"
                                          "header of loan keys (loan, rate, term, mode, cell,\n"
                                          "extra, extraFrom, points, fees, firstPayment, ... and\n"
                                          "id) or JSON Lines, one loan object a line; every loan\n"
                                          "key is taken, the loan's terms too (frequency,\n"
                                          "loanDate, balloonAt, rateChanges, arm, costRule, ...),\n"
                                          "with the figures of --schedule; write one line per\n"
                                          "loan in input order: id, payment, payments,\n"
                                          "finalPayment, interest, paid, payoff, apr (the APRC\n"
                                          "with costRule eu), financeCharge, amountFinanced, error")),
    Opt("--input-format csv|jsonl",
        QT_TRANSLATE_NOOP("vn::ChartHelp", "the input's form (default: told by its first byte)")),
    Opt("--rows all|yearly", QT_TRANSLATE_NOOP("vn::ChartHelp",
                                               "every row of each schedule, or its yearly rows, with\n"
                                               "the loan's id (instead of one summary a line)")),
    Opt("--jobs N", QT_TRANSLATE_NOOP("vn::ChartHelp", "compute on N threads (default: one per processor)")),
    Indented(QT_TRANSLATE_NOOP("vn::ChartHelp",
                               "A line that fails carries its reason in error and the run goes on; the\n"
                               "first ten failures are also named on standard error with their line\n"
                               "numbers. On a terminal, standard error shows the progress.")),
};

// The JSON sample is part of the translatable text, so a translation has to carry its keys and
// values over unchanged. Its English line breaks fall inside the sample only to fit the screen.
constexpr UsageItem kAprOptions[] = {
    Para(QT_TRANSLATE_NOOP("vn::ChartHelp",
                           "APR of a payment stream, as a lender discloses it (text or json):")),
    Opt("--apr-of FILE",
        QT_TRANSLATE_NOOP("vn::ChartHelp",
                          "the advances and payments in FILE (- for standard\n"
                          "input): {\"method\":\"us\" or \"eu\", \"advances\":[{\"amount\":\n"
                          "\"5000.00\",\"date\":\"1978-01-10\"}], \"payments\":[{\"amount\":\n"
                          "\"230.00\",\"count\":24,\"first\":\"1978-02-10\",\"every\":\n"
                          "\"month\"}]}; every is month, half-month, week, 2 weeks,\n"
                          "4 weeks, quarter, 2 months or year. json: {\"apr\":\n"
                          "\"9.686\"} ({\"aprc\":...} with eu, null for no rate);\n"
                          "text: the rate in percent. A file that cannot be read\n"
                          "exits with status 2, a stream without a rate with 3.")),
};

// The two increments of a mode are those of the axes named under --mode: the loan mode, for
// example, lists amounts by payment and rate, so it steps these two and holds the term fixed as
// its third value.
constexpr UsageItem kModes[] = {
    Para(
        QT_TRANSLATE_NOOP("vn::ChartHelp",
                          "Each mode uses three of the values and two of the increments: payment uses\n"
                          "loan, term, rate; loan uses payment, term, rate; rate uses loan, term,\n"
                          "payment; term uses loan, rate, payment. Options take \"--name value\" or\n"
                          "\"--name=value\"; numbers are written with a point (8.75), whatever the locale.")),
};

// A single paragraph still needs an array, since Section accepts nothing else. Being a section of
// its own gives it a blank line before and after.
constexpr UsageItem kAfterErrors[] = {
    Para(QT_TRANSLATE_NOOP("vn::ChartHelp",
                           "After a calculation or conversion error the text, CSV and JSON forms still\n"
                           "show the grid as far as the table was built (nothing for pdf).")),
};

// The status numbers are plain text, not tied to any constant. Some are repeated elsewhere: the
// notes on the loan terms mention status 2, and --apr-of mentions 2 and 3, so a changed status
// must be changed in those texts as well.
constexpr UsageItem kExitStatus[] = {
    Para(QT_TRANSLATE_NOOP("vn::ChartHelp",
                           "Exit status: 0 success; 1 the output could not be written; 2 usage error\n"
                           "(also a bad --cell, month or amount, and pdf with --compare; with --batch an\n"
                           "input that cannot be read or a header column that is no loan key);\n"
                           "3 calculation error (no valid results for these inputs) or a schedule that\n"
                           "cannot be built (its reason on standard error); 4 conversion error (for\n"
                           "example a term that is not a whole number); 5 with --batch, some lines\n"
                           "failed (each with its reason).")),
};

// The help's sections, a blank line between them.
struct UsageSection {
  // Not owned: it points to the first entry of one of the constexpr arrays above, which last as
  // long as the program.
  const UsageItem* items;
  // Needed because the arrays differ in length and a bare pointer does not carry it.
  std::size_t count;
};
// N is deduced from the array itself, so an entry added to a table is counted without further
// edits. A plain pointer does not match the parameter and fails to compile, which rules out a
// wrong count.
template <std::size_t N>
constexpr UsageSection Section(const UsageItem (&items)[N]) {
  return {items, N};
}
// The order here is the order of the printed help, and a table that is not listed is not printed.
// The list must follow the tables, whose lengths are read at this point.
constexpr UsageSection kSections[] = {
    Section(kIntro),          Section(kChartOptions), Section(kScheduleOptions),
    Section(kCompareOptions), Section(kBatchOptions), Section(kAprOptions),
    Section(kModes),          Section(kAfterErrors),  Section(kExitStatus)};

// Characters, not bytes: the translations' UTF-8 letters take one column each.
std::size_t Columns(std::string_view text) {
  // In UTF-8 every byte of a character after its first has the form 10xxxxxx, which masked with
  // 0xC0 gives 0x80. Counting the other bytes counts the characters: "é" is the bytes 0xC3 0xA9,
  // and only the first one adds to n.
  std::size_t n = 0;
  for (const char ch : text)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
  return n;
}

// line, begun at column indent, broken at blanks where it would pass the screen's width and
// continued at the same column; a word longer than the room stays whole.
void AppendWrapped(std::string& out, std::string_view line, std::size_t indent) {
  // The caller has already filled the columns up to indent, with blanks or with the option and its
  // padding, so nothing is written for them here. From now on column holds the number of columns
  // in use on the current output line.
  std::size_t column = indent;
  // True until a word stands on the current output line. It keeps a blank from being put before
  // the first word, and it keeps an overlong word from being moved to a new line again and again.
  bool lineStart = true;
  // An empty line skips the loop and leaves just the closing newline, so an empty line in a
  // translation is kept.
  while (!line.empty()) {
    // Cutting at each single blank keeps runs of blanks: "a  b" gives "a", an empty word and "b",
    // and the blanks put back between them restore both. Without a further blank, find returns
    // npos and the word is the whole rest.
    const std::size_t blank = line.find(' ');
    const std::string_view word = line.substr(0, blank);
    const std::size_t width = Columns(word);
    // The 1 is the blank that would come before the word. With 70 columns in use, a word of 9 ends
    // at column 80 and stays; a word of 10 would need 81 and moves to the next line, where the
    // newline takes the place of that blank.
    if (!lineStart && column + 1 + width > kWidth) {
      out += '\n';
      out.append(indent, ' ');
      column = indent;
      lineStart = true;
    }
    if (!lineStart) {
      out += ' ';
      ++column;
    }
    // The bytes are appended, but column grows by the width in characters, so accented letters do
    // not make a line break early.
    out += word;
    column += width;
    lineStart = false;
    // The npos test is essential: npos + 1 wraps to 0, so substr would return the same line and
    // the loop would not end. A blank at the very end leaves an empty rest and is dropped.
    line = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
  }
  // Ends the last output line, which is why AppendItem adds no newline of its own after a wrapped
  // line.
  out += '\n';
}

// Appends one entry in two steps: first the option column, if there is one, then the text line by
// line. Each path ends with a newline, and ChartUsage relies on this for the blank lines between
// sections.
void AppendItem(std::string& out, const UsageItem& item, const ToolTexts& texts) {
  // The copy keeps the characters alive for the views taken below. The comparison after it is
  // between contents, not pointers, so a lookup that hands back the English source also counts as
  // untranslated.
  const std::string text = item.literal ? std::string(item.text) : texts.Text(kChartHelpTexts, item.text);
  // English is laid out in its source; only a translation is wrapped.
  const bool wrap = text != item.text;
  // Converted once, so that the comparison and the subtraction below work in the same unsigned
  // type as size().
  const auto indent = static_cast<std::size_t>(item.indent);
  bool besideOption = false;  // the first line goes on the option's own line
  if (item.option != nullptr) {
    const std::string_view option = item.option;
    out += "  ";
    out += option;
    // The strict comparison guarantees a blank between name and text, and it keeps the unsigned
    // subtraction for the padding from going below zero. "--regional us|system" has 20 characters:
    // 22 is less than 23, so one blank follows. "--loan-date YYYY-MM-DD" has 22: 24 is not, so the
    // line ends after it and the description starts below.
    besideOption = 2 + option.size() < indent;
    if (besideOption)
      out.append(indent - 2 - option.size(), ' ');
    else
      out += '\n';
  }
  std::string_view rest = text;
  // The exit test stands at the end, so the body runs once more than there are newlines in the
  // text. An empty text still gives one line, which also closes a line begun with an option.
  while (true) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    // The first line beside an option already has its padding; each other line gets the full
    // indent here. The flag is then cleared, as only the first line can share the option's line.
    if (!besideOption) out.append(indent, ' ');
    besideOption = false;
    // Each line of a translation is wrapped separately, so the breaks that the translator chose
    // stay and further ones are added only where a line is too long.
    if (wrap) {
      AppendWrapped(out, line, indent);
    } else {
      out += line;
      out += '\n';
    }
    // This has to come before the next substr: with end at npos, end + 1 would be 0 and the same
    // last line would be printed without end.
    if (end == std::string_view::npos) break;
    rest = rest.substr(end + 1);
  }
}

}  // namespace

// Builds the whole help as one string, going through the sections and their entries in table
// order; the caller decides where it is written.
std::string ChartUsage(const ToolTexts& texts) {
  std::string usage;
  for (const UsageSection& section : kSections) {
    // The string is empty only before the first section, so the help does not begin with a blank
    // line. Each entry has already ended its own line, so one more newline makes exactly one blank
    // line.
    if (!usage.empty()) usage += '\n';
    for (std::size_t i = 0; i < section.count; ++i) AppendItem(usage, section.items[i], texts);
  }
  return usage;
}

// The temporary ToolTexts lives until the call has returned, and the result is a string of its
// own, so no reference to the texts remains.
std::string ChartUsage() { return ChartUsage(ToolTexts()); }

}  // namespace vn

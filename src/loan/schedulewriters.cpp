// The schedule's text, CSV, JSON and table texts.
#include "loan/schedulewriters.h"

#include <array>

#include "engine/numtext.h"
#include "loan/comparisonwriters.h"
#include "loan/refusal.h"
#include "loan/rowwriters.h"
#include "loan/textparts.h"
#include "loan/trmarks.h"

namespace vn {
namespace {

// Widening to long long lets counts, years and cell numbers share one helper. std::to_string
// writes an integer as bare digits, so the result can stand unquoted in the CSV and JSON.
std::string Int(long long v) { return std::to_string(v); }

// The schedule's rows are dated when the loan has a first payment or a loan date.
bool Dated(const ScheduleAnswer& s) { return s.loan.firstPayment || s.loan.loanDate; }

// The date of payment n; year 0 when the schedule is not dated.
Date DateAt(const ScheduleAnswer& s, int n) {
  // Row n is looked up at index n - 1, so the rows must be numbered from 1 without gaps.
  const auto& rows = s.Shown().rows;
  // The range test comes before the index, so 0, a negative number or one past the last row falls
  // through to the computed date instead of reading outside the vector. A row whose date has year
  // 0 falls through too.
  if (n >= 1 && n <= static_cast<int>(rows.size()) && rows[static_cast<std::size_t>(n - 1)].date.year != 0)
    return rows[static_cast<std::size_t>(n - 1)].date;
  // With a first payment date the date is counted from it. With a loan date alone there is nothing
  // to count from here, so the result is the undated Date{}.
  return s.loan.firstPayment ? PaymentDate(*s.loan.firstPayment, n) : Date{};
}

std::string DateOf(const ScheduleAnswer& s, int n) {
  // Year 0 marks a missing date, and it is tested before formatting so that an undated payment
  // gives an empty text and not a date of zeros.
  const Date d = DateAt(s, n);
  return d.year != 0 ? IsoDate(d) : "";
}

std::string ShortDate(const Date& d, const RegionalSettings& rs) {
  // The same year 0 rule as in DateOf, for callers that hold a Date already.
  return d.year != 0 ? ShortDateText(d.year, d.month, d.day, rs) : "";
}

// A phrase of the schedule's text in the reader's language.
class Sayer {
 public:
  // Keeps a reference to the caller's function, not a copy, so that function must outlive the
  // Sayer. ScheduleText builds one on its own parameter and uses it within the call.
  explicit Sayer(const PhraseText& say) : say_(say) {}
  // An empty std::function throws when called, so it is tested first and the phrase's English
  // stands in for it.
  std::string operator()(const Phrase& p) const { return say_ ? say_(p) : p.English(); }
  // Builds the phrase in the schedule's translation context and hands it to the overload above.
  // The default n of -1 is for texts without a count; a text with %n needs the real number here.
  std::string operator()(const char* source, std::vector<std::string> args = {}, int n = -1) const {
    return (*this)(Phrase{kScheduleTexts, source, std::move(args), n});
  }

 private:
  const PhraseText& say_;
};

// "8.750%": the rate's plain decimal in the regional percent form.
std::string PercentText(std::int64_t rateMilli, const RegionalSettings& rs) {
  // Calls the overload that takes a text, chosen by the type of the first argument, so this is no
  // recursion. The rate is in thousandths of a percent: 8750 becomes "8.750", then takes the
  // regional decimal separator and the percent form.
  return PercentText(RegionalDecimal(PlainMilli(rateMilli), rs), rs);
}

// A summary line of the loan's terms: its caption (a source text in kScheduleTexts) and its value
// in parts, each translated on its own and joined as they come.
struct TermsLine {
  // Not owned. The captions set below are string literals, which last as long as the program.
  const char* caption;
  // Joined without separators, so spaces, commas and brackets must be parts or belong to one.
  std::vector<Phrase> parts;
};

// What the loan's terms beyond the monthly schedule add to the summary. Dates by `date`: the
// text's ISO dates or the window's short dates.
std::vector<TermsLine> TermsSummary(const ScheduleAnswer& s, const RegionalSettings& rs,
                                    const std::function<std::string(int)>& date) {
  std::vector<TermsLine> lines;
  // A plain monthly loan has no such terms, and its summary gets no extra lines.
  if (!s.loan.HasLoanTerms()) return lines;
  auto money = [&](Money m) { return FormatMoney(m, s.decimals, rs); };
  auto say = [](const char* source, std::vector<std::string> args) {
    return Phrase{kScheduleTexts, source, std::move(args), -1};
  };
  // Totals and rows both come from Shown(), so the lines here describe the same schedule as the
  // table beside them.
  const ScheduleTotals& t = s.Shown().totals;
  // The parts read as "12 (", the frequency, ", ", the compounding, ", ", the day count and ")".
  // The words go to the translator one by one, while the number and punctuation between them are
  // verbatim.
  lines.push_back({QT_TRANSLATE_NOOP("vn::Schedule", "Payments a year"),
                   {Verbatim(Int(t.paymentsPerYear) + " ("), FrequencyWord(s.terms.frequency), Verbatim(", "),
                    CompoundingWord(s.terms.compounding), Verbatim(", "), DayCountWord(s.terms.dayCount),
                    Verbatim(")")}});
  // The undated form is a text of its own, because filling the date's place with an empty string
  // would leave "()" at the end.
  lines.push_back({QT_TRANSLATE_NOOP("vn::Schedule", "Highest payment"),
                   {Dated(s)
                        //: %1: the highest payment; %2: its number; %3: its date.
                        ? say(QT_TRANSLATE_NOOP("vn::Schedule", "%1 with payment %2 (%3)"),
                              {money(t.highestPayment), Int(t.highestPaymentAt), date(t.highestPaymentAt)})
                        //: %1: the highest payment; %2: its number.
                        : say(QT_TRANSLATE_NOOP("vn::Schedule", "%1 with payment %2"),
                              {money(t.highestPayment), Int(t.highestPaymentAt)})}});
  // The amount is that of the first row, hence "first" in the text. front() needs a schedule with
  // at least one row.
  if (s.terms.interestOnly > 0)
    lines.push_back({QT_TRANSLATE_NOOP("vn::Schedule", "Interest only"),
                     //: %1: the last interest-only payment's number; %2: the first payment's amount.
                     {say(QT_TRANSLATE_NOOP("vn::Schedule", "payments 1 to %1, %2 first"),
                          {Int(s.terms.interestOnly), money(s.Shown().rows.front().payment)})}});
  // Shown when the schedule really ends at the balloon payment. If the balloon is due at 60 but
  // extra payments clear the loan at 48, the totals hold 48 payments and the line is left out. The
  // value reuses the source text already marked for translation above.
  if (s.terms.balloonAt > 0 && t.payments == s.terms.balloonAt)
    lines.push_back({QT_TRANSLATE_NOOP("vn::Schedule", "Balloon"),
                     {say("%1 with payment %2", {money(t.finalPayment), Int(t.payments)})}});
  // Both captions show the same amount, oddDaysInterest. A nonzero prepaidInterest just selects
  // the caption that says it was paid in advance instead of with the first payment.
  if (t.oddDaysInterest != 0)
    lines.push_back({t.prepaidInterest != 0
                         ? QT_TRANSLATE_NOOP("vn::Schedule", "Prepaid interest")
                         : QT_TRANSLATE_NOOP("vn::Schedule", "Odd days' interest in the first payment"),
                     {Verbatim(money(t.oddDaysInterest))}});
  // Collected apart from the other lines, because whether there is a line at all is known after
  // the rows have been walked.
  TermsLine changes{QT_TRANSLATE_NOOP("vn::Schedule", "Rate changes"), {}};
  for (const ScheduleRow& row : s.Shown().rows)
    if (row.rateChanged) {
      // The separator goes in before the second and later changes, so the line neither starts nor
      // ends with "; ".
      if (!changes.parts.empty()) changes.parts.push_back(Verbatim("; "));
      //: %1: the new rate; %2: the payment it applies from.
      changes.parts.push_back(say(QT_TRANSLATE_NOOP("vn::Schedule", "%1 from payment %2"),
                                  {PercentText(row.rateMilli, rs), Int(row.n)}));
    }
  if (!changes.parts.empty()) lines.push_back(std::move(changes));
  return lines;
}

// The date of payment n as the text writes it; empty when undated.
using DateText = std::function<std::string(int)>;

// The first row returned is the header, so captions and amounts go through the alignment together.
// Cells must be pushed in the order of the captions.
std::vector<std::vector<std::string>> TextRows(const ScheduleAnswer& s, const RegionalSettings& rs,
                                               const Sayer& say, const DateText& dateOf) {
  auto money = [&](Money m) { return FormatMoney(m, s.decimals, rs); };
  std::vector<std::vector<std::string>> rows;
  if (s.loan.yearly) {
    //: Column header of the yearly schedule: what the year's payments and extras paid.
    const char* paid = QT_TRANSLATE_NOOP("vn::Schedule", "Paid");
    // "Paid" is marked for translation here because ScheduleHeader, which marks the other captions
    // of this row, does not have it.
    rows.push_back({say("Year"), say("Payments"), say(paid), say("Interest"), say("Principal"), say("Extra"),
                    say("Balance")});
    // Paid includes the extras, and Extra then shows their share again: payments of 1,200 with 100
    // extra give 1,300 under Paid and 100 under Extra. The two columns must not be added up.
    for (const YearRow& y : YearlyRows(s.Shown(), s.loan.firstPayment))
      rows.push_back({Int(y.year), Int(y.firstPayment) + "-" + Int(y.lastPayment), money(y.payment + y.extra),
                      money(y.interest), money(y.principal), money(y.extra), money(y.balance)});
    return rows;
  }
  std::vector<std::string> header;
  // The captions come from the window's header, so the row pushed below must keep that column
  // order: number, date, payment, interest, principal, extra, total paid, balance.
  for (const std::string& caption : ScheduleHeader(false)) header.push_back(say(caption.c_str()));
  rows.push_back(std::move(header));
  for (const ScheduleRow& row : s.Shown().rows)
    rows.push_back({Int(row.n), dateOf(row.n), money(row.payment), money(row.interest), money(row.principal),
                    money(row.extra), money(row.payment + row.extra), money(row.balance)});
  // Without dates the second column would be blank from top to bottom. It is erased from the
  // header row as well, since the captions would otherwise stand one column off. Each row has
  // eight cells at this point, so begin() + 1 exists.
  if (!Dated(s))
    for (auto& row : rows) row.erase(row.begin() + 1);
  return rows;
}

// Caption and value of each summary line; an empty caption leaves the value alone on its line.
std::vector<std::pair<std::string, std::string>> TextSummary(const ScheduleAnswer& s,
                                                             const RegionalSettings& rs, const Sayer& say,
                                                             const DateText& dateOf) {
  auto money = [&](Money m) { return FormatMoney(m, s.decimals, rs); };
  auto payment = [&](int n) { return say("payment %1", {Int(n)}); };
  // These are the figures of the schedule shown, so they agree with the rows that TextRows writes.
  const ScheduleTotals& t = s.Shown().totals;
  // The order here is the order on the page. A principalExceedsFrom of 0 means there is no such
  // payment and gives "never", and an undated loan names its last payment by number instead of by
  // date.
  std::vector<std::pair<std::string, std::string>> summary = {
      {say("Payment"), money(s.terms.payment)},
      {say("Number of payments"), Int(t.payments)},
      {say("Final payment"), money(t.finalPayment)},
      {say("Total interest"), money(t.interest)},
      {say("Total paid"), money(t.paid)},
      //: Summary caption: the payment, or its date, that pays the loan off.
      {say(QT_TRANSLATE_NOOP("vn::Schedule", "Paid off")),
       Dated(s) ? dateOf(t.payments) : payment(t.payments)},
      {say("Principal exceeds interest from"), t.principalExceedsFrom > 0
                                                   ? payment(t.principalExceedsFrom)
                                                   //: Summary value: principal never exceeds interest.
                                                   : say(QT_TRANSLATE_NOOP("vn::Schedule", "never"))},
  };
  for (const TermsLine& line : TermsSummary(s, rs, dateOf)) {
    std::string value;
    // Parts are translated singly and then run together, which works because they carry their own
    // separators.
    for (const Phrase& part : line.parts) value += say(part);
    summary.push_back({say(line.caption), value});
  }
  // Savings are optional: without them both lines are left out, not shown as zero.
  if (s.savings) {
    //: Summary caption: how many payments fewer the extra payments make.
    summary.push_back({say(QT_TRANSLATE_NOOP("vn::Schedule", "Payments sooner")), Int(s.savings->payments)});
    summary.push_back({say("Interest saved"), money(s.savings->interest)});
  }
  if (s.costs) {
    // The cost rule decides the caption, the rate taken from the costs and the wording of the
    // note, so the three stay in step.
    const bool european = s.loan.costRule == AprMethod::kEuropean;
    // The rate may not have been found even though the costs exist. The value is then "none", and
    // the three amounts below are still written.
    summary.push_back({european ? say(QT_TRANSLATE_NOOP("vn::Schedule", "APRC"))
                                : say(QT_TRANSLATE_NOOP("vn::Schedule", "Annual Percentage Rate")),
                       s.costs->aprFound ? PercentText(RuleRateMilli(*s.costs, s.loan.costRule), rs)
                                         //: Summary value: no rate of charge was found.
                                         : say(QT_TRANSLATE_NOOP("vn::Schedule", "none"))});
    // Must come right after the rate, as its empty caption gives the note a line of its own that
    // refers to the line above.
    if (AssumesRatesShown(s.loan))
      summary.push_back(
          {"", european ? say(QT_TRANSLATE_NOOP("vn::Schedule", "The APRC assumes the rates shown."))
                        : say(QT_TRANSLATE_NOOP("vn::Schedule", "The APR assumes the rates shown."))});
    summary.push_back(
        {say(QT_TRANSLATE_NOOP("vn::Schedule", "Finance Charge")), money(s.costs->financeCharge)});
    summary.push_back(
        {say(QT_TRANSLATE_NOOP("vn::Schedule", "Amount Financed")), money(s.costs->amountFinanced)});
    summary.push_back(
        {say(QT_TRANSLATE_NOOP("vn::Schedule", "Total of Payments")), money(s.costs->totalOfPayments)});
  }
  return summary;
}

// The title naming the cell's table; a whole sentence for each table, as translators need it.
const char* TitleSource(int mode) {
  // Modes are told apart by name, not by number. A name other than the three tested gets the
  // payment table's title.
  const std::string_view name = ModeName(mode);
  if (name == "loan")
    return QT_TRANSLATE_NOOP("vn::Schedule", "Repayment schedule of the loan table's cell %1,%2");
  if (name == "rate")
    return QT_TRANSLATE_NOOP("vn::Schedule", "Repayment schedule of the rate table's cell %1,%2");
  if (name == "term")
    return QT_TRANSLATE_NOOP("vn::Schedule", "Repayment schedule of the term table's cell %1,%2");
  return QT_TRANSLATE_NOOP("vn::Schedule", "Repayment schedule of the payment table's cell %1,%2");
}

}  // namespace

std::string ScheduleText(const ScheduleAnswer& s, const RegionalSettings& rs, const PhraseText& phraseText,
                         TextDates dates) {
  // Refers to the phraseText parameter, which lives until this function returns, as does the
  // dateOf below that captures the locals by reference.
  const Sayer say(phraseText);
  // The one place where the date style is chosen. The table and the summary both get this
  // function, so their dates cannot differ in form.
  const DateText dateOf = [&](int n) {
    return dates == TextDates::kIso ? DateOf(s, n) : ShortDate(DateAt(s, n), rs);
  };
  auto money = [&](Money m) { return FormatMoney(m, s.decimals, rs); };
  const ExtraPayments& x = s.terms.extra;
  std::string out = say(TitleSource(s.loan.mode), {Int(s.loan.cellColumn), Int(s.loan.cellRow)}) + "\n";
  const std::string rate = PercentText(s.terms.rateMilli, rs);
  // A term of 0 means the loan has no fixed one. That text has no place for the term, so the
  // payment is %3 in it and %4 in the other.
  out += (s.terms.term > 0
              ? say("Loan %1   Rate %2   Term %3 months   Payment %4",
                    {money(s.terms.loan), rate, Int(s.terms.term), money(s.terms.payment)})
              //: The loan without a term: amount, annual rate and monthly payment.
              : say(QT_TRANSLATE_NOOP("vn::Schedule", "Loan %1   Rate %2   No fixed term   Payment %3"),
                    {money(s.terms.loan), rate, money(s.terms.payment)})) +
         "\n";
  if (x.monthly > 0)
    //: %1: the extra amount; %2: the payment it starts with.
    out += say(QT_TRANSLATE_NOOP("vn::Schedule", "Extra %1 a month from payment %2"),
               {money(x.monthly), Int(x.monthlyFrom)}) +
           "\n";
  // Both the amount and the payment number must be set, since a lump sum without its payment has
  // no place in the schedule.
  if (x.lump > 0 && x.lumpAt > 0)
    //: %1: the lump sum; %2: the payment it comes with.
    out += say(QT_TRANSLATE_NOOP("vn::Schedule", "Lump sum %1 with payment %2"),
               {money(x.lump), Int(x.lumpAt)}) +
           "\n";
  out += "\n" + AlignedTable(TextRows(s, rs, say, dateOf)) + "\n";
  // The colon is part of a translated text, so a language can put a space before it. An empty
  // caption skips that text, as the line would otherwise begin with a lone colon.
  for (const auto& [caption, value] : TextSummary(s, rs, say, dateOf))
    //: A summary caption and its colon.
    out += (caption.empty() ? caption : say(QT_TRANSLATE_NOOP("vn::Schedule", "%1:"), {caption})) + " " +
           value + "\n";
  // Compares the schedule as shown with the cell's whole term. With 361 payments against 360, %n
  // is 1 and %1 is 360. Extra payments that shorten the schedule to 360 or fewer make the note
  // disappear.
  const int payments = s.Shown().totals.payments, shows = s.cell.cellPayments;
  if (shows > 0 && payments > shows)
    //: %n: the payments beyond the cell's term; %1: the payments of the cell's term.
    out +=
        say(QT_TRANSLATE_N_NOOP("vn::Schedule",
                                "The schedule has %n payment(s) more than the cell's term of %1 shows: the "
                                "payment is whole cents, the final one pays the rest."),
            {Int(shows)}, payments - shows) +
        "\n";
  // Needed because the table above then includes the extra payments while the cost lines do not,
  // so the two cannot be reconciled with each other.
  if (s.costs && x.Any())
    out += say(QT_TRANSLATE_NOOP("vn::Schedule",
                                 "The cost of credit is that of the schedule without extra payments.")) +
           "\n";
  return out;
}

std::string ScheduleCsv(const ScheduleAnswer& s) {
  // Plain decimals instead of FormatMoney: a regional comma inside an amount would split it into
  // two fields.
  auto plain = [&](Money m) { return PlainMoney(m, s.decimals); };
  const ScheduleTotals& t = s.Shown().totals;
  std::string out;
  if (s.loan.yearly) {
    out = "year,first,last,paid,interest,principal,extra,balance\r\n";
    for (const YearRow& y : YearlyRows(s.Shown(), s.loan.firstPayment)) {
      // The row is appended straight to out, and its line end is added here.
      AppendYearCsv(out, y, s.decimals);
      out += "\r\n";
    }
    // The total fits the eight columns: "total" in place of the year, 1 and the last payment's
    // number as the range, the four sums, and an empty balance after the last comma.
    out += "total,1," + Int(t.payments) + "," + plain(t.paid) + "," + plain(t.interest) + "," +
           plain(t.principal) + "," + plain(t.extra) + ",\r\n";
    return out;
  }
  // The total row below must have these eight fields too. It leaves date and balance empty, as
  // neither has a sum.
  out = "n,date,payment,interest,principal,extra,paid,balance\r\n";
  // An estimate that saves repeated copying while the text grows: 360 rows reserve 26,048 bytes.
  // Longer rows still work, because the string grows when it must.
  out.reserve(s.Shown().rows.size() * 72 + 128);
  for (const ScheduleRow& row : s.Shown().rows) {
    AppendMonthCsv(out, row, s.loan.firstPayment, s.decimals);
    out += "\r\n";
  }
  // Column sums; the payment column without the extras, which have their own, and paid with them.
  out += "total,," + plain(t.paid - t.extra) + "," + plain(t.interest) + "," + plain(t.principal) + "," +
         plain(t.extra) + "," + plain(t.paid) + ",\r\n";
  return out;
}

std::string ScheduleJson(const ScheduleAnswer& s) {
  // Amounts are JSON strings, so a reader gets the decimals as written and not rounded to binary
  // floating point. Counts and payment numbers are bare numbers.
  auto amount = [&](Money m) { return JsonQuoted(PlainMoney(m, s.decimals)); };
  const ScheduleTotals& t = s.Shown().totals;
  const ExtraPayments& x = s.terms.extra;
  const Loan& l = s.loan;
  // Scaled to three decimals, the form PlainMilli takes: 1.5 points become 1500. Missing points,
  // and points that cannot be scaled, are both written as zero.
  const auto points = l.points.value_or(Decimal()).Scaled(3).value_or(0);
  // Scaled to the schedule's decimals, which makes it a Money for amount(). With two decimals a
  // fee of 250 becomes 25000.
  const auto fees = l.fees.value_or(Decimal()).Scaled(s.decimals).value_or(0);
  // The members of inputs stay open here so that the loan terms can be added before the brace is
  // closed. A missing term is null, but a missing first payment date is an empty string.
  std::string out = "{\"inputs\":{\"mode\":" + Int(l.mode) + ",\"cell\":[" + Int(l.cellColumn) + "," +
                    Int(l.cellRow) + "],\"loan\":" + amount(s.terms.loan) +
                    ",\"rate\":" + JsonQuoted(PlainMilli(s.terms.rateMilli)) +
                    ",\"term\":" + (s.terms.term > 0 ? Int(s.terms.term) : std::string("null")) +
                    ",\"firstPayment\":" + JsonQuoted(l.firstPayment ? IsoDate(*l.firstPayment) : "") +
                    ",\"roundPayment\":" + JsonQuoted(l.rounding == PaymentRounding::kUp ? "up" : "nearest") +
                    ",\"extra\":" + amount(x.monthly) + ",\"extraFrom\":" + Int(x.monthlyFrom) +
                    ",\"lump\":" + amount(x.lump) + ",\"lumpAt\":" + Int(x.lumpAt) +
                    ",\"points\":" + JsonQuoted(PlainMilli(points)) + ",\"fees\":" + amount(fees);
  // A plain monthly loan lacks these members altogether, so a reader must test for them.
  if (l.HasLoanTerms()) {
    const ScheduleTerms& st = s.terms;
    std::string changes;
    // An empty list of changes leaves changes empty, and the member below is then written as [].
    for (const RateChangeAt& c : l.rateChanges)
      changes += (changes.empty() ? "" : ",") + JsonQuoted(RateChangeText(c));
    // Each member begins with its own comma, so the block can follow fees directly. An unset arm
    // is null, while an unset loan date is an empty string.
    out += ",\"frequency\":" + JsonQuoted(std::string(FrequencyName(st.frequency))) +
           ",\"paymentsPerYear\":" + Int(PaymentsPerYear(st.frequency)) +
           ",\"compounding\":" + JsonQuoted(std::string(CompoundingName(st.compounding))) +
           ",\"loanDate\":" + JsonQuoted(l.loanDate ? IsoDate(*l.loanDate) : "") +
           ",\"dayCount\":" + JsonQuoted(std::string(DayCountName(st.dayCount))) +
           ",\"oddDays\":" + JsonQuoted(std::string(OddDaysName(st.oddDays))) +
           ",\"balloonAt\":" + Int(st.balloonAt) + ",\"interestOnly\":" + Int(st.interestOnly) +
           ",\"rateChanges\":[" + changes + "],\"keepPayment\":" + (st.keepPayment ? "true" : "false") +
           ",\"arm\":" + (l.arm ? JsonQuoted(*l.arm) : std::string("null")) +
           ",\"extras\":" + JsonQuoted(std::string(ExtraEffectName(st.extras)));
  }
  out += "},";
  out += "\"payment\":" + amount(s.terms.payment) + ",";
  if (l.yearly) {
    out += "\"years\":[";
    // A flag is needed because a year's row has no running number that would tell the first one,
    // unlike the monthly rows below.
    bool firstRow = true;
    for (const YearRow& y : YearlyRows(s.Shown(), l.firstPayment)) {
      if (!firstRow) out += ",";
      firstRow = false;
      out += "{";
      AppendYearJsonMembers(out, y, s.decimals);
      out += "}";
    }
  } else {
    out += "\"rows\":[";
    // A dated row of seven-figure amounts runs to about 150 characters; the totals and costs follow.
    out.reserve(out.size() + s.Shown().rows.size() * 168 + 1024);
    for (const ScheduleRow& row : s.Shown().rows) {
      // Relies on the first row being number 1: a list starting at another number would begin with
      // a comma.
      if (row.n > 1) out += ",";
      out += "{";
      AppendMonthJsonMembers(out, row, l.firstPayment, s.decimals);
      out += "}";
    }
  }
  // The bracket closes the array opened in either branch, "years" or "rows". The totals object
  // stays open for the members added below.
  out += "],\"totals\":{\"payments\":" + Int(t.payments) + ",\"interest\":" + amount(t.interest) +
         ",\"paid\":" + amount(t.paid) + ",\"finalPayment\":" + amount(t.finalPayment);
  // The same condition as for the inputs, so these totals appear together with the terms they
  // belong to.
  if (l.HasLoanTerms())
    out += ",\"highestPayment\":" + amount(t.highestPayment) +
           ",\"highestPaymentAt\":" + Int(t.highestPaymentAt) +
           ",\"oddDaysInterest\":" + amount(t.oddDaysInterest) +
           ",\"prepaidInterest\":" + amount(t.prepaidInterest);
  out += "}";
  // The optional blocks come after the closed totals and bring their own leading comma, so leaving
  // one out keeps the JSON valid.
  if (s.savings)
    out += ",\"saved\":{\"payments\":" + Int(s.savings->payments) +
           ",\"interest\":" + amount(s.savings->interest) + "}";
  // The name of the member depends on the cost rule, so a reader must look for both "aprc" and
  // "apr". A rate that was not found is null, and the amounts follow all the same.
  if (s.costs)
    out += std::string(s.loan.costRule == AprMethod::kEuropean ? ",\"aprc\":" : ",\"apr\":") +
           (s.costs->aprFound ? JsonQuoted(PlainMilli(RuleRateMilli(*s.costs, s.loan.costRule)))
                              : std::string("null")) +
           ",\"financeCharge\":" + amount(s.costs->financeCharge) +
           ",\"amountFinanced\":" + amount(s.costs->amountFinanced) +
           ",\"totalOfPayments\":" + amount(s.costs->totalOfPayments);
  out += "}\n";  // in place: out + "}\n" would copy the whole text
  return out;
}

// --- The window's texts --------------------------------------------------------------------------

std::vector<std::string> ScheduleHeader(bool yearly) {
  // clang-format off
  if (yearly)
    return {QT_TRANSLATE_NOOP("vn::Schedule", "Year"), QT_TRANSLATE_NOOP("vn::Schedule", "Payments"),
            QT_TRANSLATE_NOOP("vn::Schedule", "Payment"), QT_TRANSLATE_NOOP("vn::Schedule", "Interest"),
            QT_TRANSLATE_NOOP("vn::Schedule", "Principal"), QT_TRANSLATE_NOOP("vn::Schedule", "Extra"),
            QT_TRANSLATE_NOOP("vn::Schedule", "Total paid"), QT_TRANSLATE_NOOP("vn::Schedule", "Balance")};
  //: Column header: the payment's number.
  return {QT_TRANSLATE_NOOP("vn::Schedule", "No."), QT_TRANSLATE_NOOP("vn::Schedule", "Date"),
          QT_TRANSLATE_NOOP("vn::Schedule", "Payment"), QT_TRANSLATE_NOOP("vn::Schedule", "Interest"),
          QT_TRANSLATE_NOOP("vn::Schedule", "Principal"), QT_TRANSLATE_NOOP("vn::Schedule", "Extra"),
          QT_TRANSLATE_NOOP("vn::Schedule", "Total paid"), QT_TRANSLATE_NOOP("vn::Schedule", "Balance")};
  // clang-format on
}

namespace {

// Columns 2 to 7 of a table row: payment, interest, principal, extra, total paid, balance.
std::string AmountCell(const std::array<Money, 6>& amounts, int col, const RegionalSettings& rs) {
  // Column 2 is index 0 and column 7 is index 5, the last of the six. Other columns give an empty
  // text before the subtraction could lead outside the array.
  if (col < 2 || col >= kScheduleColumns) return {};
  return FormatMoney(amounts[static_cast<std::size_t>(col - 2)], rs.currencyDecimals, rs);
}

}  // namespace

std::string MonthCell(const ScheduleRow& r, int col, const std::optional<Date>& first,
                      const RegionalSettings& rs) {
  if (col == 0) return Int(r.n);
  // The row's own date wins, then the date counted from the first payment, and otherwise the cell
  // is empty. This is the order DateAt uses, here for a caller that has a row and no whole answer.
  if (col == 1) return ShortDate(r.date.year != 0 ? r.date : first ? PaymentDate(*first, r.n) : Date{}, rs);
  // The list must keep AmountCell's column order. Total paid is added up here: a payment of 786.70
  // with 100.00 extra shows 886.70.
  return AmountCell({r.payment, r.interest, r.principal, r.extra, r.payment + r.extra, r.balance}, col, rs);
}

std::string YearCell(const YearRow& y, int col, const RegionalSettings& rs) {
  if (col == 0) return Int(y.year);
  // "1 to 12", which no spreadsheet takes for a date as it would "1-12".
  if (col == 1) return Int(y.firstPayment) + " to " + Int(y.lastPayment);
  // Here the payment column leaves out the extras and total paid includes them, unlike the text's
  // yearly table, which has the combined amount alone.
  return AmountCell({y.payment, y.interest, y.principal, y.extra, y.payment + y.extra, y.balance}, col, rs);
}

ScheduleTable ScheduleTableTexts(const ScheduleAnswer& s, const RegionalSettings& rs) {
  ScheduleTable table;
  // Set before the test for success, so a failed answer still gives a table with its captions and
  // no rows.
  table.header = ScheduleHeader(s.loan.yearly);
  if (!s.Ok()) return table;
  // Turns a function from column number to text into a full row of kScheduleColumns cells. It
  // calls the function at once, so the lambdas passed below may capture the loop's row by
  // reference.
  auto add = [&table](auto text) {
    std::vector<std::string> row;
    row.reserve(kScheduleColumns);
    for (int c = 0; c < kScheduleColumns; ++c) row.push_back(text(c));
    table.rows.push_back(std::move(row));
  };
  if (s.loan.yearly) {
    for (const YearRow& y : YearlyRows(s.Shown(), s.loan.firstPayment))
      add([&](int c) { return YearCell(y, c, rs); });
    return table;
  }
  // One table row per payment, so the size is known. The yearly branch has no such count before
  // YearlyRows has run.
  table.rows.reserve(s.Shown().rows.size());
  for (const ScheduleRow& r : s.Shown().rows)
    add([&](int c) { return MonthCell(r, c, s.loan.firstPayment, rs); });
  return table;
}

std::string TabText(const ScheduleTable& table) {
  auto line = [](const std::vector<std::string>& cells) {
    std::string text;
    // The tab goes before every cell but the first, so eight cells have seven tabs and none
    // trails. Cells go in unchanged, so their texts must hold no tab or line break.
    for (std::size_t i = 0; i < cells.size(); ++i) text += (i > 0 ? "\t" : "") + cells[i];
    return text + "\n";
  };
  std::string text = line(table.header);
  for (const auto& row : table.rows) text += line(row);
  return text;
}

std::string RateText(std::int64_t rateMilli, const RegionalSettings& rs) {
  const std::string text = RegionalDecimal(PlainMilli(rateMilli), rs);
  // The regional percent form where it spaces the sign ("8,750\u00A0%"); the window's own otherwise.
  return text + (rs.percentSuffix == "%" ? " %" : rs.percentSuffix);
}

Phrase CellInputsText(const ScheduleAnswer& s, const RegionalSettings& rs) {
  // A cell without a value has no terms to describe, so it is named by its position in the grid.
  if (!s.cell.Ok())
    //: The cell of the grid: its column and row numbers.
    return Phrase{kScheduleTexts,
                  QT_TRANSLATE_NOOP("vn::Schedule", "Column %1, row %2"),
                  {Int(s.loan.cellColumn), Int(s.loan.cellRow)}};
  // The cell's own terms, not those in s.terms, since this line describes the cell that was
  // picked.
  const ScheduleTerms& t = s.cell.cell.terms;
  // The third entry is held open for the term, which the two cases below write differently. Its
  // place matters because the texts refer to it as %3.
  std::vector<std::string> args = {FormatMoney(t.loan, s.decimals, rs), RateText(t.rateMilli, rs), "",
                                   FormatMoney(t.payment, s.decimals, rs)};
  if (s.cell.cell.openTerm) {
    // An open term is the cell's computed value and need not be a whole number of months, so it is
    // written with two decimals instead of through Int.
    args[2] = FormatFixed(s.cell.cell.cellValue, 15, 2, rs);
    //: The cell's loan; %3: the term in months that the cell shows (a number with decimals).
    return Phrase{kScheduleTexts,
                  QT_TRANSLATE_NOOP("vn::Schedule",
                                    "Loan %1   Rate %2   Term until paid off (the cell shows %3 months)   "
                                    "Payment %4"),
                  std::move(args)};
  }
  args[2] = Int(t.term);
  //: The cell's loan: amount, annual rate, term in months and monthly payment.
  return Phrase{kScheduleTexts,
                QT_TRANSLATE_NOOP("vn::Schedule", "Loan %1   Rate %2   Term %3 months   Payment %4"),
                std::move(args)};
}

Phrase FailureText(const ScheduleAnswer& s, const RegionalSettings& rs) {
  // The switch has no default, so a compiler that warns about unhandled enumerators can point here
  // when a new failure is added.
  switch (s.failure) {
    case LoanFailure::kNone:
      // No failure means the table is there, and the empty phrase leaves nothing to show in its
      // place.
      return Verbatim("");
    case LoanFailure::kMath:
      //: %1: the calculation's error message.
      return Phrase{kLoanTexts,
                    QT_TRANSLATE_NOOP("vn::Loan", "This cell has no value: the calculation fails (%1)."),
                    {s.detail}};
    case LoanFailure::kConversion:
      //: %1: why a text is no number.
      return Phrase{kLoanTexts, QT_TRANSLATE_NOOP("vn::Loan", "This cell has no value: %1."), {s.detail}};
    case LoanFailure::kNoCell:
      return Phrase{kLoanTexts, QT_TRANSLATE_NOOP("vn::Loan", "There is no such cell in this table."), {}};
    case LoanFailure::kAmount:
      // The limit is formatted with the schedule's own decimals, like its other amounts.
      return Phrase{kLoanTexts,
                    QT_TRANSLATE_NOOP("vn::Loan", "An amount must not exceed %1."),
                    {FormatMoney(kMaxScheduleBalance, s.decimals, rs)}};
    case LoanFailure::kRefused:
      // The reason is already a whole phrase and is passed on as it is. For kOutOfRange the same
      // field goes through RangeText first.
      return s.reason;
    case LoanFailure::kOutOfRange:
      return RangeText(s.reason);
  }
  // Reached if the value is none of the enumerators above. Without it the function would end with
  // no return value.
  return Verbatim("");
}

std::string SummaryLine::English() const {
  // Runs the parts together without separators, as they bring their own.
  std::string text = value.English();
  for (const Phrase& part : more) text += part.English();
  return text;
}

std::vector<SummaryLine> SummaryLines(const ScheduleAnswer& s, const RegionalSettings& rs) {
  std::vector<SummaryLine> lines;
  // Must come before Shown() and the totals are read. A failed answer has no summary.
  if (!s.Ok()) return lines;
  const ScheduleTotals& t = s.Shown().totals;
  // Returns a phrase, as the summary's values are phrases. Verbatim fits because the amount is
  // already in its regional form.
  auto money = [&](Money m) { return Verbatim(FormatMoney(m, s.decimals, rs)); };
  auto when = [&](int n) {
    if (!Dated(s)) return Phrase{kScheduleTexts, QT_TRANSLATE_NOOP("vn::Schedule", "payment %1"), {Int(n)}};
    //: The payment's number and its date.
    return Phrase{kScheduleTexts,
                  QT_TRANSLATE_NOOP("vn::Schedule", "payment %1 (%2)"),
                  {Int(n), ShortDate(DateAt(s, n), rs)}};
  };
  // The count travels in the phrase's number, not in its arguments, so that a translation can
  // choose the plural form for %n.
  auto payments = [](int n) {
    return Phrase{kScheduleTexts, QT_TRANSLATE_N_NOOP("vn::Schedule", "%n payment(s)"), {}, n};
  };
  // Leaves more empty: these lines have a single part. The key is separate from the caption and is
  // not translated.
  auto add = [&lines](const char* key, const char* caption, Phrase value) {
    lines.push_back({key, caption, std::move(value), {}});
  };
  add("payment", QT_TRANSLATE_NOOP("vn::Schedule", "Payment"), money(s.terms.payment));
  add("payments", QT_TRANSLATE_NOOP("vn::Schedule", "Number of payments"), Verbatim(Int(t.payments)));
  add("finalPayment", QT_TRANSLATE_NOOP("vn::Schedule", "Final payment"), money(t.finalPayment));
  add("interest", QT_TRANSLATE_NOOP("vn::Schedule", "Total interest"), money(t.interest));
  add("paid", QT_TRANSLATE_NOOP("vn::Schedule", "Total paid"), money(t.paid));
  add("payoff", QT_TRANSLATE_NOOP("vn::Schedule", "Paid off with"), when(t.payments));
  add("crossover", QT_TRANSLATE_NOOP("vn::Schedule", "Principal exceeds interest from"),
      t.principalExceedsFrom > 0
          ? when(t.principalExceedsFrom)
          : Phrase{kScheduleTexts, QT_TRANSLATE_NOOP("vn::Schedule", "no payment"), {}});
  // The note uses the plain schedule, because extra payments shorten the shown one and would hide
  // the difference. With 181 payments against 180 in the cell, %n is 1, %1 is 181 and %2 is 180.
  const int shows = s.cell.cellPayments, plainPayments = s.Plain().totals.payments;
  if (s.cell.cell.openTerm && plainPayments > shows)
    add("termNote",
        //: Summary caption: a note on the schedule's term.
        QT_TRANSLATE_NOOP("vn::Schedule", "Term"),
        Phrase{kScheduleTexts,
               //: %n: the payments beyond the cell's term; %1 the schedule's payments, %2 the cell's.
               QT_TRANSLATE_N_NOOP("vn::Schedule",
                                   "The schedule has %n payment(s) more than the cell shows (%1 "
                                   "against %2): the payment is rounded to the cent."),
               {Int(plainPayments), Int(shows)},
               plainPayments - shows});
  // Not const, because the parts are moved out of each line. The vector belongs to this loop
  // alone.
  for (TermsLine& line : TermsSummary(s, rs, [&](int n) { return ShortDate(DateAt(s, n), rs); })) {
    // front() and begin() + 1 below need at least one part.
    if (line.parts.empty()) continue;
    // The key is built from the English caption, so it is the same in each language. Changing a
    // caption's source text changes the key as well.
    SummaryLine summary{
        std::string("terms.") + line.caption, line.caption, std::move(line.parts.front()), {}};
    // The first part has become value, and the rest follow in order: "Payments a year" with seven
    // parts keeps "12 (" as its value and gets six in more.
    summary.more.assign(std::make_move_iterator(line.parts.begin() + 1),
                        std::make_move_iterator(line.parts.end()));
    lines.push_back(std::move(summary));
  }
  // The extras' total stands even when no savings are known, and the two savings lines depend on
  // both conditions.
  if (s.HasExtras()) {
    add("extra", QT_TRANSLATE_NOOP("vn::Schedule", "Extra payments"), money(t.extra));
    if (s.savings) {
      add("sooner", QT_TRANSLATE_NOOP("vn::Schedule", "Paid off sooner by"), payments(s.savings->payments));
      add("saved", QT_TRANSLATE_NOOP("vn::Schedule", "Interest saved"), money(s.savings->interest));
    }
  }
  return lines;
}

}  // namespace vn

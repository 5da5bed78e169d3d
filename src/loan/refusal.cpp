// The schedule's refusal texts.
#include "loan/refusal.h"

#include "engine/periods.h"
#include "loan/trmarks.h"

namespace vn {
namespace {

// A positive count with the regional thousands separator: 12000 is "12,000".
std::string GroupedCount(int count, const RegionalSettings& rs) {
  const std::string digits = std::to_string(count);
  std::string s;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) s += rs.thousandSeparator;
    s.push_back(digits[i]);
  }
  return s;
}

Phrase Said(const char* source, std::vector<std::string> args = {}) {
  return Phrase{kLoanTexts, source, std::move(args), -1};
}

}  // namespace

Phrase RefusalPhrase(const ScheduleTerms& terms, const ScheduleResult& result, int decimals,
                     const RegionalSettings& rs) {
  auto money = [&](Money m) { return FormatMoney(m, decimals, rs); };
  const bool monthly = terms.frequency == Frequency::kMonthly;
  const std::string at = std::to_string(result.refusalAt);
  const std::string last = std::to_string(PaymentCount(terms.term, terms.frequency));
  switch (result.refusal) {
    case ScheduleRefusal::kNone:
      return Verbatim("");
    case ScheduleRefusal::kNonPositiveLoan:
      return Said(QT_TRANSLATE_NOOP("vn::Loan", "The loan amount must be more than %1."), {money(0)});
    case ScheduleRefusal::kNonPositiveTerm:
      return Said(QT_TRANSLATE_NOOP("vn::Loan", "The term must be at least 1 month."));
    case ScheduleRefusal::kNonPositivePayment:
      return Said(QT_TRANSLATE_NOOP("vn::Loan", "The payment must be more than %1."), {money(0)});
    case ScheduleRefusal::kNegativeRate:
      return Said(QT_TRANSLATE_NOOP("vn::Loan", "The interest rate must not be negative."));
    case ScheduleRefusal::kPaymentBelowInterest:
      // Two equal figures would read as a contradiction: say that the payment only equals it.
      if (terms.payment == result.firstInterest)
        return monthly ? Said(QT_TRANSLATE_NOOP("vn::Loan",
                                                "A payment of %1 only equals the first month's interest, so "
                                                "the loan is never repaid."),
                              {money(terms.payment)})
                       : Said(QT_TRANSLATE_NOOP("vn::Loan",
                                                "A payment of %1 only equals the first period's interest, so "
                                                "the loan is never repaid."),
                              {money(terms.payment)});
      return monthly ? Said(QT_TRANSLATE_NOOP("vn::Loan",
                                              "A payment of %1 does not cover the first month's interest of "
                                              "%2, so the loan is never repaid."),
                            {money(terms.payment), money(result.firstInterest)})
                     : Said(QT_TRANSLATE_NOOP("vn::Loan",
                                              "A payment of %1 does not cover the first period's interest of "
                                              "%2, so the loan is never repaid."),
                            {money(terms.payment), money(result.firstInterest)});
    case ScheduleRefusal::kTooManyRows: {
      const int maxRows = MaxPayments(terms.frequency);
      const std::string limit = GroupedCount(maxRows, rs);
      if (terms.term > 0 && PaymentCount(terms.term, terms.frequency) > maxRows)
        //: %1: the most payments a schedule has; %2: the term in months.
        return Said(QT_TRANSLATE_NOOP("vn::Loan",
                                      "The schedule stops at %1 payments: a term of %2 months is longer."),
                    {limit, GroupedCount(terms.term, rs)});
      return Said(
          QT_TRANSLATE_NOOP("vn::Loan",
                            "The schedule stops at %1 payments, and the loan is not repaid within them."),
          {limit});
    }
    case ScheduleRefusal::kTooLarge:
      return Said(QT_TRANSLATE_NOOP("vn::Loan", "An amount must not exceed %1."),
                  {money(kMaxScheduleBalance)});
    case ScheduleRefusal::kNegativeExtra:
      return Said(QT_TRANSLATE_NOOP("vn::Loan", "An extra payment must not be negative."));
    case ScheduleRefusal::kFirstPaymentDay:
      return Said(QT_TRANSLATE_NOOP("vn::Loan",
                                    "Semi-monthly payments fall on the 1st and 16th or on the 15th and the "
                                    "month's last day; the first payment must be on one of those days."));
    case ScheduleRefusal::kNeedsFirstPayment:
      return Said(QT_TRANSLATE_NOOP("vn::Loan", "Semi-monthly payments need the first payment date."));
    case ScheduleRefusal::kNeedsDates:
      return Said(QT_TRANSLATE_NOOP("vn::Loan",
                                    "An actual day count needs the loan date or the first payment date."));
    case ScheduleRefusal::kBadDate:
      return Said(QT_TRANSLATE_NOOP("vn::Loan", "A date is not a calendar date."));
    case ScheduleRefusal::kFirstPaymentBeforeLoan:
      return Said(QT_TRANSLATE_NOOP("vn::Loan", "The first payment must come after the loan date."));
    case ScheduleRefusal::kCompoundingWithActualDays:
      return Said(QT_TRANSLATE_NOOP("vn::Loan",
                                    "Compounding other than at each payment needs the 30/360 day count."));
    case ScheduleRefusal::kBadRateChange:
      return Said(
          QT_TRANSLATE_NOOP("vn::Loan",
                            "Rate changes must come in the order of their payments, from payment 1 on, "
                            "with rates that are not negative."));
    case ScheduleRefusal::kRateChangeAfterLastPayment:
      //: %1: the payment the rate changes from; %2: the number of the last payment.
      return Said(
          QT_TRANSLATE_NOOP("vn::Loan", "A rate change from payment %1 comes after the last payment, %2."),
          {at, last});
    case ScheduleRefusal::kBalloonPastTerm:
      //: %1: the payment of the balloon; %2: the number of the last payment.
      return Said(
          QT_TRANSLATE_NOOP("vn::Loan", "A balloon with payment %1 comes after the last payment, %2."),
          {at, last});
    case ScheduleRefusal::kInterestOnlyPastTerm:
      //: %1: the interest-only payments; %2: all the loan's payments.
      return Said(QT_TRANSLATE_NOOP("vn::Loan", "Interest-only payments (%1) exceed the loan's %2 payments."),
                  {at, last});
    case ScheduleRefusal::kBalanceGrows:
      //: %1: the largest balance a schedule holds; %2: the payment whose balance passes it.
      return Said(
          QT_TRANSLATE_NOOP("vn::Loan",
                            "The balance passes %1 with payment %2: the payments do not repay the loan."),
          {money(kMaxScheduleBalance), at});
    case ScheduleRefusal::kPaymentBelowInterestAt:
      //: %1: the payment; %2: the interest of one period; %3: the payment's number.
      return Said(
          QT_TRANSLATE_NOOP("vn::Loan",
                            "A payment of %1 does not cover the interest of %2 from payment %3 on, so "
                            "the loan is never repaid."),
          {money(terms.payment), money(result.refusalInterest), at});
  }
  return Verbatim("");
}

std::string RefusalMessage(const ScheduleTerms& terms, const ScheduleResult& result, int decimals,
                           const RegionalSettings& rs) {
  return RefusalPhrase(terms, result, decimals, rs).English();
}

}  // namespace vn

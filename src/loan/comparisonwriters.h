// The comparison's forms, one writer each: the chart tool's text, CSV and JSON, and the window's
// rows, sentences and tab-separated copy. The advice is decided by AnswerComparison; these only say it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/regional.h"
#include "loan/answers.h"
#include "loan/phrase.h"
#include "loan/schedulewriters.h"

namespace vn {

// For a person at a terminal: the offers' figures, the break-even, the cheaper offer and the
// payback, each text through say (English without it); dates ISO, numbers by rs.
std::string ComparisonText(const ComparisonAnswer& c, const RegionalSettings& rs, const PhraseText& say = {});
// figure,a,b rows with plain numbers; CR LF.
std::string ComparisonCsv(const ComparisonAnswer& c);
// {"a", "b", "breakEven", "simplePayback", "cheaper", "crossing"} and "keep" when years are kept.
std::string ComparisonJson(const ComparisonAnswer& c);

// The translation context of the window's texts below (row captions, sentences).
inline constexpr const char* kCompareTexts = "vn::Compare";

// The window's figures table: caption, offer A, offer B, B - A; empty figures without a comparison.
enum ComparisonRow {
  kUpFrontRow,
  kPaymentRow,
  kFinalPaymentRow,
  kHighestPaymentRow,
  kInterestRow,
  kFinanceChargeRow,
  kAprRow,
  kCostRow,
  kComparisonRows
};
// Each text a phrase for the window to translate; the English forms below are their English().
std::vector<std::array<Phrase, 4>> ComparisonRowPhrases(const ComparisonAnswer& c,
                                                        const RegionalSettings& rs);
Phrase BreakEvenPhrase(const ComparisonAnswer& c, const RegionalSettings& rs);
Phrase PaybackPhrase(const ComparisonAnswer& c);
// The sentence in parts, each translated on its own and joined as they come.
std::vector<Phrase> AdvicePhrases(const ComparisonAnswer& c, const RegionalSettings& rs);
// Each offer's terms beyond rate, term and charges, as the window lists them: caption, A, B; empty
// when both offers are plain monthly loans.
std::vector<std::array<Phrase, 3>> OfferTermPhrases(const ComparisonAnswer& c, const RegionalSettings& rs);

std::vector<std::array<std::string, 4>> ComparisonRows(const ComparisonAnswer& c, const RegionalSettings& rs);
std::string BreakEvenText(const ComparisonAnswer& c);  // "Break-even: after 48 payments"
std::string PaybackText(const ComparisonAnswer& c);    // "Simple payback: 57 payments"
// The sentence under the table: what B costs up front and a month, when it becomes the cheaper loan,
// an earlier crossing, which offer is cheaper over the years chosen, and the payback; in place of it
// the reason when there is no comparison.
std::string Advice(const ComparisonAnswer& c, const RegionalSettings& rs);
// The window's copy: a header line, the rows, break-even, payback and the sentence; tabs between
// cells. `say` gives each phrase in the reader's language (English() when null).
std::string ComparisonTabText(const ComparisonAnswer& c, const RegionalSettings& rs,
                              std::string (*say)(const Phrase&) = nullptr);

// The captions of a frequency and a compounding, as the window's lists show them.
Phrase FrequencyCaption(Frequency f);
Phrase CompoundingCaption(Compounding c);
// A frequency, a compounding and a day count as the chart tool's texts name them; in English the
// option's own words: "biweekly", "compounding semi-annual", "day count actual/365".
Phrase FrequencyWord(Frequency f);
Phrase CompoundingWord(Compounding c);
Phrase DayCountWord(DayCount d);

// Offers that pay at another frequency than monthly, or an offer B with loan terms of its own (a
// balloon, interest-only payments, rate changes): the outputs then name each offer's terms and its
// highest payment. Without them every output is as it was for two monthly loans.
bool ShowsTerms(const ComparisonAnswer& c);

}  // namespace vn

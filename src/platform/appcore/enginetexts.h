// The plain C++ layers' texts for people (mode names, captions, hints), in the program's language.
//
//   EngineText(RowCaption(Input::Term))  // "Months", in German "Monate"
#pragma once

#include <QString>
#include <vector>

#include "engine/regional.h"
#include "loan/phrase.h"

namespace vn {

// `text` (UTF-8, one of the engine's captions) translated in the context "vn::Engine"; a text the
// catalogue does not hold comes back as it is.
QString EngineText(const char* text);

// The loan library's text in the program's language: its source translated in its context (with
// the plural of its count), the arguments put in; a verbatim phrase as it is.
QString LoanText(const Phrase& phrase);
// The phrases translated one by one and joined.
QString LoanText(const std::vector<Phrase>& parts);
// A source text of the loan library translated in `context`.
QString LoanText(const char* context, const std::string& source);

// The regional short date as a QDateTime display format: "%d.%m.%Y" is "dd.MM.yyyy", %e "d", %y "yy".
QString ShortDateDisplayFormat(const RegionalSettings& rs);

// Every engine text the catalogue holds, for the check that none is left out.
const char* const* EngineTexts(int& count);

}  // namespace vn

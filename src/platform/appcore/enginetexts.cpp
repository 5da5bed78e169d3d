// The engine's texts, listed here for the translation tools: the engine itself links no Qt.
#include "platform/appcore/enginetexts.h"

#include <QCoreApplication>
#include <iterator>

namespace vn {
namespace {

// clang-format off
constexpr const char* kTexts[] = {
    // Printed chart titles, one per calculation mode.
    QT_TRANSLATE_NOOP("vn::Engine", "Chart of Monthly Payments"),
    QT_TRANSLATE_NOOP("vn::Engine", "Chart of Loan Amounts"),
    QT_TRANSLATE_NOOP("vn::Engine", "Chart of Interest Rates"),
    QT_TRANSLATE_NOOP("vn::Engine", "Chart of Terms in Months"),
    // The grid's accessible names: what its cells are.
    QT_TRANSLATE_NOOP("vn::Engine", "Monthly payments"),
    QT_TRANSLATE_NOOP("vn::Engine", "Loan amounts"),
    QT_TRANSLATE_NOOP("vn::Engine", "Interest rates"),
    QT_TRANSLATE_NOOP("vn::Engine", "Terms in months"),
    // The grid's hints in the status bar.
    QT_TRANSLATE_NOOP("vn::Engine", " Grid is displaying Payment Amounts"),
    QT_TRANSLATE_NOOP("vn::Engine", " Grid is displaying Loan Amounts"),
    QT_TRANSLATE_NOOP("vn::Engine", " Grid is displaying Interest Rates"),
    QT_TRANSLATE_NOOP("vn::Engine", " Grid is displaying Term in Months"),
    //: The grid's corner cell: the quantities of its rows / its columns.
    QT_TRANSLATE_NOOP("vn::Engine", " Loan / Rate"),
    //: The grid's corner cell: the quantities of its rows / its columns (Pmt: monthly payment).
    QT_TRANSLATE_NOOP("vn::Engine", " Pmt / Rate"),
    //: The grid's corner cell: the quantities of its rows / its columns (Pmt: monthly payment).
    QT_TRANSLATE_NOOP("vn::Engine", " Loan / Pmt"),
    //: Row caption of an input in the main window: the loan amount.
    QT_TRANSLATE_NOOP("vn::Engine", "Loan"),
    //: Row caption of an input in the main window: the term in months.
    QT_TRANSLATE_NOOP("vn::Engine", "Months"),
    //: Row caption of an input in the main window: the annual interest rate.
    QT_TRANSLATE_NOOP("vn::Engine", "Rate"),
    //: Row caption of an input in the main window: the monthly payment (short form).
    QT_TRANSLATE_NOOP("vn::Engine", "PMT"),
    QT_TRANSLATE_NOOP("vn::Engine", "Increment Loan Amounts By"),
    QT_TRANSLATE_NOOP("vn::Engine", "Increment Interest Rates By"),
    QT_TRANSLATE_NOOP("vn::Engine", "Increment Payments By"),
    QT_TRANSLATE_NOOP("vn::Engine", "Loan Amount:"),
    QT_TRANSLATE_NOOP("vn::Engine", "Term:"),
    QT_TRANSLATE_NOOP("vn::Engine", "Interest Rate:"),
    QT_TRANSLATE_NOOP("vn::Engine", "Payment:"),
    //: Followed by the increment, e.g. "$1000".
    QT_TRANSLATE_NOOP("vn::Engine", "Loan Amounts incremented by "),
    //: Followed by the increment, e.g. "1/4%".
    QT_TRANSLATE_NOOP("vn::Engine", "Interest Rates incremented by "),
    //: Followed by the increment, e.g. "$75".
    QT_TRANSLATE_NOOP("vn::Engine", "Payment Amounts incremented by "),
};
// clang-format on

}  // namespace

QString EngineText(const char* text) { return QCoreApplication::translate("vn::Engine", text); }

QString LoanText(const Phrase& phrase) {
  if (phrase.context.empty()) return QString::fromStdString(phrase.source);
  QString text =
      QCoreApplication::translate(phrase.context.c_str(), phrase.source.c_str(), nullptr, phrase.n);
  // No catalogue has it (English without its plural catalogue): the library's own English plural.
  if (phrase.n >= 0 &&
      text == QString::fromStdString(phrase.source).replace(QStringLiteral("%n"), QString::number(phrase.n)))
    return QString::fromStdString(phrase.English());
  for (const std::string& arg : phrase.args) text = text.arg(QString::fromStdString(arg));
  return text;
}

QString LoanText(const std::vector<Phrase>& parts) {
  QString text;
  for (const Phrase& part : parts) text += LoanText(part);
  return text;
}

QString LoanText(const char* context, const std::string& source) {
  return QCoreApplication::translate(context, source.c_str());
}

QString ShortDateDisplayFormat(const RegionalSettings& rs) {
  QString format;
  const std::string& f = rs.shortDateFormat;
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (f[i] == '%' && i + 1 < f.size()) {
      const char c = f[++i];
      format += c == 'd'   ? QStringLiteral("dd")
                : c == 'e' ? QStringLiteral("d")
                : c == 'm' ? QStringLiteral("MM")
                : c == 'y' ? QStringLiteral("yy")
                : c == 'Y' ? QStringLiteral("yyyy")
                           : QString(QLatin1Char(c));
    } else if (QChar::isLetter(static_cast<unsigned char>(f[i]))) {
      format += QLatin1Char('\'') + QString(QLatin1Char(f[i])) + QLatin1Char('\'');  // literal, quoted
    } else {
      format += QLatin1Char(f[i]);
    }
  }
  return format;
}

const char* const* EngineTexts(int& count) {
  count = static_cast<int>(std::size(kTexts));
  return kTexts;
}

}  // namespace vn

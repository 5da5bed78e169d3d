// Currency input.
#include "platform/tnumedit.h"

#include <QFocusEvent>
#include <algorithm>
#include <QKeyEvent>

#include "engine/errors.h"
#include "engine/numtext.h"

namespace vn {

namespace {

constexpr int kPrecision = 15;  // what a double holds

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Keeps digits and every occurrence of the given separators; drops everything else.
QString KeepDigitsAnd(const QString& text, const QStringList& separators) {
  QString out;
  for (qsizetype i = 0; i < text.size();) {
    bool matched = false;
    for (const QString& sep : separators) {
      if (!sep.isEmpty() && text.mid(i).startsWith(sep)) {
        out += sep;
        i += sep.size();
        matched = true;
        break;
      }
    }
    if (matched) continue;
    if (text[i].isDigit()) out += text[i];
    ++i;
  }
  return out;
}

}  // namespace

TNumEdit::TNumEdit(QWidget* parent, RegionalSettings rs) : QLineEdit(parent), rs_(std::move(rs)) {
  ShowValue();
}

void TNumEdit::SetValue(double value) {
  value_ = value;
  ShowValue();
}

void TNumEdit::SetDecimals(int decimals) {
  decimals_ = decimals;
  ShowValue();
}

void TNumEdit::SetRegional(const RegionalSettings& rs) {
  rs_ = rs;
  ShowValue();
}

QString TNumEdit::DisplayText(double value) const {
  return Q(FormatCurrency(value, kPrecision, decimals_, rs_));
}

QString TNumEdit::EditText(double value) const {
  const QString bare = KeepDigitsAnd(DisplayText(value), {Q(rs_.thousandSeparator), Q(rs_.decimalSeparator)});
  const bool nonZero =
      std::any_of(bare.begin(), bare.end(), [](QChar c) { return c.isDigit() && c != u'0'; });
  return value < 0 && nonZero ? QStringLiteral("-") + bare : bare;
}

void TNumEdit::ShowValue() {
  setAlignment(editing_ ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
  setText(editing_ ? EditText(value_) : DisplayText(value_));
}

void TNumEdit::focusInEvent(QFocusEvent* event) {
  // Coming back to the window or from a pop-up menu continues the edit as it was.
  if (!editing_) {
    editing_ = true;
    ShowValue();
  }
  QLineEdit::focusInEvent(event);
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Losing the focus with the window, or to a pop-up menu, is no exit from the input.
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
  if (!editing_) return;
  Accept();
  editing_ = false;
  ShowValue();
  Q_EMIT OnExit();
}

void TNumEdit::Accept() {
  const QString decimal = Q(rs_.decimalSeparator);
  QString rest = KeepDigitsAnd(text(), {decimal});
  if (rest.isEmpty()) {
    value_ = 0;
    return;
  }
  // "5." and ".5" are numbers to a person typing them.
  if (rest.endsWith(decimal)) rest.chop(decimal.size());
  if (rest.startsWith(decimal)) rest.prepend(u'0');
  try {
    value_ = rest.isEmpty() ? 0 : TextToFloat(rest.toStdString(), rs_);
  } catch (const EConvertError&) {
    // Only pasted text can hold two decimal separators; the value stays as it was.
  }
}

bool TNumEdit::Accepts(const QString& typed) const {
  const QString decimal = Q(rs_.decimalSeparator);
  const QString thousands = Q(rs_.thousandSeparator);
  const bool digit = typed.size() == 1 && typed[0].isDigit();
  const bool isDecimal = !decimal.isEmpty() && typed == decimal;
  const bool isMinus = typed == QStringLiteral("-");
  const bool isThousands = !thousands.isEmpty() && typed == thousands;
  if (!digit && !isDecimal && !isMinus && !isThousands) return false;

  // The text as it would be after replacing the selection.
  QString after = text();
  int at = cursorPosition();
  if (hasSelectedText()) {
    at = selectionStart();
    after.remove(at, selectedText().size());
  }
  if (isDecimal && after.contains(decimal)) return false;
  if (isMinus && after.contains(u'-')) return false;
  after.insert(at, typed);
  const int limit = digits_ + (after.contains(decimal) ? 1 : 0) + (after.contains(u'-') ? 1 : 0);
  return after.size() <= limit;
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  const bool printable = !typed.isEmpty() && typed[0].isPrint() &&
                         !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (printable && !Accepts(typed)) {
    event->accept();  // swallowed, like any character the input does not take
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace vn

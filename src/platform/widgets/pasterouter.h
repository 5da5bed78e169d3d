// Routes every way of pasting into a line edit through one handler: the paste keys, the context
// menu's Paste, the middle button's selection paste and a drop of text.
//
// An input whose text follows typing rules takes pasted text as if it were typed; QLineEdit's own
// paste would insert it unchecked.
//
//   RoutePaste(this, [this](const QString& text) { Paste(text); });
#pragma once

#include <QString>
#include <functional>

class QLineEdit;

namespace vn {

// The handler is called with the text to paste; the edit's own paste never runs. The route lives
// as long as the edit.
void RoutePaste(QLineEdit* edit, std::function<void(const QString&)> paste);

}  // namespace vn

// When an input's loss of the focus is no exit from it.
#pragma once

#include <Qt>

namespace vn {

// The focus goes away with the window, to a pop-up menu or to the menu bar (Alt, Alt+letter) and
// comes back to the input as it was; the input is not left, so nothing is accepted or rebuilt.
inline bool IsPassingFocusLoss(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
         reason == Qt::MenuBarFocusReason;
}

}  // namespace vn

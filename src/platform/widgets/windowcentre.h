// Centring a top-level window on its screen by its frame, which is known only once it is shown.
//
// Before the window is shown, its frame (title bar, borders) is unknown and its size may still
// change, so a window centred then stands too far up and left under a window manager. The call
// centres it once at once, by its client area, and again by its frame once the window is exposed.
//
//   CentreOnScreenWhenShown(window);
//   window->show();
#pragma once

class QWidget;

namespace vn {

void CentreOnScreenWhenShown(QWidget* window);

}  // namespace vn

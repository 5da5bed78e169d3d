// Top-level windows built on a plain QWidget read as a "filler" to assistive tools; classes registered
// here read as a window with its title instead.
//
//   TfrmSchedule::TfrmSchedule(...) : QWidget(parent, Qt::Window) { ReadAsWindow(staticMetaObject); }
#pragma once

struct QMetaObject;

namespace vn {

// Widgets of exactly this class read with the window role; registering twice is harmless.
void ReadAsWindow(const QMetaObject& windowClass);

}  // namespace vn

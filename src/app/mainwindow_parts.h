// Helpers that the main window's layout and behaviour share; private to the main window's files.
#pragma once

#include <QLabel>
#include <QPoint>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace vn::mainwindow {

inline QString S(const char* text) { return QString::fromUtf8(text); }

// Where a mode puts the inputs it shows (its rows, top to bottom) and its two increment groups.
inline constexpr int kInputLeft = 50;
inline constexpr int kRowTops[3] = {21, 46, 71};
inline constexpr QPoint kLeftGroupAt{284, 14};
inline constexpr QPoint kRightGroupAt{451, 14};

// The design's tab order of a control in the input band; ApplyTabOrder() follows it.
inline void SetTabOrder(QWidget* w, int order) { w->setProperty("TabOrder", order); }

// A right-aligned label keeps its right edge when its caption changes.
inline void SetRightAligned(QLabel* label, const QString& caption) {
  const int right = label->property("rightEdge").toInt();
  label->setText(caption);
  label->adjustSize();
  label->move(right - label->width(), label->y());
}

}  // namespace vn::mainwindow

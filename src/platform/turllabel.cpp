// TURLLabel: colours on hover and opening on press.
#include "platform/turllabel.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPalette>

#include "platform/application.h"
#include "platform/services.h"

namespace vn {

TURLLabel::TURLLabel(IShell* shell, QWidget* parent) : QLabel(parent), shell_(shell) {
  QFont f = font();
  f.setUnderline(true);
  setFont(f);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
  ApplyColor();
}

void TURLLabel::SetColor(const QColor& color) {
  color_ = color;
  ApplyColor();
}

void TURLLabel::SetMouseOverColor(const QColor& color) {
  mouseOverColor_ = color;
  ApplyColor();
}

QColor TURLLabel::CurrentColor() const { return palette().color(QPalette::WindowText); }

bool TURLLabel::Open() {
  if (url_.isEmpty() || !shell_) return false;
  return shell_->OpenUrl(url_);
}

void TURLLabel::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  SetMouseOver(true);
}

void TURLLabel::leaveEvent(QEvent* event) {
  QLabel::leaveEvent(event);
  SetMouseOver(false);
}

void TURLLabel::mousePressEvent(QMouseEvent* event) {
  event->accept();
  Guard(this, [this] { Open(); });
}

void TURLLabel::SetMouseOver(bool over) {
  if (over == mouseOver_) return;
  mouseOver_ = over;
  ApplyColor();
}

void TURLLabel::ApplyColor() {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, mouseOver_ ? mouseOverColor_ : color_);
  setPalette(p);
}

}  // namespace vn

// TURLLabel: a label that looks like a web link and opens its address through the shell when pressed.
// The keyboard reaches it (Tab) and opens it (Enter, Space); screen readers see a link named by its
// caption and described by its hint.
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

namespace vn {

class IShell;

class TURLLabel : public QLabel {
  Q_OBJECT
 public:
  // shell receives the address on a mouse press; it must outlive the label.
  explicit TURLLabel(IShell* shell, QWidget* parent = nullptr);

  // The full address handed to the shell, scheme included ("http://host/").
  QString URL() const { return url_; }
  void SetURL(const QString& url) { url_ = url; }

  // Text colour at rest and while the mouse is over the label; both underlined.
  QColor Color() const { return color_; }
  void SetColor(const QColor& color);
  QColor MouseOverColor() const { return mouseOverColor_; }
  void SetMouseOverColor(const QColor& color);

  bool MouseOver() const { return mouseOver_; }
  // The colour the caption is drawn in now.
  QColor CurrentColor() const;

  // Opens URL through the shell; true when the shell accepted it. Nothing happens without a URL.
  bool Open();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void SetMouseOver(bool over);
  void ApplyColor();

  IShell* shell_;
  QString url_;
  QColor color_{Qt::blue};
  QColor mouseOverColor_{Qt::red};
  bool mouseOver_ = false;
};

}  // namespace vn

// TBevelPanel: a plain coloured panel with an outer and an inner bevel, the frame of the small windows.
#pragma once

#include <QColor>
#include <QWidget>

namespace vn {

class TBevelPanel : public QWidget {
  Q_OBJECT
 public:
  enum class Bevel { None, Lowered, Raised };

  explicit TBevelPanel(QWidget* parent = nullptr);

  QColor Color() const { return color_; }
  void SetColor(const QColor& color);

  Bevel BevelOuter() const { return outer_; }
  Bevel BevelInner() const { return inner_; }
  void SetBevels(Bevel outer, Bevel inner);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_{Qt::white};
  Bevel outer_ = Bevel::Raised;
  Bevel inner_ = Bevel::None;
};

}  // namespace vn

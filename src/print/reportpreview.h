// The preview control: shows one held page of the report printer at a fixed or fitting zoom.
#pragma once

#include <QScrollArea>

class QScrollBar;

namespace vn {

class TQRPreview : public QScrollArea {
  Q_OBJECT
 public:
  enum class ZoomMode { Fixed, FitPage, FitWidth };

  explicit TQRPreview(QWidget* parent = nullptr);

  // The zoom in force as a percentage; 100 is actual size.
  int Zoom() const;
  // A fixed zoom (percent, 10 to 800).
  void SetZoom(int percent);
  // The whole page fits the control, and keeps fitting when the control is resized.
  void ZoomToFit();
  // The page width fits the control, and keeps fitting when the control is resized.
  void ZoomToWidth();
  ZoomMode Mode() const { return mode_; }

  // 1-based. A value below 1, above the page count or equal to the current page changes nothing;
  // a change shows that page scrolled to the top left.
  int PageNumber() const { return pageNumber_; }
  void SetPageNumber(int pageNumber);

  QScrollBar* HorzScrollBar() const;
  QScrollBar* VertScrollBar() const;

  // Takes up the report printer's current pages (after a run). The page view reads through the
  // accessibility bus as "Page N of M: <first line>", its description the page's text row by row.
  void Refresh();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  class PageView;
  void ApplyZoom();
  void DescribePage();
  double ScreenScale() const;  // device pixels per report unit at zoom 100

  PageView* view_;
  ZoomMode mode_ = ZoomMode::Fixed;
  double zoom_ = 100;
  int pageNumber_ = 1;
};

}  // namespace vn

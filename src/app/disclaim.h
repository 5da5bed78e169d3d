// TfrmDisclaim: the Disclaimer window, a short warning that the results carry no warranty.
// Label1 ... Label3, Panel1: designer-style names, kept as the window's design gives them.
#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

namespace vn {

class TBevelPanel;

class TfrmDisclaim : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDisclaim(QWidget* parent = nullptr);

  TBevelPanel* Panel1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QPushButton* btnClose;

  void BtnCloseClick();

 protected:
  void showEvent(QShowEvent* event) override;
};

// Shows a fresh Disclaimer modally, centred on the screen, and destroys it after it closes; showing
// points to it meanwhile.
void ShowDisclaim(QPointer<TfrmDisclaim>& showing);

}  // namespace vn

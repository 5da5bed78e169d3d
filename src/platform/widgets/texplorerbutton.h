// Flat, picture-only toolbar button that runs an action and shows its hint as a tooltip.
#pragma once

#include <QToolButton>

namespace vn {

class TExplorerButton : public QToolButton {
  Q_OBJECT
 public:
  // The button takes the action's picture and enabled state; the hint replaces its tooltip.
  TExplorerButton(QAction* action, const QString& hint, QWidget* parent = nullptr);
  QString Hint() const;
};

}  // namespace vn

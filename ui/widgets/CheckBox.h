#pragma once
// A check box whose whole area takes clicks. With the caption on the left
// (right-to-left layout) the box and caption sit at the right of a wider
// control, and Qt's own check box ignores clicks on the space before them.

#include <QCheckBox>

class TCheckBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

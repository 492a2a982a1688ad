#pragma once
// A one-line label whose text is two parts separated by a run of blanks: the
// first part stands at the left end, the last at the right end, whatever the
// font's width of a blank.

#include <QLabel>

class TSpreadLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

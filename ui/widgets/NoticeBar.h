#pragma once
// A notice inside the window, below the pages: a wrapped line of text and a
// button that dismisses it. Not a modal box: the user goes on working while
// it shows. Screen readers meet it as an alert (ui/desktop/Accessibility).

#include <QFrame>

class QLabel;
class QPushButton;

class TNoticeBar : public QFrame {
  Q_OBJECT

 public:
  explicit TNoticeBar(QWidget* parent);
  // Shows text (again, when it shows already, so it is announced anew).
  void Show(const QString& text);
  QString Text() const;
  // The height the notice takes at width.
  int HeightFor(int width) const;

 private:
  QLabel* text_;
  QPushButton* dismiss_;
};

#pragma once
// The page control: six pages with 24 x 24 tab pictures. The tabs show the
// picture above the caption, so that all six fit in one row of the window's
// fixed width.

#include <QTabBar>
#include <QTabWidget>

class TPageTabBar : public QTabBar {
 public:
  explicit TPageTabBar(QWidget* parent = nullptr);

 protected:
  QSize tabSizeHint(int index) const override;
  void paintEvent(QPaintEvent* event) override;
};

class TPageControl : public QTabWidget {
 public:
  explicit TPageControl(QWidget* parent = nullptr);
};

#pragma once
// The application's style: the desktop's own, except that the pictures of the
// menu bar's and tool bar's overflow buttons are fetched when they are first
// drawn instead of when the bars are made. Qt's own pictures are PNG files,
// and the first PNG the program reads makes Qt look through every installed
// image-format plugin (3 to 4 ms of start-up) for buttons this fixed-size
// window never shows.

#include <QProxyStyle>

// Puts TAppStyle in place over the style the application would use (the
// desktop's, or the one chosen with -style or QT_STYLE_OVERRIDE).
void InstallAppStyle();

class TAppStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

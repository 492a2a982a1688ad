#pragma once
// The fonts the forms ask for, each with fallbacks of similar metrics, since
// the first choice is rarely installed.

#include <QFont>

namespace Fonts {

inline QFont Form(int pixelSize = 11) {
  QFont font;
  font.setFamilies({"MS Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"});
  font.setPixelSize(pixelSize);
  return font;
}

inline QFont Arial(int pixelSize, bool underline = false) {
  QFont font;
  font.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
  font.setPixelSize(pixelSize);
  font.setUnderline(underline);
  return font;
}

}  // namespace Fonts

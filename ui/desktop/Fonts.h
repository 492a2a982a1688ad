#pragma once
// The fonts the forms ask for, each with fallbacks of similar metrics.
//
// The form's layout is measured in a face of Arial's metrics at a fixed
// pixel size. "MS Sans Serif", the classic form face, is a bitmap font on
// Windows whose metrics differ, and where it is missing the systems' own
// fallbacks draw, at 11 pixels, neither a capital I nor "!". Liberation Sans
// (Arial's metrics, every letter) comes first: Linux has it from its fonts
// package, the Windows zip ships it in its fonts/ folder.

#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace Fonts {

// Makes the fonts in folder (the program's own fonts/ folder, where there is
// one) available to the program alone; nothing is installed on the system.
inline void LoadBundled(const QString& folder) {
  const QDir fonts(folder);
  for (const QString& file : fonts.entryList({"*.ttf"}, QDir::Files)) {
    QFontDatabase::addApplicationFont(fonts.filePath(file));
  }
}

inline QFont Form(int pixelSize = 11) {
  QFont font;
  font.setFamilies({"Liberation Sans", "MS Sans Serif", "Arial", "DejaVu Sans"});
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

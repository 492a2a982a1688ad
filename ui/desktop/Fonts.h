#pragma once
// The fonts the forms ask for, each with fallbacks of similar metrics.
//
// The form's layout is measured in a face of Arial's metrics at a fixed
// pixel size. "MS Sans Serif", the classic form face, is a bitmap font on
// Windows whose metrics differ, and where it is missing the systems' own
// fallbacks draw, at 11 pixels, neither a capital I nor "!". Liberation Sans
// (Arial's metrics, every letter) comes first: Linux has it from its fonts
// package, the Windows zip ships it in its fonts/ folder.

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace Fonts {

// Makes the fonts in folder (the program's own fonts/ folder, where there is
// one) available to the program alone; nothing is installed on the system.
// True when it held one.
inline bool LoadBundled(const QString& folder) {
  const QDir fonts(folder);
  bool loaded = false;
  for (const QString& file : fonts.entryList({"*.ttf"}, QDir::Files)) {
    loaded = QFontDatabase::addApplicationFont(fonts.filePath(file)) >= 0 || loaded;
  }
  return loaded;
}

// Message boxes, the Changes window and every dialog without a font of its
// own draw in the system's faces: Qt takes them from Windows' settings (the
// message font, the default GUI font "MS Shell Dlg"), names the system maps
// to one of its faces. Wine maps them to whatever it finds (a serif face,
// C059, on a Debian host). Where the program ships the form's face, the
// dialogs take it too, at the system's size, and look as the form does.
// Called after the style is set: setting a style takes the per-class fonts
// from the system again.
inline void UseFormFaceEverywhere() {
  QFont font = QApplication::font();
  font.setFamilies({"Liberation Sans", "Arial", "DejaVu Sans"});
  QApplication::setFont(font);  // also drops the system's per-class fonts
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

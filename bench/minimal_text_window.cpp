// A second floor for start-up: the minimal window (minimal_window.cpp) at the
// editor's size, showing one line of text in the editor's font. The first
// text a Qt program shows loads the font machinery (fontconfig's
// configuration, the font database, a font file, glyphs), which the window
// without text never does; scripts/startup.sh prints the editor's figures
// against both.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "app/StartupProbe.h"
#include "ui/desktop/Fonts.h"
#include "ui/desktop/Identity.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(Identity::AppTitle);
  window.setFont(Fonts::Form(11));
  window.setCentralWidget(new QLabel("Title:"));
  window.setFixedSize(353, 476);
  window.show();
  TStartupProbe::Watch(&window);
  return QApplication::exec();
}

// The floor for start-up: the least a Qt Widgets program does to show a
// window (one QMainWindow with a title, shown), measured the same way as the
// editor by scripts/startup.sh.

#include <QApplication>
#include <QMainWindow>

#include "app/StartupProbe.h"
#include "ui/desktop/Identity.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(Identity::AppTitle);
  window.show();
  TStartupProbe::Watch(&window);
  return QApplication::exec();
}

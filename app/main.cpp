#include <QApplication>
#include <QMainWindow>
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow w;
  w.setWindowTitle("VX8 Crimson Vault Save Editor");
  w.show();
  return app.exec();
}

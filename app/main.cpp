// Starts the editor: the application object, its title, the main window and
// the message loop. The program takes no command line and keeps no settings.

#include <QApplication>

#include "Artwork.h"
#include "Fonts.h"
#include "Platform.h"
#include "UPri.h"

namespace {

// Every handler of the window runs guarded; this is the last net for an
// exception that escapes anything else, so the program still goes on.
class TApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    bool result = false;
    Platform::RunGuarded(activeWindow(), [&] { result = QApplication::notify(receiver, event); });
    return result;
  }
};

}  // namespace

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  QApplication::setApplicationName(Platform::AppTitle);
  QApplication::setApplicationDisplayName(QString());
  QApplication::setDesktopFileName("org.example.CrimsonVaultSaveEditor");
  QApplication::setWindowIcon(Artwork::WindowIcon());
  QApplication::setFont(Fonts::Form());  // message boxes and menus too
  TfrmPri frmPri;
  frmPri.show();
  return QApplication::exec();
}

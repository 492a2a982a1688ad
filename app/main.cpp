// Starts the editor: the command line, the application object, its title,
// the main window and the message loop. The program keeps no settings.

#include <QApplication>
#include <QTimer>

#include <cstdio>

#include "app/CommandLine.h"
#include "app/StartupProbe.h"
#include "app/System.h"
#include "ui/art/Artwork.h"
#include "ui/desktop/AppStyle.h"
#include "ui/desktop/Fonts.h"
#include "ui/desktop/Identity.h"
#include "ui/desktop/Language.h"
#include "ui/desktop/Platform.h"
#include "ui/mainwindow/MainWindow.h"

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

// Prints what the command line asked for (help, version or why it is wrong).
void Print(const TCommandLine& line) {
  std::fputs(line.output.toLocal8Bit().constData(), stdout);
  std::fputs(line.error.toLocal8Bit().constData(), stderr);
}

}  // namespace

int main(int argc, char** argv) {
  // Help, version and a wrong command line need no display.
  const QStringList arguments = ArgumentsAsBytes(argc, argv);
  const TCommandLine line = ParseCommandLine(arguments);
  if (line.exit) {
    // Said in the player's language: only then is there an application
    // object (without a display) to hold the translations, so a normal
    // start costs nothing for it.
    const QCoreApplication words(argc, argv);
    Language::Install();
    const TCommandLine said = ParseCommandLine(arguments);
    Print(said);
    return said.exitCode;
  }

  // The fonts are prepared on a second core while Qt connects to the display.
  System::TFontWarmup fonts;
  System::SetDisplayDefaults();
  TApplication application(argc, argv);
  fonts.Wait();

  // Before any window exists, so every text is made in the player's language.
  Language::Install();
  InstallAppStyle();
  // The form's face, where the program ships one (the Windows zip).
  if (Fonts::LoadBundled(QCoreApplication::applicationDirPath() + "/fonts")) Fonts::UseFormFaceEverywhere();
  QApplication::setApplicationName(Identity::AppTitle);
  QApplication::setApplicationDisplayName(QString());
  QApplication::setDesktopFileName(Identity::DesktopId);
  QApplication::setWindowIcon(Artwork::WindowIcon());
  TfrmPri frmPri;
  frmPri.show();
  TStartupProbe::Watch(&frmPri);
  // Opened once the window shows, as if chosen in the Open dialog.
  if (!line.file.empty()) {
    QTimer::singleShot(0, &frmPri, [&frmPri, file = line.file] { OpenFromCommandLine(frmPri, file); });
  }
  return QApplication::exec();
}

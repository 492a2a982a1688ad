#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/System.h"
#include "ui/desktop/Identity.h"
#include "ui/desktop/Platform.h"
#include "ui/mainwindow/MainWindow.h"

namespace {

const QString ProgramName = Identity::ProgramName;

QString Usage() {
  return QCoreApplication::translate("CommandLine", "Usage: %1 [options] [--] [FILE]\n").arg(ProgramName);
}

// Qt's own options, which the application object takes out of the
// arguments: known here too, so that the command line is checked in full
// before there is any display (and a FILE after them is still found).
void AddQtOptions(QCommandLineParser& parser) {
  for (const char* name : {"platform",
                           "platformpluginpath",
                           "platformtheme",
                           "plugin",
                           "qwindowgeometry",
                           "qwindowicon",
                           "qwindowtitle",
                           "session",
                           "display",
                           "name",
                           "title",
                           "geometry",
                           "style",
                           "stylesheet",
                           "visual",
                           "ncols",
                           "qmljsdebugger",
                           "fn",
                           "font",
                           "bg",
                           "fg",
                           "btn",
                           "inputstyle",
                           "im"}) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync", "cmap", "testability"}) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

}  // namespace

TCommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // Qt's options are words after one dash (-style), so every option is a
  // word: "-dash.srm" is an unknown option, never -d -a -s -h.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      QCoreApplication::translate("CommandLine",
                                  "Edits the save files (.srm, .sav) of the role-playing game Crimson Vault.\n"
                                  "FILE, when given, is opened as soon as the window shows. A FILE that starts\n"
                                  "with a dash is given after --."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  AddQtOptions(parser);
  const QString file = QCoreApplication::translate("CommandLine", "FILE");
  parser.addPositionalArgument(file, QCoreApplication::translate("CommandLine", "The save file to open."),
                               "[" + file + "]");

  TCommandLine line;
  const bool parsed = parser.parse(arguments);
  if (parsed && (parser.isSet(help) || parser.isSet("help-all"))) {
    line.exit = true;
    // The usage line names the installed program, whatever argv[0] was (and
    // without an application object the parser knows no name at all).
    const QString text = parser.helpText();
    line.output = Usage() + text.mid(text.indexOf('\n') + 1);
    return line;
  }
  if (parsed && parser.isSet(version)) {
    line.exit = true;
    line.output = ProgramName + " " + Identity::Version + "\n";
    return line;
  }
  const QStringList files = parser.positionalArguments();
  if (!parsed || files.size() > 1) {
    line.exit = true;
    line.exitCode = 2;
    const QString reason =
        !parsed ? parser.errorText()
                : QCoreApplication::translate("CommandLine", "Only one file can be opened, but %1 were given.")
                      .arg(files.size());
    line.error = ProgramName + ": " + reason + "\n" + Usage() +
                 QCoreApplication::translate("CommandLine", "Try '%1 --help' for more information.\n").arg(ProgramName);
    return line;
  }
  if (!files.isEmpty()) line.file = files.first().toLatin1().toStdString();
  return line;
}

QStringList ArgumentsAsBytes(int argc, char** argv) {
  QStringList arguments;
  for (const std::string& argument : System::Arguments(argc, argv)) {
    arguments << QString::fromLatin1(argument.data(), static_cast<qsizetype>(argument.size()));
  }
  return arguments;
}

std::string AbsolutePath(const std::string& path) { return System::AbsolutePath(path); }

void OpenFromCommandLine(TfrmPri& window, const std::string& file) {
  // An absolute path, as the file dialog gives: the document's name must not
  // depend on the folder the program was started in.
  const std::string path = AbsolutePath(file);
  Platform::RunGuarded(&window, [&] { window.OpenLocalFileAsChosen(path); });
}

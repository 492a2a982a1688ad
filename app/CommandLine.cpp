#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <filesystem>

#include "ui/desktop/Platform.h"
#include "ui/mainwindow/MainWindow.h"

namespace {

const QString ProgramName = QStringLiteral("cvsaveeditor");
const QString Usage = QStringLiteral("Usage: cvsaveeditor [options] [FILE]\n");

}  // namespace

TCommandLine ParseCommandLine(const QStringList& arguments, bool beforeQt) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Edits the save files (.srm, .sav) of the role-playing game Crimson Vault.\n"
      "FILE, when given, is opened as soon as the window shows.");
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  parser.addPositionalArgument("FILE", "The save file to open.", "[FILE]");

  TCommandLine line;
  const bool parsed = parser.parse(arguments);
  if (parser.isSet(help) || parser.isSet("help-all")) {
    line.exit = true;
    // The usage line names the installed program, whatever argv[0] was (and
    // without an application object the parser knows no name at all).
    const QString text = parser.helpText();
    line.output = Usage + text.mid(text.indexOf('\n') + 1);
    return line;
  }
  if (parser.isSet(version)) {
    line.exit = true;
    line.output = ProgramName + " " + Identity::Version + "\n";
    return line;
  }
  if (beforeQt) return line;

  const QStringList files = parser.positionalArguments();
  if (!parsed || files.size() > 1) {
    line.exit = true;
    line.exitCode = 2;
    const QString reason = !parsed
                               ? parser.errorText()
                               : "Only one file can be opened, but " + QString::number(files.size()) + " were given.";
    line.error = ProgramName + ": " + reason + "\n" + Usage + "Try 'cvsaveeditor --help' for more information.\n";
    return line;
  }
  if (!files.isEmpty()) line.file = files.first().toLatin1().toStdString();
  return line;
}

QStringList ArgumentsAsBytes(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLatin1(argv[i]);
  return arguments;
}

std::string AbsolutePath(const std::string& path) {
  std::string whole = path;
  if (!path.starts_with('/')) {
    std::error_code error;
    const std::string folder = std::filesystem::current_path(error).string();
    whole = (error ? std::string(".") : folder) + "/" + path;
  }
  std::string result;
  std::size_t at = 0;
  while (at <= whole.size()) {
    const std::size_t end = std::min(whole.find('/', at), whole.size());
    const std::string part = whole.substr(at, end - at);
    if (!part.empty() && part != ".") result += "/" + part;
    at = end + 1;
  }
  return result.empty() ? "/" : result;
}

void OpenFromCommandLine(TfrmPri& window, const std::string& file) {
  // An absolute path, as the file dialog gives: the document's name must not
  // depend on the folder the program was started in.
  const std::string path = AbsolutePath(file);
  Platform::RunGuarded(&window, [&] { window.OpenLocalFileAsChosen(path); });
}

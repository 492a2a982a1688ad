#pragma once
// app/ holds main() and the command line: the top, which may include
// everything below it.
//
// The editor's command line: `cvsaveeditor [options] [--] [FILE]`, --help
// and --version.

#include <QString>
#include <QStringList>

#include <string>

class TfrmPri;

struct TCommandLine {
  bool exit = false;  // print what is below and end with exitCode
  int exitCode = 0;
  QString output;    // for standard output (help, version)
  QString error;     // for standard error (a wrong command line)
  std::string file;  // the file to open once the window shows, as given; empty for none
};

// arguments: the program's arguments, each byte as one Latin-1 character, so
// a file name reaches the file layer as the bytes the system gave (it need
// not be valid UTF-8). Qt's own options (-style, -platform ...) are accepted
// and left to Qt. Parsed before the application object exists, so that help,
// version and every error need no display.
TCommandLine ParseCommandLine(const QStringList& arguments);
QStringList ArgumentsAsBytes(int argc, char** argv);

// The path made absolute from the current folder, without resolving "..":
// "lnk/../s.srm" names s.srm in the folder lnk points to, which only the
// system knows. "." and repeated separators go, as they change nothing.
std::string AbsolutePath(const std::string& path);

// Opens the file named on the command line as the Open command opens the file
// chosen in its dialog, errors in the same error box.
void OpenFromCommandLine(TfrmPri& window, const std::string& file);

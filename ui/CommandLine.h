#pragma once
// The editor's command line: `cvsaveeditor [FILE]`, --help and --version.
// Parsed twice: once before the application object exists, so --help and
// --version work without a display, and once after Qt has taken its own
// options (-platform, -style ...) out of the arguments.

#include <QString>
#include <QStringList>

class TfrmPri;

struct TCommandLine {
  bool exit = false;  // print what is below and end with exitCode
  int exitCode = 0;
  QString output;     // for standard output (help, version)
  QString error;      // for standard error (a wrong command line)
  QString file;       // the file to open once the window shows; empty for none
};

// beforeQt: the arguments still hold Qt's own options, so only --help and
// --version are acted on.
TCommandLine ParseCommandLine(const QStringList& arguments, bool beforeQt);

// Opens the file named on the command line as the Open command opens the file
// chosen in its dialog, errors in the same error box.
void OpenFromCommandLine(TfrmPri& window, const QString& file);

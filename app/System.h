#pragma once
// What main() and the start-up probe need of the operating system, one
// source file per system (System_posix.cpp, System_win.cpp), chosen by CMake.

#include <memory>
#include <string>
#include <vector>

namespace System {

// Prepares the fonts on a second core while Qt connects to the display (on
// Linux the first text reads fontconfig's whole configuration, a third of
// the time to the first frame). Wait() before the window is built.
class TFontWarmup {
 public:
  TFontWarmup();
  ~TFontWarmup();
  TFontWarmup(const TFontWarmup&) = delete;
  TFontWarmup& operator=(const TFontWarmup&) = delete;
  void Wait();

 private:
  struct Work;
  std::unique_ptr<Work> work_;
};

// The display's defaults for this system, set before the application
// object is made, where the user set none (QT_QPA_PLATFORM, or -platform,
// which wins over both). On Windows: text drawn by FreeType with the
// program's own face, so the form draws every letter at its fixed size as it
// does on Linux (GDI drops thin stems such as the capital I at 11 pixels).
void SetDisplayDefaults();

// The most memory the process has held so far, in kilobytes.
long PeakKilobytes();

// The program's arguments as the file layer takes names: the system's bytes
// on POSIX (which need not be UTF-8), UTF-8 on Windows (from its UTF-16
// command line, whatever the code page).
std::vector<std::string> Arguments(int argc, char** argv);

// A path made absolute from the current folder as the system means it: on
// POSIX without resolving ".." by text ("lnk/../s.srm" names s.srm beside
// the folder lnk points to; "." and doubled separators go); on Windows as
// the system itself resolves it.
std::string AbsolutePath(const std::string& path);

}  // namespace System

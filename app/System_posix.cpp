/*
 * Loads fontconfig on a thread of its own, takes arguments unchanged, and builds absolute paths
 * purely as text, so symbolic links are never followed here.
 */
#include <fontconfig/fontconfig.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "app/System.h"

namespace System {

struct TFontWarmup::Work {
  std::thread thread{[] { FcInit(); }};
};

TFontWarmup::TFontWarmup() : work_(std::make_unique<Work>()) {}
TFontWarmup::~TFontWarmup() { Wait(); }
void TFontWarmup::Wait() {
  // Once joined, the thread is no longer joinable, so the destructor's call after an explicit
  // Wait() does nothing; destroying a joinable std::thread would terminate the program.
  if (work_ && work_->thread.joinable()) work_->thread.join();
}

std::vector<std::string> Arguments(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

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
    // The last part has no separator: npos is clamped to the size, and at then passes it, ending
    // the loop.
    const std::size_t end = std::min(whole.find('/', at), whole.size());
    const std::string part = whole.substr(at, end - at);
    // From /home, "./a//../b" becomes "/home/a/../b".
    if (!part.empty() && part != ".") result += "/" + part;
    at = end + 1;
  }
  return result.empty() ? "/" : result;
}

// X11 and Wayland draw text with FreeType and fontconfig already.
void SetDisplayDefaults() {}

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace System

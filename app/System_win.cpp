// windows.h first: the other system headers build on it.
#include <windows.h>

#include <psapi.h>
#include <shellapi.h>
#include <stdlib.h>

#include <cstdlib>

#include "app/System.h"

namespace System {

// Windows reads its fonts through DirectWrite or GDI on demand: nothing to
// prepare.
struct TFontWarmup::Work {};
TFontWarmup::TFontWarmup() = default;
TFontWarmup::~TFontWarmup() = default;
void TFontWarmup::Wait() {}

namespace {

std::string Utf8(const wchar_t* wide, int length = -1) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide, length, utf8.data(), size, nullptr, nullptr);
  if (length < 0 && !utf8.empty()) utf8.pop_back();  // the terminating zero
  return utf8;
}

std::wstring Wide(const std::string& utf8) {
  const int size = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

}  // namespace

std::vector<std::string> Arguments(int, char**) {
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(Utf8(wide[i]));
  ::LocalFree(wide);
  return arguments;
}

std::string AbsolutePath(const std::string& path) {
  const std::wstring relative = Wide(path);
  const DWORD size = ::GetFullPathNameW(relative.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::wstring full(size, L'\0');
  const DWORD length = ::GetFullPathNameW(relative.c_str(), size, full.data(), nullptr);
  full.resize(length);
  return Utf8(full.c_str(), static_cast<int>(full.size()));
}

void SetDisplayDefaults() {
  // Only where nothing was chosen: the tests' own choice (offscreen) stays.
  // Through the C runtime's narrow environment, the copy Qt reads.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::_putenv_s("QT_QPA_PLATFORM", "windows:fontengine=freetype");
}

long PeakKilobytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  if (!::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters)) return 0;
  return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}

}  // namespace System

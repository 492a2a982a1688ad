#pragma once
// Makes chosen system calls of the file layer's write path fail, or spoils
// the bytes written, and records the files each call worked on: the one
// injector of the save-path tests on every system.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#endif

#include "files/SafeFile.h"

class Faults : public FileFaults::Injector {
 public:
#ifdef _WIN32
  static constexpr int SystemFault = ERROR_WRITE_FAULT;
#else
  static constexpr int SystemFault = EIO;
#endif

  Faults() { FileFaults::Install(this); }
  ~Faults() override { FileFaults::Install(nullptr); }
  Faults(const Faults&) = delete;
  Faults& operator=(const Faults&) = delete;

  int Before(FileFaults::Call call, const std::string& path) override {
    seen.append({call, QString::fromStdString(path)});
    if (action) action(call, QString::fromStdString(path));
    if (call == FileFaults::Call::Repair && repairFails) return SystemFault;
    if (call != failing) return 0;
    return passes-- > 0 ? 0 : error;
  }
  // The calls of one kind, in order.
  QStringList Paths(FileFaults::Call call) const {
    QStringList paths;
    for (const auto& [seenCall, path] : seen) {
      if (seenCall == call) paths << path;
    }
    return paths;
  }
  qsizetype IndexOf(FileFaults::Call call, bool last = false) const {
    qsizetype found = -1;
    for (qsizetype i = 0; i < seen.size(); ++i) {
      if (seen[i].first != call) continue;
      found = i;
      if (!last) break;
    }
    return found;
  }
  void Spoil(std::span<std::uint8_t> bytes) override {
    if (spoil && !bytes.empty()) bytes[bytes.size() / 2] ^= 0x40;
  }

  std::optional<FileFaults::Call> failing;
  int error = SystemFault;
  int passes = 0;  // calls of the failing kind let through first
  bool spoil = false;
  bool repairFails = false;
  std::function<void(FileFaults::Call, const QString&)> action;
  QList<QPair<FileFaults::Call, QString>> seen;
};

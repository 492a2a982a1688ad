#pragma once
// Save images for the Qt tests: the builder's images (SaveImageBuilder.h)
// and reading, writing and comparing them as files.

#include <QByteArray>
#include <QFile>
#include <QString>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "SaveImageBuilder.h"
#include "model/CVsave.h"

namespace TestImages {

inline void Write(const QString& path, const TImage& image) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write test file");
  file.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size()));
}

// "" when equal, else where the two images first differ.
inline QString FirstDifference(const TImage& actual, const TImage& expected) {
  if (actual.size() != expected.size()) return QString("sizes %1 and %2").arg(actual.size()).arg(expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    if (actual[i] != expected[i]) return QString("offset %1: %2 instead of %3").arg(i).arg(actual[i]).arg(expected[i]);
  }
  return {};
}

inline TImage Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return TImage(bytes.begin(), bytes.end());
}

#ifndef _WIN32
// Saves with the file size limited to limit bytes, as a full disk would stop
// the write, in a child process that keeps the signal's default disposition
// (the end of the program) as every program starts with: the save must turn
// the limit into an error itself. Returns the error's text ("" when the save
// succeeded, "killed by signal N" when the limit ended the child).
inline QString SaveUnderSizeLimit(TCVsave& save, const QString& path, rlim_t limit) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "pipe failed";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    std::signal(SIGXFSZ, SIG_DFL);
    struct rlimit small {};
    getrlimit(RLIMIT_FSIZE, &small);
    small.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &small);
    std::string what;
    try {
      save.Save(path.toStdString());
    } catch (const std::exception& error) {
      what = error.what();
    }
    [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], what.data(), what.size());
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  QByteArray message;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) message.append(buffer, n);
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) return QString("killed by signal %1").arg(WTERMSIG(status));
  return QString::fromLocal8Bit(message);
}
#endif

}  // namespace TestImages

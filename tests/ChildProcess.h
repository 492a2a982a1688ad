#pragma once
// Child processes for the tests that need a process of their own: one that
// is killed midway through a save, one that drops root. POSIX only.

#include <QByteArray>
#include <QtTest>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <limits>

namespace {

// The handlers the test framework installs (its crash handler among them)
// must not run in a child: one that runs while the child is still inside
// fork() can deadlock. Reset first thing in every forked child.
inline void ResetSignalsInChild() {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
    std::signal(signal, SIG_DFL);
  }
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

// No child of these tests may keep the test waiting: one still running after
// this long is taken for hung and killed (its status then says SIGKILL).
constexpr auto ChildLimit = std::chrono::seconds(120);

inline int WaitForChild(pid_t pid) {
  const auto deadline = std::chrono::steady_clock::now() + ChildLimit;
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid || done < 0) return status;
    QTest::qSleep(10);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  return status;
}

// What a child writes to fd until it closes its end, or `most` bytes, read
// for no longer than the limit.
inline QByteArray ReadFromChild(int fd, qsizetype most = std::numeric_limits<qsizetype>::max()) {
  const auto deadline = std::chrono::steady_clock::now() + ChildLimit;
  QByteArray bytes;
  while (bytes.size() < most && std::chrono::steady_clock::now() < deadline) {
    pollfd readable{fd, POLLIN, 0};
    if (::poll(&readable, 1, 100) <= 0) continue;
    char buffer[512];
    const ssize_t n = ::read(fd, buffer, static_cast<std::size_t>(std::min<qsizetype>(most - bytes.size(), 512)));
    if (n <= 0) break;
    bytes.append(buffer, n);
  }
  return bytes;
}

// Starts body in a child process whose inherited handlers are reset first
// thing; the child ends with 0, or 3 when body throws.
inline pid_t StartChild(const std::function<void()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ResetSignalsInChild();
    try {
      body();
    } catch (...) {
      ::_exit(3);
    }
    ::_exit(0);
  }
  return pid;
}

// Runs body in a child process and returns its wait status.
inline int InChild(const std::function<void()>& body) { return WaitForChild(StartChild(body)); }

}  // namespace

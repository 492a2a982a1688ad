#pragma once
// Tests that need a program beside the editor (python3, mkfs.btrfs,
// setfacl, chattr, ...). Where one is missing, a developer's machine skips
// the test with the reason; CI (CI=true), where the install script puts
// every one of them, fails it instead, so a broken set-up cannot hide the
// test behind a skip. Anything else a test cannot have here (a kernel
// without a file system, no right to mount) skips it everywhere.

#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtTest>

inline bool InCi() { return qEnvironmentVariable("CI") == QLatin1String("true"); }

// The first of programs not found on the PATH ("" when all are there).
inline QString MissingProgram(const QStringList& programs) {
  for (const QString& program : programs) {
    if (QStandardPaths::findExecutable(program).isEmpty()) return program;
  }
  return {};
}

// Skips the test for why, or fails it in CI.
#define SKIP_OR_FAIL_IN_CI(why)                                                                       \
  do {                                                                                                \
    const QString reason_ = (why);                                                                    \
    if (InCi()) QFAIL(qPrintable(reason_ + " (in CI every program a test needs must be installed)")); \
    QSKIP(qPrintable(reason_));                                                                       \
  } while (false)

// Skips or fails (in CI) the test when one of programs is missing.
#define NEEDS_PROGRAMS(...)                                                            \
  do {                                                                                 \
    if (const QString missing_ = MissingProgram({__VA_ARGS__}); !missing_.isEmpty()) { \
      SKIP_OR_FAIL_IN_CI(missing_ + " is not installed");                              \
    }                                                                                  \
  } while (false)

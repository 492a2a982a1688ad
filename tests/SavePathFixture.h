#pragma once
// What the save path suites share: a fresh folder for every test, reachable
// by unprivileged children; running as nobody; file systems in images;
// access lists; the file-size limit lifted for one call.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>

#include "ChildProcess.h"
#include "FileFaults.h"
#include "SaveImages.h"
#include "model/CVsave.h"
#include "model/CompressedSave.h"
#include "model/SaveQuestions.h"

// xxHash's scalar code, the reference the program's hash must agree with.
#define XXH_INLINE_ALL
#define XXH_VECTOR XXH_SCALAR
#include <xxhash.h>

namespace SavePath {

inline QByteArray Local(const QString& path) { return QFile::encodeName(path); }

inline struct stat StatOf(const QString& path) {
  struct stat st {};
  ::stat(Local(path).constData(), &st);
  return st;
}

inline bool Chattr(const QString& flags, const QString& path) {
  return QProcess::execute("chattr", {flags, path}) == 0;
}

// Runs body in a child process as the unprivileged user nobody (uid and gid
// 65534): root ignores permissions, so permission cases mean nothing unless
// they run as somebody else. Returns the child's message ("" on success).
inline QString AsNobody(const std::function<void()>& body) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "pipe failed";
  const pid_t pid = StartChild([&] {
    ::close(pipeFds[0]);
    std::string message;
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) {
      message = "cannot drop to nobody";
    } else {
      try {
        body();
      } catch (const std::exception& error) {
        message = error.what();
        if (message.empty()) message = "failed";
      }
    }
    [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], message.data(), message.size());
  });
  ::close(pipeFds[1]);
  const QByteArray message = ReadFromChild(pipeFds[0]);
  ::close(pipeFds[0]);
  const int status = WaitForChild(pid);
  if (!WIFEXITED(status)) return "child did not finish";
  return QString::fromLocal8Bit(message);
}

// The suite runs under a file-size limit (make test), so that a test whose
// own bound is broken fails instead of filling the disk. The two tests that
// make sparse files of 8 GiB (no disk used) lift it for that one call.
class LargeFilesAllowed {
 public:
  LargeFilesAllowed() {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    struct rlimit raised = old_;
    raised.rlim_cur = raised.rlim_max;
    ::setrlimit(RLIMIT_FSIZE, &raised);
  }
  ~LargeFilesAllowed() { ::setrlimit(RLIMIT_FSIZE, &old_); }
  LargeFilesAllowed(const LargeFilesAllowed&) = delete;
  LargeFilesAllowed& operator=(const LargeFilesAllowed&) = delete;

 private:
  struct rlimit old_ {};
};

// Makes a file system of megabytes in the file image (mkfs: the command and
// its options) and loop-mounts it at mountPoint with options. Returns why it
// could not ("" once mounted), for the test to skip with.
inline QString MountImage(const QString& image, int megabytes, const QStringList& mkfs, const QString& mountPoint,
                          const QString& options = {}) {
  QDir().mkpath(mountPoint);
  {
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64{megabytes} << 20)) return "cannot make " + image;
  }
  QProcess make;
  make.start(mkfs.first(), mkfs.mid(1) << image);
  if (!make.waitForFinished(60000) || make.exitStatus() != QProcess::NormalExit || make.exitCode() != 0) {
    make.kill();
    return mkfs.first() + " is not available: " + make.readAllStandardError();
  }
  QProcess mount;
  mount.start("mount", {"-o", "loop" + (options.isEmpty() ? QString() : "," + options), image, mountPoint});
  if (!mount.waitForFinished(30000) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0) {
    mount.kill();
    return "cannot mount a file system image here: " + mount.readAllStandardError();
  }
  return {};
}

// Access lists, through the tools a user would use, and as the system keeps
// them (empty: the file has none).
inline bool SetAccessList(const QStringList& arguments) { return QProcess::execute("setfacl", arguments) == 0; }
inline QByteArray AccessListOf(const QString& path) {
  char buffer[1024];
  const ssize_t length = ::getxattr(Local(path).constData(), "system.posix_acl_access", buffer, sizeof buffer);
  return length > 0 ? QByteArray(buffer, length) : QByteArray();
}

// A fresh folder for every test (init), removed after it (cleanup).
class TestFolder {
 protected:
  std::unique_ptr<QTemporaryDir> dir_;
  void MakeFolder() {
    dir_ = std::make_unique<QTemporaryDir>();
    // The folder must be reachable for the unprivileged child processes.
    ::chmod(Local(dir_->path()).constData(), 0755);
  }
  QString Path(const QString& name) const { return dir_->filePath(name); }
  QStringList Leftovers(const QString& folder = QString()) const {
    return QDir(folder.isEmpty() ? dir_->path() : folder)
        .entryList(QStringList{"*.tmp"}, QDir::Files | QDir::Hidden | QDir::System);
  }
};

}  // namespace SavePath

Q_DECLARE_METATYPE(FileFaults::Call)
Q_DECLARE_METATYPE(TDiskState)

// The save path on an ordinary desktop: files changed by another program,
// folders and files a rename would damage, permissions, links, faults at
// every system call, kills, and files far too large to be saves.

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

using namespace TestImages;

namespace {

QByteArray Local(const QString& path) { return QFile::encodeName(path); }

struct stat StatOf(const QString& path) {
  struct stat st {};
  ::stat(Local(path).constData(), &st);
  return st;
}

bool Chattr(const QString& flags, const QString& path) { return QProcess::execute("chattr", {flags, path}) == 0; }

// Runs body in a child process as the unprivileged user nobody (uid and gid
// 65534): root ignores permissions, so permission cases mean nothing unless
// they run as somebody else. Returns the child's message ("" on success).
QString AsNobody(const std::function<void()>& body) {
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
QString MountImage(const QString& image, int megabytes, const QStringList& mkfs, const QString& mountPoint,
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
bool SetAccessList(const QStringList& arguments) { return QProcess::execute("setfacl", arguments) == 0; }
QByteArray AccessListOf(const QString& path) {
  char buffer[1024];
  const ssize_t length = ::getxattr(Local(path).constData(), "system.posix_acl_access", buffer, sizeof buffer);
  return length > 0 ? QByteArray(buffer, length) : QByteArray();
}

}  // namespace

Q_DECLARE_METATYPE(FileFaults::Call)
Q_DECLARE_METATYPE(TDiskState)

class SavePathTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  QString Path(const QString& name) const { return dir_->filePath(name); }

  QStringList Leftovers(const QString& folder = QString()) const {
    return QDir(folder.isEmpty() ? dir_->path() : folder)
        .entryList(QStringList{"*.tmp"}, QDir::Files | QDir::Hidden | QDir::System);
  }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    // The folder must be reachable for the unprivileged child processes.
    ::chmod(Local(dir_->path()).constData(), 0755);
  }
  void cleanup() { dir_.reset(); }

  // ---- Changed on disk ---------------------------------------------------

  void diskState_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<TDiskState>("expected");
    QTest::newRow("untouched") << "none" << TDiskState::Unchanged;
    QTest::newRow("touched only") << "touch" << TDiskState::Unchanged;
    QTest::newRow("same bytes, new file") << "rewrite same" << TDiskState::Unchanged;
    QTest::newRow("byte outside the slots") << "outside" << TDiskState::Changed;
    QTest::newRow("one slot's money") << "money" << TDiskState::Changed;
    QTest::newRow("longer file") << "append" << TDiskState::Changed;
    QTest::newRow("not a save any more") << "garbage" << TDiskState::NotASave;
    QTest::newRow("removed") << "remove" << TDiskState::Missing;
  }

  void diskState() {
    QFETCH(QString, change);
    QFETCH(TDiskState, expected);
    const TImage image = Plausible(21);
    const QString path = Path("game.srm");
    Write(path, image);
    TCVsave save;
    save.Open(path.toStdString());

    TImage changed = image;
    // Far in the past, so the change shows in the time stamp too.
    const auto rewrite = [&](const TImage& bytes) {
      Write(path, bytes);
      const struct timespec times[2] = {{1000, 0}, {1000, 0}};
      ::utimensat(AT_FDCWD, Local(path).constData(), times, 0);
    };
    if (change == "touch") {
      const struct timespec times[2] = {{0, UTIME_NOW}, {0, UTIME_NOW}};
      ::utimensat(AT_FDCWD, Local(path).constData(), times, 0);
      const struct timespec past[2] = {{2000, 5}, {2000, 5}};
      ::utimensat(AT_FDCWD, Local(path).constData(), past, 0);
    } else if (change == "rewrite same") {
      QFile::remove(path);
      rewrite(image);
    } else if (change == "outside") {
      changed[16000] ^= 1;
      rewrite(changed);
    } else if (change == "money") {
      changed[Money(4)] ^= 0x10;
      rewrite(changed);
    } else if (change == "append") {
      changed.push_back(7);
      rewrite(changed);
    } else if (change == "garbage") {
      rewrite(TImage(20000, 'x'));
    } else if (change == "remove") {
      QFile::remove(path);
    }
    QCOMPARE(save.DiskState(path.toStdString()), expected);
    // Another file is never the document's own.
    QCOMPARE(save.DiskState(Path("other.srm").toStdString()), TDiskState::Unchanged);
  }

  // The hash tells a touched file from a changed one; it must not depend on
  // how the bytes were split when they were read.
  void hashIgnoresHowTheBytesArrive_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("piece");
    QTest::newRow("empty") << 0 << 1;
    QTest::newRow("shorter than a block, byte by byte") << 31 << 1;
    QTest::newRow("blocks and a tail, uneven pieces") << 1000 << 7;
    QTest::newRow("a save, pieces of 33") << 16384 << 33;
    QTest::newRow("a save, one piece") << 16384 << 16384;
  }

  void hashIgnoresHowTheBytesArrive() {
    QFETCH(int, size);
    QFETCH(int, piece);
    const TImage bytes = Random(static_cast<std::size_t>(size) + 64, 90);
    const std::span<const std::uint8_t> all(bytes.data(), static_cast<std::size_t>(size));
    TContentHash pieces;
    for (std::size_t at = 0; at < all.size(); at += static_cast<std::size_t>(piece)) {
      pieces.Add(all.subspan(at, std::min<std::size_t>(static_cast<std::size_t>(piece), all.size() - at)));
    }
    QCOMPARE(pieces.Value(), HashOf(all));
    if (size == 0) return;
    TImage changed(all.begin(), all.end());
    changed[changed.size() / 2] ^= 1;
    QVERIFY(HashOf(changed) != HashOf(all));
    TImage longer(all.begin(), all.end());
    longer.push_back(0);
    QVERIFY(HashOf(longer) != HashOf(all));
  }

  // The hash runs on the widest vector unit the processor has; every one
  // must give xxHash's own values (recovery copies record them, and a file
  // is told changed by them), which the scalar reference settles.
  void hashIsXxh3WhateverTheProcessor_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("empty") << 0;
    QTest::newRow("a save") << 16384;
    QTest::newRow("a megabyte and a tail") << (1 << 20) + 17;
  }
  void hashIsXxh3WhateverTheProcessor() {
    QFETCH(int, size);
    const TImage bytes = Random(static_cast<std::size_t>(size) + 64, 91);
    const std::span<const std::uint8_t> all(bytes.data(), static_cast<std::size_t>(size));
    QCOMPARE(HashOf(all), std::uint64_t(XXH3_64bits(all.data(), all.size())));
    TContentHash pieces;
    for (std::size_t at = 0; at < all.size(); at += 4099)
      pieces.Add(all.subspan(at, std::min<std::size_t>(4099, all.size() - at)));
    QCOMPARE(pieces.Value(), std::uint64_t(XXH3_64bits(all.data(), all.size())));
    if (size == 0) QCOMPARE(HashOf(all), std::uint64_t{0x2D06800538D394C2});
  }

  void ownFileThroughAnotherName() {
    const QString path = Path("game.srm");
    Write(path, Plausible(22));
    QVERIFY(::link(Local(path).constData(), Local(Path("alias.srm")).constData()) == 0);
    TCVsave save;
    save.Open(path.toStdString());
    QVERIFY(save.IsOwnFile(Path("alias.srm").toStdString()));
    QVERIFY(!save.IsOwnFile(Path("game.srm.bak").toStdString()));
    TImage changed = Plausible(22);
    changed[Money(1)] ^= 1;
    Write(path, changed);
    QCOMPARE(save.DiskState(Path("alias.srm").toStdString()), TDiskState::Changed);
  }

  void savingRecordsWhatWasWritten() {
    const QString path = Path("game.srm");
    Write(path, Plausible(23));
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[2].Galdors = 777;
    save.Save(path.toStdString());
    QCOMPARE(save.DiskState(path.toStdString()), TDiskState::Unchanged);
    // Saved under a new name, the new file is the one watched.
    save.Save(Path("new.srm").toStdString());
    Write(path, TImage(100, 0));
    QCOMPARE(save.DiskState(Path("new.srm").toStdString()), TDiskState::Unchanged);
  }

  void failedRevertKeepsTheOldStamp() {
    // A file replaced by something else: the revert fails and the document
    // keeps its slots, and the file must then be seen as no save.
    const QString path = Path("game.srm");
    Write(path, Plausible(24));
    TCVsave save;
    save.Open(path.toStdString());
    Write(path, TImage(17000, 'z'));
    QVERIFY_THROWS_EXCEPTION(EInvalidFile, save.Open(path.toStdString()));
    QCOMPARE(save.DiskState(path.toStdString()), TDiskState::NotASave);
  }

  // ---- Where a rename would lose something ---------------------------------

  void hardLinkKeepsBothNames() {
    const QString path = Path("game.srm"), other = Path("linked.srm");
    Write(path, Plausible(30));
    QVERIFY(::link(Local(path).constData(), Local(other).constData()) == 0);
    const ino_t inode = StatOf(path).st_ino;
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[3].Galdors = 31337;
    save.Save(path.toStdString());
    QCOMPARE(StatOf(path).st_ino, inode);
    QCOMPARE(StatOf(other).st_ino, inode);
    QCOMPARE(int(StatOf(path).st_nlink), 2);
    QCOMPARE(MoneyIn(Read(other), 3), std::uint16_t(31337));
    QVERIFY(Leftovers().isEmpty());
  }

  void longestNameSaves_data() {
    QTest::addColumn<int>("length");
    QTest::newRow("241 bytes") << 241;
    QTest::newRow("255 bytes") << 255;
    QTest::newRow("255 bytes of two-byte characters") << -255;
  }

  void longestNameSaves() {
    QFETCH(int, length);
    QString name = length > 0 ? QString(length - 4, 'n') + ".srm" : QString(125, QChar(0xE9)) + "x.srm";
    QCOMPARE(Local(name).size(), qAbs(length));
    const QString path = Path(name);
    Write(path, Plausible(31));
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[1].Galdors = 4321;
    save.Save(path.toStdString());
    QCOMPARE(MoneyIn(Read(path), 1), std::uint16_t(4321));
    CopyFileReplacing(path.toStdString(), (path.left(path.size() - 4) + ".bak").toStdString());
    QVERIFY(Leftovers().isEmpty());
  }

  void readOnlyFileIsRefusedEvenForRoot() {
    const QString path = Path("locked.srm");
    const TImage image = Plausible(32);
    Write(path, image);
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[1].Galdors ^= 1;
    ::chmod(Local(path).constData(), 0444);
    try {
      save.Save(path.toStdString());
      QFAIL("a read-only file must not be written");
    } catch (const EFileError& error) {
      const QString what = QString::fromLocal8Bit(error.what());
      QVERIFY2(what.contains(path) && what.contains("read-only"), qPrintable(what));
    }
    QCOMPARE(Read(path), image);
    QVERIFY(Leftovers().isEmpty());
  }

  void permissions_data() {
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("fileOfNobody");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<bool>("saves");
    QTest::newRow("folder without write permission") << 0555 << false << 0666 << true;
    QTest::newRow("sticky folder, another owner's writable file") << 01777 << false << 0666 << true;
    QTest::newRow("another owner's writable file") << 0777 << false << 0666 << true;
    QTest::newRow("own file") << 0777 << true << 0644 << true;
    QTest::newRow("another owner's file without write permission") << 0777 << false << 0644 << false;
  }

  void permissions() {
    QFETCH(int, folderMode);
    QFETCH(bool, fileOfNobody);
    QFETCH(int, fileMode);
    QFETCH(bool, saves);
    if (::geteuid() != 0) QSKIP("needs root to play the other user");
    QDir(dir_->path()).mkpath("shared");
    const QString folder = Path("shared"), path = Path("shared/game.srm");
    const TImage image = Plausible(33);
    Write(path, image);
    if (fileOfNobody) QCOMPARE(::chown(Local(path).constData(), 65534, 65534), 0);
    ::chmod(Local(path).constData(), static_cast<mode_t>(fileMode));
    ::chmod(Local(folder).constData(), static_cast<mode_t>(folderMode));
    const struct stat before = StatOf(path);

    const QString message = AsNobody([&] {
      TCVsave save;
      save.Open(path.toStdString());
      save.Partidas[5].Galdors = 2468;
      save.Save(path.toStdString());
    });
    ::chmod(Local(folder).constData(), 0755);

    const struct stat after = StatOf(path);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    if (saves) {
      QVERIFY2(message.isEmpty(), qPrintable(message));
      QCOMPARE(MoneyIn(Read(path), 5), std::uint16_t(2468));
    } else {
      QVERIFY2(message.contains(path) && message.contains("Permission denied"), qPrintable(message));
      QCOMPARE(Read(path), image);
    }
    QVERIFY(Leftovers(folder).isEmpty());
  }

  // A save the user may write in a folder that takes no new file from the
  // user (another user's shared folder): the copy of its previous content
  // goes to the user's own state folder, where a save killed midway leaves
  // it, and from where it is restored.
  void copyOfAFolderWithoutNewFilesIsInTheStateFolder() {
    if (::geteuid() != 0) QSKIP("needs root to play the other user");
    QDir(dir_->path()).mkpath("shared");
    QDir(dir_->path()).mkpath("nobody-state");
    const QString folder = Path("shared"), path = Path("shared/game.srm"), state = Path("nobody-state");
    const TImage before = Plausible(39);
    TImage after = before;
    std::fill(after.begin() + 9000, after.end(), 0x77);
    Write(path, before);
    QCOMPARE(::chown(Local(path).constData(), 65534, 65534), 0);
    QCOMPARE(::chown(Local(state).constData(), 65534, 65534), 0);
    ::chmod(Local(folder).constData(), 0755);
    const QByteArray ownState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", Local(state));
    const auto restoreState = qScopeGuard([&] { qputenv("XDG_STATE_HOME", ownState); });
    const QString killed = AsNobody([&] {
      TCVsave save;
      save.Open(path.toStdString());
      save.Image = after;
      for (int s = 1; s <= 5; ++s) save.Partidas[s].ReadFrom(after);
      Faults faults;
      faults.action = [](FileFaults::Call call, const QString&) {
        if (call == FileFaults::Call::Close) ::raise(SIGKILL);
      };
      save.Save(path.toStdString());
    });
    QCOMPARE(killed, QString("child did not finish"));
    QVERIFY(Leftovers(folder).isEmpty());
    QCOMPARE(QDir(state + "/cvsaveeditor").entryList({"*.recovery-*.tmp"}).size(), 1);
    const QString restored = AsNobody([&] {
      const std::vector<TRecoveryCopy> copies = RecoveryCopiesOf(path.toStdString());
      if (copies.size() != 1) throw std::runtime_error("the copy was not found");
      if (ReadRecoveryCopy(copies.front()) != before) throw std::runtime_error("the copy is not the previous content");
      RestoreFromCopy(path.toStdString(), copies.front());
    });
    QVERIFY2(restored.isEmpty(), qPrintable(restored));
    QCOMPARE(Read(path), before);
    QVERIFY(QDir(state + "/cvsaveeditor").entryList({"*.recovery-*.tmp"}).isEmpty());
    // What the file held (the finished save) is kept in the state folder too.
    const QStringList kept = QDir(state + "/cvsaveeditor").entryList({"*.before-restore-*"});
    QCOMPARE(kept.size(), 1);
    QCOMPARE(Read(state + "/cvsaveeditor/" + kept.first()), after);
  }

  void newFileInAFolderWithoutWritePermission() {
    if (::geteuid() != 0) QSKIP("needs root to play the other user");
    QDir(dir_->path()).mkpath("closed");
    Write(Path("game.srm"), Plausible(34));
    ::chmod(Local(Path("game.srm")).constData(), 0644);
    ::chmod(Local(Path("closed")).constData(), 0555);
    const QString message = AsNobody([&] {
      TCVsave save;
      save.Open(Path("game.srm").toStdString());
      save.Save(Path("closed/new.srm").toStdString());
    });
    QVERIFY2(message.contains(Path("closed/new.srm")) && message.contains("cannot create a file in the folder"),
             qPrintable(message));
  }

  // ---- The backup -----------------------------------------------------------

  void backupOfALargeFileInPieces() {
    // Larger than one piece, with a tail that is not a whole piece.
    const QString path = Path("big.srm");
    const TImage image = Random((3u << 20) + 12345, 42);
    Write(path, image);
    CopyFileReplacing(path.toStdString(), (path + ".bak").toStdString());
    QCOMPARE(Read(path + ".bak"), image);
    QVERIFY(Leftovers().isEmpty());
  }

  // ---- Faults at every step ---------------------------------------------------

  void faults_data() {
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<FileFaults::Call>("call");
    QTest::addColumn<bool>("spoil");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("newSize");  // the file has 20000 bytes
    for (const bool inPlace : {false, true}) {
      const char* way = inPlace ? "in place: " : "by rename: ";
      QTest::newRow(QByteArray(way).append("write").constData())
          << inPlace << FileFaults::Call::Write << false << "Input/output error" << 18000;
      QTest::newRow(QByteArray(way).append("fsync").constData())
          << inPlace << FileFaults::Call::Fsync << false << "Input/output error" << 18000;
      QTest::newRow(QByteArray(way).append("close").constData())
          << inPlace << FileFaults::Call::Close << false << "Input/output error" << 18000;
      QTest::newRow(QByteArray(way).append("bytes spoiled on the way").constData())
          << inPlace << FileFaults::Call::Write << true << "differs" << 18000;
    }
    QTest::newRow("by rename: rename") << false << FileFaults::Call::Rename << false << "Input/output error" << 18000;
    QTest::newRow("by rename: naming the unnamed file")
        << false << FileFaults::Call::Link << false << "Input/output error" << 18000;
    QTest::newRow("in place: truncate") << true << FileFaults::Call::Truncate << false << "Input/output error" << 18000;
    // A save that grew the file before it failed: cut back to its old length.
    QTest::newRow("in place, grown: fsync")
        << true << FileFaults::Call::Fsync << false << "Input/output error" << 24000;
    QTest::newRow("in place, grown: bytes spoiled") << true << FileFaults::Call::Write << true << "differs" << 24000;
  }

  void faults() {
    QFETCH(bool, inPlace);
    QFETCH(FileFaults::Call, call);
    QFETCH(bool, spoil);
    QFETCH(QString, reason);
    QFETCH(int, newSize);
    const QString path = Path("game.srm");
    TImage image = Plausible(50, 20000);
    Write(path, image);
    if (inPlace) QVERIFY(::link(Local(path).constData(), Local(Path("second.srm")).constData()) == 0);
    TCVsave save;
    save.Open(path.toStdString());
    save.Image.resize(static_cast<std::size_t>(newSize), 0x77);
    for (int s = 1; s <= 5; ++s) save.Partidas[s].Galdors ^= 0x5A5A;

    QString what;
    {
      Faults faults;
      if (!spoil) faults.failing = call;
      faults.spoil = spoil;
      try {
        save.Save(path.toStdString());
      } catch (const EFileError& error) {
        what = QString::fromLocal8Bit(error.what());
      }
      if (!spoil && call == FileFaults::Call::Link) {
        bool linked = false;
        for (const auto& [seenCall, file] : faults.seen) linked |= seenCall == FileFaults::Call::Link;
        if (!linked) QSKIP("this file system has no unnamed temporary files");
      }
    }
    QVERIFY2(what.contains(path) && what.contains(reason), qPrintable(what));
    QCOMPARE(FirstDifference(Read(path), image), QString());
    QVERIFY(Leftovers().isEmpty());
    QCOMPARE(QString::fromStdString(save.FileName), path);
  }

  void temporaryFileGoesBesideTheTarget() {
    QTemporaryDir elsewhere;
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", Local(elsewhere.path()));
    QDir(dir_->path()).mkpath("saves");
    const QString path = Path("saves/game.srm");
    Write(path, Plausible(51));
    TCVsave save;
    save.Open(path.toStdString());
    Faults faults;
    save.Save(path.toStdString());
    CopyFileReplacing(path.toStdString(), (path + ".bak").toStdString());
    qputenv("TMPDIR", oldTmp);
    int renames = 0;
    for (const auto& [call, file] : faults.seen) {
      if (call == FileFaults::Call::CreateTemporary) QCOMPARE(file, Path("saves"));
      if (call == FileFaults::Call::Rename || call == FileFaults::Call::Link) {
        QCOMPARE(QFileInfo(file).absolutePath(), Path("saves"));
        renames += call == FileFaults::Call::Rename;
      }
    }
    QCOMPARE(renames, 2);
    QVERIFY(QDir(elsewhere.path()).isEmpty());
  }

  void writeFailingMidwayInPlaceRestoresTheFile() {
    const QString path = Path("big.srm");
    const TImage image = Random(32768, 52);
    Write(path, image);
    QVERIFY(::link(Local(path).constData(), Local(Path("alias.srm")).constData()) == 0);
    TCVsave save;
    save.Open(path.toStdString());
    for (int s = 1; s <= 5; ++s) save.Partidas[s].Galdors ^= 0x1111;
    std::fill(save.Image.begin() + 20000, save.Image.end(), 0xEE);

    const QString what = SaveUnderSizeLimit(save, path, 20000);

    QVERIFY2(what.contains(path) && what.contains("File too large"), qPrintable(what));
    QCOMPARE(FirstDifference(Read(path), image), QString());
  }

  // ---- Coarse clocks --------------------------------------------------------

  // An emulator rewriting the save in place, with the same size, within one
  // tick of a coarse clock (FAT, exFAT: 2 s) leaves size and time as they
  // were. Reproduced by setting the time back to the stamped value.
  void sameSizeSameTimeRewriteIsSeen_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("racy");
    QTest::addColumn<TDiskState>("expected");
    QTest::newRow("a save, stamp taken long after its last change") << 16384 << false << TDiskState::Changed;
    QTest::newRow("a save, stamp taken within the tick") << 16384 << true << TDiskState::Changed;
    QTest::newRow("a large file, stamp taken within the tick") << (2 << 20) << true << TDiskState::Changed;
    // The one case left to the time stamp: a large file (no save is one)
    // whose stamp was taken well after its last change, rewritten by a
    // program that then sets the time back on purpose.
    QTest::newRow("a large file, stamp taken long after") << (2 << 20) << false << TDiskState::Unchanged;
  }

  void sameSizeSameTimeRewriteIsSeen() {
    QFETCH(int, size);
    QFETCH(bool, racy);
    QFETCH(TDiskState, expected);
    const QString path = Path("game.srm");
    const TImage image = Plausible(25, static_cast<std::size_t>(size));
    Write(path, image);
    if (!racy) {
      const struct timespec past[2] = {{1000, 0}, {1000, 0}};
      ::utimensat(AT_FDCWD, Local(path).constData(), past, 0);
    }
    TCVsave save;
    save.Open(path.toStdString());
    QCOMPARE(save.Stamp.Racy(), racy);
    TImage theirs = image;
    theirs[Money(2)] ^= 0x21;
    {
      // In place, as an emulator flushes its battery memory.
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadWrite));
      QVERIFY(file.write(reinterpret_cast<const char*>(theirs.data()), qint64(theirs.size())) == qint64(theirs.size()));
    }
    const struct timespec stamped[2] = {{0, UTIME_OMIT},
                                        {save.Stamp.modifiedNs / 1000000000, save.Stamp.modifiedNs % 1000000000}};
    QCOMPARE(::utimensat(AT_FDCWD, Local(path).constData(), stamped, 0), 0);
    QVERIFY(StampOf(path.toStdString()).SameMetadata(save.Stamp));
    QCOMPARE(save.DiskState(path.toStdString()), expected);
  }

  // Save As onto another file of the same folder is never the document's own
  // file, even while the own file has changed: only the same inode is.
  void anotherFileOnTheSameDeviceIsNotTheOwnFile() {
    const QString path = Path("game.srm"), other = Path("other.srm");
    Write(path, Plausible(26));
    Write(other, Plausible(27));
    TCVsave save;
    save.Open(path.toStdString());
    TImage changed = Plausible(26);
    changed[Money(1)] ^= 1;
    Write(path, changed);
    QVERIFY(!save.IsOwnFile(other.toStdString()));
    QCOMPARE(save.DiskState(other.toStdString()), TDiskState::Unchanged);
    QCOMPARE(save.DiskState(path.toStdString()), TDiskState::Changed);
  }

  // ---- What the user agreed to write over ------------------------------------

  // The disk is compared with what the user agreed to as the write begins and
  // again right before the replace: a change at any moment stops the save.
  void changeDuringTheSaveStopsIt_data() {
    QTest::addColumn<QString>("when");
    QTest::addColumn<bool>("backup");
    QTest::newRow("before the write begins") << "before" << false;
    QTest::newRow("before the write begins, with a backup") << "before" << true;
    QTest::newRow("while the temporary file is written") << "during" << false;
    QTest::newRow("while the temporary file is written, with a backup") << "during" << true;
    QTest::newRow("while the backup is copied") << "backup" << true;
  }

  void changeDuringTheSaveStopsIt() {
    QFETCH(QString, when);
    QFETCH(bool, backup);
    const QString path = Path("game.srm"), bak = path + ".bak";
    const TImage image = Plausible(28), older = Random(500, 29);
    Write(path, image);
    Write(bak, older);
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[1].Galdors ^= 0x1234;
    TImage theirs = image;
    theirs[Money(4)] ^= 0x42;
    if (when == "before") Write(path, theirs);
    Faults faults;
    // The backup's copy is flushed first, when there is one.
    const int changeAtFlush = when == "backup" ? 1 : when == "during" ? (backup ? 2 : 1) : 0;
    int flushes = 0;
    faults.action = [&](FileFaults::Call call, const QString&) {
      if (call == FileFaults::Call::Fsync && ++flushes == changeAtFlush) Write(path, theirs);
    };
    QVERIFY_THROWS_EXCEPTION(EFileChanged, save.Save(path.toStdString(), TSaveOptions{backup, save.Stamp, {}}));
    QCOMPARE(Read(path), theirs);
    QCOMPARE(Read(bak), when == "during" && backup ? image : older);
    QVERIFY(Leftovers().isEmpty());
    // Agreed to the new version, the save goes through.
    const TFileStamp agreed = StampOf(path.toStdString(), true);
    save.Save(path.toStdString(), TSaveOptions{backup, agreed, {}});
    QCOMPARE(MoneyIn(Read(path), 1), save.Partidas[1].Galdors);
    if (backup) QCOMPARE(Read(bak), theirs);
  }

  // Another program renames a new version over the save at the very moment
  // the new file takes its place, after every look: the version that came
  // out is seen and put back, and the question comes again. No keeps the
  // other program's version; Yes writes over it, agreed to this time.
  void versionSlippedInAtTheReplaceIsPutBack_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("No keeps the other program's version") << false;
    QTest::newRow("Yes writes over it") << true;
  }
  void versionSlippedInAtTheReplaceIsPutBack() {
    QFETCH(bool, replace);
    const QString path = Path("game.srm");
    const TImage image = Plausible(37);
    TImage theirs = image;
    theirs[Money(2)] ^= 0x21;
    Write(path, image);
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[1].Galdors ^= 0x1111;
    Faults faults;
    int slipped = 0;
    faults.action = [&](FileFaults::Call call, const QString&) {
      if (call != FileFaults::Call::Rename || slipped++ > 0) return;
      Write(Path("theirs.new"), theirs);
      QCOMPARE(::rename(Local(Path("theirs.new")).constData(), Local(path).constData()), 0);
    };
    QStringList asked;
    const auto ask = [&](TSaveQuestion question) {
      asked << (question == TSaveQuestion::ReplaceChanged ? "replace changed" : "other");
      return replace ? TSaveAnswer::Yes : TSaveAnswer::No;
    };
    Write(Path("one"), {});
    Write(Path("two"), {});
    const bool exchanges = ::renameat2(AT_FDCWD, Local(Path("one")).constData(), AT_FDCWD,
                                       Local(Path("two")).constData(), RENAME_EXCHANGE) == 0;
    QFile::remove(Path("one"));
    QFile::remove(Path("two"));
    if (!exchanges) QSKIP("this file system cannot exchange two names: the look before the rename is all there is");
    const TSaveOutcome outcome = SaveAsking(save, path.toStdString(), TSaveRequest{false, std::nullopt, nullptr}, ask);
    QCOMPARE(asked, QStringList{"replace changed"});
    QCOMPARE(outcome, replace ? TSaveOutcome::Saved : TSaveOutcome::Declined);
    QCOMPARE(MoneyIn(Read(path), 1), replace ? save.Partidas[1].Galdors : MoneyIn(image, 1));
    QCOMPARE(MoneyIn(Read(path), 2), MoneyIn(replace ? image : theirs, 2));
    QVERIFY(Leftovers().isEmpty());
  }

  // A writer renames a new version over the save every few hundred
  // microseconds (at most 4000 versions, at most 4 s) while the editor
  // saves 20 times, agreeing each time it is asked (up to a bound): every
  // save ends, the file is always whole (ours or one of the writer's), and
  // no temporary file is left. The figures say how often a version slipped
  // in and the question came again.
  void savesAgainstARenamingWriter() {
    const QString path = Path("game.srm");
    const TImage image = Plausible(40);
    Write(path, image);
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[1].Galdors = 0xABCD;
    const pid_t writer = StartChild([&] {
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(4);
      TImage version = image;
      for (int n = 1; n <= 4000 && std::chrono::steady_clock::now() < end; ++n) {
        version[Money(3)] = static_cast<std::uint8_t>(n);
        version[Money(3) + 1] = static_cast<std::uint8_t>(n >> 8);
        const QString next = Path("writer.new");
        Write(next, version);
        ::rename(Local(next).constData(), Local(path).constData());
        ::usleep(300);
      }
    });
    int saved = 0, asked = 0;
    for (int round = 0; round < 20; ++round) {
      const auto ask = [&](TSaveQuestion question) {
        ++asked;
        return question == TSaveQuestion::ReplaceChanged && asked < 400 ? TSaveAnswer::Yes : TSaveAnswer::No;
      };
      if (SaveAsking(save, path.toStdString(), TSaveRequest{false, std::nullopt, nullptr}, ask) ==
          TSaveOutcome::Saved) {
        ++saved;
      }
      const TImage now = Read(path);
      QVERIFY(now.size() == image.size() && std::equal(image.begin(), image.begin() + 64, now.begin()));
    }
    QVERIFY(WIFEXITED(WaitForChild(writer)));
    QVERIFY2(Leftovers().isEmpty(), qPrintable(Leftovers().join(", ")));
    qInfo("20 saves against a renaming writer: %d saved, %d questions", saved, asked);
  }

  // A folder put at the save's name while it was written: the save stops,
  // writes nothing, and says what it found in words.
  void folderPutAtTheNameDuringTheSave() {
    const QString path = Path("game.srm");
    Write(path, Plausible(38));
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[1].Galdors ^= 0x0101;
    Faults faults;
    faults.action = [&](FileFaults::Call call, const QString&) {
      if (call != FileFaults::Call::Fsync || QFileInfo(path).isDir()) return;
      QFile::remove(path);
      QDir().mkpath(path);
    };
    QString what;
    try {
      SaveAsking(save, path.toStdString(), TSaveRequest{false, std::nullopt, nullptr},
                 [](TSaveQuestion) { return TSaveAnswer::Yes; });
    } catch (const EFileError& error) {
      what = QString::fromLocal8Bit(error.what());
    }
    QVERIFY2(what.startsWith("Cannot write \"" + path + "\"") && what.contains("a folder") &&
                 what.contains("nothing was written"),
             qPrintable(what));
    QVERIFY(QFileInfo(path).isDir());
    QVERIFY(Leftovers().isEmpty());
  }

  // A missing file was agreed to: the save creates it, unless another
  // program has put something there meanwhile.
  void agreedMissingFile() {
    const QString path = Path("game.srm");
    Write(path, Plausible(35));
    TCVsave save;
    save.Open(path.toStdString());
    QFile::remove(path);
    TFileStamp now;
    QCOMPARE(save.DiskState(path.toStdString(), save.Stamp, &now), TDiskState::Missing);
    QVERIFY(!now.known);
    Write(path, Plausible(36));
    QVERIFY_THROWS_EXCEPTION(EFileChanged, save.Save(path.toStdString(), TSaveOptions{false, now, {}}));
    QCOMPARE(Read(path), Plausible(36));
    QFile::remove(path);
    save.Save(path.toStdString(), TSaveOptions{false, now, {}});
    QVERIFY(save.CheckImage() && Read(path) == save.Image);
  }

  // ---- The backup --------------------------------------------------------------

  void backupIsAlwaysANewFile_data() {
    QTest::addColumn<QString>("planted");
    QTest::newRow("a symbolic link to another file") << "symlink";
    QTest::newRow("a hard link to another file") << "hardlink";
    QTest::newRow("an older backup") << "file";
  }

  void backupIsAlwaysANewFile() {
    QFETCH(QString, planted);
    const QString path = Path("game.srm"), victim = Path("victim.txt"), bak = path + ".bak";
    const TImage image = Plausible(40), precious = Random(300, 41);
    Write(path, image);
    Write(victim, precious);
    if (planted == "symlink") QVERIFY(QFile::link(victim, bak));
    if (planted == "hardlink") QCOMPARE(::link(Local(victim).constData(), Local(bak).constData()), 0);
    if (planted == "file") Write(bak, precious);
    const ino_t before = StatOf(bak).st_ino;
    CopyFileReplacing(path.toStdString(), bak.toStdString());
    QCOMPARE(Read(victim), precious);
    QVERIFY(!QFileInfo(bak).isSymLink());
    QVERIFY(StatOf(bak).st_ino != before);
    QCOMPARE(int(StatOf(bak).st_nlink), 1);
    QCOMPARE(Read(bak), image);
    QVERIFY(Leftovers().isEmpty());
  }

  // A private save keeps a private backup; the backup has the save's group
  // also in a folder that would give new files its own group (setgid).
  void backupTakesTheSavesPermissionsAndGroup_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("setgidFolder");
    QTest::newRow("0600") << 0600 << false;
    QTest::newRow("0640 in a setgid folder") << 0640 << true;
    QTest::newRow("0664") << 0664 << false;
  }

  void backupTakesTheSavesPermissionsAndGroup() {
    QFETCH(int, mode);
    QFETCH(bool, setgidFolder);
    QDir(dir_->path()).mkpath("saves");
    const QString folder = Path("saves"), path = Path("saves/game.srm");
    Write(path, Plausible(43));
    if (setgidFolder) {
      QCOMPARE(::chown(Local(folder).constData(), 0, 65534), 0);
      QCOMPARE(::chmod(Local(folder).constData(), 02775), 0);
      QCOMPARE(::chown(Local(path).constData(), 0, 0), 0);
    }
    QCOMPARE(::chmod(Local(path).constData(), static_cast<mode_t>(mode)), 0);
    const mode_t oldMask = ::umask(022);
    CopyFileReplacing(path.toStdString(), (path + ".bak").toStdString());
    ::umask(oldMask);
    const struct stat backup = StatOf(path + ".bak"), original = StatOf(path);
    QCOMPARE(int(backup.st_mode & 07777), mode);
    QCOMPARE(backup.st_gid, original.st_gid);
  }

  // The save's own checks come first: a save that is refused touches no
  // backup.
  void refusedSaveTouchesNoBackup_data() {
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only file") << "readonly"
                                    << "read-only";
    QTest::newRow("immutable file") << "+i"
                                    << "the file is marked immutable (chattr +i)";
    QTest::newRow("append-only file") << "+a"
                                      << "the file is marked append-only (chattr +a)";
    QTest::newRow("a folder at the save's name") << "folder"
                                                 << "Is a directory";
  }

  void refusedSaveTouchesNoBackup() {
    QFETCH(QString, refusal);
    QFETCH(QString, reason);
    const QString path = Path("game.srm"), bak = path + ".bak";
    const TImage image = Plausible(44), older = Random(400, 45);
    Write(path, image);
    Write(bak, older);
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[1].Galdors ^= 0x0F0F;
    const QString target = refusal == "folder" ? Path("folder.srm") : path;
    if (refusal == "folder") {
      QDir(dir_->path()).mkpath("folder.srm");
      Write(target + ".bak", older);
    }
    if (refusal == "readonly") ::chmod(Local(path).constData(), 0444);
    if (refusal.startsWith('+') && !Chattr(refusal, path)) QSKIP("chattr is not available on this file system");
    QString what;
    try {
      save.Save(target.toStdString(), TSaveOptions{true, std::nullopt, {}});
    } catch (const EFileError& error) {
      what = QString::fromLocal8Bit(error.what());
    }
    if (refusal.startsWith('+')) Chattr("-" + refusal.mid(1), path);
    QVERIFY2(what.contains(target) && what.contains(reason), qPrintable(what));
    QCOMPARE(Read(path), image);
    QCOMPARE(Read(target + ".bak"), older);
    QVERIFY(Leftovers().isEmpty());
  }

  void backupNameFits_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("fits");
    QTest::newRow("251 bytes") << 251 << true;
    QTest::newRow("252 bytes") << 252 << false;
    QTest::newRow("255 bytes") << 255 << false;
  }

  void backupNameFits() {
    QFETCH(int, length);
    QFETCH(bool, fits);
    const QString name = QString(length - 4, 'n') + ".srm";
    QCOMPARE(TCVsave::BackupFits(Path(name).toStdString()), fits);
  }

  // ---- Keeping what a rename would lose ------------------------------------------

  void extendedAttributes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("renamed");
    QTest::newRow("a download tag (user namespace) is copied") << "user.xdg.origin.url" << true;
    QTest::newRow("another namespace keeps the file in place") << "trusted.cvse.test" << false;
  }

  void extendedAttributes() {
    QFETCH(QString, name);
    QFETCH(bool, renamed);
    const QString path = Path("game.srm");
    Write(path, Plausible(53));
    const QByteArray value = "https://example.org/game.srm";
    if (::setxattr(Local(path).constData(), name.toLatin1().constData(), value.constData(), value.size(), 0) != 0) {
      QSKIP(qPrintable("extended attribute not supported here: " + QString::fromLocal8Bit(std::strerror(errno))));
    }
    const ino_t inode = StatOf(path).st_ino;
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[2].Galdors = 1111;
    save.Save(path.toStdString());
    QCOMPARE(StatOf(path).st_ino != inode, renamed);
    char kept[256] = {};
    const ssize_t length = ::getxattr(Local(path).constData(), name.toLatin1().constData(), kept, sizeof kept);
    QCOMPARE(QByteArray(kept, int(std::max<ssize_t>(length, 0))), value);
    QCOMPARE(MoneyIn(Read(path), 2), std::uint16_t(1111));
    QVERIFY(Leftovers().isEmpty());
  }

  // On file systems without owners (FAT through FUSE), fchown and fchmod say
  // "not supported": nothing to keep, the rename path stays. A refusal means
  // something could not be kept: in place.
  void ownersAndModesThatCannotBeSet_data() {
    QTest::addColumn<FileFaults::Call>("call");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("renamed");
    QTest::newRow("fchown not supported") << FileFaults::Call::Chown << int(ENOSYS) << true;
    QTest::newRow("fchmod not supported") << FileFaults::Call::Chmod << int(EOPNOTSUPP) << true;
    QTest::newRow("fchown refused") << FileFaults::Call::Chown << int(EPERM) << false;
    QTest::newRow("fchmod refused") << FileFaults::Call::Chmod << int(EPERM) << false;
  }

  void ownersAndModesThatCannotBeSet() {
    QFETCH(FileFaults::Call, call);
    QFETCH(int, error);
    QFETCH(bool, renamed);
    const QString path = Path("game.srm");
    Write(path, Plausible(54));
    const ino_t inode = StatOf(path).st_ino;
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[3].Galdors = 2222;
    Faults faults;
    faults.failing = call;
    faults.error = error;
    save.Save(path.toStdString());
    QCOMPARE(StatOf(path).st_ino != inode, renamed);
    QCOMPARE(MoneyIn(Read(path), 3), std::uint16_t(2222));
    QVERIFY(Leftovers().isEmpty());
  }

  // A folder that only takes new names (append-only) refuses the rename over
  // the old file: the save is written in place, and nothing is left there.
  // A backup in a folder that only takes new names: a first backup appears
  // whole under its name; an old one cannot be replaced, which the save
  // says, changing nothing. Neither leaves a file that could never be
  // removed (the folder would collect one per Save).
  void backupInAnAppendOnlyFolder_data() {
    QTest::addColumn<bool>("oldBackup");
    QTest::newRow("first backup") << false;
    QTest::newRow("an old backup there") << true;
  }
  void backupInAnAppendOnlyFolder() {
    QFETCH(bool, oldBackup);
    QDir(dir_->path()).mkpath("log");
    const QString folder = Path("log"), path = Path("log/game.srm");
    const TImage image = Plausible(56), older = Plausible(57);
    Write(path, image);
    if (oldBackup) Write(path + ".bak", older);
    if (!Chattr("+a", folder)) QSKIP("chattr +a is not available on this file system");
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[4].Galdors = 4444;
    QString what;
    try {
      save.Save(path.toStdString(), TSaveOptions{true, save.Stamp, {}});
    } catch (const EFileError& error) {
      what = QString::fromLocal8Bit(error.what());
    }
    const QStringList left = Leftovers(folder);
    Chattr("-a", folder);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
    if (oldBackup) {
      QVERIFY2(what.contains(path + ".bak") && what.contains("append-only"), qPrintable(what));
      QCOMPARE(Read(path + ".bak"), older);
      QCOMPARE(Read(path), image);
    } else {
      QVERIFY2(what.isEmpty(), qPrintable(what));
      QCOMPARE(Read(path + ".bak"), image);
      QCOMPARE(MoneyIn(Read(path), 4), std::uint16_t(4444));
    }
  }

  void appendOnlyFolderWritesInPlace() {
    QDir(dir_->path()).mkpath("log");
    const QString folder = Path("log"), path = Path("log/game.srm");
    Write(path, Plausible(55));
    const ino_t inode = StatOf(path).st_ino;
    if (!Chattr("+a", folder)) QSKIP("chattr +a is not available on this file system");
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[4].Galdors = 3333;
    QString what;
    try {
      save.Save(path.toStdString());
    } catch (const EFileError& error) {
      what = QString::fromLocal8Bit(error.what());
    }
    const QStringList left = Leftovers(folder);
    Chattr("-a", folder);
    QVERIFY2(what.isEmpty(), qPrintable(what));
    QCOMPARE(StatOf(path).st_ino, inode);
    QCOMPARE(MoneyIn(Read(path), 4), std::uint16_t(3333));
    QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
  }

  // ---- Writing in place ------------------------------------------------------------

  // A save of the same size is not truncated: some file systems refuse it.
  void sameSizeInPlaceNeedsNoTruncate() {
    const QString path = Path("game.srm");
    Write(path, Plausible(56));
    QVERIFY(::link(Local(path).constData(), Local(Path("alias.srm")).constData()) == 0);
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[1].Galdors = 4444;
    Faults faults;
    faults.failing = FileFaults::Call::Truncate;
    faults.error = EPERM;
    save.Save(path.toStdString());
    QCOMPARE(MoneyIn(Read(path), 1), std::uint16_t(4444));
  }

  void notEnoughSpaceRefusesBeforeWriting() {
    const QString path = Path("game.srm");
    const TImage image = Plausible(57);
    Write(path, image);
    QVERIFY(::link(Local(path).constData(), Local(Path("alias.srm")).constData()) == 0);
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[1].Galdors ^= 0x5555;
    Faults faults;
    faults.failing = FileFaults::Call::Reserve;
    faults.error = ENOSPC;
    QString what;
    try {
      save.Save(path.toStdString());
    } catch (const EFileError& error) {
      what = QString::fromLocal8Bit(error.what());
    }
    QVERIFY2(what.contains(path) && what.contains("not enough free space") && what.contains("was not changed"),
             qPrintable(what));
    QVERIFY(faults.Paths(FileFaults::Call::Write).isEmpty());
    QCOMPARE(Read(path), image);
    QVERIFY(Leftovers().isEmpty());
  }

  // While a file is written in place, a hidden copy of its previous content
  // lies beside it, complete before the first byte changes; it goes once the
  // new content is verified.
  void previousContentIsKeptWhileWritingInPlace() {
    const QString path = Path("game.srm");
    const TImage image = Plausible(58);
    Write(path, image);
    QVERIFY(::link(Local(path).constData(), Local(Path("alias.srm")).constData()) == 0);
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[1].Galdors ^= 0x3C3C;
    Faults faults;
    QStringList copies;
    bool copyWasWhole = false;
    int copyMode = -1;
    faults.action = [&](FileFaults::Call call, const QString&) {
      if (call != FileFaults::Call::Write || !copies.isEmpty()) return;
      copies = Leftovers();
      const std::vector<TRecoveryCopy> proven = RecoveryCopiesOf(path.toStdString());
      copyWasWhole = copies.size() == 1 && proven.size() == 1 && ReadRecoveryCopy(proven.front()) == image;
      // Read while the copy is there: it holds the save's content, for the user alone.
      if (copies.size() == 1) copyMode = int(StatOf(Path(copies.first())).st_mode & 07777);
    };
    // A desktop's usual umask, which would leave a new file readable by all.
    const mode_t oldMask = ::umask(022);
    save.Save(path.toStdString());
    ::umask(oldMask);
    QCOMPARE(copies.size(), 1);
    QVERIFY(copyWasWhole);
    QCOMPARE(copyMode, 0600);
    QVERIFY(Leftovers().isEmpty());
  }

  // After a failed write in place the message says what the file holds, as
  // read back: its previous content (plain error), or a damaged file whose
  // previous content is kept in the hidden copy.
  void repairSaysWhatTheFileHolds_data() {
    QTest::addColumn<FileFaults::Call>("call");
    QTest::addColumn<int>("passes");
    QTest::addColumn<bool>("repairFails");
    QTest::addColumn<QString>("holds");
    QTest::newRow("flush fails, also in the repair: previous content")
        << FileFaults::Call::Fsync << 0 << false << "previous";
    QTest::newRow("second piece fails, repair refused: damaged, copy kept")
        << FileFaults::Call::Write << 1 << true << "damaged";
    QTest::newRow("read-back fails after a whole write, repair refused: new content")
        << FileFaults::Call::Close << 0 << true << "new";
  }

  void repairSaysWhatTheFileHolds() {
    QFETCH(FileFaults::Call, call);
    QFETCH(int, passes);
    QFETCH(bool, repairFails);
    QFETCH(QString, holds);
    const QString path = Path("big.srm");
    const TImage image = Random((2u << 20) + 100, 59);
    Write(path, image);
    QVERIFY(::link(Local(path).constData(), Local(Path("alias.srm")).constData()) == 0);
    TCVsave save;
    save.Open(path.toStdString());
    std::fill(save.Image.begin() + 20000, save.Image.end(), 0xAB);
    const TImage wanted = [&] {
      TImage copy = save.Image;
      for (int s = 1; s <= 5; ++s) save.Partidas[s].WriteTo(copy);
      return copy;
    }();
    Faults faults;
    faults.failing = call;
    faults.passes = passes;
    faults.repairFails = repairFails;
    QString what;
    try {
      save.Save(path.toStdString());
    } catch (const EFileError& error) {
      what = QString::fromLocal8Bit(error.what());
    }
    QVERIFY2(what.contains(path), qPrintable(what));
    const QStringList left = Leftovers();
    if (holds == "previous") {
      QVERIFY2(!what.contains("could not be written back") && !what.contains("new content") &&
                   what.contains("the file was not changed"),
               qPrintable(what));
      QCOMPARE(FirstDifference(Read(path), image), QString());
      QVERIFY(left.isEmpty());
    } else if (holds == "new") {
      QVERIFY2(what.contains("holds the new content"), qPrintable(what));
      QCOMPARE(FirstDifference(Read(path), wanted), QString());
      QVERIFY(left.isEmpty());
    } else {
      QVERIFY2(what.contains("could not be written back") && left.size() == 1 && what.contains(left.first()),
               qPrintable(what + " / " + left.join(", ")));
      const std::vector<TRecoveryCopy> proven = RecoveryCopiesOf(path.toStdString());
      QCOMPARE(proven.size(), std::size_t{1});
      QCOMPARE(FirstDifference(ReadRecoveryCopy(proven.front()), image), QString());
    }
  }

  // ---- Flushes and termination requests ---------------------------------------------

  // The temporary file is flushed after its last byte and before it replaces
  // the target.
  void flushesComeInOrder() {
    const QString path = Path("game.srm");
    Write(path, Plausible(62));
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[5].Galdors ^= 1;
    Faults faults;
    save.Save(path.toStdString());
    const qsizetype lastWrite = faults.IndexOf(FileFaults::Call::Write, true);
    const qsizetype flush = faults.IndexOf(FileFaults::Call::Fsync, true);
    const qsizetype rename = faults.IndexOf(FileFaults::Call::Rename);
    QVERIFY(lastWrite >= 0 && lastWrite < flush && flush < rename);
    QCOMPARE(faults.Paths(FileFaults::Call::Fsync).size(), 1);
  }

  // A termination request that arrives at any step of a save waits until the
  // save is over: the file is whole and new, nothing is left, and then the
  // process ends as asked.
  void terminationWaitsForTheSave_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<FileFaults::Call>("at");
    QTest::newRow("unnamed temporary file, at the rename") << "unnamed" << FileFaults::Call::Rename;
    QTest::newRow("unnamed temporary file, at its naming") << "unnamed" << FileFaults::Call::Link;
    QTest::newRow("named temporary file, while it is written") << "named" << FileFaults::Call::Write;
    QTest::newRow("named temporary file, at the rename") << "named" << FileFaults::Call::Rename;
    QTest::newRow("in place, while it is written") << "in place" << FileFaults::Call::Write;
    QTest::newRow("in place, at the flush") << "in place" << FileFaults::Call::Fsync;
  }

  void terminationWaitsForTheSave() {
    QFETCH(QString, way);
    QFETCH(FileFaults::Call, at);
    const QString path = Path("game.srm");
    const TImage image = Plausible(63, (3u << 20) + 7);
    Write(path, image);
    if (way == "in place") QVERIFY(::link(Local(path).constData(), Local(Path("alias.srm")).constData()) == 0);
    TCVsave save;
    save.Open(path.toStdString());
    for (int s = 1; s <= 5; ++s) save.Partidas[s].Galdors ^= 0x7777;
    TImage wanted = save.Image;
    for (int s = 1; s <= 5; ++s) save.Partidas[s].WriteTo(wanted);

    const int status = InChild([&] {
      Faults faults;
      if (way == "named") {
        faults.failing = FileFaults::Call::CreateUnnamed;
        faults.error = EOPNOTSUPP;
      }
      int seenAt = 0;
      faults.action = [&](FileFaults::Call call, const QString&) {
        // The second write is the middle of the file.
        if (call == at && ++seenAt == (at == FileFaults::Call::Write ? 2 : 1)) {
          ::raise(SIGTERM);
        }
      };
      save.Save(path.toStdString());
      ::_exit(7);  // not reached: the held signal ends the process after the save
    });
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM, qPrintable(QString::number(status)));
    QCOMPARE(FirstDifference(Read(path), wanted), QString());
    QVERIFY2(Leftovers().isEmpty(), qPrintable(Leftovers().join(", ")));
  }

  // ---- Reading ------------------------------------------------------------------------

  // A file that keeps growing while it is read is refused instead of being
  // followed until memory runs out.
  // ---- Access lists ------------------------------------------------------------

  // A save without an access list of its own, in a folder whose default list
  // lets a named user read new files: the save and its backup stay as
  // private as the save was (the new files would inherit the default list).
  void accessListsDoNotWiden() {
    const QString folder = Path("shared");
    QDir(dir_->path()).mkpath("shared");
    const QString path = folder + "/game.srm";
    Write(path, Plausible(73));
    QVERIFY(::chmod(Local(path).constData(), 0600) == 0);
    if (!SetAccessList({"-d", "-m", "u:nobody:r", folder})) QSKIP("setfacl cannot set a default list here");
    QVERIFY(AccessListOf(path).isEmpty());
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[1].Galdors ^= 0x1234;
    save.Save(path.toStdString(), TSaveOptions{true, save.Stamp, {}});
    for (const QString& file : {path, path + ".bak"}) {
      QVERIFY2(AccessListOf(file).isEmpty(), qPrintable(file));
      QCOMPARE(int(StatOf(file).st_mode & 0777), 0600);
      // The named user of the folder's list cannot read it.
      QVERIFY(!AsNobody([&] { ReadWholeFile(file.toStdString()); }).isEmpty());
    }
  }

  // A save with a list of its own (a named user may read it, its own group
  // may not): the save keeps it, and the backup gets exactly the same list.
  void backupGetsTheSavesAccessList() {
    const QString path = Path("listed.srm");
    Write(path, Plausible(74));
    if (!SetAccessList({"-m", "u:nobody:r,g::---,o::---", path})) QSKIP("setfacl cannot set a list here");
    const QByteArray list = AccessListOf(path);
    QVERIFY(!list.isEmpty());
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[1].Galdors ^= 0x4321;
    save.Save(path.toStdString(), TSaveOptions{true, save.Stamp, {}});
    QCOMPARE(AccessListOf(path), list);
    QCOMPARE(AccessListOf(path + ".bak"), list);
    QCOMPARE(int(StatOf(path + ".bak").st_mode & 0777), int(StatOf(path).st_mode & 0777));
  }

  // The hidden copy of the previous content made while writing in place is
  // the user's alone, also in a folder whose default list names another user.
  void hiddenCopyIsPrivateUnderADefaultList() {
    const QString folder = Path("shared");
    QDir(dir_->path()).mkpath("shared");
    const QString path = folder + "/game.srm";
    const TImage image = Plausible(75);
    Write(path, image);
    QVERIFY(::link(Local(path).constData(), Local(folder + "/alias.srm").constData()) == 0);
    if (!SetAccessList({"-d", "-m", "u:nobody:r", folder})) QSKIP("setfacl cannot set a default list here");
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[1].Galdors ^= 0x0101;
    Faults faults;
    QStringList copies;
    QByteArray copyList = "not seen";
    int copyMode = -1;
    faults.action = [&](FileFaults::Call call, const QString&) {
      if (call != FileFaults::Call::Write || !copies.isEmpty()) return;
      copies = Leftovers(folder);
      if (copies.size() != 1) return;
      copyList = AccessListOf(folder + "/" + copies.first());
      copyMode = int(StatOf(folder + "/" + copies.first()).st_mode & 07777);
    };
    save.Save(path.toStdString());
    QCOMPARE(copies.size(), 1);
    QCOMPARE(copyList, QByteArray());
    QCOMPARE(copyMode, 0600);
  }

  // A change after the check that starts a save and before its backup copy
  // begins: the copy finds another program's version, replaces nothing, and
  // the old backup stays; the save stops.
  void changeBeforeTheBackupCopyKeepsTheOldBackup() {
    const QString path = Path("game.srm");
    const TImage image = Plausible(70), older = Plausible(71);
    Write(path, image);
    Write(path + ".bak", older);
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[1].Galdors ^= 0x0F0F;
    TImage theirs = image;
    theirs[Money(2)] ^= 0x01;
    Faults faults;
    bool changed = false;
    // The backup's temporary file is the first one made: the check has run.
    faults.action = [&](FileFaults::Call call, const QString&) {
      if (call != FileFaults::Call::CreateTemporary || changed) return;
      changed = true;
      QFile file(path);
      if (file.open(QIODevice::ReadWrite))
        file.write(reinterpret_cast<const char*>(theirs.data()), qint64(theirs.size()));
    };
    QVERIFY_THROWS_EXCEPTION(EFileChanged, save.Save(path.toStdString(), TSaveOptions{true, save.Stamp, {}}));
    QVERIFY(changed);
    QCOMPARE(Read(path + ".bak"), older);
    QCOMPARE(Read(path), theirs);
    QVERIFY(Leftovers().isEmpty());
  }

  // A growing save written in place on a really full file system (a small
  // tmpfs): the growth is secured first, so the save is refused with nothing
  // changed instead of running out of space halfway.
  void growingInPlaceOnAFullFileSystem() {
    const QString mountPoint = Path("small");
    QDir(dir_->path()).mkpath("small");
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", mountPoint}) != 0) {
      QSKIP("cannot mount a tmpfs here (not root, or not allowed)");
    }
    struct Unmount {
      QString at;
      ~Unmount() { QProcess::execute("umount", {at}); }
    } unmount{mountPoint};
    const QString path = mountPoint + "/game.srm";
    const TImage image = Plausible(72);
    Write(path, image);
    QVERIFY(::link(Local(path).constData(), Local(mountPoint + "/alias.srm").constData()) == 0);
    // Fill it (one write of a known size) so that 24 KiB stay free: room for
    // the hidden copy of the 16 KiB save, not for 48 KiB of growth.
    struct statvfs space {};
    QCOMPARE(::statvfs(Local(mountPoint).constData(), &space), 0);
    const qint64 free = qint64(space.f_bavail) * qint64(space.f_frsize);
    QVERIFY(free > 24 * 1024);
    Write(mountPoint + "/filler", TImage(static_cast<std::size_t>(free - 24 * 1024), 0x55));
    TCVsave save;
    save.Open(path.toStdString());
    save.Image.resize(64 * 1024, 0x66);
    QString what;
    try {
      save.Save(path.toStdString());
    } catch (const EFileError& error) {
      what = QString::fromLocal8Bit(error.what());
    }
    QVERIFY2(what.contains("not enough free space") && what.contains("was not changed"), qPrintable(what));
    QCOMPARE(Read(path), image);
    QVERIFY(Leftovers(mountPoint).isEmpty());
  }

  // A full copy-on-write file system (Btrfs, loop-mounted): a hard-linked
  // save written in place needs room for all of its new content and for the
  // kept copy of the previous one. With free space between one and two
  // times its size, the save is refused with nothing changed (the space
  // check counted the new content alone, and the write ran out midway).
  void fullCopyOnWriteFileSystem_data() {
    QTest::addColumn<double>("freeTimesSize");
    QTest::newRow("1.2 times the size free") << 1.2;
    QTest::newRow("1.5 times") << 1.5;
    QTest::newRow("1.9 times") << 1.9;
  }
  void fullCopyOnWriteFileSystem() {
    QFETCH(double, freeTimesSize);
    const QString mountPoint = Path("mnt");
    const QString why = MountImage(Path("btrfs.img"), 128, {"mkfs.btrfs", "-q", "-f", "--mixed"}, mountPoint);
    if (!why.isEmpty()) QSKIP(qPrintable(why));
    const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {mountPoint}); });
    const QString path = mountPoint + "/game.srm";
    const TImage first = Random(2u << 20, 66);
    Write(path, first);
    QVERIFY(::link(Local(path).constData(), Local(mountPoint + "/alias.srm").constData()) == 0);
    ::sync();
    // One filler of a computed size leaves the free space wanted.
    struct statvfs space {};
    QCOMPARE(::statvfs(Local(mountPoint).constData(), &space), 0);
    const qint64 free = qint64(space.f_bavail) * qint64(space.f_frsize);
    const qint64 keep = qint64(freeTimesSize * double(first.size()));
    if (free <= keep) QSKIP("the image holds too little room");
    Write(mountPoint + "/filler", TImage(static_cast<std::size_t>(free - keep), 0x5A));
    ::sync();
    TCVsave save;
    save.Open(path.toStdString());
    for (int s = 1; s <= 5; ++s) save.Partidas[s].Galdors ^= 0x7777;
    std::fill(save.Image.begin() + 8192, save.Image.end(), 0xC3);
    QString what;
    try {
      save.Save(path.toStdString());
    } catch (const EFileError& error) {
      what = QString::fromLocal8Bit(error.what());
    }
    QVERIFY2(what.contains("not enough free space") && what.contains("was not changed"), qPrintable(what));
    QCOMPARE(FirstDifference(Read(path), first), QString());
    QVERIFY(Leftovers(mountPoint).isEmpty());
  }

  // Save As plain over a hard-linked compressed save needs far more room
  // than is free: refused before a byte changes, and the room the refused
  // write reserved is given back (ext4 keeps what it allocated before it
  // ran out): the file's blocks and the free space are as before.
  void refusedGrowthGivesBackTheSpace_data() {
    QTest::addColumn<QStringList>("mkfs");
    QTest::newRow("ext4") << QStringList{"mkfs.ext4", "-q", "-F", "-m", "0", "-b", "4096"};
    QTest::newRow("xfs") << QStringList{"mkfs.xfs", "-q", "-f"};
  }
  void refusedGrowthGivesBackTheSpace() {
    QFETCH(QStringList, mkfs);
    const QString mountPoint = Path("mnt");
    const QString why = MountImage(Path("fs.img"), 320, mkfs, mountPoint);
    if (!why.isEmpty()) QSKIP(qPrintable(why));
    const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {mountPoint}); });
    const QString path = mountPoint + "/game.srm";
    TImage image = Plausible(67, 8u << 20);
    std::fill(image.begin() + 16384, image.end(), 0);  // compresses to a few KiB
    const TBytes compressed = CompressedSave::Encode(image);
    Write(path, compressed);
    QVERIFY(::link(Local(path).constData(), Local(mountPoint + "/alias.srm").constData()) == 0);
    ::sync();
    struct statvfs space {};
    QCOMPARE(::statvfs(Local(mountPoint).constData(), &space), 0);
    const qint64 free = qint64(space.f_bavail) * qint64(space.f_frsize);
    const qint64 keep = 2 << 20;  // room for a quarter of the plain save
    if (free <= keep) QSKIP("the image holds too little room");
    {
      QFile filler(mountPoint + "/filler");
      QVERIFY(filler.open(QIODevice::WriteOnly));
      QCOMPARE(::posix_fallocate(filler.handle(), 0, free - keep), 0);
    }
    ::sync();
    QCOMPARE(::statvfs(Local(mountPoint).constData(), &space), 0);
    const auto freeBefore = space.f_bfree;
    const auto blocksBefore = StatOf(path).st_blocks;
    TCVsave save;
    save.Open(path.toStdString());
    QCOMPARE(save.Form, TSaveForm::Compressed);
    QString what;
    try {
      save.Save(path.toStdString(), TSaveOptions{false, std::nullopt, TSaveForm::Plain});
    } catch (const EFileError& error) {
      what = QString::fromLocal8Bit(error.what());
    }
    QVERIFY2(what.contains("not enough free space") && what.contains("was not changed"), qPrintable(what));
    QCOMPARE(Read(path), compressed);
    ::sync();
    QCOMPARE(StatOf(path).st_blocks, blocksBefore);
    QCOMPARE(::statvfs(Local(mountPoint).constData(), &space), 0);
    QCOMPARE(space.f_bfree, freeBefore);
    QVERIFY(Leftovers(mountPoint).isEmpty());
  }

  // ---- NTFS through ntfs-3g (FUSE) --------------------------------------------

  // ntfs-3g replaces an existing file by first renaming it to its own name
  // plus 19 characters; past 236 characters that name wraps around, so the
  // first save left a stray file with the old content and every later one
  // failed with "File exists". Saved twice, with a backup where the name has
  // room for one: every name holds what it should and nothing else is left.
  void ntfsLongNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("backup");
    QTest::newRow("236 characters") << QString(232, 'a') + ".srm" << true;
    QTest::newRow("237 characters") << QString(233, 'a') + ".srm" << true;
    QTest::newRow("240 characters") << QString(236, 'b') + ".srm" << true;
    QTest::newRow("255 characters, no room for a backup") << QString(251, 'c') + ".srm" << false;
    QTest::newRow("240 Cyrillic characters (480 bytes)") << QString(236, QChar(0x0436)) + ".srm" << true;
  }
  void ntfsLongNames() {
    QFETCH(QString, name);
    QFETCH(bool, backup);
    const QString mountPoint = Path("mnt");
    const QString why = MountImage(Path("ntfs.img"), 16, {"mkntfs", "-q", "-F", "-f"}, mountPoint);
    if (!why.isEmpty()) QSKIP(qPrintable(why));
    const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {mountPoint}); });
    const QString path = mountPoint + "/" + name;
    const TImage first = Plausible(70);
    Write(path, first);
    TCVsave save;
    save.Open(Local(path).toStdString());
    TImage previous = first;
    const std::array<std::uint16_t, 2> amounts{1111, 2222};
    for (const std::uint16_t money : amounts) {
      const TFileStamp agreed = StampOf(Local(path).toStdString(), true);
      save.Partidas[1].Galdors = money;
      save.Save(Local(path).toStdString(), TSaveOptions{backup, agreed, {}});
      QCOMPARE(MoneyIn(Read(path), 1), money);
      if (backup) QCOMPARE(Read(path + ".bak"), previous);
      previous = Read(path);
      QStringList expected{path};
      if (backup) expected << path + ".bak";
      QStringList present;
      const QFileInfoList entries =
          QDir(mountPoint).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
      for (const QFileInfo& entry : entries) present << entry.filePath();
      QCOMPARE(present, expected);
    }
  }

  // The read-only attribute Windows sets (ntfs-3g shows it only as an
  // attribute, every file reads rwx) refuses the save; the other attributes
  // (here "hidden") stay with the file through a save.
  void ntfsAttributes() {
    const QString mountPoint = Path("mnt");
    const QString why = MountImage(Path("ntfs.img"), 16, {"mkntfs", "-q", "-F", "-f"}, mountPoint);
    if (!why.isEmpty()) QSKIP(qPrintable(why));
    const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {mountPoint}); });
    const auto attributes = [](const QString& path) {
      std::uint8_t be[4] = {};
      if (::getxattr(Local(path).constData(), "system.ntfs_attrib_be", be, sizeof be) != 4) return ~0u;
      return (unsigned(be[0]) << 24) | (unsigned(be[1]) << 16) | (unsigned(be[2]) << 8) | be[3];
    };
    const auto setAttributes = [](const QString& path, unsigned value) {
      const std::uint8_t be[4] = {std::uint8_t(value >> 24), std::uint8_t(value >> 16), std::uint8_t(value >> 8),
                                  std::uint8_t(value)};
      return ::setxattr(Local(path).constData(), "system.ntfs_attrib_be", be, sizeof be, 0) == 0;
    };
    constexpr unsigned ReadOnly = 0x1, Hidden = 0x2, Archive = 0x20;
    const QString path = mountPoint + "/game.srm";
    const TImage first = Plausible(71);
    Write(path, first);
    Write(path + ".bak", Plausible(72));
    QVERIFY(setAttributes(path, Archive | ReadOnly));
    TCVsave save;
    save.Open(Local(path).toStdString());
    save.Partidas[1].Galdors = 3333;
    QString what;
    try {
      save.Save(Local(path).toStdString(), TSaveOptions{true, StampOf(Local(path).toStdString(), true), {}});
    } catch (const EFileError& error) {
      what = QString::fromLocal8Bit(error.what());
    }
    QVERIFY2(what.contains("read-only"), qPrintable(what));
    QCOMPARE(Read(path), first);
    QCOMPARE(Read(path + ".bak"), Plausible(72));
    QVERIFY(Leftovers(mountPoint).isEmpty());

    QVERIFY(setAttributes(path, Archive | Hidden));
    save.Save(Local(path).toStdString(), TSaveOptions{true, StampOf(Local(path).toStdString(), true), {}});
    QCOMPARE(MoneyIn(Read(path), 1), std::uint16_t(3333));
    QCOMPARE(attributes(path) & (Hidden | ReadOnly), Hidden);
    QVERIFY(Leftovers(mountPoint).isEmpty());
  }

  // A full NTFS volume: a save that does not fit is refused and leaves the
  // file, its backup and the folder as they were, whatever room is left.
  void ntfsFullVolume_data() {
    QTest::addColumn<int>("roomLeft");
    QTest::addColumn<bool>("backup");
    QTest::addColumn<bool>("linked");
    for (const int room : {0, 4096, 12288, 20480, 36864}) {
      QTest::addRow("%d bytes left", room) << room << false << false;
      QTest::addRow("%d bytes left, with a backup", room) << room << true << false;
      QTest::addRow("%d bytes left, hard link written in place", room) << room << false << true;
    }
  }
  void ntfsFullVolume() {
    QFETCH(int, roomLeft);
    QFETCH(bool, backup);
    QFETCH(bool, linked);
    const QString mountPoint = Path("mnt");
    const QString why = MountImage(Path("ntfs.img"), 8, {"mkntfs", "-q", "-F", "-f"}, mountPoint);
    if (!why.isEmpty()) QSKIP(qPrintable(why));
    const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {mountPoint}); });
    const QString path = mountPoint + "/game.srm";
    const TImage first = Plausible(73);
    Write(path, first);
    Write(path + ".bak", Plausible(74));
    if (linked) QVERIFY(::link(Local(path).constData(), Local(mountPoint + "/alias.srm").constData()) == 0);
    {
      QFile filler(mountPoint + "/filler");
      QVERIFY(filler.open(QIODevice::WriteOnly));
      const QByteArray block(65536, '\0');
      while (filler.write(block) == block.size() && filler.flush()) {
      }
      filler.close();
      QVERIFY(filler.resize(std::max<qint64>(0, filler.size() - roomLeft)));
    }
    const QStringList before = QDir(mountPoint).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    TCVsave save;
    save.Open(Local(path).toStdString());
    save.Partidas[1].Galdors = 4444;
    try {
      save.Save(Local(path).toStdString(), TSaveOptions{backup, StampOf(Local(path).toStdString(), true), {}});
      QCOMPARE(MoneyIn(Read(path), 1), std::uint16_t(4444));
      if (backup) QCOMPARE(Read(path + ".bak"), first);
    } catch (const EFileError& error) {
      QVERIFY2(QString::fromLocal8Bit(error.what()).contains("space"), error.what());
      QCOMPARE(Read(path), first);
      QCOMPARE(Read(path + ".bak"), Plausible(74));
    }
    QCOMPARE(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), before);
  }

  void growingFileIsNotFollowed() {
    const QString path = Path("growing.srm");
    Write(path, Plausible(64));
    Faults faults;
    const TImage more(64 * 1024, 0x11);
    // The test's own bound: a reader that follows the file stops it here
    // (and then reads to the end and fails below), never the disk.
    constexpr qint64 MostGrowth = qint64{16} << 20;
    qint64 grown = 0;
    faults.action = [&](FileFaults::Call call, const QString& file) {
      if (call != FileFaults::Call::Read || file != path || grown >= MostGrowth) return;
      QFile grow(path);
      if (grow.open(QIODevice::Append))
        grown += grow.write(reinterpret_cast<const char*>(more.data()), qint64(more.size()));
    };
    TCVsave save;
    try {
      save.Open(path.toStdString());
      QFAIL("a file that keeps growing must not be read on");
    } catch (const EFileError& error) {
      const QString what = QString::fromLocal8Bit(error.what());
      QVERIFY2(what.contains(path) && what.contains("keeps growing"), qPrintable(what));
    }
    QVERIFY(!save.CheckImage());
  }

  // ---- Real file systems with coarse clocks (where mounting is allowed) ------

  void coarseClocksOnRealFileSystems_data() {
    QTest::addColumn<QStringList>("mkfs");
    QTest::addColumn<QString>("options");
    QTest::newRow("ext4 with 128-byte inodes (1 s clock)") << QStringList{"mkfs.ext4", "-q", "-F", "-I", "128"} << "";
    QTest::newRow("FAT (2 s clock, no owners)") << QStringList{"mkfs.vfat"} << "uid=0,gid=0";
  }

  void coarseClocksOnRealFileSystems() {
    QFETCH(QStringList, mkfs);
    QFETCH(QString, options);
    const QString mountPoint = Path("mnt");
    const QString why = MountImage(Path("fs.img"), 16, mkfs, mountPoint, options);
    if (!why.isEmpty()) QSKIP(qPrintable(why));
    const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {mountPoint}); });

    const QString path = mountPoint + "/game.srm";
    const TImage image1 = Plausible(65);
    Write(path, image1);
    TCVsave save;
    save.Open(path.toStdString());
    // Another program rewrites it in place, same size, within the clock's tick.
    TImage theirs = image1;
    theirs[Money(1)] ^= 0x99;
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadWrite));
      file.write(reinterpret_cast<const char*>(theirs.data()), qint64(theirs.size()));
    }
    QCOMPARE(save.DiskState(path.toStdString()), TDiskState::Changed);
    QVERIFY_THROWS_EXCEPTION(EFileChanged, save.Save(path.toStdString(), TSaveOptions{false, save.Stamp, {}}));
    QCOMPARE(Read(path), theirs);

    // And the save path works there: with a backup, by rename, nothing left.
    const TFileStamp agreed = StampOf(path.toStdString(), true);
    save.Partidas[2].Galdors = 6543;
    save.Save(path.toStdString(), TSaveOptions{true, agreed, {}});
    QCOMPARE(MoneyIn(Read(path), 2), std::uint16_t(6543));
    QCOMPARE(Read(path + ".bak"), theirs);
    QVERIFY(Leftovers(mountPoint).isEmpty());
    // Without unnamed temporary files a termination request still leaves nothing.
    const int status = InChild([&] {
      Faults faults;
      faults.action = [](FileFaults::Call call, const QString&) {
        if (call == FileFaults::Call::Rename) ::raise(SIGTERM);
      };
      save.Partidas[2].Galdors = 7654;
      save.Save(path.toStdString());
    });
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    QCOMPARE(MoneyIn(Read(path), 2), std::uint16_t(7654));
    QVERIFY(Leftovers(mountPoint).isEmpty());
  }

  // ---- Kills ------------------------------------------------------------------

  // Saves stopped at random moments: by a termination request (a closed
  // terminal, a logout) or by SIGKILL.
  void killedSavesLeaveNothingBehind_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGKILL") << SIGKILL;
  }

  void killedSavesLeaveNothingBehind() {
    QFETCH(int, signal);
    const QString path = Path("game.srm");
    const TImage first = Plausible(60, 4u << 20);
    Write(path, first);
    {
      // Only where unnamed temporary files exist is "nothing" promised.
      const int probe = ::open(Local(dir_->path()).constData(), O_TMPFILE | O_RDWR, 0600);
      if (probe < 0) QSKIP("this file system has no unnamed temporary files");
      ::close(probe);
    }
    TImage second = first;
    for (int s = 1; s <= 5; ++s) second[Money(s)] ^= 0xFF;
    std::mt19937 random(61);
    for (int round = 0; round < 20; ++round) {
      int ready[2];
      QCOMPARE(::pipe(ready), 0);
      const pid_t pid = StartChild([&] {
        ::close(ready[0]);
        TCVsave save;
        save.Open(path.toStdString());
        [[maybe_unused]] const ssize_t n = ::write(ready[1], "r", 1);
        ::close(ready[1]);
        for (;;) {
          for (int s = 1; s <= 5; ++s) save.Partidas[s].Galdors ^= 0xFF;
          save.Save(path.toStdString());
        }
      });
      // Signalled only once the child is running its own code.
      ::close(ready[1]);
      const QByteArray readyByte = ReadFromChild(ready[0], 1);
      ::close(ready[0]);
      if (readyByte != "r") ::kill(pid, SIGKILL);
      QCOMPARE(readyByte, QByteArray("r"));
      QTest::qSleep(5 + static_cast<int>(random() % 60));
      ::kill(pid, signal);
      const int status = WaitForChild(pid);
      QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == signal);
      const TImage now = Read(path);
      QVERIFY2(now == first || now == second, qPrintable(QString("round %1: a torn file").arg(round)));
      const QStringList left = Leftovers();
      if (signal == SIGKILL) {
        // SIGKILL cannot be held back: in the microseconds between naming
        // the finished file and renaming it, a whole, verified copy can stay.
        for (const QString& name : left) {
          const TImage copy = Read(Path(name));
          QVERIFY2(copy == first || copy == second, qPrintable(name + " is not a whole copy"));
          QFile::remove(Path(name));
        }
      } else {
        QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
      }
    }
  }

  // Where no file can be made without a name, a save killed between its
  // hidden temporary file and the rename leaves that file, a full copy. The
  // next save of the same file removes it once it is older than any save
  // takes; what is not provably such a leftover stays.
  void leftoversOfKilledSavesGoAtTheNextSave() {
    const QString path = Path("game.srm");
    const TImage image = Plausible(64);
    Write(path, image);
    const pid_t pid = StartChild([&] {
      TCVsave save;
      save.Open(path.toStdString());
      save.Partidas[1].Galdors ^= 0x0F0F;
      Faults faults;
      faults.failing = FileFaults::Call::CreateUnnamed;
      faults.error = EOPNOTSUPP;
      faults.action = [](FileFaults::Call call, const QString&) {
        if (call == FileFaults::Call::Rename) ::raise(SIGKILL);
      };
      save.Save(path.toStdString());
    });
    const int status = WaitForChild(pid);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const QStringList left = Leftovers();
    QCOMPARE(left.size(), 1);
    const QString leftover = Path(left.first());
    QVERIFY(QFileInfo(leftover).fileName().startsWith(".game.srm."));
    // Lookalikes that must stay: another user's, a link, another file's.
    const QString others = Path(".game.srm.00000000000000aa.tmp"), link = Path(".game.srm.00000000000000bb.tmp"),
                  anotherFiles = Path(".other.srm.00000000000000cc.tmp");
    Write(others, image);
    QCOMPARE(::chown(Local(others).constData(), 65534, 65534), 0);
    QVERIFY(QFile::link(leftover, link));
    Write(anotherFiles, image);
    const auto age = [&](const QString& file) {
      const struct timespec past[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
      QCOMPARE(::utimensat(AT_FDCWD, Local(file).constData(), past, AT_SYMLINK_NOFOLLOW), 0);
    };
    TCVsave save;
    save.Open(path.toStdString());
    save.Save(path.toStdString());
    QVERIFY2(QFile::exists(leftover), "a recent one may be another save's, under way");
    for (const QString& file : {leftover, others, link, anotherFiles}) age(file);
    save.Save(path.toStdString());
    QVERIFY(!QFile::exists(leftover));
    QVERIFY(QFile::exists(others));
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(QFile::exists(anotherFiles));
  }

  // A save written in place (a hard link) killed at random moments: the file
  // is whole, or a recovery copy of its previous content lies beside it, and
  // restoring that copy gives the previous content back in the same file,
  // both names still one file.
  void killedInPlaceSavesCanBeRecovered() {
    const QString path = Path("game.srm"), alias = Path("alias.srm");
    const TImage first = Plausible(62, 4u << 20);
    Write(path, first);
    QVERIFY(::link(Local(path).constData(), Local(alias).constData()) == 0);
    TImage second = first;
    for (int s = 1; s <= 5; ++s) second[Money(s)] ^= 0xFF;
    std::fill(second.begin() + 20000, second.end(), 0x3C);
    std::mt19937 random(63);
    int torn = 0;
    for (int round = 0; round < 12; ++round) {
      int ready[2];
      QCOMPARE(::pipe(ready), 0);
      const TImage before = Read(path);
      const TImage after = before == first ? second : first;
      const pid_t pid = StartChild([&] {
        ::close(ready[0]);
        TCVsave save;
        save.Open(path.toStdString());
        save.Image = after;
        for (int s = 1; s <= 5; ++s) save.Partidas[s].ReadFrom(after);
        [[maybe_unused]] const ssize_t n = ::write(ready[1], "r", 1);
        ::close(ready[1]);
        save.Save(path.toStdString());  // one save per child: its writes are bounded
        ::pause();
      });
      ::close(ready[1]);
      QCOMPARE(ReadFromChild(ready[0], 1), QByteArray("r"));
      ::close(ready[0]);
      QTest::qSleep(static_cast<int>(random() % 25));
      ::kill(pid, SIGKILL);
      WaitForChild(pid);
      const std::vector<TRecoveryCopy> copies = RecoveryCopiesOf(path.toStdString());
      const TImage now = Read(path);
      if (now != before && now != after) {
        ++torn;
        QCOMPARE(copies.size(), std::size_t{1});
        QCOMPARE(copies.front().newHash, HashOf(after));
      }
      for (const TRecoveryCopy& copy : copies) {
        QVERIFY(ReadRecoveryCopy(copy) == before);
        const TImage replaced = Read(path);
        const QString kept = QString::fromStdString(RestoreFromCopy(path.toStdString(), copy));
        QCOMPARE(Read(path), before);
        // What the restore wrote over is kept, and is no copy to offer.
        QCOMPARE(Read(kept), replaced);
        QVERIFY(RecoveryCopiesOf(path.toStdString()).empty());
        QVERIFY(QFile::remove(kept));
      }
      QCOMPARE(StatOf(path).st_ino, StatOf(alias).st_ino);
      QCOMPARE(int(StatOf(path).st_nlink), 2);
      QVERIFY2(Leftovers().isEmpty(), qPrintable(Leftovers().join(", ")));
    }
    qInfo("%d of 12 kills tore the file; each was recovered", torn);
  }

  // ---- Files that are no saves --------------------------------------------------

  void hugeFileWithoutTheSignatureIsNotRead() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address-space limit below does not mix with AddressSanitizer");
#endif
    const QString path = Path("huge.srm");
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      const LargeFilesAllowed allowed;
      QVERIFY(file.resize(qint64{8} << 30));  // sparse: no disk used
    }
    // With 1 GiB of address space, reading the file whole would fail for
    // memory; the file test must come first and reject it.
    const int status = InChild([&] {
      struct rlimit limit {
        std::uint64_t{1} << 30, std::uint64_t{1} << 30
      };
      ::setrlimit(RLIMIT_AS, &limit);
      TCVsave save;
      try {
        save.Open(path.toStdString());
      } catch (const EInvalidFile&) {
        ::_exit(0);
      } catch (...) {
        ::_exit(2);
      }
      ::_exit(1);
    });
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
  }

  void tooLargeToLoadNamesTheFileAndSize() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address-space limit below does not mix with AddressSanitizer");
#endif
    const QString path = Path("huge.srm");
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(Signature.data(), 64);
      const LargeFilesAllowed allowed;
      QVERIFY(file.resize(qint64{8} << 30));
    }
    int pipeFds[2];
    QCOMPARE(::pipe(pipeFds), 0);
    const pid_t pid = StartChild([&] {
      struct rlimit limit {
        std::uint64_t{1} << 30, std::uint64_t{1} << 30
      };
      ::setrlimit(RLIMIT_AS, &limit);
      std::string message;
      try {
        TCVsave save;
        save.Open(path.toStdString());
      } catch (const std::exception& error) {
        message = error.what();
      }
      [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], message.data(), message.size());
    });
    ::close(pipeFds[1]);
    const QString what = QString::fromLocal8Bit(ReadFromChild(pipeFds[0]));
    ::close(pipeFds[0]);
    WaitForChild(pid);
    QVERIFY2(what.contains(path) && what.contains("8589934592 bytes"), qPrintable(what));
  }
};

QTEST_APPLESS_MAIN(SavePathTest)
#include "tst_savepath.moc"

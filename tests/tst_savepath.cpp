// The save path on an ordinary desktop: files changed by another program,
// folders and files a rename would damage, permissions, links, faults at
// every system call, kills, and files far too large to be saves.

#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <random>

#include "CVsave.h"
#include "SaveImages.h"

using namespace TestImages;

namespace {

QByteArray Local(const QString& path) { return QFile::encodeName(path); }

struct stat StatOf(const QString& path) {
  struct stat st {};
  ::stat(Local(path).constData(), &st);
  return st;
}

// Runs body in a child process as the unprivileged user nobody (uid and gid
// 65534): root ignores permissions, so permission cases mean nothing unless
// they run as somebody else. Returns the child's message ("" on success).
QString AsNobody(const std::function<void()>& body) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "pipe failed";
  const pid_t pid = ::fork();
  if (pid == 0) {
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
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  QByteArray message;
  char buffer[512];
  ssize_t n;
  while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) message.append(buffer, n);
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status)) return "child did not finish";
  return QString::fromLocal8Bit(message);
}

std::uint16_t MoneyIn(const TImage& image, int slot) {
  return static_cast<std::uint16_t>(image[Money(slot)] | image[Money(slot) + 1] << 8);
}

// Makes chosen system calls of the write path fail, or spoils the bytes
// written, and records the files each call worked on.
class Faults : public FileFaults::Injector {
 public:
  Faults() { FileFaults::Install(this); }
  ~Faults() override { FileFaults::Install(nullptr); }
  Faults(const Faults&) = delete;
  Faults& operator=(const Faults&) = delete;

  int Before(FileFaults::Call call, const std::string& path) override {
    seen.append({call, QString::fromStdString(path)});
    return call == failing ? error : 0;
  }
  void Spoil(std::span<std::uint8_t> bytes) override {
    if (spoil && !bytes.empty()) bytes[bytes.size() / 2] ^= 0x40;
  }

  std::optional<FileFaults::Call> failing;
  int error = EIO;
  bool spoil = false;
  QList<QPair<FileFaults::Call, QString>> seen;
};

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

  void backupReplacesAPlantedLinkNotItsTarget() {
    const QString path = Path("game.srm"), victim = Path("victim.txt");
    const TImage image = Plausible(40), precious = Random(300, 41);
    Write(path, image);
    Write(victim, precious);
    QVERIFY(QFile::link(victim, path + ".bak"));
    CopyFileReplacing(path.toStdString(), (path + ".bak").toStdString());
    QCOMPARE(Read(victim), precious);
    QVERIFY(!QFileInfo(path + ".bak").isSymLink());
    QCOMPARE(Read(path + ".bak"), image);
  }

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
    for (const bool inPlace : {false, true}) {
      const char* way = inPlace ? "in place: " : "by rename: ";
      QTest::newRow(QByteArray(way).append("write").constData())
          << inPlace << FileFaults::Call::Write << false << "Input/output error";
      QTest::newRow(QByteArray(way).append("fsync").constData())
          << inPlace << FileFaults::Call::Fsync << false << "Input/output error";
      QTest::newRow(QByteArray(way).append("close").constData())
          << inPlace << FileFaults::Call::Close << false << "Input/output error";
      QTest::newRow(QByteArray(way).append("bytes spoiled on the way").constData())
          << inPlace << FileFaults::Call::Write << true << "differs";
    }
    QTest::newRow("by rename: rename") << false << FileFaults::Call::Rename << false << "Input/output error";
    QTest::newRow("by rename: naming the unnamed file") << false << FileFaults::Call::Link << false << "Input/output error";
    QTest::newRow("in place: truncate") << true << FileFaults::Call::Truncate << false << "Input/output error";
  }

  void faults() {
    QFETCH(bool, inPlace);
    QFETCH(FileFaults::Call, call);
    QFETCH(bool, spoil);
    QFETCH(QString, reason);
    const QString path = Path("game.srm");
    // Longer than the image saved, so the in-place truncation has work to do.
    TImage image = Plausible(50, 20000);
    Write(path, image);
    if (inPlace) QVERIFY(::link(Local(path).constData(), Local(Path("second.srm")).constData()) == 0);
    TCVsave save;
    save.Open(path.toStdString());
    save.Image.resize(18000);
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
      const pid_t pid = ::fork();
      if (pid == 0) {
        std::signal(SIGTERM, SIG_DFL);
        TCVsave save;
        save.Open(path.toStdString());
        for (;;) {
          for (int s = 1; s <= 5; ++s) save.Partidas[s].Galdors ^= 0xFF;
          save.Save(path.toStdString());
        }
      }
      QTest::qSleep(5 + static_cast<int>(random() % 60));
      ::kill(pid, signal);
      int status = 0;
      ::waitpid(pid, &status, 0);
      QVERIFY(WIFSIGNALED(status));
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

  // ---- Files that are no saves --------------------------------------------------

  void hugeFileWithoutTheSignatureIsNotRead() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address-space limit below does not mix with AddressSanitizer");
#endif
    const QString path = Path("huge.srm");
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QVERIFY(file.resize(qint64{8} << 30));  // sparse: no disk used
    }
    // With 1 GiB of address space, reading the file whole would fail for
    // memory; the file test must come first and reject it.
    const pid_t pid = ::fork();
    if (pid == 0) {
      struct rlimit limit {std::uint64_t{1} << 30, std::uint64_t{1} << 30};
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
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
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
      QVERIFY(file.resize(qint64{8} << 30));
    }
    int pipeFds[2];
    QCOMPARE(::pipe(pipeFds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
      struct rlimit limit {std::uint64_t{1} << 30, std::uint64_t{1} << 30};
      ::setrlimit(RLIMIT_AS, &limit);
      std::string message;
      try {
        TCVsave save;
        save.Open(path.toStdString());
      } catch (const std::exception& error) {
        message = error.what();
      }
      [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], message.data(), message.size());
      ::_exit(0);
    }
    ::close(pipeFds[1]);
    char buffer[512] = {};
    const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer - 1);
    ::close(pipeFds[0]);
    ::waitpid(pid, nullptr, 0);
    const QString what = QString::fromLocal8Bit(buffer, static_cast<int>(std::max<ssize_t>(n, 0)));
    QVERIFY2(what.contains(path) && what.contains("8589934592 bytes"), qPrintable(what));
  }
};

QTEST_APPLESS_MAIN(SavePathTest)
#include "tst_savepath.moc"

// The save path on an ordinary desktop. Faults at every system call of a save, flushes and termination requests,
// and saves killed midway.

#include "SavePathFixture.h"

using namespace SavePath;
using namespace TestImages;

class SavePathFaultsTest : public QObject, SavePath::TestFolder {
  Q_OBJECT

 private slots:
  void init() { MakeFolder(); }
  void cleanup() { dir_.reset(); }

  // ---- Faults at every step --------------------------------------------------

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

  // ---- Flushes and termination requests --------------------------------------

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

  // ---- Kills -----------------------------------------------------------------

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
};

QTEST_APPLESS_MAIN(SavePathFaultsTest)
#include "tst_savepath_faults.moc"

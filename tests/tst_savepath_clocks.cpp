// The save path on an ordinary desktop. File systems whose clocks are coarse: a change within one tick is still
// told from no change.

#include "NeededPrograms.h"
#include "SavePathFixture.h"

using namespace SavePath;
using namespace TestImages;

class SavePathClocksTest : public QObject, SavePath::TestFolder {
  Q_OBJECT

 private slots:
  void init() { MakeFolder(); }
  void cleanup() { dir_.reset(); }

  // ---- Coarse clocks ---------------------------------------------------------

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
    NEEDS_PROGRAMS(mkfs.first(), "mount");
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
};

QTEST_APPLESS_MAIN(SavePathClocksTest)
#include "tst_savepath_clocks.moc"

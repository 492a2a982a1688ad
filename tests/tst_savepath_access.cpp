// The save path on an ordinary desktop. Access lists: what a saved file and its backup keep of the original's.

#include "NeededPrograms.h"
#include "SavePathFixture.h"

using namespace SavePath;
using namespace TestImages;

class SavePathAccessTest : public QObject, SavePath::TestFolder {
  Q_OBJECT

 private slots:
  void init() { MakeFolder(); }
  void cleanup() { dir_.reset(); }

  // ---- Access lists ----------------------------------------------------------

  // A save without an access list of its own, in a folder whose default list
  // lets a named user read new files: the save and its backup stay as
  // private as the save was (the new files would inherit the default list).
  void accessListsDoNotWiden() {
    const QString folder = Path("shared");
    QDir(dir_->path()).mkpath("shared");
    const QString path = folder + "/game.srm";
    Write(path, Plausible(73));
    QVERIFY(::chmod(Local(path).constData(), 0600) == 0);
    NEEDS_PROGRAMS("setfacl");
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
    NEEDS_PROGRAMS("setfacl");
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

  // A backup made by a user who cannot give it everything the save has: a
  // group the user is not in, or an access list that cannot be copied. The
  // backup then grants nobody what the save did not: no other group, and
  // neither group nor others where the list is missing.
  void backupGrantsNoMoreThanTheSave_data() {
    QTest::addColumn<int>("group");  // the save's group
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("list");  // the save's own access list ("": none)
    QTest::addColumn<bool>("listFails");
    QTest::addColumn<int>("expected");  // the backup's mode
    QTest::newRow("a group the user is not in") << 100 << 0660 << "" << false << 0600;
    QTest::newRow("the user's own group") << 65534 << 0664 << "" << false << 0664;
    QTest::newRow("no list, and the copy of lists failing") << 65534 << 0644 << "" << true << 0600;
    QTest::newRow("a list naming a user, its copy failing") << 65534 << 0640 << "u:root:r" << true << 0600;
  }
  void backupGrantsNoMoreThanTheSave() {
    QFETCH(int, group);
    QFETCH(int, mode);
    QFETCH(QString, list);
    QFETCH(bool, listFails);
    QFETCH(int, expected);
    const QString folder = Path("saves");
    QDir(dir_->path()).mkpath("saves");
    const QString path = folder + "/game.srm", backup = path + ".bak";
    Write(path, Plausible(78));
    QCOMPARE(::chown(Local(folder).constData(), 65534, 65534), 0);
    QCOMPARE(::chown(Local(path).constData(), 65534, static_cast<gid_t>(group)), 0);
    QCOMPARE(::chmod(Local(path).constData(), static_cast<mode_t>(mode)), 0);
    NEEDS_PROGRAMS("setfacl");
    if (!list.isEmpty() && !SetAccessList({"-m", list, path})) QSKIP("setfacl cannot set a list here");
    const QString message = AsNobody([&] {
      ::umask(022);
      Faults faults;
      if (listFails) faults.failing = FileFaults::Call::AccessList;
      CopyFileReplacing(path.toStdString(), backup.toStdString());
    });
    QVERIFY2(message.isEmpty(), qPrintable(message));
    const struct stat made = StatOf(backup);
    QCOMPARE(int(made.st_mode & 07777), expected);
    if (listFails) QCOMPARE(AccessListOf(backup), QByteArray());
    if (group != 65534) QCOMPARE(int(made.st_gid), 65534);
  }

  // The hidden copy of the previous content made while writing in place is
  // the user's alone (0600, whatever the umask lets through), in a plain
  // folder and in one whose default list names another user.
  void hiddenCopyIsPrivate_data() {
    QTest::addColumn<bool>("defaultList");
    QTest::newRow("a plain folder, umask 022") << false;
    QTest::newRow("a folder whose default list names another user") << true;
  }
  void hiddenCopyIsPrivate() {
    QFETCH(bool, defaultList);
    const QString folder = Path("shared");
    QDir(dir_->path()).mkpath("shared");
    const QString path = folder + "/game.srm";
    const TImage image = Plausible(75);
    Write(path, image);
    QVERIFY(::link(Local(path).constData(), Local(folder + "/alias.srm").constData()) == 0);
    const mode_t umask = ::umask(022);
    const auto restore = qScopeGuard([umask] { ::umask(umask); });
    NEEDS_PROGRAMS("setfacl");
    if (defaultList && !SetAccessList({"-d", "-m", "u:nobody:r", folder})) {
      QSKIP("setfacl cannot set a default list here");
    }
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
    NEEDS_PROGRAMS("mkfs.btrfs", "mount");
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
    NEEDS_PROGRAMS(mkfs.first(), "mount");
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
};

QTEST_APPLESS_MAIN(SavePathAccessTest)
#include "tst_savepath_access.moc"

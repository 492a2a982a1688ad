// The save path on an ordinary desktop. NTFS through ntfs-3g (FUSE): long names, attributes, a save on a file
// system that behaves like Windows'.

#include "NeededPrograms.h"
#include "SavePathFixture.h"

using namespace SavePath;
using namespace TestImages;

class SavePathNtfsTest : public QObject, SavePath::TestFolder {
  Q_OBJECT

 private slots:
  void init() { MakeFolder(); }
  void cleanup() { dir_.reset(); }

  // ---- NTFS through ntfs-3g (FUSE) -------------------------------------------

  // ntfs-3g replaces an existing file by first renaming it to its own name
  // plus 19 characters; past 236 characters that name wraps around, so the
  // first save left a stray file with the old content and every later one
  // failed with "File exists". Saved twice, with a backup where the name has
  // room for one: every name holds what it should and nothing else is left.
  // When the new file cannot take the name, the old one is put back under
  // it with its bytes, and no hidden name is left holding it.
  void ntfsLongNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("backup");
    QTest::addColumn<bool>("renameFails");
    QTest::newRow("236 characters") << QString(232, 'a') + ".srm" << true << false;
    QTest::newRow("237 characters") << QString(233, 'a') + ".srm" << true << false;
    QTest::newRow("240 characters") << QString(236, 'b') + ".srm" << true << false;
    QTest::newRow("255 characters, no room for a backup") << QString(251, 'c') + ".srm" << false << false;
    QTest::newRow("240 Cyrillic characters (480 bytes)") << QString(236, QChar(0x0436)) + ".srm" << true << false;
    QTest::newRow("240 characters, the new file's rename failing") << QString(236, 'd') + ".srm" << false << true;
  }
  void ntfsLongNames() {
    QFETCH(QString, name);
    QFETCH(bool, backup);
    QFETCH(bool, renameFails);
    const QString mountPoint = Path("mnt");
    NEEDS_PROGRAMS("mkntfs", "mount");
    const QString why = MountImage(Path("ntfs.img"), 16, {"mkntfs", "-q", "-F", "-f"}, mountPoint);
    if (!why.isEmpty()) QSKIP(qPrintable(why));
    const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {mountPoint}); });
    const QString path = mountPoint + "/" + name;
    const TImage first = Plausible(70);
    Write(path, first);
    TCVsave save;
    save.Open(Local(path).toStdString());
    if (renameFails) {
      Faults faults;
      faults.failing = FileFaults::Call::Rename;
      save.Partidas[1].Galdors = 3333;
      QVERIFY_THROWS_EXCEPTION(EFileError, save.Save(Local(path).toStdString(), TSaveOptions{}));
      QCOMPARE(Read(path), first);
      QCOMPARE(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{name});
      return;
    }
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
    NEEDS_PROGRAMS("mkntfs", "mount");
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
    NEEDS_PROGRAMS("mkntfs", "mount");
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
};

QTEST_APPLESS_MAIN(SavePathNtfsTest)
#include "tst_savepath_ntfs.moc"

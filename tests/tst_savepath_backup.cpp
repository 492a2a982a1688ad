// The save path on an ordinary desktop. The backup: always a new file, whatever stood at its name, and large
// files copied in pieces.

#include "NeededPrograms.h"
#include "SavePathFixture.h"

using namespace SavePath;
using namespace TestImages;

// Checks what CopyFileReplacing leaves at a backup's name, and that TCVsave::Save leaves an older
// backup alone when it refuses. Qt Test calls init and cleanup around each data row, so a row
// plants its own files and depends on no other. The copying tests call CopyFileReplacing directly
// and compare bytes, inode, mode or group afterwards. The refusal test goes through Save instead,
// and the name length test asks BackupFits without making a file.
class SavePathBackupTest : public QObject, SavePath::TestFolder {
  Q_OBJECT

 private slots:
  void init() { MakeFolder(); }
  void cleanup() { dir_.reset(); }

  // ---- The backup ------------------------------------------------------------

  void backupOfALargeFileInPieces() {
    // Larger than one piece, with a tail that is not a whole piece.
    const QString path = Path("big.srm");
    const TImage image = Random((3u << 20) + 12345, 42);
    Write(path, image);
    CopyFileReplacing(path.toStdString(), (path + ".bak").toStdString());
    QCOMPARE(Read(path + ".bak"), image);
    QVERIFY(Leftovers().isEmpty());
  }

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
    // Read before the copy, while the planted entry still stands at the name. In the hard link row
    // this is the victim's own inode.
    const ino_t before = StatOf(bak).st_ino;
    CopyFileReplacing(path.toStdString(), bak.toStdString());
    // A copy that wrote through either link would have put the save's bytes here.
    QCOMPARE(Read(victim), precious);
    QVERIFY(!QFileInfo(bak).isSymLink());
    QVERIFY(StatOf(bak).st_ino != before);
    // The hard link row starts with two names on one inode, so a count of 1 shows that the backup
    // shares nothing with the victim.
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
      // New files in this folder would take group 65534, while the save is given group 0 below. A
      // backup that merely inherited its group would therefore fail the last comparison. Giving
      // files away like this needs root.
      QCOMPARE(::chown(Local(folder).constData(), 0, 65534), 0);
      QCOMPARE(::chmod(Local(folder).constData(), 02775), 0);
      QCOMPARE(::chown(Local(path).constData(), 0, 0), 0);
    }
    QCOMPARE(::chmod(Local(path).constData(), static_cast<mode_t>(mode)), 0);
    // Under this mask a file created with 0664 ends up as 0644, so the 0664 row passes only if the
    // mode is set explicitly. The old mask comes back before the checks, because a failed QCOMPARE
    // leaves the function at once.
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
    // XOR with a nonzero mask always changes the value, so the document differs from the file and
    // a save that went through would show.
    save.Partidas[1].Galdors ^= 0x0F0F;
    const QString target = refusal == "folder" ? Path("folder.srm") : path;
    if (refusal == "folder") {
      QDir(dir_->path()).mkpath("folder.srm");
      Write(target + ".bak", older);
    }
    if (refusal == "readonly") ::chmod(Local(path).constData(), 0444);
    NEEDS_PROGRAMS("chattr");
    if (refusal.startsWith('+') && !Chattr(refusal, path)) QSKIP("chattr is not available on this file system");
    // Stays empty if Save does not throw, and the check of the message then fails.
    QString what;
    try {
      save.Save(target.toStdString(), TSaveOptions{true, std::nullopt, {}});
    } catch (const EFileError& error) {
      what = QString::fromLocal8Bit(error.what());
    }
    // Turns "+i" into "-i". This comes before the checks, since a failed one returns early and an
    // immutable file could not be deleted with its folder.
    if (refusal.startsWith('+')) Chattr("-" + refusal.mid(1), path);
    QVERIFY2(what.contains(target) && what.contains(reason), qPrintable(what));
    QCOMPARE(Read(path), image);
    QCOMPARE(Read(target + ".bak"), older);
    QVERIFY(Leftovers().isEmpty());
  }

  void backupNameFits_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("fits");
    // The backup adds the 4 bytes of ".bak" and a file name may have 255: 251 + 4 just fits, 252 +
    // 4 is one too many.
    QTest::newRow("251 bytes") << 251 << true;
    QTest::newRow("252 bytes") << 252 << false;
    // A valid name for the save itself, but its backup would need 259 bytes.
    QTest::newRow("255 bytes") << 255 << false;
  }

  void backupNameFits() {
    QFETCH(int, length);
    QFETCH(bool, fits);
    const QString name = QString(length - 4, 'n') + ".srm";
    QCOMPARE(TCVsave::BackupFits(Path(name).toStdString()), fits);
  }
};

QTEST_APPLESS_MAIN(SavePathBackupTest)
#include "tst_savepath_backup.moc"

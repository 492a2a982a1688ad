// The save path on an ordinary desktop. Where replacing a save by a rename would lose something (links, owners,
// permissions, attributes), what is kept, and writing in place instead.

#include "NeededPrograms.h"
#include "SavePathFixture.h"

using namespace SavePath;
using namespace TestImages;

// Saves a file in situations where a rename over it is impossible or would drop something, and
// checks that the save either keeps what matters or refuses without touching the content. A test
// typically writes a known image, opens it in a TCVsave, changes one amount and saves, then reads
// the file back from disk. The inode tells which way was taken: a new number means a new file was
// renamed over the old one, the same number means writing in place. A second hard link serves as
// the simple way to force writing in place. Faults injects failing calls or watches them, AsNobody
// runs a save as an unprivileged user, and Leftovers shows whether hidden files were left behind.
class SavePathRenameTest : public QObject, SavePath::TestFolder {
  Q_OBJECT

 private slots:
  // Qt Test runs this before each test function and again before each data row, so tests can reuse
  // names such as game.srm.
  void init() { MakeFolder(); }
  // Runs after a failed check too, which is why a test may return early without releasing the
  // folder itself.
  void cleanup() { dir_.reset(); }

  // ---- Where a rename would lose something -----------------------------------

  void hardLinkKeepsBothNames() {
    // A rename would give game.srm a new inode and leave linked.srm with the old content, so both
    // names must still show the inode noted before the save.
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
    // Read through the other name: the amount was saved under game.srm and shows up here only if
    // both names still share one file.
    QCOMPARE(MoneyIn(Read(other), 3), std::uint16_t(31337));
    QVERIFY(Leftovers().isEmpty());
  }

  void longestNameSaves_data() {
    QTest::addColumn<int>("length");
    QTest::newRow("241 bytes") << 241;
    QTest::newRow("255 bytes") << 255;
    // The minus sign only marks the row with two-byte characters; the expected size in bytes is
    // the absolute value.
    QTest::newRow("255 bytes of two-byte characters") << -255;
  }

  void longestNameSaves() {
    QFETCH(int, length);
    // For 255 this gives 251 letters plus the 4 of ".srm". The negative row gives 125 characters
    // of 2 bytes each, 250, plus the 5 bytes of "x.srm", again 255.
    QString name = length > 0 ? QString(length - 4, 'n') + ".srm" : QString(125, QChar(0xE9)) + "x.srm";
    // Checks the premise: in a locale that encodes the name differently the test stops here
    // instead of passing with a name that is not at the limit.
    QCOMPARE(Local(name).size(), qAbs(length));
    const QString path = Path(name);
    Write(path, Plausible(31));
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[1].Galdors = 4321;
    save.Save(path.toStdString());
    QCOMPARE(MoneyIn(Read(path), 1), std::uint16_t(4321));
    // The extension is exchanged, not added to, so the target is as long as the source. At 255
    // bytes nothing can be appended to either name, so a temporary name made by lengthening the
    // target would not fit.
    CopyFileReplacing(path.toStdString(), (path.left(path.size() - 4) + ".bak").toStdString());
    QVERIFY(Leftovers().isEmpty());
  }

  // Root may write a file of mode 0444, so simply trying to open it would succeed; the refusal has
  // to come from looking at the file's mode.
  void readOnlyFileIsRefusedEvenForRoot() {
    const QString path = Path("locked.srm");
    const TImage image = Plausible(32);
    Write(path, image);
    TCVsave save;
    save.Open(path.toStdString());
    // Flipping a bit always gives a different amount, so an unchanged file afterwards proves that
    // nothing was written, not that the same value was.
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

  // The user saving is nobody, and the file belongs to root unless fileOfNobody is set. The rows
  // pair what the folder allows with what the file allows; the file's own write permission decides
  // the result.
  void permissions_data() {
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("fileOfNobody");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<bool>("saves");
    QTest::newRow("folder without write permission") << 0555 << false << 0666 << true;
    // The sticky bit lets only the owner of the file or of the folder replace a name, so mode
    // 01777 rules out the rename even though new files can be made there.
    QTest::newRow("sticky folder, another owner's writable file") << 01777 << false << 0666 << true;
    QTest::newRow("another owner's writable file") << 0777 << false << 0666 << true;
    QTest::newRow("own file") << 0777 << true << 0644 << true;
    // The folder's mode 0777 would let this user rename a new file over the old one, so the save
    // must respect the file's 0644 and not use that way round it.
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
    // Taken after the owner and modes are set up, so any difference later comes from the save
    // itself.
    const struct stat before = StatOf(path);

    // An exception in the child comes back as its text, and an empty text means the save went
    // through. The child's TCVsave is lost with it, so the result is read from disk.
    const QString message = AsNobody([&] {
      TCVsave save;
      save.Open(path.toStdString());
      save.Partidas[5].Galdors = 2468;
      save.Save(path.toStdString());
    });
    ::chmod(Local(folder).constData(), 0755);

    // Owner, group and mode must survive in the refused row as well. The inode is not compared,
    // because the rows leave open which way the save was written.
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
    // The file and the state folder are given to nobody while "shared" stays root's with mode
    // 0755: the save can be written, but no new file can be made beside it.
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
    // A failed check returns from the function at once; the guard puts the variable back for later
    // tests in that case too.
    const auto restoreState = qScopeGuard([&] { qputenv("XDG_STATE_HOME", ownState); });
    const QString killed = AsNobody([&] {
      TCVsave save;
      save.Open(path.toStdString());
      save.Image = after;
      // Save writes the Partidas over Image. They are therefore loaded from the same bytes, or
      // their old values would go into the file and it would not equal "after" at the end.
      for (int s = 1; s <= 5; ++s) save.Partidas[s].ReadFrom(after);
      // Set up after Open, so that closing the file after reading does not trigger the kill.
      Faults faults;
      faults.action = [](FileFaults::Call call, const QString&) {
        // SIGKILL cannot be caught, so no destructor or handler tidies up. The checks below expect
        // that at this first close the file already holds the new content and the copy still
        // exists.
        if (call == FileFaults::Call::Close) ::raise(SIGKILL);
      };
      save.Save(path.toStdString());
    });
    // A killed child cannot report anything itself. An empty text here would mean that the save
    // finished without reaching the kill.
    QCOMPARE(killed, QString("child did not finish"));
    QVERIFY(Leftovers(folder).isEmpty());
    QCOMPARE(QDir(state + "/cvsaveeditor").entryList({"*.recovery-*.tmp"}).size(), 1);
    // Runs as the same user with the same XDG_STATE_HOME, which the child inherits. Failures are
    // thrown, since only the exception's text gets back to the parent.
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
    // Checked before first() is used, which needs a list that is not empty.
    QCOMPARE(kept.size(), 1);
    QCOMPARE(Read(state + "/cvsaveeditor/" + kept.first()), after);
  }

  // The file is opened in one place and saved to a new name in another. The source is readable and
  // the message must name the target, so the failure is tied to creating the file in the closed
  // folder.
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

  // ---- Keeping what a rename would lose --------------------------------------

  void extendedAttributes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("renamed");
    QTest::newRow("a download tag (user namespace) is copied") << "user.xdg.origin.url" << true;
    // Setting a "trusted" attribute needs privileges; without them setxattr fails and the row is
    // skipped.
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
    // The old file still exists while its replacement is made, so the two cannot share an inode
    // number: a rename always shows as a difference.
    QCOMPARE(StatOf(path).st_ino != inode, renamed);
    char kept[256] = {};
    const ssize_t length = ::getxattr(Local(path).constData(), name.toLatin1().constData(), kept, sizeof kept);
    // getxattr returns -1 when the attribute is gone. Raised to 0, that gives an empty array,
    // which fails the comparison, instead of a negative length being passed on.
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
    // The fault starts after Open, so only the save meets it. It gives the chosen call the chosen
    // error, so no special file system is needed.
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
    NEEDS_PROGRAMS("chattr");
    if (!Chattr("+a", folder)) QSKIP("chattr +a is not available on this file system");
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[4].Galdors = 4444;
    // The error is kept for later instead of being checked in the handler: a check that fails
    // returns at once, and the folder would stay append-only and could not be removed.
    QString what;
    try {
      save.Save(path.toStdString(), TSaveOptions{true, save.Stamp, {}});
    } catch (const EFileError& error) {
      what = QString::fromLocal8Bit(error.what());
    }
    // Listed while the attribute is still set, to show what the save itself left. The attribute is
    // then taken off before the first check that could end the test.
    const QStringList left = Leftovers(folder);
    Chattr("-a", folder);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
    // With an old backup nothing may change: the message names the .bak file, and both files keep
    // their bytes. Without one, the backup holds the image from before the save and the file the
    // new amount.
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

  // No backup is asked for here, so the unchanged inode and the new amount together show a plain
  // write in place. As above, the attribute comes off before anything is checked.
  void appendOnlyFolderWritesInPlace() {
    QDir(dir_->path()).mkpath("log");
    const QString folder = Path("log"), path = Path("log/game.srm");
    Write(path, Plausible(55));
    const ino_t inode = StatOf(path).st_ino;
    NEEDS_PROGRAMS("chattr");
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

  // ---- Writing in place ------------------------------------------------------

  // A save of the same size is not truncated: some file systems refuse it.
  void sameSizeInPlaceNeedsNoTruncate() {
    const QString path = Path("game.srm");
    Write(path, Plausible(56));
    // The second name forces writing in place, where a truncate could come up at all.
    QVERIFY(::link(Local(path).constData(), Local(Path("alias.srm")).constData()) == 0);
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[1].Galdors = 4444;
    Faults faults;
    // Truncating would fail with EPERM, so a save that depended on it could not succeed here. The
    // image keeps its size, which makes the call unnecessary.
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
    // No write was seen at all, so the refusal came while space was being reserved and not after
    // part of the file had been overwritten.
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
    // Stays -1 if no copy is ever seen, which then fails the comparison with 0600.
    int copyMode = -1;
    // Looks at each write until one finds a hidden file and keeps that first finding. A copy still
    // incomplete at that moment would leave copyWasWhole false. Other calls are ignored, including
    // the reads made in here.
    faults.action = [&](FileFaults::Call call, const QString&) {
      if (call != FileFaults::Call::Write || !copies.isEmpty()) return;
      copies = Leftovers();
      const std::vector<TRecoveryCopy> proven = RecoveryCopiesOf(path.toStdString());
      // The sizes are tested first, so front() is not reached on an empty list.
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
    // With the umask 022 a file created with the usual 0666 would end up as 0644, so 0600 shows
    // that the copy's mode was restricted on purpose.
    QCOMPARE(copyMode, 0600);
    QVERIFY(Leftovers().isEmpty());
  }

  // After a failed write in place the message says what the file holds, as
  // read back: its previous content (plain error), or a damaged file whose
  // previous content is kept in the hidden copy.
  void repairSaysWhatTheFileHolds_data() {
    QTest::addColumn<FileFaults::Call>("call");
    // The number of calls let through before the fault starts: with 1, the first piece is written
    // and the second fails, which leaves the file part new and part old.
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
    // 2 MiB plus 100 bytes, 2097252 in all, so that the write takes more than one piece and can
    // fail between two of them.
    const TImage image = Random((2u << 20) + 100, 59);
    Write(path, image);
    QVERIFY(::link(Local(path).constData(), Local(Path("alias.srm")).constData()) == 0);
    TCVsave save;
    save.Open(path.toStdString());
    std::fill(save.Image.begin() + 20000, save.Image.end(), 0xAB);
    // What a complete save would put in the file: Image with the five Partidas written over it.
    // Image alone need not match, as it was filled with 0xAB after the Partidas were read.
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
    // Each row has to fail with a message naming the file; a save that went through leaves the
    // text empty and stops here.
    QVERIFY2(what.contains(path), qPrintable(what));
    const QStringList left = Leftovers();
    if (holds == "previous") {
      QVERIFY2(!what.contains("could not be written back") && !what.contains("new content") &&
                   what.contains("the file was not changed"),
               qPrintable(what));
      // FirstDifference gives an empty string for equal images, so a failure reports one place
      // instead of two images of 2 MB.
      QCOMPARE(FirstDifference(Read(path), image), QString());
      QVERIFY(left.isEmpty());
    } else if (holds == "new") {
      // The bytes all arrived and only the read-back failed, so the file is complete. The copy of
      // the old content is not needed then, and none may be left.
      QVERIFY2(what.contains("holds the new content"), qPrintable(what));
      QCOMPARE(FirstDifference(Read(path), wanted), QString());
      QVERIFY(left.isEmpty());
    } else {
      // The file is now neither old nor new, so the hidden copy is the only whole version left.
      // The message must name it for the user to find it, and it must hold the full previous
      // content.
      QVERIFY2(what.contains("could not be written back") && left.size() == 1 && what.contains(left.first()),
               qPrintable(what + " / " + left.join(", ")));
      const std::vector<TRecoveryCopy> proven = RecoveryCopiesOf(path.toStdString());
      QCOMPARE(proven.size(), std::size_t{1});
      QCOMPARE(FirstDifference(ReadRecoveryCopy(proven.front()), image), QString());
    }
  }
};

// Makes a main() without an application object. The moc include has to follow because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(SavePathRenameTest)
#include "tst_savepath_rename.moc"

// The save path on an ordinary desktop. Files another program changed on disk since they were read, and what the
// user agreed to write over.

#include "SavePathFixture.h"

using namespace SavePath;
using namespace TestImages;

class SavePathDiskTest : public QObject, SavePath::TestFolder {
  Q_OBJECT

 private slots:
  void init() { MakeFolder(); }
  void cleanup() { dir_.reset(); }

  // ---- Changed on disk -------------------------------------------------------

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
};

QTEST_APPLESS_MAIN(SavePathDiskTest)
#include "tst_savepath_disk.moc"

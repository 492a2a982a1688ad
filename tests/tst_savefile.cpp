/*
 * Checks what opening, saving and copying do to real files: which bytes reach the target, what
 * stays intact after a failure, and which error is reported. Several tests write a generated
 * image, open and edit it through OpenEdited, save it, and compare the bytes read back with the
 * image. One temporary folder serves the whole run, so each test uses file names of its own.
 * Leftovers then shows whether a save left a temporary file in that folder.
 */
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <csignal>

#include "SaveImages.h"
#include "model/CVsave.h"

using namespace TestImages;

class SaveFileTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString Path(const QString& name) const { return dir_.filePath(name); }

  // An opened document with edits in every slot, over a file that must survive.
  void OpenEdited(TCVsave& save, const QString& name, const TImage& image) {
    Write(Path(name), image);
    save.Open(Path(name).toStdString());
    // Adding one to every slot makes the document differ from its file, so a file that was wrongly
    // written shows up in the comparison. The cast wraps 65535 to 0.
    for (int s = 1; s <= 5; ++s) save.Partidas[s].Galdors = static_cast<std::uint16_t>(save.Partidas[s].Galdors + 1);
  }

  // Hidden files are listed too, since a temporary file whose name starts with a dot would
  // otherwise be missed. Subfolders are not searched.
  QStringList Leftovers() const {
    return QDir(dir_.path()).entryList(QStringList{"*.tmp"}, QDir::Files | QDir::Hidden);
  }

 private slots:
  void failedSaveKeepsTheOldFile_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << "nofolder/out.srm"
                                    << "No such file or directory";
    QTest::newRow("path is a folder") << "afolder"
                                      << "Is a directory";
  }

  void failedSaveKeepsTheOldFile() {
    QFETCH(QString, target);
    QFETCH(QString, reason);
    // This runs for both rows. mkpath also succeeds when the folder is already there.
    QDir(dir_.path()).mkpath("afolder");
    const TImage image = Plausible(3);
    TCVsave save;
    OpenEdited(save, "keep.srm", image);
    try {
      save.Save(Path(target).toStdString());
      QFAIL("Save should have failed");
    } catch (const EFileError& error) {
      const QString what = QString::fromLocal8Bit(error.what());
      QVERIFY2(what.contains(Path(target)) && what.contains(reason), qPrintable(what));
    }
    // A failed save must not move the document to the new name: it still belongs to the file it
    // was opened from.
    QCOMPARE(QString::fromStdString(save.FileName), Path("keep.srm"));
    QCOMPARE(Read(Path("keep.srm")), image);
    QVERIFY(QFileInfo(Path("afolder")).isDir());
    QVERIFY(Leftovers().isEmpty());
  }

  void writeFailingMidwayKeepsTheOriginal() {
    // The image must be larger than the 20000-byte limit set below, so that the write fails after
    // part of it is out.
    const TImage image = Random(32768, 5);
    TCVsave save;
    OpenEdited(save, "big.srm", image);

    // A file-size limit makes the write stop halfway, as a full disk would.
    const QString what = SaveUnderSizeLimit(save, Path("big.srm"), 20000);

    QVERIFY2(what.contains(Path("big.srm")) && what.contains("File too large"), qPrintable(what));
    QCOMPARE(Read(Path("big.srm")), image);
    QCOMPARE(QString::fromStdString(save.FileName), Path("big.srm"));
    QVERIFY(Leftovers().isEmpty());
  }

  void saveReplacesAndSetsFileName() {
    const TImage image = Plausible(4);
    TCVsave save;
    OpenEdited(save, "first.srm", image);
    save.Save(Path("second.srm").toStdString());
    QCOMPARE(QString::fromStdString(save.FileName), Path("second.srm"));
    QCOMPARE(Read(Path("first.srm")), image);
    const TImage written = Read(Path("second.srm"));
    QCOMPARE(written.size(), image.size());
    // Money is stored low byte first. The expected value is the old one plus OpenEdited's one,
    // masked to 16 bits so that 0xFFFF becomes 0.
    QCOMPARE(int(written[Money(1)] | written[Money(1) + 1] << 8),
             ((image[Money(1)] | image[Money(1) + 1] << 8) + 1) & 0xFFFF);
    QVERIFY(Leftovers().isEmpty());
  }

  void existingTargetKeepsItsPermissions() {
    const TImage image = Plausible(6);
    TCVsave save;
    OpenEdited(save, "mode.srm", image);
    ::chmod(Path("mode.srm").toLocal8Bit().constData(), 0640);
    save.Save(Path("mode.srm").toStdString());
    struct stat st {};
    ::stat(Path("mode.srm").toLocal8Bit().constData(), &st);
    // The mask drops the file type bits that st_mode also carries.
    QCOMPARE(int(st.st_mode & 07777), 0640);
    // Without this check, a save that wrote nothing would pass as having kept the mode.
    QVERIFY(Read(Path("mode.srm")) != image);
  }

  // A rename needs write permission on the folder only, so it could replace a 0444 file. The save
  // has to refuse because of the file's own mode.
  void readOnlyTargetIsNotReplaced() {
    const TImage image = Plausible(12);
    TCVsave save;
    OpenEdited(save, "locked.srm", image);
    ::chmod(Path("locked.srm").toLocal8Bit().constData(), 0444);
    QVERIFY_THROWS_EXCEPTION(EFileError, save.Save(Path("locked.srm").toStdString()));
    QCOMPARE(Read(Path("locked.srm")), image);
    QVERIFY(Leftovers().isEmpty());
  }

  void symbolicLinkStaysALink() {
    QDir(dir_.path()).mkpath("real");
    const TImage image = Plausible(7);
    Write(Path("real/game.srm"), image);
    // The link's target is relative, so it resolves from the folder that holds the link.
    QVERIFY(QFile::link("real/game.srm", Path("link.srm")));
    TCVsave save;
    save.Open(Path("link.srm").toStdString());
    save.Partidas[1].Galdors = 4242;
    save.Save(Path("link.srm").toStdString());
    QVERIFY(QFileInfo(Path("link.srm")).isSymLink());
    const TImage written = Read(Path("real/game.srm"));
    QCOMPARE(int(written[Money(1)] | written[Money(1) + 1] << 8), 4242);
    // The temporary file would belong beside the real file, in a folder Leftovers does not search.
    QVERIFY(QDir(Path("real")).entryList(QStringList{"*.tmp"}, QDir::Files | QDir::Hidden).isEmpty());
  }

  void saveBeforeOpenIsRefused() {
    TCVsave save;
    // Saving with nothing opened is a mistake in the order of calls, hence logic_error and not
    // EFileError.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, save.Save(Path("never.srm").toStdString()));
    QVERIFY(!QFile::exists(Path("never.srm")));
  }

  // Opening a FIFO for reading normally blocks until a writer appears, and none does here. The
  // refusal must come without waiting for data.
  void nonRegularFilesAreNotRead() {
    const QString fifo = Path("pipe.srm");
    QCOMPARE(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    TCVsave save;
    try {
      save.Open(fifo.toStdString());
      QFAIL("a FIFO must not be opened");
    } catch (const EFileError& error) {
      QVERIFY(QString(error.what()).contains("Not a regular file"));
    }
  }

  void backupCopyReplacesAnOlderOne() {
    const TImage current = Plausible(10), older = Plausible(11);
    Write(Path("b.srm"), current);
    Write(Path("b.srm.bak"), older);
    CopyFileReplacing(Path("b.srm").toStdString(), Path("b.srm.bak").toStdString());
    QCOMPARE(Read(Path("b.srm.bak")), current);
    try {
      CopyFileReplacing(Path("b.srm").toStdString(), Path("nofolder/b.srm.bak").toStdString());
      QFAIL("copy into a missing folder should fail");
    } catch (const EFileError& error) {
      // The error must name the destination, since the source is readable and not at fault.
      QVERIFY(QString(error.what()).contains(Path("nofolder/b.srm.bak")));
    }
  }
};

QTEST_APPLESS_MAIN(SaveFileTest)
#include "tst_savefile.moc"

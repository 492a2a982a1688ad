// What a save stopped midway leaves, through the real window: the copy of
// the file's previous content offered at the next Open (also when the file
// itself is refused), restored byte for byte into the same file, kept when
// the question is closed; and everything else named like such a copy
// ignored. The stopped saves are real: killed_save is killed with SIGKILL
// at a chosen system call of its save.

#include <QDirIterator>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

#include "NeededPrograms.h"
#include "WindowFixture.h"
#include "model/CompressedSave.h"

using namespace TestImages;
using Platform::Answer;

namespace {

QByteArray Local(const QString& path) { return QFile::encodeName(path); }

struct stat LinkStat(const QString& path) {
  struct stat st {};
  ::lstat(Local(path).constData(), &st);
  return st;
}

bool Exists(const QString& path) {
  struct stat st {};
  return ::lstat(Local(path).constData(), &st) == 0;
}

TImage WithMoney(TImage image, int money) {
  image[Money(1)] = static_cast<std::uint8_t>(money & 0xFF);
  image[Money(1) + 1] = static_cast<std::uint8_t>(money >> 8);
  return image;
}

// The recovery copies in a folder, by the name every copy has.
QStringList CopiesIn(const QString& folder) {
  QStringList found;
  QDirIterator it(folder, {"*.recovery-*.tmp"}, QDir::Files | QDir::Hidden | QDir::System);
  while (it.hasNext()) found << it.next();
  return found;
}

// Writes source's save over target in place (a second hard link keeps it
// from being replaced by a rename), in a process killed before the call-th
// system call of that kind. Returns why it did not die so ("" when it did).
QString KillSave(const QString& source, const QString& target, const QString& call, int passes = 0,
                 const QString& form = {}) {
  const QString alias = target + ".alias";
  if (!Exists(alias) && ::link(Local(target).constData(), Local(alias).constData()) != 0) return "cannot link";
  QProcess save;
  QStringList arguments{source, target, call, QString::number(passes)};
  if (!form.isEmpty()) arguments << form;
  save.start(KILLED_SAVE, arguments);
  if (!save.waitForFinished(60000)) return "the save did not end";
  QFile::remove(alias);
  if (save.exitStatus() != QProcess::CrashExit) return "the save was not killed: " + save.readAllStandardError();
  return {};
}

enum class Planted {
  RandomBytes,
  SaveWithoutRecord,
  NotHexSuffix,
  LinkToGenuineCopy,
  LinkToPrivateFile,
  Fifo,
  Folder,
  LinkLoop,
  AnotherUsersCopy,
  LongNamedSiblingsCopy,
  CopyHoldingNoSave,
};

}  // namespace

Q_DECLARE_METATYPE(Planted)

class RecoveryTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Copies made where the save's folder takes none go to the state folder:
    // a private one for these tests.
    QVERIFY(state_.isValid());
    qputenv("XDG_STATE_HOME", Local(state_.path()));
  }

  // Nothing but a copy the editor can prove it made for this very save is
  // offered: no question, no error, the save and the planted file as they
  // were.
  void plantedCopiesAreNeverOffered_data() {
    QTest::addColumn<Planted>("planted");
    QTest::newRow("random bytes") << Planted::RandomBytes;
    QTest::newRow("a save without the editor's record") << Planted::SaveWithoutRecord;
    QTest::newRow("a genuine copy under a name that is not hex") << Planted::NotHexSuffix;
    QTest::newRow("a link to a genuine copy kept elsewhere") << Planted::LinkToGenuineCopy;
    QTest::newRow("a link to a private file") << Planted::LinkToPrivateFile;
    QTest::newRow("a FIFO") << Planted::Fifo;
    QTest::newRow("a folder") << Planted::Folder;
    QTest::newRow("a loop of links") << Planted::LinkLoop;
    QTest::newRow("another user's genuine copy") << Planted::AnotherUsersCopy;
    QTest::newRow("the copy of a save whose long name differs after byte 200") << Planted::LongNamedSiblingsCopy;
    QTest::newRow("a genuine copy that holds no save") << Planted::CopyHoldingNoSave;
  }
  void plantedCopiesAreNeverOffered() {
    QFETCH(Planted, planted);
    WindowFixture f;
    QString name = "game.srm";
    if (planted == Planted::LongNamedSiblingsCopy) name = QString(210, 'a') + "-1.srm";
    const QString path = f.Path(name), copy = path + ".recovery-0000beef.tmp";
    const TImage before = WithMoney(Plausible(70), 1111), after = WithMoney(before, 2222);
    Write(path, before);
    Write(f.Path("source.srm"), after);
    const auto genuineCopy = [&](const QString& target) {
      const QString why = KillSave(f.Path("source.srm"), target, "close");
      if (!why.isEmpty()) qFatal("%s", qPrintable(why));
      const QStringList copies = CopiesIn(f.Path(""));
      if (copies.size() != 1) qFatal("expected one copy, found %s", qPrintable(copies.join(", ")));
      return copies.first();
    };
    switch (planted) {
      case Planted::RandomBytes: Write(copy, Random(8192, 71)); break;
      case Planted::SaveWithoutRecord: Write(copy, Plausible(72)); break;
      case Planted::NotHexSuffix: QVERIFY(QFile::rename(genuineCopy(path), path + ".recovery-0000beeg.tmp")); break;
      case Planted::LinkToGenuineCopy: {
        QVERIFY(QDir().mkpath(f.Path("elsewhere")));
        const QString moved = f.Path("elsewhere/kept");
        QVERIFY(QFile::rename(genuineCopy(path), moved));
        QVERIFY(QFile::link(moved, copy));
        break;
      }
      case Planted::LinkToPrivateFile:
        Write(f.Path("secret"), Plausible(73));
        QVERIFY(QFile::setPermissions(f.Path("secret"), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(QFile::link(f.Path("secret"), copy));
        break;
      case Planted::Fifo: QCOMPARE(::mkfifo(Local(copy).constData(), 0600), 0); break;
      case Planted::Folder: QVERIFY(QDir().mkpath(copy)); break;
      case Planted::LinkLoop: QCOMPARE(::symlink(Local(copy).constData(), Local(copy).constData()), 0); break;
      case Planted::AnotherUsersCopy: {
        const QString genuine = genuineCopy(path);
        QCOMPARE(::chown(Local(genuine).constData(), 65534, 65534), 0);
        break;
      }
      case Planted::LongNamedSiblingsCopy: {
        const QString sibling = f.Path(QString(210, 'a') + "-2.srm");
        Write(sibling, before);
        const QString siblingsCopy = genuineCopy(sibling);
        QVERIFY(QFileInfo(siblingsCopy).fileName().startsWith(name.left(200)));
        break;
      }
      case Planted::CopyHoldingNoSave:
        // Save As over a file that held no save, stopped once the file held
        // the save whole: the copy keeps what was there, which is no save.
        {
          TImage noSave = Random(16384, 74);
          noSave[0] = 'X';
          Write(path, noSave);
          genuineCopy(path);
        }
        break;
    }
    const TImage onDisk = Read(path);
    const QStringList plantedFiles =
        QDir(f.Path("")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    f.OpenPath(path);
    QCOMPARE(f.Errors(), QStringList());
    QCOMPARE(Platform::Script::Boxes().size(), 0);
    QVERIFY(f.window->IsOpened());
    QCOMPARE(Read(path), onDisk);
    QCOMPARE(QDir(f.Path("")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             plantedFiles);
  }

  // A compressed save written into the file itself and killed after its
  // shorter new content, before the cut to length: the file is refused, and
  // its copy is offered there and then. Escape keeps both and decides
  // nothing; Yes at the next Open restores the file byte for byte, in the
  // same file (its other name still shares it), and opens it.
  void tornCompressedSaveOffersItsCopy() {
    WindowFixture f;
    const QString path = f.Path("game.srm"), alias = f.Path("alias.srm");
    TImage before = Plausible(75, 32768);
    const TBytes original = CompressedSave::Encode(before);
    Write(path, original);
    QCOMPARE(::link(Local(path).constData(), Local(alias).constData()), 0);
    TImage after = before;
    std::fill(after.begin() + 20000, after.end(), 0);  // compresses far better: a shorter file
    Write(f.Path("source.srm"), after);
    QCOMPARE(KillSave(f.Path("source.srm"), path, "truncate", 0, "compressed"), QString());
    const TImage torn = Read(path);
    QVERIFY(torn != original);
    QCOMPARE(CopiesIn(f.Path("")).size(), 1);

    Platform::Script::Answer(Answer::Closed);  // Escape
    f.OpenPath(path);
    QCOMPARE(Platform::Script::Boxes().size(), 2);
    const QString question = Platform::Script::Boxes().first().text;
    QVERIFY2(question.contains("\"game.srm\" was stopped before it finished") &&
                 question.contains(CopiesIn(f.Path("")).value(0)) && question.contains("Cancel decides later"),
             qPrintable(question));
    QVERIFY2(Platform::Script::Boxes().last().text.startsWith("Invalid file format."),
             qPrintable(Platform::Script::Boxes().last().text));
    QVERIFY(!f.window->IsOpened());
    QCOMPARE(Read(path), torn);
    QCOMPARE(CopiesIn(f.Path("")).size(), 1);

    Platform::Script::Boxes().clear();
    Platform::Script::Answer(Answer::Yes);
    f.OpenPath(path);
    QCOMPARE(f.Errors(), QStringList());
    QVERIFY(f.window->IsOpened());
    QCOMPARE(Read(path), original);
    QCOMPARE(LinkStat(path).st_ino, LinkStat(alias).st_ino);
    QCOMPARE(f.Document().Form, TSaveForm::Compressed);
    QVERIFY(f.ShownTitle().contains("(compressed)"));
    QVERIFY(CopiesIn(f.Path("")).isEmpty());
    // What the file held is kept, and told.
    const QStringList kept = QDir(f.Path("")).entryList({"game.srm.before-restore-*"});
    QCOMPARE(kept.size(), 1);
    QCOMPARE(Read(f.Path(kept.first())), torn);
    QVERIFY(Platform::Script::Boxes().last().text.contains(kept.first()));
  }

  // A save killed after the file held its new content whole, before the
  // copy went: the question says the file is whole and urges nothing. No
  // removes the copy; Yes puts the earlier version back as one step that
  // Undo takes back.
  void finishedSaveIsSaidToBeWhole_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("No keeps the saved version") << int(Answer::No);
    QTest::newRow("Yes puts the earlier one back, undoably") << int(Answer::Yes);
  }
  void finishedSaveIsSaidToBeWhole() {
    QFETCH(int, answer);
    WindowFixture f;
    const QString path = f.Path("game.srm");
    const TImage before = WithMoney(Plausible(76), 1111), after = WithMoney(before, 2222);
    Write(path, before);
    Write(f.Path("source.srm"), after);
    QCOMPARE(KillSave(f.Path("source.srm"), path, "close"), QString());
    QCOMPARE(Read(path), after);
    Platform::Script::Answer(Answer(answer));
    f.OpenPath(path);
    QCOMPARE(f.Errors(), QStringList());
    const QString question = Platform::Script::Boxes().first().text;
    QVERIFY2(question.contains("finished writing") && question.contains("holds the saved version whole") &&
                 !question.contains("damaged"),
             qPrintable(question));
    // Enter decides nothing either.
    QCOMPARE(Platform::Script::Boxes().first().preselected, QMessageBox::Cancel);
    QVERIFY(CopiesIn(f.Path("")).isEmpty());
    if (Answer(answer) == Answer::No) {
      QCOMPARE(Read(path), after);
      QCOMPARE(f.Edit("edGaldors")->text(), "2222");
      return;
    }
    QCOMPARE(Read(path), before);
    QCOMPARE(f.Edit("edGaldors")->text(), "1111");
    QVERIFY(!f.window->isWindowModified());
    QVERIFY(f.Action("acUndo")->isEnabled());
    f.Action("acUndo")->trigger();
    QCOMPARE(f.Edit("edGaldors")->text(), "2222");
    QVERIFY(f.window->isWindowModified());
    Platform::Script::Boxes().clear();
    f.Save(Answer::No);
    QCOMPARE(f.Errors(), QStringList());
    QCOMPARE(Read(path), after);
  }

  // Two saves killed in a row leave two copies: the newer one, the version
  // just before the file's content, is the one offered and put back.
  void newestOfTwoCopiesIsOffered() {
    WindowFixture f;
    const QString path = f.Path("game.srm");
    const TImage first = WithMoney(Plausible(77), 1111), second = WithMoney(first, 2222),
                 third = WithMoney(first, 3333);
    Write(path, first);
    Write(f.Path("second.srm"), second);
    Write(f.Path("third.srm"), third);
    QCOMPARE(KillSave(f.Path("second.srm"), path, "close"), QString());
    const QStringList older = CopiesIn(f.Path(""));
    QCOMPARE(older.size(), 1);
    QCOMPARE(KillSave(f.Path("third.srm"), path, "close"), QString());
    QStringList newer = CopiesIn(f.Path(""));
    QCOMPARE(newer.size(), 2);
    newer.removeAll(older.first());
    QCOMPARE(Read(path), third);
    Platform::Script::Answer(Answer::Yes);
    f.OpenPath(path);
    QCOMPARE(f.Errors(), QStringList());
    const QString question = Platform::Script::Boxes().first().text;
    QVERIFY2(question.contains(newer.first()) && !question.contains(older.first()), qPrintable(question));
    QCOMPARE(Read(path), second);
    QCOMPARE(f.Edit("edGaldors")->text(), "2222");
  }

  // A save written into the file itself, killed before each system call
  // of its kinds in turn: the file is the old save, or the new one whole
  // (then a copy left is offered as the earlier version), or torn, and then
  // the copy is offered as such and restores the old save byte for byte.
  void killedAtEveryCallIsRecoverable_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("size");
    QTest::newRow("plain, one piece") << "plain" << 16384;
    QTest::newRow("plain, three pieces") << "plain" << (2 << 20) + 4096;
    QTest::newRow("compressed, shorter") << "compressed" << 65536;
  }
  void killedAtEveryCallIsRecoverable() {
    QFETCH(QString, form);
    QFETCH(int, size);
    QTemporaryDir dir;
    const QString path = dir.filePath("game.srm"), source = dir.filePath("source.srm");
    const TImage oldImage = Plausible(78, static_cast<std::size_t>(size));
    TImage newImage = WithMoney(oldImage, 4321);
    std::fill(newImage.begin() + 9000, newImage.end(), 0);  // compresses better: a shorter compressed file
    const TBytes before = form == "compressed" ? CompressedSave::Encode(oldImage) : oldImage;
    const TBytes after = form == "compressed" ? CompressedSave::Encode(newImage) : newImage;
    Write(source, newImage);
    int kills = 0, torn = 0, finished = 0;
    for (const QString call : {"write", "fsync", "truncate", "close"}) {
      for (int passes = 0; passes < 4; ++passes) {  // at most 16 saves a row
        Write(path, before);
        const QString why = KillSave(source, path, call, passes, form);
        if (why.startsWith("the save was not killed")) continue;  // finished before that call
        QVERIFY2(why.isEmpty(), qPrintable(why));
        ++kills;
        const TImage now = Read(path);
        const std::optional<TRecoveryOffer> offer = TCVsave::RecoveryOfferFor(path.toStdString());
        const QString where = call + " " + QString::number(passes);
        if (now == before) {
          QVERIFY2(!offer, qPrintable(where + ": an untouched file offered a copy"));
        } else if (now == after) {
          ++finished;
          QVERIFY2(offer && offer->fileHolds == TRecoveryCase::Finished, qPrintable(where));
        } else {
          ++torn;
          QVERIFY2(offer && offer->fileHolds == TRecoveryCase::Torn,
                   qPrintable(where + ": a torn file without a copy"));
        }
        if (offer) {
          TCVsave restored;
          const std::string kept = restored.RestoreFrom(path.toStdString(), offer->copy);
          QCOMPARE(Read(path), before);
          QCOMPARE(Read(QString::fromStdString(kept)), now);
          QVERIFY(QFile::remove(QString::fromStdString(kept)));
        }
        QVERIFY(CopiesIn(dir.path()).isEmpty());
      }
    }
    qInfo("%d kills: %d left a torn file, %d a finished one; each was recovered", kills, torn, finished);
    QVERIFY(kills > 0);
  }

  // A restore replaces the document too: with unsaved edits open, the
  // edits question comes first, and Cancel leaves both the edits and the
  // copy untouched, unasked.
  void editsAreAskedForBeforeARestore_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("Cancel: nothing else asked") << int(Answer::Cancel);
    QTest::newRow("Discard: then the copy is offered") << int(Answer::Discard);
  }
  void editsAreAskedForBeforeARestore() {
    QFETCH(int, answer);
    WindowFixture f;
    const QString path = f.Path("game.srm");
    const TImage before = WithMoney(Plausible(79), 1111), after = WithMoney(before, 2222);
    Write(path, before);
    Write(f.Path("source.srm"), after);
    QCOMPARE(KillSave(f.Path("source.srm"), path, "close"), QString());
    f.OpenImage(Plausible(84), "other.srm");
    f.Edit("edGaldors")->setText("777");
    Platform::Script::Answer(Answer(answer));
    Platform::Script::Answer(Answer::Yes);  // the recovery question, when asked
    f.OpenPath(path);
    QCOMPARE(f.Errors(), QStringList());
    const QList<Platform::Shown> boxes = Platform::Script::Boxes();
    QVERIFY(boxes.first().text.contains("\"other.srm\" has unsaved edits"));
    if (Answer(answer) == Answer::Cancel) {
      QCOMPARE(boxes.size(), 1);
      QCOMPARE(f.Edit("edGaldors")->text(), "777");
      QCOMPARE(Read(path), after);
      QCOMPARE(CopiesIn(f.Path("")).size(), 1);
      return;
    }
    QVERIFY(boxes.size() >= 2 && boxes[1].text.contains("finished writing"));
    QCOMPARE(Read(path), before);
    QCOMPARE(f.Edit("edGaldors")->text(), "1111");
  }

  // A folder that lets nothing be removed (append-only) could never lose
  // a copy made in it: the copy goes to the user's state folder, and is
  // found and offered there.
  void copyOfAnAppendOnlyFolderIsInTheStateFolder() {
    WindowFixture f;
    const QString folder = f.Path("append-only");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/game.srm";
    const TImage before = WithMoney(Plausible(77), 1111), after = WithMoney(before, 2222);
    Write(path, before);
    Write(f.Path("source.srm"), after);
    NEEDS_PROGRAMS("chattr");
    if (QProcess::execute("chattr", {"+a", folder}) != 0) QSKIP("chattr +a is not available on this file system");
    const auto undo = qScopeGuard([&] { QProcess::execute("chattr", {"-a", folder}); });
    QProcess save;
    save.start(KILLED_SAVE, {f.Path("source.srm"), path, "close", "0"});
    QVERIFY(save.waitForFinished(60000));
    QCOMPARE(save.exitStatus(), QProcess::CrashExit);
    QVERIFY(CopiesIn(folder).isEmpty());
    QCOMPARE(CopiesIn(state_.path() + "/cvsaveeditor").size(), 1);
    Platform::Script::Answer(Answer::Yes);
    f.OpenPath(path);
    QCOMPARE(f.Errors(), QStringList());
    QVERIFY(Platform::Script::Boxes().first().text.contains(state_.path()));
    QCOMPARE(Read(path), before);
    QVERIFY(CopiesIn(state_.path() + "/cvsaveeditor").isEmpty());
  }

 private:
  QTemporaryDir state_;
};

QTEST_MAIN(RecoveryTest)
#include "tst_recovery.moc"

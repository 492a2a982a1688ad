// A save that asks before it writes: which questions come, in which order,
// what each answer writes, and what happens when another program writes the
// file while a question is open or right before the write.

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

#include "SaveImages.h"
#include "model/SaveQuestions.h"

using namespace TestImages;

namespace {

// What the other program does, and when.
enum class Outside { Nothing, Changes, Removes, WritesNoSave, Empties };

// The question at which the other program acts (or before the save starts,
// or right before the write).
enum class When { Before, AtBackupQuestion, BeforeWrite };

// The tests join these texts with commas and compare the result with a row's asked column, so a
// text must not contain a comma itself. A value without a case comes out as "?", which matches no
// expected list and so fails the row.
const char* Name(TSaveQuestion question) {
  switch (question) {
    case TSaveQuestion::ReplaceChanged: return "replace changed";
    case TSaveQuestion::ReplaceChangedAgain: return "replace changed again";
    case TSaveQuestion::KeepsChanging: return "keeps changing";
    case TSaveQuestion::Backup: return "backup";
    case TSaveQuestion::SaveWithoutBackupFileGone: return "without backup: gone";
    case TSaveQuestion::SaveWithoutBackupNameTooLong: return "without backup: long name";
    case TSaveQuestion::ReplaceEmpty: return "replace empty";
    case TSaveQuestion::ReplaceNotASave: return "replace no save";
  }
  return "?";
}

}  // namespace

// One temporary folder serves the whole run, so files of earlier rows are still there when a later
// one starts. Each test therefore builds its own file name; questionsAndOutcome derives it from
// the row's tag, with every run of characters other than a to z turned into one dash: the row
// "backup yes" works on game-backup-yes-srm and looks for game-backup-yes-srm.bak. Two tags that
// differ just in digits or punctuation would share a file, and a backup left by one could mislead
// the other.
class SaveQuestionsTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

 private slots:
  void questionsAndOutcome_data() {
    // Enumerators travel through the table as int, which Qt Test can store without a metatype
    // declaration, and are cast back in the test. The values of a row must follow the order and
    // the types of these columns.
    QTest::addColumn<int>("outside");
    QTest::addColumn<int>("when");
    QTest::addColumn<bool>("offerBackup");
    QTest::addColumn<QString>("answers");  // one letter per question: y, n, c
    QTest::addColumn<QString>("asked");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("fileHolds");    // ours, theirs, original, none
    QTest::addColumn<QString>("backupHolds");  // original, theirs, none

    const int saved = int(TSaveOutcome::Saved);
    const int declined = int(TSaveOutcome::Declined);
    const int nothing = int(Outside::Nothing), changes = int(Outside::Changes), removes = int(Outside::Removes),
              noSave = int(Outside::WritesNoSave);
    const int before = int(When::Before), atBackup = int(When::AtBackupQuestion), beforeWrite = int(When::BeforeWrite);

    // The answers are used up in the order of the questions, so the two columns are read side by
    // side: here the single "y" belongs to "backup". The backup holds the bytes the file had
    // before the save, and the file the edited ones.
    QTest::newRow("backup yes") << nothing << before << true << "y"
                                << "backup" << saved << "ours"
                                << "original";
    QTest::newRow("backup no") << nothing << before << true << "n"
                               << "backup" << saved << "ours"
                               << "none";
    QTest::newRow("backup cancelled") << nothing << before << true << "c"
                                      << "backup" << declined << "original"
                                      << "none";
    QTest::newRow("save as: no question") << nothing << before << false << ""
                                          << "" << saved << "ours"
                                          << "none";
    QTest::newRow("changed before: kept") << changes << before << true << "n"
                                          << "replace changed" << declined << "theirs"
                                          << "none";
    // The first "y" accepts replacing the changed file, the second asks for a backup. That backup
    // must hold what is on disk now, the other program's version, and not the image that was
    // opened.
    QTest::newRow("changed before: replaced, their version backed up") << changes << before << true << "yy"
                                                                       << "replace changed,backup" << saved << "ours"
                                                                       << "theirs";
    // The Yes to the backup is given when the file has already changed, so a second question
    // follows. The backup is not asked about again, and it must hold the new version: the copy has
    // to be of the file the user last agreed to replace.
    QTest::newRow("changed during the backup question: asked again") << changes << atBackup << true << "yy"
                                                                     << "backup,replace changed" << saved << "ours"
                                                                     << "theirs";
    QTest::newRow("changed during the backup question: kept") << changes << atBackup << true << "yn"
                                                              << "backup,replace changed" << declined << "theirs"
                                                              << "none";
    QTest::newRow("removed during the backup question: offered without backup")
        << removes << atBackup << true << "yy"
        << "backup,without backup: gone" << saved << "ours"
        << "none";
    QTest::newRow("removed during the backup question: declined") << removes << atBackup << true << "yn"
                                                                  << "backup,without backup: gone" << declined << "none"
                                                                  << "none";
    // With no file left there is nothing to copy, so the backup question itself is skipped and the
    // save goes straight to the offer without one.
    QTest::newRow("removed before: nothing to back up") << removes << before << true << "y"
                                                        << "without backup: gone" << saved << "ours"
                                                        << "none";
    QTest::newRow("no longer a save: kept") << noSave << before << true << "n"
                                            << "replace no save" << declined << "theirs"
                                            << "none";
    QTest::newRow("no longer a save: written, what was there backed up") << noSave << before << true << "yy"
                                                                         << "replace no save,backup" << saved << "ours"
                                                                         << "theirs";
    // Replacing the empty file is agreed to and the backup refused, so no .bak may appear although
    // one was on offer.
    QTest::newRow("emptied: written") << int(Outside::Empties) << before << true << "yn"
                                      << "replace empty,backup" << saved << "ours"
                                      << "none";
    QTest::newRow("changed right before the write: asked, then written") << changes << beforeWrite << true << "yy"
                                                                         << "backup,replace changed" << saved << "ours"
                                                                         << "theirs";
    // The backup was accepted, yet the save ends with a refusal to replace the file. No .bak may
    // be left behind in that case.
    QTest::newRow("changed right before the write: kept") << changes << beforeWrite << true << "yn"
                                                          << "backup,replace changed" << declined << "theirs"
                                                          << "none";
    // Unlike a removal during the backup question, one at this late point brings no further
    // question: the file is written anew, and the accepted backup does not exist because its
    // source is gone.
    QTest::newRow("removed right before the write: written again") << removes << beforeWrite << true << "y"
                                                                   << "backup" << saved << "ours"
                                                                   << "none";
  }

  void questionsAndOutcome() {
    QFETCH(int, outside);
    QFETCH(int, when);
    QFETCH(bool, offerBackup);
    QFETCH(QString, answers);
    QFETCH(QString, asked);
    QFETCH(int, outcome);
    QFETCH(QString, fileHolds);
    QFETCH(QString, backupHolds);

    // One file per row, named so that every system takes the name.
    const QString path =
        dir_.filePath(QString("game-%1.srm").arg(QTest::currentDataTag()).replace(QRegularExpression("[^a-z]+"), "-"));
    // Different arguments give different images, so original, theirs and ours can be told apart at
    // the end. The generators must return the same bytes for the same arguments, since Random(100,
    // 3) is built again for the comparison instead of being kept.
    const TImage original = Plausible(11);
    const TImage theirs = Plausible(12);
    Write(path, original);
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[1].Galdors = 4321;
    // The edited field lives in Partidas until WriteTo puts it into the image. Doing that here
    // gives the exact bytes a successful save must leave on disk.
    save.Partidas[1].WriteTo(save.Image);
    const TImage ours = save.Image;

    // The other program acts once per row. The callback before the write may run again after the
    // user has agreed to replace the file, and a second change there would bring another question
    // that the row does not list.
    bool acted = false;
    const auto act = [&] {
      if (acted) return;
      acted = true;
      switch (Outside(outside)) {
        case Outside::Nothing: break;
        case Outside::Changes: Write(path, theirs); break;
        case Outside::Removes: QVERIFY(QFile::remove(path)); break;
        case Outside::WritesNoSave: Write(path, Random(100, 3)); break;
        case Outside::Empties: Write(path, TImage()); break;
      }
    };
    // This comes after Open, so the document still remembers the original, and before SaveAsking,
    // so the difference is there to be found at its first look at the file.
    if (When(when) == When::Before) act();

    QStringList questions;
    int next = 0;
    // The question is recorded first and the file changed before the answer is returned, as if the
    // dialog were still open. A question beyond the row's answers gets Cancel, and being recorded
    // it also shows up in the comparison with asked.
    const TAskSaveQuestion ask = [&](TSaveQuestion question) {
      questions << Name(question);
      if (question == TSaveQuestion::Backup && When(when) == When::AtBackupQuestion) act();
      const QChar answer = next < answers.size() ? answers[next] : QChar('c');
      ++next;
      return answer == 'y' ? TSaveAnswer::Yes : answer == 'n' ? TSaveAnswer::No : TSaveAnswer::Cancel;
    };
    TSaveRequest request{offerBackup, std::nullopt, nullptr};
    int storedBeforeWrite = 0;
    // Counts its calls and, in the rows that want it, changes the file at the last moment, after
    // the backup question has been answered.
    request.beforeWrite = [&] {
      ++storedBeforeWrite;
      if (When(when) == When::BeforeWrite) act();
    };
    const TSaveOutcome result = SaveAsking(save, path.toStdString(), request, ask);

    QCOMPARE(questions.join(','), asked);
    QCOMPARE(int(result), outcome);
    // The callback must have run when the save succeeded, and also in rows that act inside it,
    // even if the user then declined. It must not run for a save given up earlier: "backup
    // cancelled" expects a count of 0.
    QCOMPARE(storedBeforeWrite > 0, result == TSaveOutcome::Saved || When(when) == When::BeforeWrite);
    // The branches below deal with "none" and with the file that is no save before they use this
    // map: at() throws for an unknown key, and in those rows "theirs" means the random bytes, not
    // Plausible(12).
    const std::map<QString, TImage> contents{{"ours", ours}, {"theirs", theirs}, {"original", original}};
    if (fileHolds == "none") {
      QVERIFY(!QFile::exists(path));
    } else if (fileHolds == "theirs" && Outside(outside) == Outside::WritesNoSave) {
      QCOMPARE(Read(path), Random(100, 3));
    } else {
      QCOMPARE(Read(path), contents.at(fileHolds));
    }
    const QString backup = path + ".bak";
    if (backupHolds == "none") {
      QVERIFY(!QFile::exists(backup));
    } else if (backupHolds == "theirs" && Outside(outside) == Outside::WritesNoSave) {
      QCOMPARE(Read(backup), Random(100, 3));
    } else {
      QCOMPARE(Read(backup), contents.at(backupHolds));
    }
  }

  // A game that keeps writing its save (autosave) changes it under every
  // question: the second and third questions say it changed again, and
  // after the third the save offers another file instead of asking on
  // without end. Nothing is written over the game's version meanwhile.
  void fileThatKeepsChangingEndsTheQuestions_data() {
    QTest::addColumn<bool>("offerBackup");
    QTest::addColumn<QString>("last");  // the answer to the last question
    QTest::addColumn<QString>("asked");
    QTest::addColumn<int>("outcome");
    // Three questions about replacing are the limit before the last one. In the row with the
    // backup question, that question comes in between without counting towards the three.
    const QString replaces = "replace changed,replace changed again,replace changed again,keeps changing";
    QTest::newRow("Save As wanted") << false << "y" << replaces << int(TSaveOutcome::SaveAsked);
    QTest::newRow("waiting") << false << "n" << replaces << int(TSaveOutcome::Declined);
    QTest::newRow("with the backup question") << true << "n"
                                              << "replace changed,backup,replace changed again,replace changed "
                                                 "again,keeps changing"
                                              << int(TSaveOutcome::Declined);
  }
  void fileThatKeepsChangingEndsTheQuestions() {
    QFETCH(bool, offerBackup);
    QFETCH(QString, last);
    QFETCH(QString, asked);
    QFETCH(int, outcome);
    const QString path = dir_.filePath(QString("busy-%1.srm").arg(offerBackup ? "backup" : last));
    Write(path, Plausible(13));
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[1].Galdors = 1357;
    int writes = 0;
    // Each call uses a new argument, 101, 102 and so on, so the content really differs from the
    // version before it. The save has to notice every one of these writes.
    const auto gameWrites = [&] { Write(path, Plausible(static_cast<std::uint32_t>(100 + ++writes))); };
    gameWrites();  // before the save starts
    QStringList questions;
    const auto ask = [&](TSaveQuestion question) {
      questions << Name(question);
      // The longest expected list has five questions. If the save asked on without end, the ninth
      // question would be cancelled with no further write, and the test would fail instead of
      // hanging.
      if (questions.size() > 8) return TSaveAnswer::Cancel;  // the test's own bound
      gameWrites();                                          // while the question is open
      if (question == TSaveQuestion::KeepsChanging) return last == "y" ? TSaveAnswer::Yes : TSaveAnswer::No;
      // Replacing is agreed to each time, so it is the changing file that keeps the save from
      // writing, not the user. The backup is refused, which is why no .bak may exist at the end.
      return question == TSaveQuestion::Backup ? TSaveAnswer::No : TSaveAnswer::Yes;
    };
    const TSaveOutcome result =
        SaveAsking(save, path.toStdString(), TSaveRequest{offerBackup, std::nullopt, nullptr}, ask);
    QCOMPARE(questions.join(','), asked);
    QCOMPARE(int(result), outcome);
    // With four questions the game has written five times, once before the save and once per
    // question, so the file must equal Plausible(105); with the backup question it is
    // Plausible(106).
    QCOMPARE(Read(path), Plausible(static_cast<std::uint32_t>(100 + writes)));  // the game's last version
    QVERIFY(!QFile::exists(path + ".bak"));
  }

  // A name too long for ".bak" beside it: the user is offered a save
  // without a backup instead of the backup question.
  void longNameOffersSaveWithoutBackup() {
    // 251 letters and ".srm" make 255 bytes, a common limit for one name. Adding ".bak" would need
    // 259, so the file itself can exist but its backup cannot.
    const QString path = dir_.filePath(QString(251, 'a') + ".srm");
    Write(path, Plausible(5));
    if (!QFile::exists(path)) QSKIP("this file system does not take a 255-byte name");
    TCVsave save;
    save.Open(path.toStdString());
    QStringList questions;
    const auto ask = [&](TSaveQuestion question) {
      questions << Name(question);
      // Yes to everything means that a backup question, had it come, would be accepted and appear
      // in the list; the list must hold the one offer alone.
      return TSaveAnswer::Yes;
    };
    QCOMPARE(SaveAsking(save, path.toStdString(), TSaveRequest{true, std::nullopt, nullptr}, ask), TSaveOutcome::Saved);
    QCOMPARE(questions, QStringList{"without backup: long name"});
  }

  // What stops the save before the write (a field that does not convert)
  // leaves the file as it was.
  void beforeWriteMayStopTheSave() {
    const QString path = dir_.filePath("stopped.srm");
    const TImage original = Plausible(6);
    Write(path, original);
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[2].Galdors = 99;
    // The exception must leave SaveAsking and reach the caller. A backup is requested and agreed
    // to, so the missing .bak checked below shows that a save stopped here leaves no copy either.
    TSaveRequest request{true, std::nullopt, [] { throw std::runtime_error("'x' is not a valid integer value"); }};
    const auto ask = [](TSaveQuestion) { return TSaveAnswer::Yes; };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, SaveAsking(save, path.toStdString(), request, ask));
    QCOMPARE(Read(path), original);
    QVERIFY(!QFile::exists(path + ".bak"));
  }
};

// Runs the private slots with a QCoreApplication and no window system; the questions are answered
// by lambdas, so no dialog is needed. The moc output is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(SaveQuestionsTest)
#include "tst_savequestions.moc"

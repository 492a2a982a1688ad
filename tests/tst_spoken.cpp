// What a screen reader user hears as the results of commands: every command
// whose result only shows (a save, a reload, a copy into another slot, an
// empty history, a capped value, another program's write) is announced.

#include <QPushButton>
#include <QRadioButton>

#include <functional>

#include "ModalHelpers.h"
#include "WindowFixture.h"
#include "ui/dialogs/CopySaveDialog.h"
#include "ui/widgets/NoticeBar.h"

using namespace TestImages;
using Platform::Answer;

namespace {

using Action = std::function<void(WindowFixture&)>;

// ReadWrite opens the file without emptying it, so the bytes are written over from the start and
// the file is never cut short on the way. Bytes past the end of a shorter image would stay, so
// callers pass an image as long as the file.
void Rewrite(const QString& path, const TImage& image) {
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite)) qFatal("cannot open the test file");
  file.write(reinterpret_cast<const char*>(image.data()), qint64(image.size()));
}

}  // namespace

// Each row pairs a command with the sentence it must cause. The lambdas capture nothing and are
// handed their window later, because the rows are built before any window exists.
class SpokenTest : public QObject {
  Q_OBJECT

 private slots:
  void resultsAreAnnounced_data() {
    QTest::addColumn<Action>("command");
    QTest::addColumn<QString>("said");
    QTest::newRow("Save") << Action([](WindowFixture& f) {
      f.Edit("edGaldors")->selectAll();
      f.Type(f.Edit("edGaldors"), "12");
      f.Leave();
      // The reply has to be scripted before the trigger, since the question comes up while the
      // action runs.
      Platform::Script::Answer(Answer::No);  // no backup
      f.Action("acSalvar")->trigger();
    }) << "Saved game.srm";
    QTest::newRow("Save As") << Action([](WindowFixture& f) {
      Platform::Script::FileName(f.Path("other.srm"));
      f.Action("acSalvComo")->trigger();
    }) << "Saved other.srm";
    QTest::newRow("Revert") << Action([](WindowFixture& f) {
      f.Edit("edGaldors")->selectAll();
      f.Type(f.Edit("edGaldors"), "12");
      f.Leave();
      Platform::Script::Answer(Answer::Yes);
      f.Action("acReverter")->trigger();
    }) << "Loaded the file on disk again";
    QTest::newRow("Copy Save") << Action([](WindowFixture& f) {
      // Set up before the trigger, so that the clicks are ready when the dialog shows. Rows count
      // from 0 and the spoken slots from 1: rows 0 and 2 are heard as slots 1 and 3.
      WhenShown<TfrmCopySave>([](TfrmCopySave* dialog) {
        dialog->FromRow(0)->click();
        dialog->ToRow(2)->click();
        dialog->findChild<QPushButton*>("btnOK")->click();
      });
      f.Action("acCopySave")->trigger();
    }) << "Slot 1 copied over slot 3";
    QTest::newRow("Ctrl+Z with nothing done") << Action([](WindowFixture& f) {
      f.Edit("edTitulo")->setFocus(Qt::TabFocusReason);
      QTest::keyClick(f.Edit("edTitulo"), Qt::Key_Z, Qt::ControlModifier);
    }) << "Nothing to undo";
    QTest::newRow("Ctrl+Y with nothing undone") << Action([](WindowFixture& f) {
      f.SlotTabs()->setFocus(Qt::TabFocusReason);
      QTest::keyClick(f.SlotTabs(), Qt::Key_Y, Qt::ControlModifier);
    }) << "Nothing to redo";
    QTest::newRow("Ctrl+Z after the last step is undone") << Action([](WindowFixture& f) {
      f.Edit("edGaldors")->selectAll();
      f.Type(f.Edit("edGaldors"), "12");
      f.Leave();
      // The first key takes back the 12, the second finds no step left. As the sentence must be
      // heard exactly once, the first may not say it.
      QTest::keyClick(f.SlotTabs(), Qt::Key_Z, Qt::ControlModifier);
      QTest::keyClick(f.SlotTabs(), Qt::Key_Z, Qt::ControlModifier);
    }) << "Nothing to undo";
    QTest::newRow("999 typed into a byte") << Action([](WindowFixture& f) {
      f.Find<QTabWidget>("PgCtrlPri")->setCurrentIndex(2);
      f.Edit("edVENiv")->selectAll();
      // No Leave() follows, so the cap must be announced while the field is still being edited: 99
      // fits in a byte, 999 is over 255.
      f.Type(f.Edit("edVENiv"), "999");
    }) << "Capped at 255";
    QTest::newRow("70000 typed into money") << Action([](WindowFixture& f) {
      f.Edit("edGaldors")->selectAll();
      f.Type(f.Edit("edGaldors"), "70000");
    }) << "Capped at 65535";
  }
  void resultsAreAnnounced() {
    QFETCH(Action, command);
    QFETCH(QString, said);
    WindowFixture f;
    f.OpenImage(Plausible(30));
    // Listening starts after the file is opened, so that only what the command says is counted.
    Announcements heard;
    command(f);
    QCOMPARE(f.Errors(), QStringList());
    QVERIFY2(heard.said.contains(said), qPrintable(heard.said.join(" | ")));
    // Other announcements may come with it, but a repeat of this one fails.
    QCOMPARE(heard.said.count(said), 1);
  }

  // Another program's write is announced when the notice shows, once per
  // content written: the same content again says nothing more.
  void noticeIsAnnouncedOncePerChange() {
    WindowFixture f;
    const TImage image = Plausible(31);
    const QString path = f.OpenImage(image);
    auto* notice = f.Find<TNoticeBar>("pnNotice");
    Announcements heard;
    TImage theirs = image;
    // Flips one bit, so the content surely differs from the opened image. The 0x01 flipped further
    // down differs from both earlier contents.
    theirs[Money(2)] ^= 0x04;
    Rewrite(path, theirs);
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 5000);
    QCOMPARE(heard.said, QStringList{notice->Text()});
    Rewrite(path, theirs);  // the same bytes, touched again
    // Silence can't be waited for as a condition, so a fixed time is given for a second
    // announcement to turn up.
    QTest::qWait(800);
    QCOMPARE(heard.said.size(), 1);
    theirs[Money(2)] ^= 0x01;
    Rewrite(path, theirs);
    QTRY_COMPARE_WITH_TIMEOUT(heard.said.size(), 2, 5000);
    QCOMPARE(heard.said.last(), notice->Text());
  }
};

QTEST_MAIN(SpokenTest)
#include "tst_spoken.moc"

// The Copy Save and About dialogs, run modally from the real window.

#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

#include "ModalHelpers.h"
#include "WindowFixture.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/CopySaveDialog.h"

using namespace TestImages;
using Platform::Answer;

namespace {

// Takes slot numbers from 1 to 5, while the dialog's rows count from 0.
void Choose(TfrmCopySave* dialog, int from, int to) {
  dialog->FromRow(from - 1)->click();
  dialog->ToRow(to - 1)->click();
}

// Finds the button by its object name. The result is null when there is none, and the callers use
// it unchecked, so renaming a button in a dialog means changing these tests too.
QPushButton* Button(QWidget* dialog, const char* name) { return dialog->findChild<QPushButton*>(name); }

}  // namespace

// Each test builds its own window and hands WhenShown a callback before it opens the dialog,
// because the call that opens it blocks until the dialog closes. The callback plays the user and
// must end by closing the dialog. What it saw is kept in local variables and checked once the call
// returns, and the copied data is checked both in the document and in the saved file.
class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void copySlotTwoToFour() {
    WindowFixture f;
    TImage image = Plausible(70);
    // The two flags are set apart, so that the target's flag becoming 1 can only come from the
    // copy.
    image[SavedFlag(2)] = 1;
    image[SavedFlag(4)] = 0;
    const QString path = f.OpenImage(image);
    QStringList captions;
    WhenShown<TfrmCopySave>([&](TfrmCopySave* dialog) {
      QCOMPARE(dialog->windowTitle(), QString("Copy Save"));
      QCOMPARE(dialog->size(), QSize(216, 136));
      for (int i = 0; i < 5; ++i) captions << dialog->FromRow(i)->text() + "|" + dialog->ToRow(i)->text();
      Choose(dialog, 2, 4);
      Button(dialog, "btnOK")->click();
    });
    f.Action("acCopySave")->trigger();
    // Slot 2 has an empty title, so its caption is the bare number, without the dash.
    QCOMPARE(captions, (QStringList{"1 - HERO|1 - HERO", "2|2", "3 - A'B\"C|3 - A'B\"C", "4 - 12345|4 - 12345",
                                    "5 - Z-9?!|5 - Z-9?!"}));
    TPartida& target = f.Document().Partidas[4];
    const TPartida& source = f.Document().Partidas[2];
    // The copy takes the contents but not the number: the target is still slot 4.
    QCOMPARE(target.Number, 4);
    QCOMPARE(int(target.Saved), 1);
    QCOMPARE(target.Title, source.Title);
    QCOMPARE(target.Galdors, source.Galdors);
    QCOMPARE(target.Party, source.Party);
    QCOMPARE(target.Items.Codes, source.Items.Codes);
    QCOMPARE(f.SlotTabs()->tabText(3), QString("4"));  // shown again from the document

    f.Save(Answer::No);
    const TImage written = Read(path);
    // Slot 4 fills 4096 to 5119 and slot 2 lies 2048 bytes earlier. Offsets the program models
    // must come from slot 2 and the others stay slot 4's: byte 4352 (rel 256) equals the old byte
    // 2304, while byte 4351 (rel 255) is unchanged.
    for (std::size_t i = 4096; i < 5120; ++i) {
      const std::size_t rel = i - 4096;
      const bool modelled =
          (rel >= 256 && rel < 320) || (rel >= 448 && rel < 472) || rel == 480 || rel == 481 || rel == 496;
      QCOMPARE(int(written[i]), int(modelled ? image[i - 2048] : image[i]));
    }
    for (std::size_t k = 0; k < 36; ++k) {  // the title block's own bytes stay slot 4's
      // Picks ten bytes, the even offsets 6 to 14 and 24 to 32. They may change with the title;
      // the other 26 of the block must not.
      const bool titleByte = k >= 6 && k <= 32 && k % 2 == 0 && (k <= 14 || k >= 24);
      if (!titleByte) QCOMPARE(int(written[TitleBlock(4) + k]), int(image[TitleBlock(4) + k]));
    }
    QCOMPARE(int(written[SavedFlag(4)]), 1);
  }

  void executeResults_data() {
    // The result is 1 for OK and 2 for Cancel or closing. The last column says whether slot 5 ends
    // with slot 3's title, so it is false for OK at once, which copies slot 1 onto itself.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("copied");
    QTest::newRow("OK at once copies slot 1 onto itself") << "ok" << 1 << false;
    QTest::newRow("Cancel") << "cancel" << 2 << false;
    QTest::newRow("close box") << "close" << 2 << false;
    QTest::newRow("Enter presses OK") << "enter" << 1 << false;
    QTest::newRow("OK after choosing 3 to 5") << "choose" << 1 << true;
  }

  void executeResults() {
    QFETCH(QString, how);
    QFETCH(int, result);
    QFETCH(bool, copied);
    WindowFixture f;
    const TImage image = Plausible(71);
    const QString path = f.OpenImage(image);
    // Built here and not through the menu action, so that the value Execute returns can be read.
    TfrmCopySave dialog(f.window.get());
    bool escapeIgnored = false;
    WhenShown<TfrmCopySave>([&](TfrmCopySave* shown) {
      // Sent first in every row: Escape must leave the dialog open, so that the action under test
      // is what ends it.
      QTest::keyClick(shown, Qt::Key_Escape);
      escapeIgnored = shown->isVisible();
      if (how == "ok") Button(shown, "btnOK")->click();
      if (how == "cancel") Button(shown, "btnCancel")->click();
      if (how == "close") shown->close();
      if (how == "enter") QTest::keyClick(shown, Qt::Key_Return);
      if (how == "choose") {
        Choose(shown, 3, 5);
        Button(shown, "btnOK")->click();
      }
    });
    QCOMPARE(dialog.Execute(f.Document()), result);
    QVERIFY(escapeIgnored);
    // Tells a copy from none because the two titles differ in the test image.
    QCOMPARE(f.Document().Partidas[5].Title == f.Document().Partidas[3].Title, copied);
    f.Save(Answer::No);
    if (!copied) {
      // Copying slot 1 onto itself must leave the file byte for byte the same, just as cancelling
      // does.
      QCOMPARE(FirstDifference(Read(path), image), QString());
    }
  }

  void captionsComeAfreshFromTheDocument() {
    WindowFixture f;
    f.OpenImage(Plausible(72));
    // Typed into the field only. The caption "1 - EDIT!" below shows that the action stores the
    // shown slot before it lists the titles.
    f.Edit("edTitulo")->setText("EDIT!");  // the shown slot, not yet stored
    f.Document().Partidas[2].Title = "NEW";
    f.Document().Partidas[2].SetSaved(false);  // only the title decides
    f.Document().Partidas[3].Title.clear();
    QStringList captions;
    WhenShown<TfrmCopySave>([&](TfrmCopySave* dialog) {
      captions << dialog->FromRow(0)->text() << dialog->ToRow(1)->text() << dialog->ToRow(2)->text();
      // Slot 1 is chosen on both sides at the start, which is why pressing OK at once changes
      // nothing.
      QVERIFY(dialog->FromRow(0)->isChecked() && dialog->ToRow(0)->isChecked());
      Button(dialog, "btnCancel")->click();
    });
    f.Action("acCopySave")->trigger();
    QCOMPARE(captions, (QStringList{"1 - EDIT!", "2 - NEW", "3"}));
  }

  // Editing a slot and then copying it is the natural order: the copy and the
  // shown slot both carry the edits, and a save writes them.
  void copyTakesTheEditsOfTheShownSlot_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("the shown slot over another") << 1 << 3;
    QTest::newRow("another slot over the shown one") << 4 << 1;
  }

  void copyTakesTheEditsOfTheShownSlot() {
    QFETCH(int, from);
    QFETCH(int, to);
    WindowFixture f;
    const TImage image = Plausible(73);
    const QString path = f.OpenImage(image);
    f.Edit("edGaldors")->setText("4444");
    f.Edit("edTitulo")->setText("HERO!");
    QString listed;
    WhenShown<TfrmCopySave>([&](TfrmCopySave* dialog) {
      listed = dialog->FromRow(0)->text();
      Choose(dialog, from, to);
      Button(dialog, "btnOK")->click();
    });
    f.Action("acCopySave")->trigger();
    // The list already had the new title while the dialog was open, so the fields were stored
    // before it and not after OK.
    QCOMPARE(listed, QString("1 - HERO!"));
    // What slot 1 holds in the end: the typed 4444 when it is the source, or slot 4's money from
    // the image when it is the target and its edit is overwritten.
    const int slot1Money = from == 1 ? 4444 : Word(image, Money(from));
    QCOMPARE(f.Edit("edGaldors")->text(), QString::number(slot1Money));
    QCOMPARE(int(f.Document().Partidas[to].Galdors), from == 1 ? 4444 : Word(image, Money(from)));
    f.Save(Answer::No);
    QCOMPARE(Word(Read(path), Money(1)), slot1Money);
    QCOMPARE(Word(Read(path), Money(to)), from == 1 ? 4444 : Word(image, Money(from)));
    const QString title = QString::fromStdString(f.Document().Partidas[from].Title);
    QCOMPARE(title, from == 1 ? QString("HERO!") : title);
    // The target's tab is relabelled with its own number and the source's title, as in "3 -
    // HERO!".
    QCOMPARE(f.SlotTabs()->tabText(to - 1), QString("%1 - %2").arg(to).arg(title));

    // A second edit followed by Cancel: refilling the fields from the document as it was before
    // this edit would bring the old amount back.
    f.Edit("edGaldors")->setText("5555");
    WhenShown<TfrmCopySave>([](TfrmCopySave* dialog) { Button(dialog, "btnCancel")->click(); });
    f.Action("acCopySave")->trigger();
    QCOMPARE(f.Edit("edGaldors")->text(), QString("5555"));  // nothing copied, nothing shown again
  }

  void copyWithAFieldThatDoesNotConvertShowsTheErrorOnly() {
    WindowFixture f;
    const TImage image = Plausible(74);
    f.OpenImage(image);
    f.Edit("edGaldors")->setText("");
    bool shown = false;
    // Not expected to run. It cancels the dialog all the same, so that one shown by mistake would
    // fail the check below and not block the test.
    WhenShown<TfrmCopySave>([&](TfrmCopySave* dialog) {
      shown = true;
      Button(dialog, "btnCancel")->click();
    });
    f.Action("acCopySave")->trigger();
    QVERIFY(!shown);
    QCOMPARE(f.Errors(), QStringList{"'' is not a valid integer value."});
    // The failed conversion must leave the amount the document had.
    QCOMPARE(int(f.Document().Partidas[1].Galdors), Word(image, Money(1)));
  }

  void aboutDialog() {
    WindowFixture f;
    bool checked = false;
    WhenShown<TfrmSobre>([&](TfrmSobre* dialog) {
      QCOMPARE(dialog->windowTitle(), "About " + Identity::AppTitle);
      QCOMPARE(dialog->size(), QSize(320, 236));
      auto* version = dialog->findChild<QLabel*>("Label2");
      // The spaces pad the version to 26 characters, so the date starts in the same column
      // whatever the version's length: 8 + 26 + 8 = 42 characters in all.
      QCOMPARE(version->text(),
               "version " + Identity::Version + QString(26 - Identity::Version.size(), ' ') + "22/11/00");
      QCOMPARE(version->text().size(), 42);
      QCOMPARE(dialog->findChild<QLabel*>("Label4")->text(), QString("Programmed by"));
      QCOMPARE(dialog->findChild<QLabel*>("Label1")->text(), QString("Vortrex Eight"));
      auto* link = dialog->findChild<QPushButton*>("Label6");
      QCOMPARE(link->text(), "e-mail: " + Identity::ContactAddress);
      QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
      QCOMPARE(dialog->findChild<QWidget*>("Panel1")->cursor().shape(), Qt::ArrowCursor);
      const std::pair<const char*, QSize> pictures[] = {
          {"imgVela", {79, 169}}, {"imgCV", {224, 59}}, {"imgSE", {206, 44}}, {"imgLogo", {94, 39}}};
      for (auto [name, size] : pictures) {
        auto* picture = dialog->findChild<QLabel*>(name);
        // A picture that failed to load would leave a null pixmap, which the size check alone
        // would miss because it measures the label.
        QVERIFY2(!picture->pixmap().isNull(), name);
        QCOMPARE(picture->size(), size);
      }
      // Two clicks must give two opened addresses, as the list after the dialog closes checks.
      QTest::mouseClick(link, Qt::LeftButton);
      QTest::mouseClick(link, Qt::LeftButton);
      QVERIFY(dialog->isVisible());  // the link leaves the dialog open
      QTest::keyClick(dialog, Qt::Key_Escape);
      QVERIFY(dialog->isVisible());
      QTest::keyClick(dialog, Qt::Key_Return);
      // Reached only when the checks before it passed, since a failing one returns from the
      // callback. It also proves that the callback ran at all.
      checked = true;
    });
    f.Action("acSobre")->trigger();
    QVERIFY(checked);
    QCOMPARE(Platform::Script::OpenedUrls(),
             (QList<QUrl>{QUrl("mailto:" + Identity::ContactAddress), QUrl("mailto:" + Identity::ContactAddress)}));
    // Return must have closed the dialog, leaving no modal window behind.
    QVERIFY(!QApplication::activeModalWidget());
  }

  void aboutClosesWithOk() {
    WindowFixture f;
    // Closes with the button itself, where the test above uses the Return key.
    WhenShown<TfrmSobre>([](TfrmSobre* dialog) { Button(dialog, "Button1")->click(); });
    f.Action("acSobre")->trigger();
    QVERIFY(!QApplication::activeModalWidget());
  }
};

// Creates the application object that the windows and their event handling need.
QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"

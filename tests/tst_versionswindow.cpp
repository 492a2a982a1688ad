// File > Versions... in the real window: the open save beside the file on
// disk, its backup, the earlier versions every Save keeps and any other
// save, and taking from them a field, a slot (into another slot number)
// or all five slots, each one step that Undo takes back and Save writes.

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "WindowFixture.h"

using namespace TestImages;
using Platform::Answer;

namespace {

struct VersionsWindow {
  QDialog* dialog;
  QListWidget* sources;
  QTreeWidget* differences;
};

VersionsWindow OpenVersions(WindowFixture& f) {
  f.Action("acVersions")->trigger();
  auto* dialog = f.window->findChild<QDialog*>("frmVersions");
  if (!dialog || !dialog->isVisible()) qFatal("the Versions window did not open");
  return {dialog, dialog->findChild<QListWidget*>("lstVersions"),
          dialog->findChild<QTreeWidget*>("lvVersionDifferences")};
}

QStringList Labels(const QListWidget* list) {
  QStringList labels;
  for (int i = 0; i < list->count(); ++i) labels << list->item(i)->text();
  return labels;
}

// What the model itself writes for the save at path after edit.
TImage Expected(const QString& path, const std::function<void(TCVsave&)>& edit, const QString& scratch) {
  TCVsave save;
  save.Open(QDir::toNativeSeparators(path).toStdString());
  edit(save);
  save.Save(QDir::toNativeSeparators(scratch).toStdString());
  return Read(scratch);
}

}  // namespace

class VersionsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // A slot of another save, taken into another slot number: one step,
  // undone and redone, and saved byte for byte as the model writes it
  // (every byte the editor does not model stays the open file's).
  void slotOfAnotherSaveIntoAnotherSlot() {
    WindowFixture f;
    const TImage mine = Plausible(90), theirs = Plausible(91);
    const QString path = f.OpenImage(mine);
    Write(f.Path("theirs.srm"), theirs);
    const VersionsWindow v = OpenVersions(f);
    QCOMPARE(Labels(v.sources).last(), "Another save...");
    QCOMPARE(Labels(v.sources).first(), "The file on disk now: the same as this window");
    Platform::Script::FileName(f.Path("theirs.srm"));
    v.sources->setCurrentRow(v.sources->count() - 1);
    QVERIFY(v.differences->topLevelItemCount() > 0);
    QVERIFY(v.dialog->findChild<QLabel*>("lbVersionSummary")->text().contains("\"theirs.srm\""));
    v.dialog->findChild<QComboBox*>("cbFromSlot")->setCurrentIndex(1);
    v.dialog->findChild<QComboBox*>("cbIntoSlot")->setCurrentIndex(3);
    v.dialog->findChild<QPushButton*>("btnTakeSlot")->click();
    QCOMPARE(f.Action("acUndo")->text(), "&Undo Take slot 2 into slot 4");
    QVERIFY(f.window->isWindowModified());
    f.Action("acUndo")->trigger();
    QVERIFY(!f.window->isWindowModified());
    f.Action("acRedo")->trigger();
    f.Save(Answer::No);
    QCOMPARE(f.Errors(), QStringList());
    TCVsave other;
    other.Open(QDir::toNativeSeparators(f.Path("theirs.srm")).toStdString());
    Write(f.Path("mine-as-opened.srm"), mine);
    QCOMPARE(Read(path),
             Expected(
                 f.Path("mine-as-opened.srm"), [&](TCVsave& save) { save.Partidas[4].CopyFrom(other.Partidas[2]); },
                 f.Path("expected.srm")));
    QVERIFY(Read(path) != Expected(
                              f.Path("mine-as-opened.srm"), [](TCVsave&) {}, f.Path("unchanged.srm")));
  }

  // Two saves keep both versions they replaced; the older one's money is
  // taken back as a field, by Enter on its row.
  void fieldOfAnEarlierVersion() {
    WindowFixture f;
    const TImage original = Plausible(92);
    const QString path = f.OpenImage(original);
    for (const char* money : {"1111", "2222"}) {
      f.Type(f.Edit("edGaldors"), QString("\b\b\b\b\b") + money);
      f.Leave();
      f.Save(Answer::No);
    }
    QCOMPARE(f.Errors(), QStringList());
    const VersionsWindow v = OpenVersions(f);
    const QStringList labels = Labels(v.sources);
    QCOMPARE(labels.size(), 4);  // the file, two versions, another save
    QVERIFY2(labels[1].startsWith("Saved over on ") && labels[1].endsWith(": slot 1 differs"), qPrintable(labels[1]));
    v.sources->setCurrentRow(2);  // the oldest: the file as opened
    QCOMPARE(v.differences->topLevelItemCount(), 1);
    QTreeWidgetItem* row = v.differences->topLevelItem(0);
    QCOMPARE(row->text(2), "Galdors");
    QCOMPARE(row->text(3), "2222");
    QCOMPARE(row->text(4), QString::number(Word(original, Money(1))));
    QVERIFY(row->data(0, Qt::AccessibleTextRole).toString().contains("this window 2222, that version"));
    emit v.differences->itemActivated(row, 0);
    QCOMPARE(f.Edit("edGaldors")->text(), QString::number(Word(original, Money(1))));
    QCOMPARE(v.differences->topLevelItemCount(), 0);
    f.Action("acUndo")->trigger();
    QCOMPARE(f.Edit("edGaldors")->text(), "2222");
    QCOMPARE(v.differences->topLevelItemCount(), 1);  // the comparison follows the undo
  }

  // Earlier versions that cannot be kept (the data folder's place is taken
  // by a file) never stop a save; the window says so once, not at every
  // save.
  void versionsThatCannotBeKeptAreSaidOnce() {
#ifdef _WIN32
    const char* variable = "LOCALAPPDATA";
#else
    const char* variable = "XDG_DATA_HOME";
#endif
    const QByteArray own = qgetenv(variable);
    const auto restore = qScopeGuard([&] { qputenv(variable, own); });
    WindowFixture f;
    Write(f.Path("not-a-folder"), TImage(10, 1));
    qputenv(variable, QDir::toNativeSeparators(f.Path("not-a-folder")).toLocal8Bit());
    const QString path = f.OpenImage(Plausible(94));
    for (const char* money : {"1111", "2222"}) {
      f.Type(f.Edit("edGaldors"), QString("\b\b\b\b\b") + money);
      f.Leave();
      f.Save(Answer::No);
    }
    QCOMPARE(f.Errors(), QStringList());
    QCOMPARE(Word(Read(path), Money(1)), 2222);
    QStringList said;
    for (const Platform::Shown& box : Platform::Script::Boxes()) {
      if (box.text.contains("could not be kept among its earlier versions")) said << box.text;
    }
    QCOMPARE(said.size(), 1);
  }

  // All five slots of the backup, in one step; the file on disk after
  // another program wrote it.
  void allSlotsOfTheBackupAndTheFileOnDisk() {
    WindowFixture f;
    const TImage original = Plausible(93);
    const QString path = f.OpenImage(original);
    f.Type(f.Edit("edGaldors"), "\b\b\b\b\b777");
    f.Leave();
    f.Save(Answer::Yes);  // with a backup: the file as opened
    TImage theirs = Read(path);
    theirs[Money(3)] ^= 0x11;
    Write(path, theirs);
    const VersionsWindow v = OpenVersions(f);
    QVERIFY2(Labels(v.sources)[0].endsWith(": slot 3 differs"), qPrintable(Labels(v.sources)[0]));
    QVERIFY2(Labels(v.sources)[1].startsWith("The backup, game.srm.bak: slot 1 differs"),
             qPrintable(Labels(v.sources)[1]));
    v.sources->setCurrentRow(1);
    v.dialog->findChild<QPushButton*>("btnTakeAll")->click();
    QCOMPARE(f.Action("acUndo")->text(), "&Undo Take all slots");
    QCOMPARE(f.Edit("edGaldors")->text(), QString::number(Word(original, Money(1))));
    v.sources->setCurrentRow(0);
    QCOMPARE(v.differences->topLevelItemCount(), 2);  // slot 1's money and slot 3's
  }
};

QTEST_MAIN(VersionsWindowTest)
#include "tst_versionswindow.moc"

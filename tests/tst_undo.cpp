// Undo and redo of every kind of edit in the real window, the title's mark
// of unsaved changes, and the list of changes.

#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

#include "DragHelpers.h"
#include "ModalHelpers.h"
#include "WindowFixture.h"
#include "ui/dialogs/ChangesDialog.h"
#include "ui/dialogs/CopySaveDialog.h"
#include "ui/widgets/ItemList.h"

using namespace TestImages;
using Platform::Answer;

namespace {

// One kind of edit as a player makes it, the control it leaves the focus
// on after an undo, and the step's name.
struct TEditKind {
  const char* name;
  std::function<void(WindowFixture&)> make;
  const char* control;  // empty: the slot strip
  const char* step;
  int slot = 1;  // the slot the edit changes
};

void ShowPage(WindowFixture& f, int page) { f.Find<QTabWidget>("PgCtrlPri")->setCurrentIndex(page); }

void Keys(QWidget* control, Qt::Key key, int times) {
  control->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < times; ++i) QTest::keyClick(control, key);
}

void SelectRows(TItemList* list, const QList<int>& rows) {
  list->clearSelection();
  for (int row : rows) list->item(row)->setSelected(true);
  if (!rows.isEmpty()) list->setCurrentRow(rows.first(), QItemSelectionModel::NoUpdate);
}

const std::vector<TEditKind>& Kinds() {
  static const std::vector<TEditKind> kinds{
      {"title",
       [](WindowFixture& f) {
         f.Edit("edTitulo")->selectAll();
         f.Type(f.Edit("edTitulo"), "zed");
         f.Leave();
       },
       "edTitulo", "Title"},
      {"money confirmed with Enter",
       [](WindowFixture& f) {
         f.Edit("edGaldors")->selectAll();
         f.Type(f.Edit("edGaldors"), "4321");
         QTest::keyClick(f.Edit("edGaldors"), Qt::Key_Return);
       },
       "edGaldors", "Galdors"},
      {"Saved box",
       [](WindowFixture& f) {
         f.Find<QCheckBox>("cbSaveExist")->setFocus(Qt::TabFocusReason);
         QTest::keyClick(f.Find<QCheckBox>("cbSaveExist"), Qt::Key_Space);
       },
       "cbSaveExist", "Saved"},
      {"travellers, a run of arrow keys",
       [](WindowFixture& f) {
         auto* slider = f.Find<QSlider>("tbrPerPresente");
         Keys(slider, Qt::Key_Home, 1);
         Keys(slider, Qt::Key_Right, 2);
       },
       "tbrPerPresente", "Active characters"},
      {"Vela's level",
       [](WindowFixture& f) {
         ShowPage(f, 2);
         f.Edit("edVENiv")->selectAll();
         f.Type(f.Edit("edVENiv"), "40");
         f.Leave();
       },
       "edVENiv", "Level of VELA"},
      {"Kiri's weapon by key",
       [](WindowFixture& f) {
         ShowPage(f, 3);
         Keys(f.Find<QComboBox>("cbxKIArma"), Qt::Key_Down, 1);
       },
       "cbxKIArma", "Weapon of KIRI"},
      {"Bram's Live box",
       [](WindowFixture& f) {
         ShowPage(f, 4);
         f.Find<QCheckBox>("cbBRVivo")->click();
       },
       "cbBRVivo", "Live of BRAM"},
      {"Zolt's map magic, a run of arrow keys",
       [](WindowFixture& f) {
         ShowPage(f, 5);
         auto* slider = f.Find<QSlider>("tbZOMagMap");
         slider->setValue(0);
         Keys(slider, Qt::Key_Right, 3);
       },
       "tbZOMagMap", "Map magic of ZOLT"},
      {"Vela's battle magic dragged with the mouse",
       [](WindowFixture& f) {
         ShowPage(f, 2);
         auto* slider = f.Find<QSlider>("tbVEMagBat");
         slider->setValue(0);
         const int y = slider->height() / 2;
         QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(4, y));
         for (int x = 20; x < slider->width() - 4; x += 20) QTest::mouseMove(slider, QPoint(x, y));
         QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() - 4, y));
       },
       "tbVEMagBat", "Battle magic of VELA"},
      {"add items",
       [](WindowFixture& f) {
         ShowPage(f, 1);
         SelectRows(f.Find<TItemList>("lbxItemsTodos"), {3, 5});
         f.Find<QToolButton>("btnAdd")->click();
       },
       "lbxItemsTem", "Add items"},
      {"delete an item",
       [](WindowFixture& f) {
         ShowPage(f, 1);
         SelectRows(f.Find<TItemList>("lbxItemsTem"), {1});
         f.Find<QToolButton>("btnDel")->click();
       },
       "lbxItemsTem", "Delete items"},
      {"move an item up",
       [](WindowFixture& f) {
         ShowPage(f, 1);
         SelectRows(f.Find<TItemList>("lbxItemsTem"), {2});
         f.Find<QToolButton>("btnMcima")->click();
       },
       "lbxItemsTem", "Move items"},
      {"drag items into the inventory",
       [](WindowFixture& f) {
         ShowPage(f, 1);
         auto* available = f.Find<TItemList>("lbxItemsTodos");
         auto* owned = f.Find<TItemList>("lbxItemsTem");
         SelectRows(available, {7});
         DragItems(available, owned, owned->visualItemRect(owned->item(0)).center(), true);
       },
       "lbxItemsTem", "Add items"},
      {"drag an item out of the inventory",
       [](WindowFixture& f) {
         ShowPage(f, 1);
         auto* available = f.Find<TItemList>("lbxItemsTodos");
         auto* owned = f.Find<TItemList>("lbxItemsTem");
         SelectRows(owned, {0});
         DragItems(owned, available, QPoint(10, 10), true);
       },
       "lbxItemsTem", "Delete items"},
      {"Copy Save of slot 3 over slot 1",
       [](WindowFixture& f) {
         WhenShown<TfrmCopySave>([](TfrmCopySave* dialog) {
           dialog->FromRow(2)->click();
           dialog->ToRow(0)->click();
           dialog->findChild<QPushButton*>("btnOK")->click();
         });
         f.Action("acCopySave")->trigger();
       },
       "", "Copy Save"},
      {"Copy Save of slot 1 over slot 4",
       [](WindowFixture& f) {
         WhenShown<TfrmCopySave>([](TfrmCopySave* dialog) {
           dialog->FromRow(0)->click();
           dialog->ToRow(3)->click();
           dialog->findChild<QPushButton*>("btnOK")->click();
         });
         f.Action("acCopySave")->trigger();
       },
       "", "Copy Save", 4},
      {"slot 5's money",
       [](WindowFixture& f) {
         f.ChooseSlot(4);
         f.Edit("edGaldors")->selectAll();
         f.Type(f.Edit("edGaldors"), "999");
         f.Leave();
       },
       "edGaldors", "Galdors", 5},
      {"Zolt's attack in slot 5",
       [](WindowFixture& f) {
         f.ChooseSlot(4);
         ShowPage(f, 5);
         f.Edit("edZOAta")->selectAll();
         f.Type(f.Edit("edZOAta"), "201");
         f.Leave();
       },
       "edZOAta", "Attack of ZOLT", 5},
      {"Copy Save of slot 2 over slot 5",
       [](WindowFixture& f) {
         WhenShown<TfrmCopySave>([](TfrmCopySave* dialog) {
           dialog->FromRow(1)->click();
           dialog->ToRow(4)->click();
           dialog->findChild<QPushButton*>("btnOK")->click();
         });
         f.Action("acCopySave")->trigger();
       },
       "", "Copy Save", 5},
  };
  return kinds;
}

// An image whose slots differ from each other, with a few items owned.
TImage Start() {
  TImage image = Plausible(120);
  for (int slot = 1; slot <= 5; ++slot) image[Money(slot)] = static_cast<std::uint8_t>(17 * slot);
  return image;
}

QString UndoText(WindowFixture& f) { return f.Action("acUndo")->text(); }
bool Marked(WindowFixture& f) { return f.ShownTitle().startsWith("game.srm* "); }

}  // namespace

class UndoTest : public QObject {
  Q_OBJECT

 private slots:
  // An undo shows the slot again, but rewrites only the fields it changed
  // (each rewrite is an event a screen reader works through; a whole slot
  // flooded it and the step's announcement was lost). A rewritten field's
  // cursor goes to its end: the others keep theirs.
  void undoRewritesOnlyTheFieldsItChanges() {
    WindowFixture f;
    f.OpenImage(Plausible(140));
    ShowPage(f, 2);
    f.Edit("edVEAta")->selectAll();
    f.Type(f.Edit("edVEAta"), "77");
    f.Leave();
    QList<QLineEdit*> fields;
    for (QLineEdit* field : f.Find<QTabWidget>("PgCtrlPri")->findChildren<QLineEdit*>()) {
      if (field->text().size() > 1 && !qobject_cast<QComboBox*>(field->parentWidget())) fields << field;
    }
    QVERIFY(fields.size() > 20);
    for (QLineEdit* field : fields) field->setCursorPosition(0);
    f.Action("acUndo")->trigger();
    QStringList rewritten;
    for (QLineEdit* field : fields) {
      if (field->cursorPosition() != 0) rewritten << field->objectName();
    }
    QCOMPARE(rewritten, QStringList{"edVEAta"});
  }

  // After undoing or redoing a change of the owned items, the item it moved
  // or brought back is the current one, and selected.
  void undoKeepsTheMovedItemCurrent_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("redo");
    QTest::newRow("move up, undone") << "btnMcima" << false;
    QTest::newRow("move down, undone") << "btnMbaixo" << false;
    QTest::newRow("delete, undone") << "btnDel" << false;
    QTest::newRow("move up, undone and redone") << "btnMcima" << true;
  }
  void undoKeepsTheMovedItemCurrent() {
    QFETCH(QString, command);
    QFETCH(bool, redo);
    WindowFixture f;
    f.OpenImage(Plausible(141));
    ShowPage(f, 1);
    auto* owned = f.Find<TItemList>("lbxItemsTem");
    QVERIFY(owned->count() > 4);
    const QString item = owned->item(2)->text();
    SelectRows(owned, {2});
    owned->setFocus(Qt::TabFocusReason);
    f.Find<QToolButton>(command)->click();
    QCOMPARE(f.Errors(), QStringList());
    const int movedTo = command == "btnMcima" ? 1 : command == "btnMbaixo" ? 3 : -1;
    if (movedTo >= 0) QCOMPARE(owned->item(movedTo)->text(), item);
    f.Action("acUndo")->trigger();
    if (redo) f.Action("acRedo")->trigger();
    const int expected = redo ? movedTo : 2;
    QCOMPARE(owned->item(expected)->text(), item);
    QCOMPARE(owned->currentRow(), expected);
    QCOMPARE(owned->selectedItems(), QList<QListWidgetItem*>{owned->item(expected)});
  }

  // Every kind of edit: undone, the file a save writes is the one an
  // unedited save writes; redone, the one the edit itself writes; the step
  // is named, and the undo shows the slot, page and control of the change.
  void everyKindOfEdit_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("slotChangedFirst");
    for (int i = 0; i < int(Kinds().size()); ++i) {
      QTest::addRow("%s", Kinds()[std::size_t(i)].name) << i << false;
      QTest::addRow("%s, undone from another slot", Kinds()[std::size_t(i)].name) << i << true;
    }
  }
  void everyKindOfEdit() {
    QFETCH(int, kind);
    QFETCH(bool, slotChangedFirst);
    const TEditKind& edit = Kinds()[std::size_t(kind)];
    // What a save writes without the edit and with it, undo untouched.
    TImage unedited, edited;
    {
      WindowFixture f;
      const QString path = f.OpenImage(Start());
      f.Save(Answer::No);
      unedited = Read(path);
      edit.make(f);
      f.Save(Answer::No);
      edited = Read(path);
      QVERIFY(edited != unedited);
    }
    WindowFixture f;
    const QString path = f.OpenImage(Start());
    QVERIFY(!f.Action("acUndo")->isEnabled());
    QVERIFY(!Marked(f));
    edit.make(f);
    // Offscreen, a window is not made active again when a modal dialog closes.
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(Marked(f));
    QCOMPARE(UndoText(f), "&Undo " + QString(edit.step));
    if (slotChangedFirst) {
      f.ChooseSlot(edit.slot == 3 ? 1 : 2);
      ShowPage(f, 0);
    }
    const int slotOfEdit = edit.slot;
    Announcements heard;
    f.Action("acUndo")->trigger();
    QVERIFY(!heard.said.isEmpty());
    QCOMPARE(heard.said.last(), QString(edit.step) + " undone");  // a screen reader hears it last
    QCOMPARE(f.window->CurrentSlot(), slotOfEdit);
    QWidget* focused = QApplication::focusWidget();
    if (QString(edit.control).isEmpty()) {
      QCOMPARE(focused, static_cast<QWidget*>(f.SlotTabs()));
    } else {
      QVERIFY(focused);
      QCOMPARE(focused->objectName(), QString(edit.control));
      QVERIFY(focused->isVisible());
    }
    QVERIFY(!Marked(f));
    QCOMPARE(f.Action("acRedo")->text(), "&Redo " + QString(edit.step));
    f.Save(Answer::No);
    QCOMPARE(FirstDifference(Read(path), unedited), QString());

    f.Action("acRedo")->trigger();
    QVERIFY(Marked(f));
    f.Save(Answer::No);
    QVERIFY(!Marked(f));
    QCOMPARE(FirstDifference(Read(path), edited), QString());
  }

  // A step is one run of one control in one slot: a second run of the same
  // slider (after the focus went away and came back, or after an undo), or
  // the same slider in another slot, is a step of its own; a Revert that
  // changes nothing is no step.
  // Arrow keys on a closed equipment list make one step, as on a slider;
  // a run after the focus has moved on is a step of its own.
  void equipmentArrowKeysAreOneStep() {
    WindowFixture f;
    f.OpenImage(Plausible(142));
    ShowPage(f, 2);
    auto* weapon = f.Find<QComboBox>("cbxVEArma");
    const int original = weapon->currentIndex();
    Keys(weapon, original == 0 ? Qt::Key_Down : Qt::Key_Home, 1);  // a first step
    f.Leave();
    const int start = weapon->currentIndex();
    Keys(weapon, Qt::Key_Down, 3);
    QCOMPARE(weapon->currentIndex(), start + 3);
    f.Leave();
    Keys(weapon, Qt::Key_Down, 2);
    f.Action("acUndo")->trigger();
    QCOMPARE(weapon->currentIndex(), start + 3);
    f.Action("acUndo")->trigger();
    QCOMPARE(weapon->currentIndex(), start);
    f.Action("acUndo")->trigger();
    QCOMPARE(weapon->currentIndex(), original);
  }

  void runsOfOneControl_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Tab away and back") << "tab";
    QTest::newRow("after an undo") << "undo";
    QTest::newRow("another slot under the mouse wheel") << "wheel";
    QTest::newRow("Revert of an unedited file") << "revert";
  }
  void runsOfOneControl() {
    QFETCH(QString, how);
    WindowFixture f;
    f.OpenImage(Start());
    auto* slider = f.Find<QSlider>("tbrPerPresente");
    const auto undo = [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier); };
    if (how == "revert") {
      Platform::Script::Answer(Answer::Yes);
      f.Action("acReverter")->trigger();
      QVERIFY(!f.Action("acUndo")->isEnabled());
      return;
    }
    Keys(slider, Qt::Key_Home, 1);  // 0: one traveller
    QCOMPARE(slider->value(), 0);
    f.Leave();
    Keys(slider, Qt::Key_Right, 1);  // the first run
    if (how == "tab") {
      f.Leave();
      Keys(slider, Qt::Key_Right, 2);  // a second run: 3
      undo();
      QCOMPARE(slider->value(), 1);
      undo();
      QCOMPARE(slider->value(), 0);
    } else if (how == "undo") {
      f.Leave();
      Keys(slider, Qt::Key_Right, 1);  // a second run: 2
      undo();                          // back to 1, the focus still on the slider
      QCOMPARE(slider->value(), 1);
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(slider));
      QTest::keyClick(slider, Qt::Key_Right);  // a new run: 2
      QTest::keyClick(slider, Qt::Key_Right);  // 3
      undo();
      QCOMPARE(slider->value(), 1);  // the first run stays
    } else if (how == "wheel") {
      // The wheel over the slot strip shows slot 2 while the slider keeps
      // the keyboard focus.
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(slider));
      QTabBar* tabs = f.SlotTabs();
      const QPoint at = tabs->tabRect(0).center();
      QWheelEvent wheel(at, tabs->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(tabs, &wheel);
      QCOMPARE(f.window->CurrentSlot(), 2);
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(slider));
      Keys(slider, Qt::Key_Home, 1);
      Keys(slider, Qt::Key_Right, 2);  // slot 2: 2
      undo();
      QCOMPARE(f.window->CurrentSlot(), 2);
      QCOMPARE(int(f.Document().Partidas[1].Party), 1);  // slot 1's run stays
    }
  }

  // Undoing a Revert brings the edits back; Open clears the history.
  void revertIsAStepAndOpenClearsTheHistory() {
    WindowFixture f;
    const QString path = f.OpenImage(Start());
    f.Edit("edGaldors")->selectAll();
    f.Type(f.Edit("edGaldors"), "4321");  // still being typed when Revert comes
    Platform::Script::Answer(Answer::Yes);
    f.Action("acReverter")->trigger();
    QCOMPARE(f.Edit("edGaldors")->text(), QString::number(Start()[Money(1)] | Start()[Money(1) + 1] << 8));
    QVERIFY(!Marked(f));
    QCOMPARE(UndoText(f), QString("&Undo Revert"));
    f.Action("acUndo")->trigger();
    QCOMPARE(f.Edit("edGaldors")->text(), QString("4321"));
    QVERIFY(Marked(f));
    f.Action("acUndo")->trigger();  // the typing before the Revert
    QVERIFY(!Marked(f));
    f.OpenPath(path);
    QVERIFY(!f.Action("acUndo")->isEnabled());
    QVERIFY(!f.Action("acRedo")->isEnabled());
  }

  // The mark follows the document, not the number of steps: two edits that
  // cancel out leave it unmarked.
  void markFollowsTheContent() {
    WindowFixture f;
    f.OpenImage(Start());
    const QString before = f.Edit("edGaldors")->text();
    for (const QString& typed : {QString("4321"), before}) {
      f.Edit("edGaldors")->selectAll();
      f.Type(f.Edit("edGaldors"), typed);
      f.Leave();
    }
    QVERIFY(!Marked(f));
    f.Action("acUndo")->trigger();
    QVERIFY(Marked(f));
  }

  // Ctrl+Z in a field first undoes the typing inside it, then the document's
  // steps; Ctrl+Y and Ctrl+Shift+Z redo.
  void ctrlZInAFieldUndoesItsTypingFirst() {
    WindowFixture f;
    f.OpenImage(Start());
    QLineEdit* money = f.Edit("edGaldors");
    const QString original = money->text();
    money->selectAll();
    f.Type(money, "11");
    f.Leave();  // one step
    money->setFocus(Qt::TabFocusReason);
    money->selectAll();
    f.Type(money, "22");  // typed, not committed
    QTest::keySequence(money, QKeySequence::Undo);
    QCOMPARE(money->text(), QString("11"));  // the field's own undo
    QCOMPARE(int(f.Document().Partidas[1].Galdors), 11);
    while (money->isUndoAvailable()) QTest::keySequence(money, QKeySequence::Undo);
    QTest::keySequence(money, QKeySequence::Undo);  // now the document's
    QCOMPARE(money->text(), original);
    QCOMPARE(QString::number(f.Document().Partidas[1].Galdors), original);
    QTest::keyClick(money, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(money->text(), QString("11"));
    QTest::keySequence(money, QKeySequence::Undo);
    QTest::keyClick(money, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(money->text(), QString("11"));
  }

  // Edit > Changes... lists every field that differs from the file, in
  // words, refreshed as edits happen; activating a row shows the field.
  void changesListsTheFieldsInWords() {
    WindowFixture f;
    f.OpenImage(Start());
    f.Action("acChanges")->trigger();
    auto* dialog = f.window->findChild<TChangesDialog*>();
    QVERIFY(dialog && dialog->isVisible());
    QTreeWidget* list = dialog->List();
    QCOMPARE(list->topLevelItemCount(), 0);
    const auto row = [&](int i) {
      QStringList cells;
      for (int c = 0; c < 5; ++c) cells << list->topLevelItem(i)->text(c);
      return cells.join("|");
    };
    f.Edit("edGaldors")->selectAll();
    f.Type(f.Edit("edGaldors"), "4321");
    f.Leave();
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(row(0), "1 - " + QString::fromStdString(f.Document().Partidas[1].Title) + "||Galdors|" +
                         QString::number(Start()[Money(1)] | Start()[Money(1) + 1] << 8) + "|4321");
    ShowPage(f, 3);
    auto* weapon = f.Find<QComboBox>("cbxKIArma");
    const QString was = weapon->currentText().trimmed().isEmpty() ? "No item" : weapon->currentText();
    Keys(weapon, Qt::Key_Down, 1);
    QCOMPARE(list->topLevelItemCount(), 2);
    QVERIFY2(row(1).endsWith("|KIRI|Weapon|" + was + "|" + weapon->currentText()), qPrintable(row(1)));
    ShowPage(f, 5);
    auto* magic = f.Find<QSlider>("tbZOMagMap");
    const QString spells = QAccessible::queryAccessibleInterface(magic)->text(QAccessible::Value);
    Keys(magic, Qt::Key_Home, 1);
    Keys(magic, Qt::Key_Right, 1);
    QVERIFY2(row(list->topLevelItemCount() - 1).endsWith("|ZOLT|Map magic|" + spells + "|CURE"),
             qPrintable(row(list->topLevelItemCount() - 1)));
    // A row activated goes to its field.
    ShowPage(f, 0);
    emit list->itemActivated(list->topLevelItem(0), 0);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Edit("edGaldors")));
    // Saved: nothing differs.
    f.Save(Answer::No);
    QCOMPARE(list->topLevelItemCount(), 0);
    dialog->close();
  }

  // The Changes window by keys: its rows follow the screen (slot, page, the
  // form's order), not the file's; it says how many fields differ and its
  // current row when it opens; Enter on a row shows the field and leaves
  // the window open, beside the main window rather than over it.
  void changesWindowByKeys() {
    WindowFixture f;
    f.OpenImage(Start());
    ShowPage(f, 2);
    f.Edit("edVEAta")->selectAll();
    f.Type(f.Edit("edVEAta"), "77");  // Vela's page: after the General page
    f.Leave();
    ShowPage(f, 0);
    f.Edit("edGaldors")->selectAll();
    f.Type(f.Edit("edGaldors"), "4321");
    f.Leave();
    f.Edit("edTitulo")->selectAll();
    f.Type(f.Edit("edTitulo"), "ZED");  // before money in the form
    f.Leave();
    Announcements heard;
    f.Action("acChanges")->trigger();
    auto* dialog = f.window->findChild<TChangesDialog*>();
    QTreeWidget* list = dialog->List();
    QStringList fields;
    for (int i = 0; i < list->topLevelItemCount(); ++i) fields << list->topLevelItem(i)->text(2);
    QCOMPARE(fields, (QStringList{"Title", "Galdors", "Attack"}));
    // Read cell by cell: each part once, the values with their meaning.
    QTreeWidgetItem* title = list->topLevelItem(0);
    QCOMPARE(title->data(3, Qt::AccessibleTextRole).toString(), QString("was HERO"));
    QCOMPARE(title->data(4, Qt::AccessibleTextRole).toString(), QString("now ZED"));
    QCOMPARE(title->data(1, Qt::AccessibleTextRole).toString().trimmed(), QString());
    QCOMPARE(heard.said.size(), 1);
    QVERIFY2(heard.said.first().startsWith("3 fields differ"), qPrintable(heard.said.first()));
    QVERIFY2(heard.said.first().contains("Title: HERO to ZED"), qPrintable(heard.said.first()));
    QVERIFY(!dialog->frameGeometry().intersects(f.window->frameGeometry()));
    list->setFocus(Qt::TabFocusReason);
    list->setCurrentItem(list->topLevelItem(2));
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Edit("edVEAta")));
    dialog->close();
  }

  // The Changes list's words for what a player sees in other words: the
  // number of travellers, and a title holding a pasted 8-bit letter. The
  // slot's tab shows the letter as pasted; the list shows what a save
  // writes, where a letter the game's code lacks is a blank cell.
  void changesInTheWordsOfTheWindow_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("tab");
    QTest::newRow("one traveller, then three") << "travellers"
                                               << "1 - HERO||Active characters|1 character|3 characters"
                                               << "1 - HERO";
    QTest::newRow("three travellers, then one") << "fewer travellers"
                                                << "1 - HERO||Active characters|3 characters|1 character"
                                                << "1 - HERO";
    const QString pasted = QString(QChar(0xC9)) + "A";  // a capital E with an acute accent, then A
    QTest::newRow("a pasted accented capital in the title") << "title"
                                                            << "1 - " + pasted + "||Title|HERO| A"
                                                            << "1 - " + pasted;
  }
  void changesInTheWordsOfTheWindow() {
    QFETCH(QString, edit);
    QFETCH(QString, row);
    QFETCH(QString, tab);
    TImage image = Start();
    image[PartyByte(1)] = edit == "fewer travellers" ? 2 : 0;
    WindowFixture f;
    f.OpenImage(image);
    f.Action("acChanges")->trigger();
    QTreeWidget* list = f.window->findChild<TChangesDialog*>()->List();
    if (edit == "title") {
      QLineEdit* title = f.Edit("edTitulo");
      title->setFocus(Qt::TabFocusReason);
      title->selectAll();
      title->insert(QString(QChar(0xC9)) + "A");  // pasting bypasses the key filter
      f.Leave();
    } else {
      auto* slider = f.Find<QSlider>("tbrPerPresente");
      if (edit == "travellers") {
        Keys(slider, Qt::Key_Right, 2);
      } else {
        Keys(slider, Qt::Key_Home, 1);
      }
      f.Leave();
    }
    QCOMPARE(list->topLevelItemCount(), 1);
    QStringList cells;
    for (int c = 0; c < 5; ++c) cells << list->topLevelItem(0)->text(c);
    QCOMPARE(cells.join("|"), row);
    QCOMPARE(f.SlotTabs()->tabText(0), tab);
  }

  // The history keeps at most a thousand steps.
  void historyIsBounded() {
    WindowFixture f;
    f.OpenImage(Start());
    QLineEdit* money = f.Edit("edGaldors");
    for (int i = 0; i < 1005; ++i) {
      money->setText(QString::number(i % 2 ? 100 + i : 5000 + i));
      emit money->editingFinished();
    }
    int undone = 0;
    while (f.Action("acUndo")->isEnabled() && undone < 2000) {
      f.Action("acUndo")->trigger();
      ++undone;
    }
    QCOMPARE(undone, 1000);
    QCOMPARE(money->text(), QString::number(5000 + 4));  // the state after the first five steps
  }
};

QTEST_MAIN(UndoTest)
#include "tst_undo.moc"

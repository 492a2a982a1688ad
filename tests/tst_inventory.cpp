// The inventory editor on the real window: Add, Delete, moves, the Delete
// key, drag and drop (with constructed drag events), captions and storing.

#include <QMimeData>
#include <QToolButton>

#include "DragHelpers.h"
#include "WindowFixture.h"
#include "ui/mainwindow/InventoryPage.h"
#include "ui/rules/InventoryRules.h"
#include "ui/widgets/ItemList.h"

using namespace TestImages;
using Platform::Answer;

// Drives the real editor window through its widgets and checks what the owned-items list, the
// captions, the announcements and the saved bytes show afterwards. Each test starts from the
// window that init() builds, opens an image whose first slot holds chosen item codes, sets up
// focus and selection, then clicks, types or drags. Focus and selection are set separately because
// the commands use them differently: Add inserts after the focused row, while Delete and the moves
// act on selected rows. Results are compared as item names, turned from codes by the same lookup
// for input and expectation. The two list pointers are valid only between init() and cleanup().
class InventoryTest : public QObject {
  Q_OBJECT

  std::unique_ptr<WindowFixture> f;
  // Borrowed from the window in f: init() looks both lists up again for each run, and cleanup()
  // destroys the widgets they point to.
  TItemList* owned = nullptr;
  TItemList* available = nullptr;

  // Opens a slot whose inventory holds these codes.
  QString OpenWithCodes(const QList<int>& codes) {
    TImage image = Plausible(60);
    // All 24 cells are written, so nothing of the base image's own inventory stays behind. {33,
    // 34, 35} fills cells 0 to 2 and zeroes 3 to 23; codes past the 24th are ignored.
    for (int p = 0; p < 24; ++p)
      image[TestImages::Inventory(1) + p] = p < codes.size() ? static_cast<std::uint8_t>(codes[p]) : 0;
    const QString path = f->OpenImage(image);
    f->Find<QTabWidget>("PgCtrlPri")->setCurrentIndex(1);
    return path;
  }

  QStringList Rows() const {
    QStringList rows;
    for (int i = 0; i < owned->count(); ++i) rows << owned->item(i)->text();
    return rows;
  }
  QList<int> Selected() const { return owned->SelectedRows(); }
  void SelectOwned(const QList<int>& rows, int focused) {
    owned->clearSelection();
    // NoUpdate moves the focused row without selecting it. SelectOwned({}, 1) therefore gives a
    // focused row 1 with nothing selected, a state several tests depend on.
    owned->setCurrentRow(focused, QItemSelectionModel::NoUpdate);
    for (int row : rows) {
      QVERIFY2(owned->item(row), "no such row");
      owned->item(row)->setSelected(true);
    }
  }
  // Selects catalogue entries by name, as the user would.
  void SelectAvailable(const QStringList& names) {
    available->clearSelection();
    // Each name must match a catalogue entry exactly, because first() needs a non-empty result.
    // Selecting item by item adds to the selection, so the earlier clearSelection() is what drops
    // the previous choice.
    for (const QString& name : names) available->findItems(name, Qt::MatchExactly).first()->setSelected(true);
  }
  QString Count() const { return f->Find<QLabel>("lbItemCount")->text(); }
  static QString Name(int code) { return QString::fromStdString(ItemNameOf(static_cast<std::uint8_t>(code))); }
  static QStringList Names(const QList<int>& codes) {
    QStringList names;
    for (int code : codes) names << Name(code);
    return names;
  }

  // The tests read true as an accepted drop and false as a refused one. A null source stands for a
  // drag that began outside the window.
  bool Drag(TItemList* source, TItemList* target, QPoint point, bool drop) {
    return DragItems(source, target, point, drop);
  }
  // The centre is in viewport coordinates, which is what a drop position needs, so the row has to
  // be scrolled into view.
  QPoint RowPoint(TItemList* list, int row) const { return list->visualItemRect(list->item(row)).center(); }
  // Three pixels above the viewport's bottom edge. This is empty space only while the rows do not
  // fill the list, as with the five rows in dropPositions.
  QPoint BelowRows(TItemList* list) const { return QPoint(10, list->viewport()->height() - 3); }

 private slots:
  // Qt Test calls this before each test function and again for each data row, so no row sees the
  // edits of the one before.
  void init() {
    f = std::make_unique<WindowFixture>();
    owned = f->Find<TItemList>("lbxItemsTem");
    available = f->Find<TItemList>("lbxItemsTodos");
  }
  void cleanup() { f.reset(); }

  void availableListIsTheSortedCatalogue() {
    QCOMPARE(available->count(), 64);
    // The strict comparison checks two things at once: the order is ascending and no name appears
    // twice.
    for (int i = 1; i < 64; ++i) QVERIFY(available->item(i - 1)->text() < available->item(i)->text());
    // The first entry has the focus but is not selected, so an Add straight after start has
    // nothing to add.
    QCOMPARE(available->currentRow(), 0);
    QVERIFY(available->selectedItems().isEmpty());
    QCOMPARE(f->Find<QLabel>("lbItemSelCont")->text(), QString("No items selected"));
  }

  void addRespectsCapacity_data() {
    QTest::addColumn<int>("owned");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("caption");
    QTest::newRow("20 + 4 fills the slot") << 20 << 4 << 24 << "24 items (full)";
    // An add is all or nothing: 20 + 5 would make 25, one over the 24 cells, so not even the four
    // that would fit go in.
    QTest::newRow("20 + 5 is refused") << 20 << 5 << 20 << "20 items";
    QTest::newRow("24 + none clears the selection") << 24 << 0 << 24 << "24 items (full)";
    QTest::newRow("empty + 1") << 0 << 1 << 1 << "1 item";
    QTest::newRow("empty + none") << 0 << 0 << 0 << "No item";
  }

  void addRespectsCapacity() {
    // This local hides the member list of the same name, which is why the list is written
    // this->owned in this function.
    QFETCH(int, owned);
    QFETCH(int, chosen);
    QFETCH(int, after);
    QFETCH(QString, caption);
    QList<int> codes;
    // Codes run from 33 upwards and stay within 33 to 64, so the owned items differ from the added
    // ones, which use codes 1 to 5.
    for (int i = 0; i < owned; ++i) codes << 33 + i % 32;
    OpenWithCodes(codes);
    // The caption's wording depends on what wrote it last. A slot just shown reads "No items" when
    // empty, while Add leaves "No item" and Delete "No Item"; the exact strings here keep these
    // apart.
    QCOMPARE(Count(), ::Inventory::CountCaption(owned, ::Inventory::Wording::Shown));
    // Row 0 serves as a marker: a refused add must leave it selected, while an accepted one
    // replaces it with the new rows, and an add of nothing clears it.
    if (owned > 0) SelectOwned({0}, 0);
    QStringList names;
    for (int i = 0; i < chosen; ++i) names << Name(1 + i);
    SelectAvailable(names);
    f->Find<QToolButton>("btnAdd")->click();
    QCOMPARE(this->owned->count(), after);
    if (after == owned && chosen > 0) {  // refused: nothing at all changed
      QCOMPARE(Selected(), QList<int>{0});
      QCOMPARE(Count(), ::Inventory::CountCaption(owned, ::Inventory::Wording::Shown));
      // Dropping the same oversized choice must be refused too, so the capacity rule holds for the
      // mouse as well as for the button.
      QVERIFY(!Drag(available, this->owned, BelowRows(this->owned), true));
      QCOMPARE(this->owned->count(), owned);
      return;
    }
    QCOMPARE(Count(), caption);
    // Exactly the added rows end up selected: 4 after 20 + 4, and none after 24 + none.
    QCOMPARE(Selected().size(), chosen);
  }

  // Each command tells a screen reader what it did (the button's own press
  // says only "space"), and a refused add says why nothing changed.
  void commandsAreAnnounced_data() {
    QTest::addColumn<int>("owned");
    QTest::addColumn<QList<int>>("selectedOwned");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("announced");
    QTest::newRow("add one") << 3 << QList<int>{0} << QStringList{Name(2)} << "btnAdd" << Name(2) + " added";
    QTest::newRow("add two") << 3 << QList<int>{0} << QStringList{Name(2), Name(5)} << "btnAdd"
                             << QStringList{Name(2), Name(5)}.join(", ") + " added";
    QTest::newRow("add to a full inventory") << 24 << QList<int>{0} << QStringList{Name(2)} << "btnAdd"
                                             << "the inventory is full: nothing added";
    // The codes start at 33, so row 1 holds code 34; the move rows below use the same item.
    QTest::newRow("delete") << 3 << QList<int>{1} << QStringList() << "btnDel" << Name(34) + " deleted";
    QTest::newRow("move up") << 3 << QList<int>{1} << QStringList() << "btnMcima" << Name(34) + " moved up";
    QTest::newRow("move down") << 3 << QList<int>{1} << QStringList() << "btnMbaixo" << Name(34) + " moved down";
  }
  void commandsAreAnnounced() {
    QFETCH(int, owned);
    QFETCH(QList<int>, selectedOwned);
    QFETCH(QStringList, chosen);
    QFETCH(QString, button);
    QFETCH(QString, announced);
    QList<int> codes;
    for (int i = 0; i < owned; ++i) codes << 33 + i % 32;
    OpenWithCodes(codes);
    SelectOwned(selectedOwned, selectedOwned.first());
    SelectAvailable(chosen);
    // Created after the setup and just before the click, so that only what the command itself says
    // is recorded.
    Announcements events;
    f->Find<QToolButton>(button)->click();
    // Comparing the whole list also fails if the command speaks twice.
    QCOMPARE(events.said, QStringList{announced});
  }

  void addInsertsAfterTheFocusedRow() {
    OpenWithCodes({33, 34, 35});
    SelectOwned({}, 1);
    SelectAvailable({Name(5), Name(2)});  // picked in any order, inserted in the list's order
    f->Find<QToolButton>("btnAdd")->click();
    QStringList expected = Names({33, 34});
    QStringList inserted{Name(2), Name(5)};
    // The catalogue is sorted by name, so sorting the two names gives the order in which they must
    // be inserted, whichever was picked first.
    inserted.sort();
    expected << inserted << Name(35);
    QCOMPARE(Rows(), expected);
    // Focus was on row 1, so the two new items take rows 2 and 3 and push code 35 down to row 4.
    QCOMPARE(Selected(), (QList<int>{2, 3}));
    QCOMPARE(Count(), QString("5 items"));
    f->Find<QToolButton>("btnAdd")->click();  // the same items again: duplicates are fine
    QCOMPARE(owned->count(), 7);
  }

  void deleteWithButtonAndKey() {
    OpenWithCodes({33, 34, 35, 36});
    SelectOwned({1, 2}, 2);
    f->Find<QToolButton>("btnDel")->click();
    QCOMPARE(Rows(), Names({33, 36}));
    // After the button, the row that moved up into the gap is selected: row 1, now code 36. The
    // Delete key further down leaves nothing selected.
    QCOMPARE(Selected(), QList<int>{1});
    QCOMPARE(Count(), QString("2 items"));

    Platform::Script::Answer(Platform::Answer::Discard);  // the deletion above is not saved
    OpenWithCodes({33, 34, 35, 36});
    SelectOwned({1, 2}, 2);
    owned->setFocus();
    QTest::keyPress(owned, Qt::Key_Delete);
    QCOMPARE(owned->count(), 4);  // on release, not on press
    QTest::keyRelease(owned, Qt::Key_Delete);
    QCOMPARE(Rows(), Names({33, 36}));
    QVERIFY(Selected().isEmpty());

    SelectOwned({0}, 0);
    f->Find<QToolButton>("btnDel")->click();
    QCOMPARE(Count(), QString("1 Item"));
    f->Find<QToolButton>("btnDel")->click();  // the focused row is selected again, then deleted
    QCOMPARE(Count(), QString("No Item"));
    QVERIFY(Selected().isEmpty());
    // With no rows left there is nothing to select or delete, and the click must simply do
    // nothing.
    f->Find<QToolButton>("btnDel")->click();
    QCOMPARE(owned->count(), 0);
  }

  void deleteWithNothingSelectedSelectsTheFocusedRow() {
    OpenWithCodes({33, 34, 35});
    SelectOwned({}, 1);
    // With no selection the first click only selects the focused row; the count and caption stay
    // as they were.
    f->Find<QToolButton>("btnDel")->click();
    QCOMPARE(owned->count(), 3);
    QCOMPARE(Selected(), QList<int>{1});
    QCOMPARE(Count(), QString("3 items"));
  }

  void moveBlocksToTheEdges() {
    OpenWithCodes({41, 42, 43, 44, 45});
    SelectOwned({2, 3}, 3);
    f->Find<QToolButton>("btnMcima")->click();
    // The selected pair 43, 44 moves as a block: 42, which stood above it, ends up below both.
    QCOMPARE(Rows(), Names({41, 43, 44, 42, 45}));
    QCOMPARE(Selected(), (QList<int>{1, 2}));
    f->Find<QToolButton>("btnMcima")->click();
    QCOMPARE(Rows(), Names({43, 44, 41, 42, 45}));
    f->Find<QToolButton>("btnMcima")->click();  // the first row is selected: nothing moves
    QCOMPARE(Rows(), Names({43, 44, 41, 42, 45}));
    QCOMPARE(Selected(), (QList<int>{0, 1}));
    f->Find<QToolButton>("btnMbaixo")->click();
    f->Find<QToolButton>("btnMbaixo")->click();
    f->Find<QToolButton>("btnMbaixo")->click();
    // Three moves take the pair from rows 0 and 1 to rows 3 and 4, while the other three keep
    // their order.
    QCOMPARE(Rows(), Names({41, 42, 45, 43, 44}));
    f->Find<QToolButton>("btnMbaixo")->click();  // the last row is selected
    QCOMPARE(Rows(), Names({41, 42, 45, 43, 44}));
    QCOMPARE(Selected(), (QList<int>{3, 4}));
    QCOMPARE(Count(), QString("5 items"));  // moves write no caption
    SelectOwned({0, 2}, 0);                 // rows apart move one place each
    f->Find<QToolButton>("btnMbaixo")->click();
    // 41 goes from row 0 to 1 by passing 42, and 45 from row 2 to 3 by passing 43; the gap between
    // them stays.
    QCOMPARE(Rows(), Names({42, 41, 43, 45, 44}));
    QCOMPARE(Selected(), (QList<int>{1, 3}));
  }

  void dropPositions_data() {
    QTest::addColumn<int>("row");  // -1: below the last row
    QTest::addColumn<QList<int>>("after");
    QTest::newRow("on the first row: before it") << 0 << QList<int>{1, 41, 42, 43, 44, 45};
    QTest::newRow("on the fourth row: before it") << 3 << QList<int>{41, 42, 43, 1, 44, 45};
    // Even on the last row the item goes before it, so only the empty space below the rows
    // appends.
    QTest::newRow("on the last row: before it") << 4 << QList<int>{41, 42, 43, 44, 1, 45};
    QTest::newRow("below the rows: appended") << -1 << QList<int>{41, 42, 43, 44, 45, 1};
  }

  void dropPositions() {
    QFETCH(int, row);
    QFETCH(QList<int>, after);
    OpenWithCodes({41, 42, 43, 44, 45});
    SelectAvailable({Name(1)});
    QVERIFY(Drag(available, owned, row < 0 ? BelowRows(owned) : RowPoint(owned, row), true));
    QCOMPARE(Rows(), Names(after));
    // Code 1 occurs once in the expected list, so its index there is the row the new item must
    // have: 3 for a drop on the fourth row.
    QCOMPARE(Selected(), QList<int>{static_cast<int>(after.indexOf(1))});
    QCOMPARE(Count(), QString("6 items"));
  }

  // The user has not clicked into the owned list: its focused row is its
  // first row, and moves with the keyboard from there.
  void focusedRowWithoutClicking() {
    OpenWithCodes({41, 42, 43});
    QCOMPARE(owned->currentRow(), 0);
    owned->setFocus(Qt::TabFocusReason);
    QTest::keyClick(owned, Qt::Key_Down);  // from R1 to R2
    SelectAvailable({Name(5), Name(6)});
    QTest::mouseClick(f->Find<QToolButton>("btnAdd"), Qt::LeftButton);
    // Down moved the focus to row 1, so the items follow 42. Had the key started from no row at
    // all, they would have landed elsewhere.
    QCOMPARE(Rows(), Names({41, 42, 5, 6, 43}));
    QCOMPARE(Selected(), (QList<int>{2, 3}));
  }

  void deleteWithoutClickingSelectsTheFirstRow() {
    OpenWithCodes({41, 42, 43});
    // The first row has the focus from opening but is not selected, so this click selects it and
    // deletes nothing.
    QTest::mouseClick(f->Find<QToolButton>("btnDel"), Qt::LeftButton);
    QCOMPARE(Rows(), Names({41, 42, 43}));
    QCOMPARE(Selected(), QList<int>{0});
  }

  void addsIntoAnEmptyListThenAfterTheFirstRow() {
    OpenWithCodes({});
    SelectAvailable({Name(7)});
    QTest::mouseClick(f->Find<QToolButton>("btnAdd"), Qt::LeftButton);
    // The first added item must take the focus; that is what puts the second one after it, giving
    // 7, 8 and not 8, 7.
    QCOMPARE(owned->currentRow(), 0);
    SelectAvailable({Name(8)});
    QTest::mouseClick(f->Find<QToolButton>("btnAdd"), Qt::LeftButton);
    QCOMPARE(Rows(), Names({7, 8}));
  }

  void dragRules() {
    OpenWithCodes({41, 42, 43});
    SelectAvailable({Name(1)});
    QVERIFY(!Drag(available, available, RowPoint(available, 0), true));
    QCOMPARE(available->count(), 64);
    // Rows 0 and 2 stay selected through the two refused drags, and the accepted one at the end
    // then removes just them, leaving 42.
    SelectOwned({0, 2}, 0);
    QVERIFY(!Drag(owned, owned, RowPoint(owned, 1), true));
    QCOMPARE(Rows(), Names({41, 42, 43}));
    QVERIFY(!Drag(nullptr, owned, RowPoint(owned, 1), true));  // from outside the window
    QCOMPARE(owned->count(), 3);
    QVERIFY(Drag(owned, available, RowPoint(available, 5), true));
    QCOMPARE(Rows(), Names({42}));
    QVERIFY(Selected().isEmpty());
    // Dropping owned items on the catalogue deletes them from the inventory; the catalogue itself
    // does not grow.
    QCOMPARE(available->count(), 64);
    QCOMPARE(Count(), QString("1 Item"));
  }

  void dragCursors() {
    OpenWithCodes({41, 42, 43});
    SelectOwned({0}, 0);
    // The drag-start handler is called directly, since only its choice of cursor matters here: one
    // selected item gives the single cursor, two or more the multiple one.
    f->window->Inventory()->lbxItemsTemStartDrag();
    QCOMPARE(owned->DragCursor(), TItemList::DragCursorKind::SingleItem);
    SelectOwned({0, 1}, 0);
    f->window->Inventory()->lbxItemsTemStartDrag();
    QCOMPARE(owned->DragCursor(), TItemList::DragCursorKind::MultipleItems);
    SelectAvailable({Name(1), Name(2), Name(3)});
    f->window->Inventory()->lbxItemsTodosStartDrag();
    QCOMPARE(available->DragCursor(), TItemList::DragCursorKind::MultipleItems);
    QVERIFY(!TItemList::CursorPixmap(TItemList::DragCursorKind::SingleItem).isNull());
    QVERIFY(!TItemList::CursorPixmap(TItemList::DragCursorKind::MultipleItems).isNull());
  }

  void selectionCaptionFollowsTheUser() {
    OpenWithCodes({});
    QListWidgetItem* first = available->item(0);
    QTest::mouseClick(available->viewport(), Qt::LeftButton, {}, available->visualItemRect(first).center());
    QCOMPARE(f->Find<QLabel>("lbItemSelCont")->text(), QString("1 item selected"));
    // Shift extends from the clicked row 0 to row 2, making 3; the Ctrl click then takes row 0 out
    // again, leaving 2.
    QTest::mouseClick(available->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      available->visualItemRect(available->item(2)).center());
    QCOMPARE(f->Find<QLabel>("lbItemSelCont")->text(), QString("3 items selected"));
    QTest::mouseClick(available->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      available->visualItemRect(available->item(0)).center());
    QCOMPARE(f->Find<QLabel>("lbItemSelCont")->text(), QString("2 items selected"));
    f->ChooseSlot(2);  // survives slot changes
    QCOMPARE(f->Find<QLabel>("lbItemSelCont")->text(), QString("2 items selected"));
  }

  void editedInventoryIsSaved() {
    const QString path = OpenWithCodes({41, 42, 43, 44, 45, 46});
    SelectOwned({1, 4}, 4);
    // Rows 1 and 4 hold 42 and 45, so these two go.
    f->Find<QToolButton>("btnDel")->click();  // 41 43 44 46, row 3 (46) selected
    SelectOwned({3}, 3);
    f->Find<QToolButton>("btnMcima")->click();  // 41 43 46 44
    SelectAvailable({Name(64)});
    // Focus goes back to row 0 with nothing selected, so that 64 is inserted as the second item.
    SelectOwned({}, 0);
    f->Find<QToolButton>("btnAdd")->click();  // 41 64 43 46 44
    f->Save(Answer::No);
    const TImage written = Read(path);
    // The closing 0 checks that the sixth cell, which held 46 before the edits, was cleared now
    // that only five items remain.
    const QList<int> expected{41, 64, 43, 46, 44, 0};
    for (int p = 0; p < expected.size(); ++p) QCOMPARE(int(written[TestImages::Inventory(1) + p]), expected[p]);
  }

  void emptiedInventoryStaysEmpty() {
    const QString path = OpenWithCodes({41, 42});
    SelectOwned({0, 1}, 0);
    f->Find<QToolButton>("btnDel")->click();
    f->Save(Answer::No);
    QCOMPARE(int(Read(path)[TestImages::Inventory(1)]), 0);
    // Leaving the slot and coming back fills the list afresh from the stored slot, so this checks
    // the data and not just the widget. ChooseSlot counts from 0, while the image helpers count
    // slots from 1.
    f->ChooseSlot(1);
    f->ChooseSlot(0);
    QCOMPARE(owned->count(), 0);
    QCOMPARE(Count(), QString("No items"));
  }
};

// Supplies main() with the application object that widgets need, then runs the private slots. The
// moc include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(InventoryTest)
#include "tst_inventory.moc"

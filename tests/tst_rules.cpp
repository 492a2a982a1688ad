// The window's rules that need no widget: number conversion, count captions,
// spell labels and roster placement.

#include <QtTest>

#include "RosterTable.h"

#include "ui/rules/Convert.h"
#include "ui/rules/InventoryRules.h"
#include "ui/rules/Roster.h"
#include "ui/rules/Spells.h"

using Inventory::Wording;

// Qt Test runs each private slot as a test. A slot whose name ends in _data runs first and fills
// the table that the slot of the same name then reads, once per row, through QFETCH.
class RulesTest : public QObject {
  Q_OBJECT

 private slots:
  void strToInt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "255" << true << 255;
    QTest::newRow("leading zeros") << "0007" << true << 7;
    QTest::newRow("plus sign") << "+12" << true << 12;
    QTest::newRow("negative") << "-05" << true << -5;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    // Written as an int, the smallest value would be the negation of 2147483648, which does not
    // fit in an int, so it is formed as long long and then narrowed.
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483648LL);
    // The 0 in the invalid rows is only a filler: strToInt never compares it once valid is false.
    QTest::newRow("one too large") << "2147483648" << false << 0;
    QTest::newRow("eleven digits") << "12345678901" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("letter") << "12a" << false << 0;
    QTest::newRow("blank") << " 1" << false << 0;
    // U+0661 is the Arabic-Indic digit one. Unicode counts it as a digit, but the conversion must
    // accept ASCII digits only.
    QTest::newRow("other digits") << QString::fromUtf8("\u0661") << false << 0;
  }

  void strToInt() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    if (valid) {
      QCOMPARE(StrToInt(text), value);
      return;
    }
    // QFAIL leaves the slot when no exception comes. The message must quote the text exactly as
    // given, so the empty row expects '' before the words.
    try {
      StrToInt(text);
      QFAIL("conversion should fail");
    } catch (const EConvertError& error) {
      QCOMPARE(QString::fromUtf8(error.what()), "'" + text + "' is not a valid integer value");
    }
  }

  // The owned item made current after an undo or redo changed the list.
  void rowKeptCurrent_data() {
    // Here current is the row selected before the change, with -1 for none, and kept is the row
    // expected to be selected after it.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("kept");
    const QStringList abcd{"A", "B", "C", "D"};
    // The list grew, so the new item wins over the old selection: E at row 4, although row 1 was
    // current.
    QTest::newRow("an item added at the end (redo of an add)")
        << abcd << QStringList{"A", "B", "C", "D", "E"} << 1 << 4;
    QTest::newRow("an item back at row 2 (undo of a delete)") << QStringList{"A", "B", "D"} << abcd << 0 << 2;
    // The length is unchanged, so the selected name is followed: row 1 held C, and C is now at row
    // 2.
    QTest::newRow("a move up undone: the moved item where it is now")
        << QStringList{"A", "C", "B", "D"} << abcd << 1 << 2;
    QTest::newRow("a move down undone") << QStringList{"A", "C", "B", "D"} << abcd << 2 << 1;
    // Row 0 held B, which is now at rows 1 and 3. Row 1 is nearer to the old row.
    QTest::newRow("two of one name: the nearest")
        << QStringList{"B", "A", "C", "B"} << QStringList{"A", "B", "C", "B"} << 0 << 1;
    // The selected Y is gone. The selection goes to row 1, where the removed items began and B now
    // stands.
    QTest::newRow("items taken away (undo of an add)")
        << QStringList{"A", "X", "Y", "B"} << QStringList{"A", "B"} << 2 << 1;
    // Nothing moved up into row 1, so the selection falls back to the last row left.
    QTest::newRow("the last item taken away") << QStringList{"A", "B"} << QStringList{"A"} << 1 << 0;
    QTest::newRow("nothing left") << QStringList{"A"} << QStringList{} << 0 << -1;
    QTest::newRow("no current row before a move") << QStringList{"B", "A"} << QStringList{"A", "B"} << -1 << 0;
  }
  void rowKeptCurrent() {
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(int, current);
    QFETCH(int, kept);
    QCOMPARE(Inventory::RowToKeepCurrent(before, after, current), kept);
  }

  void countCaptions_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("deleted");
    // The wordings differ only at 0 and 1, partly just in the capital of Item. The comparison is
    // case-sensitive, so each spelling is fixed as it stands.
    QTest::newRow("0") << 0 << "No items"
                       << "No item"
                       << "No Item";
    QTest::newRow("1") << 1 << "1 item"
                       << "1 item"
                       << "1 Item";
    QTest::newRow("2") << 2 << "2 items"
                       << "2 items"
                       << "2 items";
    QTest::newRow("23") << 23 << "23 items"
                        << "23 items"
                        << "23 items";
    QTest::newRow("24") << 24 << "24 items (full)"
                        << "24 items (full)"
                        << "24 items (full)";
    // A count above 24 yields a null string, which tells the caller to leave the present caption
    // alone.
    QTest::newRow("25 keeps the caption") << 25 << QString() << QString() << QString();
  }

  void countCaptions() {
    QFETCH(int, count);
    QFETCH(QString, shown);
    QFETCH(QString, inserted);
    QFETCH(QString, deleted);
    QCOMPARE(Inventory::CountCaption(count, Wording::Shown), shown);
    QCOMPARE(Inventory::CountCaption(count, Wording::Inserted), inserted);
    QCOMPARE(Inventory::CountCaption(count, Wording::Deleted), deleted);
    // QCOMPARE takes a null and an empty QString as equal, so the null result needs a check of its
    // own.
    QCOMPARE(Inventory::CountCaption(count, Wording::Shown).isNull(), count > 24);
  }

  void selectionCaption() {
    QCOMPARE(Inventory::SelectionCaption(0), QString("No items selected"));
    QCOMPARE(Inventory::SelectionCaption(1), QString("1 item selected"));
    QCOMPARE(Inventory::SelectionCaption(3), QString("3 items selected"));
  }

  // The limit is inclusive: 20 + 4 = 24 fits and 20 + 5 = 25 does not. A drop on no row, given as
  // -1, goes after the last item, so with 7 items it lands at 7.
  void capacityAndDropPosition() {
    QVERIFY(Inventory::Fits(20, 4));
    QVERIFY(!Inventory::Fits(20, 5));
    QVERIFY(Inventory::Fits(24, 0));
    QCOMPARE(Inventory::DropPosition(3, 7), 3);
    QCOMPARE(Inventory::DropPosition(-1, 7), 7);
    QCOMPARE(Inventory::DropPosition(-1, 0), 0);
  }

  void spellLists() {
    // Names are 3 or 4 capitals; 18 different names in 24 places, shared
    // exactly where the game shares a spell between characters.
    QSet<QString> names;
    int places = 0;
    // Character 2 is left out because its list is empty, which the end of this test checks.
    for (int c : {0, 1, 3}) {
      for (auto kind : {Spells::Kind::Battle, Spells::Kind::Map}) {
        for (const QString& name : Spells::List(c, kind)) {
          QVERIFY(QRegularExpression("^[A-Z]{3,4}$").match(name).hasMatch());
          names.insert(name);
          ++places;
        }
      }
    }
    QCOMPARE(places, 24);
    // The six equalities below each join two places, and 24 - 6 = 18. Together with this count
    // they allow no other pair of places to share a name.
    QCOMPARE(names.size(), 18);
    using K = Spells::Kind;
    QCOMPARE(Spells::List(0, K::Battle)[0], Spells::List(0, K::Map)[0]);
    QCOMPARE(Spells::List(0, K::Battle)[3], Spells::List(3, K::Battle)[0]);
    QCOMPARE(Spells::List(1, K::Battle)[0], Spells::List(1, K::Map)[0]);
    QCOMPARE(Spells::List(1, K::Battle)[0], Spells::List(3, K::Map)[0]);
    QCOMPARE(Spells::List(1, K::Map)[2], Spells::List(3, K::Map)[1]);
    QCOMPARE(Spells::List(3, K::Battle)[1], Spells::List(3, K::Map)[2]);
    QCOMPARE(Spells::List(0, K::Battle)[1].size(), 3);
    QCOMPARE(Spells::List(0, K::Map)[1].size(), 3);
    // These two names have the same length and the same place in their lists, so only their
    // letters tell them apart.
    QVERIFY(Spells::List(0, K::Battle)[1] != Spells::List(0, K::Map)[1]);
    QVERIFY(Spells::List(2, K::Battle).isEmpty());
  }

  // The limit is the number of names in the list. The six limits add up to the 24 places counted
  // in spellLists.
  void spellLabels_data() {
    QTest::addColumn<int>("character");
    QTest::addColumn<bool>("battle");
    QTest::addColumn<int>("limit");
    QTest::newRow("Vela battle") << 0 << true << 5;
    QTest::newRow("Vela map") << 0 << false << 2;
    QTest::newRow("Kiri battle") << 1 << true << 4;
    QTest::newRow("Kiri map") << 1 << false << 3;
    QTest::newRow("Zolt battle") << 3 << true << 5;
    QTest::newRow("Zolt map") << 3 << false << 5;
  }

  void spellLabels() {
    QFETCH(int, character);
    QFETCH(bool, battle);
    QFETCH(int, limit);
    const auto kind = battle ? Spells::Kind::Battle : Spells::Kind::Map;
    const QStringList list = Spells::List(character, kind);
    QCOMPARE(list.size(), limit);
    QCOMPARE(Spells::Label(character, kind, 0), QString("Nothing"));
    for (int k = 1; k <= limit; ++k) {
      const QString label = Spells::Label(character, kind, k);
      // Label k joins the first k names with " - ", so splitting it must give back exactly that
      // start of the list. Label 0 has no names and reads "Nothing".
      QCOMPARE(label.split(" - "), list.mid(0, k));
      QVERIFY(label.size() <= 32);
    }
    // Three separators take 9 characters, which leaves 16 for four names, so each has four
    // letters.
    if (character == 1 && battle) QCOMPARE(Spells::Label(1, kind, 4).size(), 25);
    // This is the longest label possible: five names of four letters and four separators make 20 +
    // 12 = 32, the bound checked in the loop.
    if (character == 3 && battle) QCOMPARE(Spells::Label(3, kind, 5).size(), 32);
  }

  // The rows come from RosterTable.h and must supply the columns position and lefts that
  // rosterPlacement fetches.
  void rosterPlacement_data() { AddRosterRows(); }

  void rosterPlacement() {
    QFETCH(int, position);
    QFETCH(QList<int>, lefts);
    const auto computed = Roster::PictureLefts(251, position);
    // The row's own list sets how many pictures are compared, so it must not hold more entries
    // than PictureLefts returns.
    for (int i = 0; i < lefts.size(); ++i) QCOMPARE(computed[static_cast<std::size_t>(i)], lefts[i]);
  }
};

// No application object is created, so nothing tested here may depend on one. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(RulesTest)
#include "tst_rules.moc"

/*
 * Checks the table of item names and the translation between codes and names, with no window
 * involved. A code is the name's position in the table plus one, so 0 is free to mean no item, and
 * codes past the 64 names read as "Unknown #n". Names go in through TPersonagem's equipment
 * setter, which accepts just the field's own category, and come back through its getter, which
 * names a code of another category too. Tests with a _data partner run once for each of its rows.
 */
#include <QtTest>

#include <set>

#include "SaveImageBuilder.h"
#include "model/CVsave.h"

class CatalogueTest : public QObject {
  Q_OBJECT

 private slots:
  void namesHaveTheGameForm() {
    std::set<std::string> seen;
    for (std::string_view name : ItemNames) {
      QVERIFY2(name.size() >= 4 && name.size() <= 15, name.data());
      for (char c : name) {
        // Digits and # are left out, so no real name can be taken for a text like "Unknown #65".
        QVERIFY2((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ' || c == '.', name.data());
      }
      std::string lower(name);
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      QVERIFY2(seen.insert(lower).second, "names must differ, also without regard to case");
    }
  }

  void categoryLookups_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("asWeapon");
    QTest::addColumn<int>("asArmour");
    QTest::addColumn<int>("asShield");
    // The rows sit on both ends of each range: weapons 1 to 15, armour 16 to 24, shields 25 to 32.
    // A limit moved by one gives 0 where a code is due, or the reverse.
    QTest::newRow("first weapon") << 1 << 1 << 0 << 0;
    QTest::newRow("last weapon") << 15 << 15 << 0 << 0;
    QTest::newRow("first armour") << 16 << 0 << 16 << 0;
    QTest::newRow("last armour") << 24 << 0 << 24 << 0;
    QTest::newRow("first shield") << 25 << 0 << 0 << 25;
    QTest::newRow("last shield") << 32 << 0 << 0 << 32;
    QTest::newRow("first other item") << 33 << 0 << 0 << 0;
    QTest::newRow("last item") << 64 << 0 << 0 << 0;
  }

  void categoryLookups() {
    QFETCH(int, code);
    QFETCH(int, asWeapon);
    QFETCH(int, asArmour);
    QFETCH(int, asShield);
    TPersonagem character(0, 1);
    const std::string name(ItemNames[code - 1]);
    character.SetEquipmentName(TestImages::FieldOf(&TPersonagem::Weapon), name);
    character.SetEquipmentName(TestImages::FieldOf(&TPersonagem::Armour), name);
    character.SetEquipmentName(TestImages::FieldOf(&TPersonagem::Shield), name);
    QCOMPARE(int(character.Weapon), asWeapon);
    QCOMPARE(int(character.Armour), asArmour);
    QCOMPARE(int(character.Shield), asShield);
    // Searched among all codes the name is found, so the zeros above come from the category and
    // not from an unknown name.
    QCOMPARE(int(ItemCodeOf(name, AllItemCodes)), code);
  }

  void nearMissesAreNotFound_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("single blank") << " ";
    QTest::newRow("case of one character") << QString::fromLatin1(ItemNames[0].data(), 10).toLower();
    QTest::newRow("trailing blank") << QString::fromLatin1(ItemNames[0].data(), int(ItemNames[0].size())) + " ";
    QTest::newRow("stand-in") << "Unknown #70";
  }

  void nearMissesAreNotFound() {
    QFETCH(QString, name);
    QCOMPARE(int(ItemCodeOf(name.toStdString(), AllItemCodes)), 0);
    TPersonagem character(0, 1);
    // Starts at 3 so that the final 0 must have been written; a setter that ignored unknown names
    // would leave the 3.
    character.Weapon = 3;
    character.SetEquipmentName(TestImages::FieldOf(&TPersonagem::Weapon), name.toStdString());
    QCOMPARE(int(character.Weapon), 0);
  }

  void equipmentNames_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("none is a blank") << 0 << " ";
    QTest::newRow("weapon") << 1 << QString::fromLatin1(ItemNames[0].data(), int(ItemNames[0].size()));
    QTest::newRow("armour in a weapon field")
        << 20 << QString::fromLatin1(ItemNames[19].data(), int(ItemNames[19].size()));
    QTest::newRow("last code") << 64 << QString::fromLatin1(ItemNames[63].data(), int(ItemNames[63].size()));
    QTest::newRow("unknown code") << 65 << "Unknown #65";
    QTest::newRow("highest code") << 255 << "Unknown #255";
  }

  void equipmentNames() {
    QFETCH(int, code);
    QFETCH(QString, name);
    TPersonagem character(1, 2);
    character.Weapon = character.Armour = character.Shield = static_cast<std::uint8_t>(code);
    for (auto member : {&TPersonagem::Weapon, &TPersonagem::Armour, &TPersonagem::Shield}) {
      QCOMPARE(QString::fromStdString(character.EquipmentNameOf(TestImages::FieldOf(member))), name);
    }
  }

  void armourNameInWeaponFieldStoresZero() {
    TPersonagem character(0, 1);
    character.Weapon = 20;
    const TCharacterField& weapon = TestImages::FieldOf(&TPersonagem::Weapon);
    // The getter gives the armour's name for code 20, but the setter looks among the weapons,
    // finds nothing and writes 0.
    character.SetEquipmentName(weapon, character.EquipmentNameOf(weapon));
    QCOMPARE(int(character.Weapon), 0);
  }

  void standInNamesMapBackOnlyToUnknownCodes() {
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never end the
    // loop.
    for (int code = 65; code <= 255; ++code) {
      QCOMPARE(int(StandInCode(ItemNameOf(static_cast<std::uint8_t>(code))).value_or(0)), code);
    }
    // 64 has a real name, 0 reads as a blank, 256 does not fit in a byte, and 70 is written
    // without a leading zero.
    QVERIFY(!StandInCode("Unknown #64"));
    QVERIFY(!StandInCode("Unknown #0"));
    QVERIFY(!StandInCode("Unknown #256"));
    QVERIFY(!StandInCode("Unknown #070"));
    QVERIFY(!StandInCode("Unknown #7x"));
    QVERIFY(!StandInCode("Unknown #"));
  }
};

QTEST_APPLESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"

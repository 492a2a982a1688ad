// The four character pages and the party roster on the real window.

#include "RosterTable.h"
#include "WindowFixture.h"
#include "ui/rules/Spells.h"

using namespace TestImages;
using Platform::Answer;

namespace {

// The position in this list is the character number used for records, magic limits and spell
// lists; the text is the part of the control names that tells the pages apart. Both uses need this
// order.
const QStringList Codes{"VE", "KI", "BR", "ZO"};

// Field offsets within a character record.
enum Field {
  Live = 0,
  Energy = 1,
  Magic = 2,
  // Takes two bytes, low byte first, which is why Level follows at 5 and not at 4.
  Experience = 3,
  Level = 5,
  MaxEnergy = 6,
  MaxMagic = 7,
  Attack = 8,
  Defense = 9,
  Weapon = 10,
  Armour = 11,
  Shield = 12,
  Reserved = 13,
  BattleMagic = 14,
  MapMagic = 15
};

QString Name(int code) { return QString::fromStdString(ItemNameOf(static_cast<std::uint8_t>(code))); }

// Changes just the listed fields and leaves the other bytes of the image as they were, so a test
// can lay a few chosen values over a complete save. Slots count from 1 here, characters from 0.
void SetRecord(TImage& image, int slot, int character, std::initializer_list<std::pair<Field, int>> fields) {
  for (auto [field, value] : fields) {
    // The low byte goes to the field's own offset. For an experience of 54321 (0xD431) that is
    // 0x31 at offset 3, and the next line puts 0xD4 at offset 4.
    image[Record(slot, character) + field] = static_cast<std::uint8_t>(value & 0xFF);
    if (field == Experience) image[Record(slot, character) + field + 1] = static_cast<std::uint8_t>(value >> 8);
  }
}

}  // namespace

// The tests build a save image, open it in a window of their own, work the controls and then read
// either the controls or the saved file. Comparing the file shows what the pages write back as
// well as what they show.
class CharactersTest : public QObject {
  Q_OBJECT

 private slots:
  // The magic limits live in the model; the sliders and the spell lists must
  // follow them, or a user could pick a count that is then saved as less.
  void magicControlsFollowTheModel_data() {
    QTest::addColumn<int>("character");
    for (int c = 0; c < 4; ++c) QTest::newRow(qPrintable(Codes[c])) << c;
  }

  void magicControlsFollowTheModel() {
    QFETCH(int, character);
    WindowFixture f;
    const TMagicLimits limits = MagicLimits[static_cast<std::size_t>(character)];
    const QString c = Codes[character];
    // A list holds one spell for each count above 0. The slider has one position more, since its 0
    // stands for no spell, so its maximum equals the list's size.
    QCOMPARE(Spells::List(character, Spells::Kind::Battle).size(), qsizetype(limits.battle));
    QCOMPARE(Spells::List(character, Spells::Kind::Map).size(), qsizetype(limits.map));
    // Looked up on the window directly because a null pointer is a valid answer here: a character
    // with both limits at 0 must have neither slider.
    auto* battle = f.window->findChild<QSlider*>("tb" + c + "MagBat");
    auto* map = f.window->findChild<QSlider*>("tb" + c + "MagMap");
    if (limits.battle == 0 && limits.map == 0) {
      QVERIFY(!battle && !map);
      return;
    }
    QVERIFY(battle && map);
    QCOMPARE(battle->maximum(), int(limits.battle));
    QCOMPARE(map->maximum(), int(limits.map));
  }

  // Every page has the controls by the names tests and scripts know, each
  // but the magic sliders with its character in its hint; Bram, who knows no
  // magic, has no magic sliders.
  void everyPageHasItsControls_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("controls");
    QTest::newRow("Vela") << "tabVela"
                          << "Vela"
                          << QStringList{"cbVEVivo",      "edVEEne",     "edVEMag",    "edVENiv",   "edVEAta",
                                         "edVEMaxEne",    "edVEMaxMag",  "edVEEsp",    "edVEDef",   "cbxVEArma",
                                         "cbxVEArmadura", "cbxVEEscudo", "tbVEMagBat", "tbVEMagMap"};
    QTest::newRow("Kiri") << "tabKiri"
                          << "Kiri"
                          << QStringList{"cbKIVivo",      "edKIEne",     "edKIMag",    "edKINiv",   "edKIAta",
                                         "edKIMaxEne",    "edKIMaxMag",  "edKIEsp",    "edKIDef",   "cbxKIArma",
                                         "cbxKIArmadura", "cbxKIEscudo", "tbKIMagBat", "tbKIMagMap"};
    QTest::newRow("Bram") << "tabBram"
                          << "Bram" << QStringList{"cbBRVivo", "edBREne",    "edBRMag",       "edBRNiv",
                                                   "edBRAta",  "edBRMaxEne", "edBRMaxMag",    "edBREsp",
                                                   "edBRDef",  "cbxBRArma",  "cbxBRArmadura", "cbxBREscudo"};
    QTest::newRow("Zolt") << "tabZolt"
                          << "Zolt"
                          << QStringList{"cbZOVivo",      "edZOEne",     "edZOMag",    "edZONiv",   "edZOAta",
                                         "edZOMaxEne",    "edZOMaxMag",  "edZOEsp",    "edZODef",   "cbxZOArma",
                                         "cbxZOArmadura", "cbxZOEscudo", "tbZOMagBat", "tbZOMagMap"};
  }

  void everyPageHasItsControls() {
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(QStringList, controls);
    WindowFixture f;
    QStringList found;
    for (QWidget* control : f.Find(page)->findChildren<QWidget*>()) {
      // The named controls that take the focus (not a list's inner parts).
      if (control->focusPolicy() == Qt::NoFocus || control->objectName().isEmpty()) continue;
      found << control->objectName();
      // The magic sliders' hints are the same for everyone.
      if (qobject_cast<QSlider*>(control)) continue;
      // The blank after the name makes sure that the hint begins with the whole word.
      QVERIFY2(control->toolTip().startsWith(name + " "),
               qPrintable(control->objectName() + ": " + control->toolTip()));
    }
    // Both lists are sorted, so the order of the widgets does not matter here, while a missing
    // control and one too many both fail. The order of the keyboard focus has its own test.
    found.sort();
    controls.sort();
    QCOMPARE(found, controls);
    // Kiri's statistic labels are spelled with Ki, as they always were.
    if (name == "Kiri") QVERIFY(f.Find<QLabel>("lbKiEner") && f.Find<QLabel>("lbKIArma"));
  }

  void showsEveryField_data() {
    QTest::addColumn<int>("character");
    for (int c = 0; c < 4; ++c) QTest::newRow(qPrintable(Codes[c])) << c;
  }

  void showsEveryField() {
    QFETCH(int, character);
    WindowFixture f;
    TImage image = Plausible(50);
    // The numbers differ from field to field, so two controls wired to each other's bytes would
    // show up. 65535 fills both experience bytes, and the three codes each come from their own
    // field's category.
    SetRecord(image, 1, character,
              {{Live, 1},
               {Energy, 10},
               {Magic, 20},
               {Experience, 65535},
               {Level, 30},
               {MaxEnergy, 40},
               {MaxMagic, 50},
               {Attack, 60},
               {Defense, 70},
               {Weapon, 3},
               {Armour, 17},
               {Shield, 26},
               {BattleMagic, 2},
               {MapMagic, 1}});
    f.OpenImage(image);
    const QString c = Codes[character];
    QVERIFY(f.Find<QCheckBox>("cb" + c + "Vivo")->isChecked());
    const std::pair<const char*, const char*> edits[] = {{"Ene", "10"}, {"Mag", "20"},    {"Esp", "65535"},
                                                         {"Niv", "30"}, {"MaxEne", "40"}, {"MaxMag", "50"},
                                                         {"Ata", "60"}, {"Def", "70"}};
    for (auto [role, text] : edits) QCOMPARE(f.Edit("ed" + c + role)->text(), QString(text));
    QCOMPARE(f.Find<QComboBox>("cbx" + c + "Arma")->currentText(), Name(3));
    QCOMPARE(f.Find<QComboBox>("cbx" + c + "Armadura")->currentText(), Name(17));
    QCOMPARE(f.Find<QComboBox>("cbx" + c + "Escudo")->currentText(), Name(26));
    // Bram's page ends here: with no sliders there are no counts to compare, though his record
    // holds 2 and 1 in those bytes.
    if (character == 2) {
      QVERIFY(!f.window->findChild<QSlider*>("tbBRMagBat"));
      return;
    }
    QCOMPARE(f.Find<QSlider>("tb" + c + "MagBat")->value(), 2);
    QCOMPARE(f.Find<QSlider>("tb" + c + "MagMap")->value(), 1);
    QCOMPARE(f.Find<QLabel>("lb" + c + "NomeMagBat")->text(), Spells::Label(character, Spells::Kind::Battle, 2));
    QCOMPARE(f.Find<QLabel>("lb" + c + "NomeMagMap")->text(), Spells::Label(character, Spells::Kind::Map, 1));
  }

  void equipmentLists() {
    WindowFixture f;
    for (const QString& c : Codes) {
      // Each list has its category and the blank entry in front: 15 weapons give 16, 9 armours
      // give 10 and 8 shields give 9.
      const std::pair<QString, int> lists[] = {{"Arma", 16}, {"Armadura", 10}, {"Escudo", 9}};
      for (auto [role, entries] : lists) {
        auto* list = f.Find<QComboBox>("cbx" + c + role);
        QCOMPARE(list->count(), entries);
        QCOMPARE(list->itemText(0), QString(" "));
        // Before a file is opened nothing is chosen, which is -1 and differs from the blank at
        // index 0.
        QCOMPARE(list->currentIndex(), -1);
        // Starts by comparing entries 1 and 2, so the blank stays out of the sorting check. The
        // strict comparison also rules out the same name twice.
        for (int i = 2; i < list->count(); ++i) QVERIFY(list->itemText(i - 1) < list->itemText(i));
      }
    }
  }

  // A raw field value from the file, what the page shows, and what the next
  // store writes back.
  void storeRules_data() {
    QTest::addColumn<int>("character");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("stored");
    QTest::newRow("alive 1 stays") << 0 << int(Live) << 1 << 1;
    QTest::newRow("alive 2 stored as 0") << 1 << int(Live) << 2 << 0;
    QTest::newRow("weapon 0 stays 0") << 0 << int(Weapon) << 0 << 0;
    // 17 is a valid code, but of an armour, so the weapon list has no entry to show for it and the
    // store writes 0. The unknown shield code 70 below ends the same way.
    QTest::newRow("armour code in weapon field becomes 0") << 3 << int(Weapon) << 17 << 0;
    QTest::newRow("unknown code in shield field becomes 0") << 1 << int(Shield) << 70 << 0;
    QTest::newRow("experience 65535 kept") << 2 << int(Experience) << 65535 << 65535;
    // The count is cut to the slider's maximum: 7 becomes 5 for Vela, and 9 becomes 3 for Kiri in
    // the next row. Bram has no sliders, so his two bytes must come through as they are, even 200.
    QTest::newRow("Vela's battle count 7 stored as 5") << 0 << int(BattleMagic) << 7 << 5;
    QTest::newRow("Kiri's map count 9 stored as 3") << 1 << int(MapMagic) << 9 << 3;
    QTest::newRow("Bram's battle count passes through") << 2 << int(BattleMagic) << 9 << 9;
    QTest::newRow("Bram's map count passes through") << 2 << int(MapMagic) << 200 << 200;
    QTest::newRow("reserved byte passes through") << 3 << int(Reserved) << 0xAB << 0xAB;
  }

  void storeRules() {
    QFETCH(int, character);
    QFETCH(int, field);
    QFETCH(int, raw);
    QFETCH(int, stored);
    WindowFixture f;
    TImage image = Plausible(51);
    SetRecord(image, 1, character, {{Field(field), raw}});
    const QString path = f.OpenImage(image);
    // Each round leaves the slot under test and comes back to it. The stored value must be the
    // same after one round as after three, so a rule that changed its own result again would fail.
    for (int round = 0; round < 3; ++round) {  // several shows and stores
      f.ChooseSlot(1);
      f.ChooseSlot(0);
    }
    f.Save(Answer::No);
    const TImage written = Read(path);
    const std::size_t at = Record(1, character) + static_cast<std::size_t>(field);
    // The shift binds tighter than the |, so this is low byte plus high byte times 256: 0xFF and
    // 0xFF give 65535. The other fields are a single byte.
    const int value = field == Experience ? written[at] | written[at + 1] << 8 : written[at];
    QCOMPARE(value, stored);
    // The cut count must also be what the user sees: slider and label both stand at 5 for the raw
    // 7.
    if (field == BattleMagic && character == 0) {
      QCOMPARE(f.Find<QSlider>("tbVEMagBat")->value(), 5);
      QCOMPARE(f.Find<QLabel>("lbVENomeMagBat")->text(), Spells::Label(0, Spells::Kind::Battle, 5));
    }
  }

  void spellLabelFollowsSlider() {
    WindowFixture f;
    TImage image = Plausible(52);
    SetRecord(image, 1, 0, {{BattleMagic, 0}});
    f.OpenImage(image);
    // A slider that already stands at 0 sends no valueChanged when it is set to 0, so the label
    // has to be filled in some other way than by that signal.
    QCOMPARE(f.Find<QLabel>("lbVENomeMagBat")->text(), QString("Nothing"));
    for (const QString c : {"VE", "KI", "ZO"}) {
      const int character = static_cast<int>(Codes.indexOf(c));
      for (const QString kind : {"Bat", "Map"}) {
        auto* slider = f.Find<QSlider>("tb" + c + "Mag" + kind);
        // Walks from the maximum down to 0, both ends included, so each count the slider can take
        // is compared with its label.
        for (int k = slider->maximum(); k >= 0; --k) {
          slider->setValue(k);
          QCOMPARE(f.Find<QLabel>("lb" + c + "NomeMag" + kind)->text(),
                   Spells::Label(character, kind == "Bat" ? Spells::Kind::Battle : Spells::Kind::Map, k));
        }
      }
    }
  }

  void keyboardOrderOnAPage() {
    WindowFixture f;
    f.OpenImage(Plausible(53));
    // The character pages start at tab index 2. The page must be in front before the next line,
    // because a widget on a hidden page does not get the focus.
    f.Find<QTabWidget>("PgCtrlPri")->setCurrentIndex(2);
    f.Find("cbVEVivo")->setFocus(Qt::TabFocusReason);
    QStringList order{f.window->focusWidget()->objectName()};
    for (int i = 0; i < 13; ++i) {
      // The key goes to whichever widget has the focus at that moment, so it is asked for anew in
      // each step. The starting control and 13 tabs give the 14 names below.
      QTest::keyClick(f.window->focusWidget(), Qt::Key_Tab);
      order << f.window->focusWidget()->objectName();
    }
    QCOMPARE(order,
             (QStringList{"cbVEVivo", "edVEEne", "edVEMag", "edVENiv", "edVEAta", "edVEMaxEne", "edVEMaxMag", "edVEEsp",
                          "edVEDef", "cbxVEArma", "cbxVEArmadura", "cbxVEEscudo", "tbVEMagBat", "tbVEMagMap"}));
  }

  void editEveryFieldEndToEnd_data() {
    QTest::addColumn<int>("character");
    for (int c = 0; c < 4; ++c) QTest::newRow(qPrintable(Codes[c])) << c;
  }

  void editEveryFieldEndToEnd() {
    QFETCH(int, character);
    WindowFixture f;
    TImage image = Plausible(54);
    // These fields start at 0 so that the controls worked below really have to change them; a
    // value that was right by chance would prove nothing.
    SetRecord(image, 2, character, {{Live, 0}, {Weapon, 0}, {Armour, 0}, {Shield, 0}, {BattleMagic, 0}, {MapMagic, 0}});
    const QString path = f.OpenImage(image);
    // ChooseSlot counts from 0, so 1 is the slot that SetRecord and Record call 2.
    f.ChooseSlot(1);
    const QString c = Codes[character];
    f.Find<QTabWidget>("PgCtrlPri")->setCurrentIndex(2 + character);
    f.Find<QCheckBox>("cb" + c + "Vivo")->setChecked(true);
    const std::pair<const char*, const char*> typed[] = {{"Ene", "11"},    {"Mag", "22"},    {"Niv", "33"},
                                                         {"Ata", "44"},    {"MaxEne", "55"}, {"MaxMag", "66"},
                                                         {"Esp", "54321"}, {"Def", "77"}};
    for (auto [role, text] : typed) {
      QLineEdit* edit = f.Edit("ed" + c + role);
      // With the old number selected, the typed digits replace it; otherwise they would be added
      // to it.
      edit->selectAll();
      f.Type(edit, text);
    }
    // 15, 16 and 32 are the last weapon, the first armour and the last shield, the ends of their
    // ranges.
    f.Find<QComboBox>("cbx" + c + "Arma")->setCurrentText(Name(15));
    f.Find<QComboBox>("cbx" + c + "Armadura")->setCurrentText(Name(16));
    f.Find<QComboBox>("cbx" + c + "Escudo")->setCurrentText(Name(32));
    if (character != 2) {
      f.Find<QSlider>("tb" + c + "MagBat")->setValue(3);
      f.Find<QSlider>("tb" + c + "MagMap")->setValue(2);
    }
    f.Save(Answer::No);
    QVERIFY(f.Errors().isEmpty());

    // Starting from the opened image makes the final comparison cover the whole file: apart from
    // this one record, each byte must come back unchanged. Bram's two magic bytes are expected to
    // keep the 0 set above.
    TImage expected = image;
    SetRecord(expected, 2, character,
              {{Live, 1},
               {Energy, 11},
               {Magic, 22},
               {Level, 33},
               {Attack, 44},
               {MaxEnergy, 55},
               {MaxMagic, 66},
               {Experience, 54321},
               {Defense, 77},
               {Weapon, 15},
               {Armour, 16},
               {Shield, 32}});
    if (character != 2) SetRecord(expected, 2, character, {{BattleMagic, 3}, {MapMagic, 2}});
    QCOMPARE(FirstDifference(Read(path), expected), QString());
  }

  void rosterFollowsTheSlider_data() { AddRosterRows(); }

  void rosterFollowsTheSlider() {
    QFETCH(int, position);
    QFETCH(QList<int>, lefts);
    WindowFixture f;
    f.OpenImage(Plausible(55));
    auto* slider = f.Find<QSlider>("tbrPerPresente");
    // Going to 3 first makes the other positions arrive as a real change, whatever the opened file
    // had set. Setting a slider to the value it already has sends no signal.
    slider->setValue(3);
    slider->setValue(position);
    for (int i = 0; i < 4; ++i) {
      auto* picture = f.Find<QLabel>("img" + Codes[i]);
      auto* name = f.Find<QLabel>("lb" + Codes[i]);
      // The length of lefts is the number of members shown, always counted from Vela, and its
      // values are the left edges of their pictures.
      QCOMPARE(picture->isVisible(), i < lefts.size());
      QCOMPARE(name->isVisible(), i < lefts.size());
      if (i >= lefts.size()) continue;
      QCOMPARE(picture->x(), lefts[i]);
      QCOMPARE(picture->width(), 24);
      // A picture 24 wide has its middle at x + 12. Positions are whole pixels, so a name of odd
      // width cannot be centred exactly: at 31 wide its middle is 15.5 from its left edge, which
      // leaves half a pixel.
      QVERIFY(qAbs(name->x() + name->width() / 2.0 - (picture->x() + 12.0)) <= 0.5);  // centred below
      QVERIFY(name->y() > picture->y() + picture->height() - 1);
    }
  }

  void rosterAtCreationAndAfterOpen() {
    WindowFixture f;
    QCOMPARE(f.Find<QSlider>("tbrPerPresente")->value(), 0);
    for (int i = 0; i < 4; ++i) QVERIFY(f.Find<QLabel>("img" + Codes[i])->isVisible());  // four-character layout
    QCOMPARE(f.Find<QLabel>("imgZO")->x(), 210);
    TImage image = Plausible(56);
    // The byte counts the members besides Vela: 0 is Vela alone and 3 is all four. The 5 in the
    // second slot is past that range.
    image[PartyByte(1)] = 0;
    image[PartyByte(2)] = 5;
    const QString path = f.OpenImage(image);
    QCOMPARE(f.Find<QLabel>("imgVE")->x(), 113);  // Vela alone, though the slider stood at 0 already
    QVERIFY(!f.Find<QLabel>("imgKI")->isVisible());
    f.ChooseSlot(1);
    QCOMPARE(f.Find<QSlider>("tbrPerPresente")->value(), 3);  // a stored 5 shows as 3
    QVERIFY(f.Find<QLabel>("imgZO")->isVisible());
    f.Save(Answer::No);
    // The 3 that was shown is what gets saved, in place of the 5 in the file.
    QCOMPARE(int(Read(path)[PartyByte(2)]), 3);
  }
};

// Creates the QApplication before the tests run; without one, no widget may be built.
QTEST_MAIN(CharactersTest)
#include "tst_characters.moc"

/*
 * Checks the save document through its public members: images are built in memory, opened, edited,
 * saved and compared byte by byte with what the edit should have left. Helpers such as SavedFlag,
 * Money and Record give the offset of a field, so decoded values are held against the raw bytes
 * and not against the decoder itself. Slots are numbered from 1 to 5 and characters from 0 to 3.
 * File tests write into one temporary folder shared by the whole run, while slot tests use
 * ReadFrom and WriteTo on an image without a file. A function ending in _data supplies the rows
 * for the test of the same name, which runs once per row.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "SaveImages.h"
#include "model/CVsave.h"

using namespace TestImages;

namespace {

// Turns item codes into the names SetNames expects, in the same order. Codes are narrowed to one
// byte, so they must lie between 0 and 255.
TStringList Names(std::initializer_list<int> codes) {
  TStringList names;
  for (int code : codes) names.push_back(ItemNameOf(static_cast<std::uint8_t>(code)));
  return names;
}

}  // namespace

// Qt Test runs the private slots on a single object, so dir_ and the files in it outlive each test
// function and each data row. A test must write the files it reads and not count on an empty
// folder.
class DocumentTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString Path(const QString& name) const { return dir_.filePath(name); }

 private slots:
  void newDocumentIsEmpty() {
    TCVsave save;
    QVERIFY(save.Image.empty());
    QVERIFY(save.FileName.empty());
    for (int s = 1; s <= 5; ++s) {
      QCOMPARE(save.Partidas[s].Number, s);
      QVERIFY(save.Partidas[s].Title.empty());
      QCOMPARE(save.Partidas[s].Items.Count, 0);
      for (int c = 0; c < 4; ++c) QCOMPARE(int(save.Partidas[s].Personagens[c].Index), c);
    }
    // The slot container counts from 1, so 0 is as much out of range as 6 and both must throw.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, save.Partidas[0]);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, save.Partidas[6]);
  }

  void fileTest_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("damaged");  // signature byte to change, or -1
    QTest::addColumn<bool>("valid");
    // 16384 bytes is the smallest size accepted. One byte less is refused, while a longer image
    // passes as long as the signature at its start is whole.
    QTest::newRow("16384 bytes") << 16384 << -1 << true;
    QTest::newRow("16383 bytes") << 16383 << -1 << false;
    QTest::newRow("32768 bytes") << 32768 << -1 << true;
    QTest::newRow("first byte") << 16384 << 0 << false;
    QTest::newRow("blank between the words") << 16384 << 13 << false;
    QTest::newRow("last byte before PROGRAMMED") << 16384 << 31 << false;
    QTest::newRow("last byte") << 16384 << 63 << false;
  }

  void fileTest() {
    QFETCH(int, size);
    QFETCH(int, damaged);
    QFETCH(bool, valid);
    TImage image = Random(static_cast<std::size_t>(size), 7);
    // Flipping one bit changes the byte whatever it held: a blank (0x20) becomes 0, and a letter
    // changes case, so a comparison that ignored case would be caught.
    if (damaged >= 0) image[static_cast<std::size_t>(damaged)] ^= 0x20;
    QCOMPARE(TCVsave::CheckImage(image), valid);
  }

  void everySignatureByteCounts() {
    for (std::size_t i = 0; i < 64; ++i) {
      // A fresh image for each position keeps exactly one signature byte wrong at a time. Adding 1
      // and narrowing to a byte always gives a different value, as 255 wraps to 0.
      TImage image = Random(16384, 11);
      image[i] = static_cast<std::uint8_t>(image[i] + 1);
      QVERIFY2(!TCVsave::CheckImage(image), qPrintable(QString("byte %1").arg(i)));
    }
    TImage shifted = Random(16384, 11);  // "RAM PROGRAMMED" with a blank too many
    // The insertion makes the image 16385 bytes long, so its size is still acceptable and only the
    // signature bytes moved along by one can cause the refusal.
    shifted.insert(shifted.begin() + 32, ' ');
    QVERIFY(!TCVsave::CheckImage(shifted));
  }

  // Opens an image from a file and compares the decoded members with the bytes at their offsets,
  // as plain ints so that a failure prints numbers and not characters.
  void openDecodesEveryField() {
    const TImage image = Plausible(42);
    Write(Path("fields.srm"), image);
    TCVsave save;
    save.Open(Path("fields.srm").toStdString());
    QCOMPARE(QString::fromStdString(save.FileName), Path("fields.srm"));
    QCOMPARE(save.Image, image);
    for (int s = 1; s <= 5; ++s) {
      const TPartida& slot = save.Partidas[s];
      QCOMPARE(int(slot.Saved), int(image[SavedFlag(s)]));
      QCOMPARE(int(slot.Party), int(image[PartyByte(s)]));
      // Money is stored low byte first. The shift binds tighter than the bitwise or, so the high
      // byte is moved up before the two are joined.
      QCOMPARE(int(slot.Galdors), image[Money(s)] | image[Money(s) + 1] << 8);
      for (int p = 0; p < 24; ++p) QCOMPARE(int(slot.Items.Codes[p]), int(image[Inventory(s) + p]));
      for (int c = 0; c < 4; ++c) {
        const TPersonagem& who = slot.Personagens[c];
        const std::size_t r = Record(s, c);
        // The order here must match the order of the bytes in the record. Experience takes bytes 3
        // and 4, so 15 fields cover 16 bytes and the fields after it sit one byte further on than
        // their place in the list.
        const int fields[] = {who.Live,      who.Energy,   who.Magic,    who.Experience,  who.Level,
                              who.MaxEnergy, who.MaxMagic, who.Attack,   who.Defense,     who.Weapon,
                              who.Armour,    who.Shield,   who.Reserved, who.BattleMagic, who.MapMagic};
        const int bytes[] = {image[r],      image[r + 1],  image[r + 2],  image[r + 3] | image[r + 4] << 8,
                             image[r + 5],  image[r + 6],  image[r + 7],  image[r + 8],
                             image[r + 9],  image[r + 10], image[r + 11], image[r + 12],
                             image[r + 13], image[r + 14], image[r + 15]};
        for (int f = 0; f < 15; ++f) QCOMPARE(fields[f], bytes[f]);
      }
    }
    QCOMPARE(QString::fromStdString(save.Partidas[1].Title), QString("HERO"));
    // The apostrophe and the quotation mark check that punctuation in a title is decoded as well
    // as letters.
    QCOMPARE(QString::fromStdString(save.Partidas[3].Title), QString("A'B\"C"));
  }

  void moneyAndInventoryEdges() {
    TImage image = Random(16384, 3);
    image[Money(1)] = 0xFF;
    image[Money(1) + 1] = 0xFF;
    // Low byte 0x34 and high byte 0x12 give 0x1234, which is 4660. Read in the wrong order they
    // would give 0x3412, or 13330.
    image[Money(2)] = 0x34;
    image[Money(2) + 1] = 0x12;
    // Codes 1 to 24 fill the inventory and leave no 0 to end the list, so counting has to stop at
    // the last position.
    for (int p = 0; p < 24; ++p) image[Inventory(1) + p] = static_cast<std::uint8_t>(1 + p);
    // A 0 ends the list where it stands. The 5 behind it is a leftover byte and must be neither
    // counted nor named.
    image[Inventory(2)] = 0;
    image[Inventory(2) + 1] = 5;
    Write(Path("edges.srm"), image);
    TCVsave save;
    save.Open(Path("edges.srm").toStdString());
    QCOMPARE(int(save.Partidas[1].Galdors), 65535);
    QCOMPARE(int(save.Partidas[2].Galdors), 4660);
    QCOMPARE(save.Partidas[1].Items.Count, 24);
    QCOMPARE(save.Partidas[1].Items.GetNames().size(), std::size_t{24});
    QCOMPARE(save.Partidas[2].Items.Count, 0);
    QVERIFY(save.Partidas[2].Items.GetNames().empty());
  }

  void roundTripKeepsEveryByte_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<uint>("seed");
    // The sizes above 16384 show that bytes behind the save proper are carried through Open and
    // Save too.
    for (int size : {16384, 16385, 32768}) {
      for (uint seed : {1u, 2u, 3u}) QTest::addRow("%d bytes, seed %u", size, seed) << size << seed;
    }
  }

  // The written file is compared with Canonical(image), not with the image itself, so Save may
  // differ from its input only where Canonical does.
  void roundTripKeepsEveryByte() {
    QFETCH(int, size);
    QFETCH(uint, seed);
    const TImage image = Random(static_cast<std::size_t>(size), seed);
    Write(Path("in.srm"), image);
    TCVsave save;
    save.Open(Path("in.srm").toStdString());
    save.Save(Path("out.srm").toStdString());
    const TImage written = Read(Path("out.srm"));
    QVERIFY2(written == Canonical(image), qPrintable(FirstDifference(written, Canonical(image))));
    // A second cycle changes nothing at all.
    save.Open(Path("out.srm").toStdString());
    // What Save wrote must be a fixed point: opening and saving it again has to give the same
    // bytes without help from Canonical.
    save.Save(Path("again.srm").toStdString());
    QCOMPARE(Read(Path("again.srm")), written);
  }

  void oneFieldChangesOnlyItsBytes_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QList<int>>("offsets");  // relative to the changed slot's area, or absolute below 1024
    // The offsets in the rows are positions in the whole image. Slot 3 starts at 3072, so its
    // party byte is at 3568 and its money at 3552 and 3553, while its saved flag is at 515,
    // outside the slot's own area.
    const int s = 3, base = 1024 * s;
    QTest::newRow("saved flag") << 0 << QList<int>{512 + s};
    QTest::newRow("party") << 1 << QList<int>{base + 496};
    QTest::newRow("money") << 2 << QList<int>{base + 480, base + 481};
    QList<int> titleBytes;
    // A title touches ten separate bytes, five in each of two rows: 6, 8, 10, 12 and 14 bytes into
    // the title block, then 24, 26, 28, 30 and 32. A change to a byte between them fails the test.
    for (int k = 1; k <= 5; ++k) titleBytes << int(TitleBlock(s)) + 4 + 2 * k << int(TitleBlock(s)) + 22 + 2 * k;
    QTest::newRow("title") << 3 << titleBytes;
    QTest::newRow("Zolt's experience") << 4 << QList<int>{int(Record(s, 3)) + 3, int(Record(s, 3)) + 4};
    QTest::newRow("Kiri's shield") << 5 << QList<int>{int(Record(s, 1)) + 12};
    QTest::newRow("Vela's map magic") << 6 << QList<int>{int(Record(s, 0)) + 15};
    // Three bytes change for two names, since the 0 that ends the list is written after them.
    QTest::newRow("inventory") << 7 << QList<int>{base + 448, base + 449, base + 450};
  }

  // Makes one edit in slot 3 and compares the saved file with the canonical form of the unedited
  // image. Differences are allowed only at the row's offsets, and there must be at least one.
  void oneFieldChangesOnlyItsBytes() {
    QFETCH(int, field);
    QFETCH(QList<int>, offsets);
    TImage image = Plausible(5);
    // The flag starts at 1 so that clearing it in case 0 is a real change.
    image[SavedFlag(3)] = 1;
    // An empty list before the edit keeps the inventory row small: SetNames has no old codes to
    // clear and writes just 1, 2 and the closing 0.
    image[Inventory(3)] = 0;
    Write(Path("one.srm"), image);
    TCVsave save;
    save.Open(Path("one.srm").toStdString());
    TPartida& slot = save.Partidas[3];
    switch (field) {
      case 0: slot.SetSaved(false); break;
      case 1: slot.Party = static_cast<std::uint8_t>(slot.Party ^ 1); break;
      // 0x0101 flips a bit in the low and in the high byte, so both money bytes change whatever
      // the amount was.
      case 2: slot.Galdors = static_cast<std::uint16_t>(slot.Galdors ^ 0x0101); break;
      case 3: slot.Title = "QZ"; break;
      case 4:
        // 0x8001 flips the top bit of the high byte and the lowest bit of the low byte, so both
        // bytes of the experience differ.
        slot.Personagens[3].Experience = static_cast<std::uint16_t>(slot.Personagens[3].Experience ^ 0x8001);
        break;
      case 5:
        // The entry depends on the present shield, because the last check of this test fails if
        // the edit leaves the byte as it was.
        slot.Personagens[1].SetEquipmentName(TestImages::FieldOf(&TPersonagem::Shield),
                                             std::string(ItemNames[slot.Personagens[1].Shield == 27 ? 27 : 26]));
        break;
      // Picks whichever of 1 and 2 is not already there. Both are within this character's map
      // limit of 2, so the setter does not cut them.
      case 6: slot.Personagens[0].SetMapMagic(slot.Personagens[0].MapMagic == 1 ? 2 : 1); break;
      case 7: slot.Items.SetNames(Names({1, 2})); break;
    }
    save.Save(Path("one-out.srm").toStdString());
    const TImage expected = Canonical(image);
    const TImage written = Read(Path("one-out.srm"));
    // Equal sizes are settled first, since the loop uses the same index for both images.
    QCOMPARE(written.size(), expected.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
      if (written[i] != expected[i]) {
        QVERIFY2(offsets.contains(int(i)), qPrintable(QString("unexpected change at %1").arg(i)));
      }
    }
    // Without this, a Save that dropped the edit would pass, as the loop above accepts a file with
    // no differences.
    QVERIFY(written != expected);
  }

  // The rows with 9 show the limits for battle and map magic: 5 and 2 for Vela, 4 and 3 for Kiri,
  // none for Bram, 5 and 5 for Zolt. A value above the limit is cut to it, and a smaller one such
  // as 1 is kept.
  void magicLimits_data() {
    QTest::addColumn<int>("character");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("battle");
    QTest::addColumn<int>("map");
    QTest::newRow("Vela 9") << 0 << 9 << 5 << 2;
    QTest::newRow("Kiri 9") << 1 << 9 << 4 << 3;
    QTest::newRow("Bram 9") << 2 << 9 << 0 << 0;
    QTest::newRow("Zolt 9") << 3 << 9 << 5 << 5;
    QTest::newRow("Vela 1") << 0 << 1 << 1 << 1;
    QTest::newRow("Kiri 255") << 1 << 255 << 4 << 3;
    QTest::newRow("Zolt 0") << 3 << 0 << 0 << 0;
  }

  void magicLimits() {
    QFETCH(int, character);
    QFETCH(int, value);
    QFETCH(int, battle);
    QFETCH(int, map);
    TPersonagem who(static_cast<std::uint8_t>(character), 1);
    // 77 is above every map limit in the rows. It stays because it is assigned to the field
    // directly, and it would show at once if SetBattleMagic also limited the map value.
    who.MapMagic = 77;
    who.SetBattleMagic(static_cast<std::uint8_t>(value));
    QCOMPARE(int(who.BattleMagic), battle);
    QCOMPARE(int(who.MapMagic), 77);  // each setter touches its own field only
    who.SetMapMagic(static_cast<std::uint8_t>(value));
    QCOMPARE(int(who.MapMagic), map);
  }

  void flagsAreSetOnlyByOne() {
    TPartida slot(2);
    TPersonagem& who = slot.Personagens[0];
    // The character's flag as the window reads and writes it: through its
    // field, set exactly when it holds 1.
    const TCharacterField& live = TestImages::FieldOf(&TPersonagem::Live);
    QCOMPARE(live.kind, TFieldKind::Flag);
    // Only 1 means set. 2 and 255 are non-zero yet must not count, so testing the byte for truth
    // would be wrong.
    for (int raw : {0, 2, 255}) {
      who.Live = slot.Saved = static_cast<std::uint8_t>(raw);
      QVERIFY(who.Get(live) != 1);
      QVERIFY(!slot.IsSaved());
    }
    who.Set(live, 1);
    slot.SetSaved(true);
    QCOMPARE(int(who.Live), 1);
    QCOMPARE(int(slot.Saved), 1);
    who.Set(live, 0);
    slot.SetSaved(false);
    QCOMPARE(int(who.Live), 0);
    QCOMPARE(int(slot.Saved), 0);
  }

  // The rows pin down what SetNames does to the raw codes: new codes go to the front, the rest of
  // the old list is cleared, a 0 ends the list if there is room, and leftover bytes further back
  // stay.
  void setNames_data() {
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<int>("count");
    const auto name = [](int code) { return QString::fromStdString(ItemNameOf(static_cast<std::uint8_t>(code))); };
    // Five codes, the 0 that ends them, then 18 leftover bytes from 40 to 57 whose survival the
    // rows can check.
    const QList<int> five{9, 8, 7, 6, 5, 0, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57};
    QTest::newRow("three over five") << five << QStringList{name(1), name(2), name(3)}
                                     << QList<int>{1,  2,  3,  0,  0,  0,  40, 41, 42, 43, 44, 45,
                                                   46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57}
                                     << 3;
    QTest::newRow("empty list empties") << five << QStringList{}
                                        << QList<int>{0,  0,  0,  0,  0,  0,  40, 41, 42, 43, 44, 45,
                                                      46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57}
                                        << 0;
    // Seven codes run past the old list: 6 and 7 land on the old 0 and the 40, and the closing 0
    // replaces the 41. Without that 0 the leftovers from 42 on would join the list.
    QTest::newRow("longer list ends before old codes")
        << five << QStringList{name(1), name(2), name(3), name(4), name(5), name(6), name(7)}
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 0, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57} << 7;
    QStringList full;
    // Counts from 64 down to 41, which makes exactly 24 names.
    for (int c = 64; c > 40; --c) full << name(c);
    QList<int> fullCodes;
    for (int c = 64; c > 40; --c) fullCodes << c;
    QTest::newRow("24 names fill every position") << five << full << fullCodes << 24;
    // A list too long for the inventory is refused as a whole and not cut to 24, so the codes and
    // the count of 5 stay.
    QTest::newRow("25 names change nothing") << five << (QStringList(full) << name(1)) << five << 5;
    // A name such as "Unknown #200" is turned back into its number, so a code without a catalogue
    // name is not lost when the list is stored.
    QTest::newRow("unknown codes keep their bytes")
        << five << QStringList{"Unknown #200", name(64), "Unknown #65"}
        << QList<int>{200, 64, 65, 0, 0, 0, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57}
        << 3;
    // A name that matches nothing takes up no position: code 10 moves to the front and the count
    // is 1.
    QTest::newRow("names outside the catalogue are skipped")
        << five << QStringList{"Nothing", name(10), "oak cudgel"}
        << QList<int>{10, 0, 0, 0, 0, 0, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57} << 1;
  }

  // Loads the starting codes through ReadFrom, so that Count is derived from the bytes as it is
  // for a real file, and then stores the names.
  void setNames() {
    QFETCH(QList<int>, before);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, after);
    QFETCH(int, count);
    TImage image = Random(16384, 9);
    for (int p = 0; p < 24; ++p) image[Inventory(4) + p] = static_cast<std::uint8_t>(before[p]);
    TPartida slot(4);
    slot.ReadFrom(image);
    TStringList list;
    for (const QString& n : names) list.push_back(n.toStdString());
    slot.Items.SetNames(list);
    QCOMPARE(slot.Items.Count, count);
    for (int p = 0; p < 24; ++p) QCOMPARE(int(slot.Items.Codes[p]), after[p]);
    // Reading the slot back yields exactly the stored list.
    slot.WriteTo(image);
    // A fresh slot has only the image to go by, so this shows that the list ends in the bytes
    // where Count says it does.
    TPartida reread(4);
    reread.ReadFrom(image);
    QCOMPARE(reread.Items.Count, count);
    QCOMPARE(reread.Items.GetNames(), slot.Items.GetNames());
  }

  // Sends the names from GetNames straight back through SetNames, which must leave the inventory
  // as it was, including codes 99 and 255.
  void unknownCodesSurviveShowAndStore() {
    TImage image = Random(16384, 21);
    const std::uint8_t codes[] = {3, 99, 64, 255, 0};
    std::copy(std::begin(codes), std::end(codes), image.begin() + static_cast<long>(Inventory(1)));
    TPartida slot(1);
    slot.ReadFrom(image);
    slot.Items.SetNames(slot.Items.GetNames());
    TImage after = image;
    // Comparing all 24 bytes, not just the four codes in the list, also covers the random bytes
    // left behind the closing 0.
    slot.WriteTo(after);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(after.data() + Inventory(1)), 24),
             QByteArray(reinterpret_cast<const char*>(image.data() + Inventory(1)), 24));
  }

  void copyFromCopiesContentNotIdentity() {
    const TImage image = Plausible(8);
    TImage work = image;
    // The two flags are set to differ, so a 1 in slot 4 afterwards can only have come from the
    // copy.
    work[SavedFlag(2)] = 1;
    work[SavedFlag(4)] = 0;
    Write(Path("copy.srm"), work);
    TCVsave save;
    save.Open(Path("copy.srm").toStdString());
    save.Partidas[4].CopyFrom(save.Partidas[2]);
    TPartida& target = save.Partidas[4];
    const TPartida& source = save.Partidas[2];
    QCOMPARE(target.Number, 4);
    QCOMPARE(int(target.Saved), 1);
    QCOMPARE(target.Title, source.Title);
    QCOMPARE(target.Items.Codes, source.Items.Codes);
    QCOMPARE(target.Items.Count, source.Items.Count);
    for (int c = 0; c < 4; ++c) {
      // The characters keep the number of the slot they are in. The copy brings over their values,
      // down to the Reserved byte, but not the number.
      QCOMPARE(int(target.Personagens[c].Number), 4);
      QCOMPARE(int(target.Personagens[c].Reserved), int(source.Personagens[c].Reserved));
      QCOMPARE(int(target.Personagens[c].Experience), int(source.Personagens[c].Experience));
    }
    save.Save(Path("copy-out.srm").toStdString());
    const TImage written = Read(Path("copy-out.srm"));
    // Slot 4's bytes outside the modelled fields are slot 4's own.
    for (std::size_t i = 4096; i < 5120; ++i) {
      // The modelled bytes of a slot are 64 for the four character records, 24 for the inventory,
      // 2 for money and 1 for the party. A field added to the model inside this area needs its
      // bytes added here.
      const bool modelled = (i >= 4096 + 256 && i < 4096 + 320) || (i >= 4096 + 448 && i < 4096 + 472) ||
                            i == 4096 + 480 || i == 4096 + 481 || i == 4096 + 496;
      // Bytes outside the model must still be those of slot 4. Within the character records they
      // must equal slot 2's, which lie 2048 bytes earlier because a slot's area is 1024 bytes
      // long.
      if (!modelled)
        QCOMPARE(int(written[i]), int(work[i]));
      else if (i >= 4096 + 256 && i < 4096 + 320)
        QCOMPARE(int(written[i]), int(work[i - 2048]));
    }
    // Copying a slot onto itself changes nothing.
    save.Partidas[1].CopyFrom(save.Partidas[1]);
    save.Save(Path("self.srm").toStdString());
    QCOMPARE(Read(Path("self.srm")), written);
  }

  void failedOpenLeavesTheDocument_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
#ifdef _WIN32
    // The system's own words, which differ between Windows versions.
    QTest::newRow("missing file") << "missing.srm"
                                  << "";
#else
    QTest::newRow("missing file") << "missing.srm"
                                  << "No such file or directory";
#endif
    QTest::newRow("folder") << "afolder"
                            << "Is a directory";
    QTest::newRow("too short") << "short.srm"
                               << "Invalid file format.\nThe file is 16383 bytes long";
    QTest::newRow("wrong signature") << "wrong.srm"
                                     << "Invalid file format.\nThe file does not start with the save signature";
  }

  // Opens a good file, edits it, then tries a bad one. The name, the image and the edited slot
  // must all stay as they were, so Open may not touch the document before the new file has been
  // accepted.
  void failedOpenLeavesTheDocument() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    // From the second row on the folder already exists and mkdir returns false, which does no harm
    // here.
    QDir(dir_.path()).mkdir("afolder");
    TImage shortImage = Random(16383, 4);
    Write(Path("short.srm"), shortImage);
    TImage wrong = Random(16384, 4);
    // Position 20 is inside the 64 signature bytes, and the size is right, so the signature alone
    // is at fault.
    wrong[20] = 'x';
    Write(Path("wrong.srm"), wrong);

    const TImage good = Plausible(77);
    Write(Path("good.srm"), good);
    TCVsave save;
    save.Open(Path("good.srm").toStdString());
    save.Partidas[2].Galdors = 1234;  // an edit that must survive the failed open

    try {
      save.Open(Path(name).toStdString());
      QFAIL("Open should have failed");
    } catch (const std::exception& error) {
      const QString what = QString::fromLocal8Bit(error.what());
      QVERIFY2(what.contains(message), qPrintable(what));
      // A failure of the file system has to name the path. A refused format has to begin with its
      // reason instead. On Windows the expected text for the missing file is empty, which matches
      // anything, so there the path is the real check.
      if (!message.startsWith("Invalid file format"))
        QVERIFY2(what.contains(Path(name)), qPrintable(what));
      else
        QVERIFY2(what.startsWith(message), qPrintable(what));
    }
    QCOMPARE(QString::fromStdString(save.FileName), Path("good.srm"));
    QCOMPARE(save.Image, good);
    QCOMPARE(int(save.Partidas[2].Galdors), 1234);
    QCOMPARE(QString::fromStdString(save.Partidas[1].Title), QString("HERO"));
  }

  // A refused file says why after the words every refusal starts with.
  void refusalSaysWhy_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("fill");  // the bytes after head
    const QByteArray signature(Signature.data(), int(Signature.size()));
    const QString blank =
        "The file holds no save: the memory is blank, as an emulator makes it when it finds no save for the game; "
        "is the save under another name?";
    // The signature is whole and only the size is wrong, so the message can speak of a save cut
    // short and not of a foreign file.
    QTest::newRow("trimmed save") << signature << 12000
                                  << "The file is 12000 bytes long, shorter than the 16384 bytes of a save: it may "
                                     "have been cut short"
                                  << 0;
    QTest::newRow("empty file") << QByteArray() << 0 << "The file is empty" << 0;
    // At 8192 bytes this is also too short, yet the expected reason is the blank memory, so
    // blankness has to be decided before length.
    QTest::newRow("blank memory, all 0xFF") << QByteArray() << 8192 << blank << 0xFF;
    QTest::newRow("blank memory, all 0") << QByteArray() << 32768 << blank << 0;
    // A single byte that differs from the fill is enough for the file to count as holding
    // something.
    QTest::newRow("all 0xFF but one byte") << QByteArray("\xFF\xFF\x01", 3) << 32768
                                           << "The file does not start with the save signature: it may be another "
                                              "game's save or a save state"
                                           << 0xFF;
    QTest::newRow("a save state") << QByteArray("RASTATE\x01MEM ", 12) << 40000
                                  << "The file is a RetroArch save state, not a save file" << 0;
    QTest::newRow("another game's save") << QByteArray("ZELDA") << 32768
                                         << "The file does not start with the save signature: it may be another "
                                            "game's save or a save state"
                                         << 0;
    QTest::newRow("ZIP archive") << QByteArray("PK\x03\x04", 4) << 900
                                 << "The file is a ZIP archive: extract the save from it first" << 0;
    // A ZIP archive without entries starts with its end record and not with a file header, so this
    // second mark has to be recognised as well.
    QTest::newRow("empty ZIP archive") << QByteArray("PK\x05\x06", 4) << 22
                                       << "The file is a ZIP archive: extract the save from it first" << 0;
    QTest::newRow("7z archive") << QByteArray("7z\xBC\xAF\x27\x1C", 6) << 20000
                                << "The file is a 7z archive: extract the save from it first" << 0;
    QTest::newRow("gzip archive") << QByteArray("\x1F\x8B\x08", 3) << 400
                                  << "The file is a gzip archive: extract the save from it first" << 0;
    QTest::newRow("RAR archive") << QByteArray("Rar!\x1A\x07\x01", 7) << 20000
                                 << "The file is a RAR archive: extract the save from it first" << 0;
    // The file carries the mark of a compressed save but is one byte short of the 20-byte header,
    // so it is reported as damaged and not as a foreign file.
    QTest::newRow("compressed, damaged") << QByteArray("#RZIPv\x01#", 8) << 19
                                         << "The compressed save is damaged: its header is cut short (19 of 20 bytes)"
                                         << 0;
  }
  void refusalSaysWhy() {
    QFETCH(QByteArray, head);
    QFETCH(int, size);
    QFETCH(QString, reason);
    QFETCH(int, fill);
    TImage file(static_cast<std::size_t>(size), static_cast<std::uint8_t>(fill));
    // The smaller of the two lengths keeps the copy inside the file's buffer, even for a row whose
    // head is longer than its size.
    std::copy(head.begin(), head.begin() + std::min<qsizetype>(head.size(), size), file.begin());
    Write(Path("refused.bin"), file);
    TCVsave save;
    try {
      save.Open(Path("refused.bin").toStdString());
      QFAIL("the file was opened");
    } catch (const EInvalidFile& error) {
      // The whole message is compared, so a change of wording in a refusal must be made in the
      // rows too. An exception of another type is not caught here and fails the test.
      QCOMPARE(QString::fromStdString(error.what()), "Invalid file format.\n" + reason);
    }
    QVERIFY(save.FileName.empty());
  }

  void unreadableFileNamesTheReason() {
#ifdef _WIN32
    QSKIP("permission bits mean nothing on Windows");
#else
    // Root may read a file whatever its permission bits say, so Open would succeed and the test
    // would fail for no good reason.
    if (geteuid() == 0) QSKIP("root reads every file");
#endif
    const TImage good = Plausible(1);
    Write(Path("locked.srm"), good);
    // Leaves the owner write permission only, so the file exists and holds a good save but cannot
    // be opened for reading.
    QFile::setPermissions(Path("locked.srm"), QFileDevice::WriteOwner);
    TCVsave save;
    QVERIFY_THROWS_EXCEPTION(EFileError, save.Open(Path("locked.srm").toStdString()));
  }
};

// No application object is created, which is enough because these tests use neither widgets nor an
// event loop.
QTEST_APPLESS_MAIN(DocumentTest)
#include "tst_document.moc"

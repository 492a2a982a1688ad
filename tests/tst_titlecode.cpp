/*
 * Checks the title code in both directions: DecodeTitle reads a title of up to five characters
 * from a block of bytes, and EncodeTitle writes one into it. The table tests pin the exact bytes,
 * with MakeBlock laying out the cells for input and expected result alike. The later tests run
 * EncodeTitle and then DecodeTitle on one block, and hold IsTitleCharacter against what comes
 * back. Each test builds its own blocks, so the order of the tests doesn't matter.
 */
#include <QtTest>

#include <array>

#include "model/TitleCode.h"

using Block = std::array<std::uint8_t, TitleBlockSize>;
// Lets a Block travel as a column of test data; it has to stand outside any namespace.
Q_DECLARE_METATYPE(Block)

namespace {

// A block of filler whose five cells are given as (mark, glyph) pairs.
Block MakeBlock(std::initializer_list<std::pair<int, int>> cells, std::uint8_t filler = 0x5A) {
  Block block;
  block.fill(filler);
  // Cells count from 1: the marks land on bytes 6, 8, 10, 12 and 14, the glyphs on 24, 26, 28, 30
  // and 32. The bytes between keep the filler.
  int k = 1;
  for (auto [mark, glyph] : cells) {
    block[4 + 2 * k] = static_cast<std::uint8_t>(mark);
    block[22 + 2 * k] = static_cast<std::uint8_t>(glyph);
    ++k;
  }
  return block;
}

// The blank, in a mark as in a glyph.
constexpr int B = 0xC0;

}  // namespace

class TitleCodeTest : public QObject {
  Q_OBJECT

 private slots:
  void decode_data() {
    QTest::addColumn<Block>("block");
    QTest::addColumn<QByteArray>("title");
    QTest::newRow("letters, trailing blanks dropped")
        << MakeBlock({{B, 0xCB}, {B, 0xCC}, {B, B}, {B, B}, {B, B}}) << QByteArray("AB");
    QTest::newRow("all blank") << MakeBlock({{B, B}, {B, B}, {B, B}, {B, B}, {B, B}}) << QByteArray("");
    QTest::newRow("leading and inner blanks stay")
        << MakeBlock({{B, B}, {B, 0xCB}, {B, B}, {B, 0xCC}, {B, B}}) << QByteArray(" A B");
    // Digits run up from 0xC1 for 0, so 0xCA is 9 and 0xC6 is 5.
    QTest::newRow("digits") << MakeBlock({{B, 0xC1}, {B, 0xCA}, {B, 0xC6}, {B, B}, {B, B}}) << QByteArray("095");
    QTest::newRow("Z is last letter") << MakeBlock({{B, 0xE4}, {B, B}, {B, B}, {B, B}, {B, B}}) << QByteArray("Z");
    QTest::newRow("punctuation") << MakeBlock({{B, 0xE5}, {B, 0xE6}, {B, 0xE7}, {B, 0xE8}, {B, 0xE9}})
                                 << QByteArray(",;.!?");
    QTest::newRow("hyphen") << MakeBlock({{B, 0xEA}, {B, B}, {B, B}, {B, B}, {B, B}}) << QByteArray("-");
    // Under a blank glyph the mark decides: 0xE5 gives the apostrophe, 0xEB the quote, and a mark
    // of 0x00 a plain blank, dropped here at the end.
    QTest::newRow("apostrophe and quote from marks")
        << MakeBlock({{0xE5, B}, {0xEB, B}, {0x00, B}, {B, B}, {B, B}}) << QByteArray("'\"");
    // The same value means a comma as a glyph and an apostrophe as a mark; the glyph wins unless
    // it is blank.
    QTest::newRow("glyph 0xE5 ignores its mark")
        << MakeBlock({{0xEB, 0xE5}, {B, B}, {B, B}, {B, B}, {B, B}}) << QByteArray(",");
    QTest::newRow("letter ignores its mark")
        << MakeBlock({{0xE5, 0xCB}, {B, B}, {B, B}, {B, B}, {B, B}}) << QByteArray("A");
    QTest::newRow("zero glyphs are lower-case v")
        << MakeBlock({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}) << QByteArray("vvvvv");
    // These follow glyph + 0x76, kept to one byte: 0xEB gives 0x161, so 0x61, and 0x8A gives
    // 0x100, so 0x00. The length 4 is passed because the text holds a zero byte; left(3) drops the
    // space from 0xAA, which counts as a trailing blank.
    QTest::newRow("other glyphs wrap around")
        << MakeBlock({{B, 0xEB}, {B, 0xFF}, {B, 0x8A}, {B, 0xAA}, {B, B}}) << QByteArray("\x61\x75\x00\x20", 4).left(3);
  }

  void decode() {
    QFETCH(Block, block);
    QFETCH(QByteArray, title);
    const std::string decoded = DecodeTitle(block);
    // Built with its size, since a title may hold a zero byte that would end a C string early.
    QCOMPARE(QByteArray(decoded.data(), static_cast<int>(decoded.size())), title);
  }

  void encode_data() {
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<Block>("expected");
    QTest::newRow("AB, then blank cells")
        << QByteArray("AB") << MakeBlock({{B, 0xCB}, {B, 0xCC}, {B, B}, {B, B}, {B, B}});
    QTest::newRow("empty title") << QByteArray("") << MakeBlock({{B, B}, {B, B}, {B, B}, {B, B}, {B, B}});
    QTest::newRow("five characters") << QByteArray("Z0-9.")
                                     << MakeBlock({{B, 0xE4}, {B, 0xC1}, {B, 0xEA}, {B, 0xCA}, {B, 0xE7}});
    QTest::newRow("apostrophe and quote")
        << QByteArray("'\"") << MakeBlock({{0xE5, B}, {0xEB, B}, {B, B}, {B, B}, {B, B}});
    QTest::newRow("punctuation") << QByteArray("!,;?")
                                 << MakeBlock({{B, 0xE8}, {B, 0xE5}, {B, 0xE6}, {B, 0xE9}, {B, B}});
    // Four characters become blanks, the real space among them, and Q still lands in the fifth
    // cell: 0xCB + 16 = 0xDB.
    QTest::newRow("lower case and others are blank")
        << QByteArray("a_\xE9 Q") << MakeBlock({{B, B}, {B, B}, {B, B}, {B, B}, {B, 0xDB}});
    QTest::newRow("beyond five characters ignored")
        << QByteArray("ABCDEFG") << MakeBlock({{B, 0xCB}, {B, 0xCC}, {B, 0xCD}, {B, 0xCE}, {B, 0xCF}});
  }

  void encode() {
    QFETCH(QByteArray, title);
    QFETCH(Block, expected);
    // Start from marks that an earlier title left behind: they must be replaced.
    Block block = MakeBlock({{0xE5, 1}, {0xEB, 2}, {0xE5, 3}, {0xEB, 4}, {0xE5, 5}});
    EncodeTitle(block, title.toStdString());
    // Covers the whole block. Both blocks have the same filler, so a stray write outside the cells
    // fails here too.
    for (std::size_t i = 0; i < block.size(); ++i) {
      QVERIFY2(block[i] == expected[i],
               qPrintable(QString("byte %1: %2 instead of %3").arg(i).arg(block[i]).arg(expected[i])));
    }
  }

  void encodeLeavesOtherBytes() {
    // Steps of 51 give six fillers from 0 to 255, both ends included, so a stray write can't hide
    // by matching every filler.
    for (int filler = 0; filler < 256; filler += 51) {
      Block block;
      block.fill(static_cast<std::uint8_t>(filler));
      EncodeTitle(block, "Q'\"9");
      // All of 0 to 35 but the ten mark and glyph bytes of the five cells.
      for (std::size_t i :
           {0, 1, 2, 3, 4, 5, 7, 9, 11, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 27, 29, 31, 33, 34, 35}) {
        QCOMPARE(int(block[i]), filler);
      }
    }
  }

  void everyAcceptedCharacterRoundTrips() {
    const std::string accepted = "!\"',-.0123456789;?ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (char c : accepted) {
      // Set between two letters, since a blank at the end would be dropped and the loss harder to
      // tell.
      const std::string title = std::string("A") + c + "B";
      Block block{};
      EncodeTitle(block, title);
      QCOMPARE(QString::fromStdString(DecodeTitle(block)), QString::fromStdString(title));
    }
  }

  // Over every character code: the code knows a character exactly when it
  // comes back from the file as itself (a blank is what the rest become).
  void titleCharactersAreThoseThatRoundTrip() {
    int known = 0;
    for (int code = 0; code < 256; ++code) {
      const char c = static_cast<char>(code);
      const std::string title = std::string("A") + c + "B";
      Block block{};
      EncodeTitle(block, title);
      // A space does come back as itself, but only as the blank that unknown characters also
      // become, so it is not counted as known.
      const bool roundTrips = DecodeTitle(block) == title && c != ' ';
      QVERIFY2(IsTitleCharacter(c) == roundTrips, qPrintable(QString::number(code)));
      known += roundTrips;
    }
    // Without this count, a code that knew no character at all would pass the loop.
    QCOMPARE(known, 44);  // the letters, digits and ! " ' , - . ; ?
  }

  void lowerCaseComesBackBlank() {
    Block block{};
    EncodeTitle(block, "AbC");
    QCOMPARE(QString::fromStdString(DecodeTitle(block)), QString("A C"));
    // Reuses the block that held "AbC": the result is "A" only if the old C in the third cell is
    // blanked as well.
    EncodeTitle(block, "Ab");
    QCOMPARE(QString::fromStdString(DecodeTitle(block)), QString("A"));
  }
};

// Runs without an application object, as nothing here needs an event loop or a window.
QTEST_APPLESS_MAIN(TitleCodeTest)
#include "tst_titlecode.moc"

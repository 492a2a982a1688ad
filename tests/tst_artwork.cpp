// The pictures built into the program (ui/art).

#include <QApplication>
#include <QPainter>
#include <QtTest>

#include "ui/art/Artwork.h"

namespace {

// Checks the built-in pictures through the icons and pixmaps that Artwork hands out: their sizes
// at each scale, their disabled drawings and the match between gray and coloured portraits. The
// data functions supply picture names or screen ratios, and the test of the same name runs once
// for each row. Comparisons go through one premultiplied pixel format, so neither the storage
// format nor the colour hidden under fully transparent pixels can make equal pictures differ.
QImage Pixels(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

}  // namespace

class ArtworkTest : public QObject {
  Q_OBJECT

 private slots:
  void picturesComeAtBothScales_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (int i = 0; i < 6; ++i)
      QTest::newRow(qPrintable(QString("portrait %1").arg(i))) << QString("portraits/%1").arg(i) << QSize(24, 24);
    for (int i = 0; i < Artwork::ToolbarImageCount; ++i) {
      QTest::newRow(qPrintable(QString("toolbar %1").arg(i))) << QString("toolbar/%1").arg(i) << QSize(16, 16);
    }
    for (const char* arrow : {"left", "right", "up", "down", "left-disabled", "down-disabled"}) {
      QTest::newRow(arrow) << QString("arrows/%1").arg(arrow) << QSize(16, 16);
    }
    QTest::newRow("drag cursor") << "cursors/drag-one" << QSize(32, 32);
    // A default QSize is invalid, which makes the test skip the fixed size for this row; the 1x to
    // 2x relation is still checked.
    QTest::newRow("About logo") << "about/logo" << QSize();
    QTest::newRow("About title") << "about/title" << QSize();
  }
  // Each picture has a 1x and a 2x image of twice the pixels, so a 2x screen
  // gets a drawing made for it instead of an enlarged one.
  void picturesComeAtBothScales() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QIcon icon = Artwork::Picture(name);
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    QCOMPARE(sizes.size(), 2);
    // Sorted by width here, so the test does not depend on the order in which the icon lists its
    // sizes.
    const QSize one = sizes[0].width() < sizes[1].width() ? sizes[0] : sizes[1];
    const QSize two = sizes[0].width() < sizes[1].width() ? sizes[1] : sizes[0];
    if (size.isValid()) QCOMPARE(one, size);
    QCOMPARE(two, one * 2);
    // The size is in device-independent pixels: 16x16 at ratio 2.0 must give 32x32 real pixels.
    const QPixmap sharp = icon.pixmap(one, 2.0);
    QCOMPARE(sharp.size(), one * 2);
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    // Not a blank rectangle: something is drawn, and not everywhere alike.
    const QImage image = Pixels(sharp);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    }
    // One flat colour on a transparent ground makes two values, so that still fails.
    QVERIFY(colours.size() > 2);
  }

  void unknownPictureIsNull() { QVERIFY(Artwork::Picture("portraits/no-such").isNull()); }

  void arrowsHaveTheirOwnDisabledPicture() {
    const QIcon icon = Artwork::ArrowIcon(Artwork::Arrow::Left);
    QCOMPARE(Pixels(icon.pixmap(QSize(16, 16), 1.0, QIcon::Disabled)),
             Pixels(Artwork::Picture("arrows/left-disabled").pixmap(QSize(16, 16), 1.0)));
    // Without this, the comparison above would also pass if both states showed the same drawing.
    QVERIFY(Pixels(icon.pixmap(QSize(16, 16), 1.0, QIcon::Disabled)) != Pixels(icon.pixmap(QSize(16, 16), 1.0)));
  }

  void windowIconHasTheSizesWindowManagersAskFor() {
    const QList<QSize> sizes = Artwork::WindowIcon().availableSizes();
    for (int side : {16, 32, 48, 64}) QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
  }

  void grayPortraitIsTheColourOneWithoutColour_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("125 %") << 1.25;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("2x") << 2.0;
    QTest::newRow("3x") << 3.0;
  }
  // Also that a portrait keeps its size beside the text at every scale: at
  // 125 % and 150 % it came out of the 1x drawing unscaled, two thirds small.
  void grayPortraitIsTheColourOneWithoutColour() {
    QFETCH(qreal, ratio);
    for (int who = 0; who < 4; ++who) {
      // Coloured portraits 2 to 5 pair with gray ones 6 to 9. Leaving the premultiplied format
      // gives back plain channel values for the colour arithmetic below.
      const QImage colour = Pixels(Artwork::PortraitPixmap(2 + who, ratio)).convertToFormat(QImage::Format_ARGB32);
      const QImage gray = Pixels(Artwork::PortraitPixmap(6 + who, ratio)).convertToFormat(QImage::Format_ARGB32);
      // At 1.25 this is 30x30 real pixels, at 1.5 it is 36x36.
      QCOMPARE(gray.size(), QSize(24, 24) * ratio);
      QCOMPARE(Artwork::PortraitPixmap(2 + who, ratio).deviceIndependentSize(), QSizeF(24, 24));
      QCOMPARE(colour.size(), gray.size());
      bool coloured = false;
      for (int y = 0; y < gray.height(); ++y) {
        for (int x = 0; x < gray.width(); ++x) {
          const QRgb g = gray.pixel(x, y), c = colour.pixel(x, y);
          QCOMPARE(qAlpha(g), qAlpha(c));
          // Only opaque pixels are compared, as premultiplying rounds the channels of translucent
          // ones.
          if (qAlpha(g) == 255) {
            QCOMPARE(qRed(g), qGreen(g));
            QCOMPARE(qGreen(g), qBlue(g));
            // qGray weighs the channels (11 red, 16 green, 5 blue, over 32), so pure red 255 must
            // become 87.
            QCOMPARE(qRed(g), qGray(c));
          }
          coloured = coloured || qRed(c) != qBlue(c);
        }
      }
      // A portrait that was already gray would meet every check above, so at least one pixel must
      // differ in red and blue.
      QVERIFY(coloured);
    }
  }
};

QTEST_MAIN(ArtworkTest)
#include "tst_artwork.moc"

// The application's style (ui/desktop/AppStyle): it keeps the style the
// user chose underneath, and fetches the tool bar's overflow pictures late.

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>

#include "ui/desktop/AppStyle.h"
#include "ui/desktop/Fonts.h"

namespace {

QImage Pixels(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

}  // namespace

class AppStyleTest : public QObject {
  Q_OBJECT

 private slots:
  // Where the program ships the form's face, a message box draws in it, at
  // the size the system chose, even where the system named a class font for
  // boxes (setting the style brings those back).
  void boxesTakeTheFormsFace() {
    QFont system("Tahoma Missing From This System");
    system.setPointSizeF(9.5);
    QApplication::setFont(system);
    QApplication::setFont(system, "QMessageBox");
    InstallAppStyle();
    Fonts::UseFormFaceEverywhere();
    QMessageBox box(QMessageBox::Critical, "title", "Invalid file format.");
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    QVERIFY(label != nullptr);
    // The face asked for: where it is drawn depends on the fonts at hand
    // (the program loads its own; this test has the system's).
    QCOMPARE(label->font().families().value(0), QString("Liberation Sans"));
    QCOMPARE(label->font().pointSizeF(), 9.5);
  }

  // The style the user chose stays under the application's style.
  void applicationStyleKeepsTheChosenStyle_data() {
    QTest::addColumn<QString>("chosen");
    QTest::newRow("Windows") << "windows";
    QTest::newRow("Fusion") << "fusion";
  }
  void applicationStyleKeepsTheChosenStyle() {
    QFETCH(QString, chosen);
    QApplication::setStyle(chosen);
    InstallAppStyle();
    auto* style = dynamic_cast<TAppStyle*>(QApplication::style());
    QVERIFY(style != nullptr);
    QCOMPARE(style->baseStyle()->name(), chosen);
    QVERIFY(!style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(QSize(16, 16)).isNull());
  }

  void overflowPicturesAreTheStylesOwn_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::LeftToRight;
    QTest::newRow("horizontal, right to left") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::RightToLeft;
    QTest::newRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton) << Qt::LeftToRight;
    QTest::newRow("another picture") << int(QStyle::SP_DialogOkButton) << Qt::LeftToRight;
  }
  // The overflow buttons' pictures are fetched late, and are the same.
  void overflowPicturesAreTheStylesOwn() {
    QFETCH(int, which);
    QFETCH(Qt::LayoutDirection, direction);
    const auto picture = static_cast<QStyle::StandardPixmap>(which);
    TAppStyle style(QStyleFactory::create("Fusion"));
    QStyleOption option;
    option.direction = direction;
    QIcon deferred;
    QIcon own;
    {
      // The option is a temporary in the bars' code: the icon must not keep it.
      QStyleOption passing = option;
      deferred = style.standardIcon(picture, &passing);
      own = style.baseStyle()->standardIcon(picture, &passing);
    }
    QVERIFY(!deferred.isNull());
    for (qreal ratio : {1.0, 2.0}) {
      QCOMPARE(Pixels(deferred.pixmap(QSize(16, 16), ratio)), Pixels(own.pixmap(QSize(16, 16), ratio)));
      QCOMPARE(Pixels(deferred.pixmap(QSize(16, 16), ratio, QIcon::Disabled)),
               Pixels(own.pixmap(QSize(16, 16), ratio, QIcon::Disabled)));
    }
    QImage painted(16, 16, QImage::Format_ARGB32_Premultiplied), expected = painted;
    painted.fill(Qt::transparent);
    expected.fill(Qt::transparent);
    {
      QPainter a(&painted), b(&expected);
      deferred.paint(&a, painted.rect());
      own.paint(&b, expected.rect());
    }
    QCOMPARE(painted, expected);
  }
};

QTEST_MAIN(AppStyleTest)
#include "tst_appstyle.moc"

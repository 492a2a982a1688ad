#include "Artwork.h"

#include <QHash>
#include <QImage>

namespace Artwork {

// The pictures are PNG files made from the SVG drawings when the program is
// built, each at 1x and 2x (name@2x.png, which QIcon picks for a 2x screen).
namespace {

// The gray portraits are the colour ones without their colour, so the two
// sets can never drift apart.
QPixmap Grayed(const QPixmap& colour) {
  QImage image = colour.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int gray = qGray(line[x]);
      line[x] = qRgba(gray, gray, gray, qAlpha(line[x]));
    }
  }
  QPixmap pixmap = QPixmap::fromImage(image);
  pixmap.setDevicePixelRatio(colour.devicePixelRatio());
  return pixmap;
}

}  // namespace

QPixmap PortraitPixmap(int index, qreal ratio) {
  // Made once per picture and screen scale: the roster changes between gray
  // and colour at every Open, and nothing about the pictures changes.
  static QHash<QPair<int, int>, QPixmap> made;
  const QPair<int, int> key(index, qRound(ratio * 100));
  if (const auto found = made.constFind(key); found != made.constEnd()) return *found;
  QPixmap pixmap;
  if (index >= 6 && index < PortraitCount) {
    pixmap = Grayed(PortraitPixmap(index - 4, ratio));
  } else {
    pixmap = Portrait(index).pixmap(QSize(24, 24), ratio);
    pixmap.setDevicePixelRatio(ratio);
  }
  made.insert(key, pixmap);
  return pixmap;
}

QIcon Portrait(int index) { return QIcon(QStringLiteral(":/portraits/%1.png").arg(index)); }

QIcon ToolbarImage(int index) { return QIcon(QStringLiteral(":/toolbar/%1.png").arg(index)); }

QIcon ArrowIcon(Arrow arrow) {
  static const char* names[] = {"left", "right", "up", "down"};
  const QString name = QString::fromLatin1(names[static_cast<int>(arrow)]);
  QIcon icon;
  icon.addFile(QStringLiteral(":/arrows/%1.png").arg(name), QSize(16, 16), QIcon::Normal);
  icon.addFile(QStringLiteral(":/arrows/%1-disabled.png").arg(name), QSize(16, 16), QIcon::Disabled);
  return icon;
}

QIcon WindowIcon() {
  QIcon icon;
  // The sizes window managers and task bars ask for; larger ones come from the desktop's own icon.
  for (int side : {16, 32, 48, 64}) icon.addFile(QStringLiteral(":/app/icon-%1.png").arg(side), QSize(side, side));
  return icon;
}

}  // namespace Artwork

#include "Artwork.h"

#include <QImage>
#include <QPainter>

namespace Artwork {

namespace {

QPixmap Render(const QString& resource, int side, qreal ratio) {
  QPixmap pixmap = QIcon(resource).pixmap(QSize(side, side), ratio);
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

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
  if (index >= 6 && index < PortraitCount) return Grayed(PortraitPixmap(index - 4, ratio));
  return Render(QStringLiteral(":/portraits/%1.svg").arg(index), 24, ratio);
}

QIcon Portrait(int index) {
  QIcon icon;
  for (qreal ratio : {1.0, 2.0}) icon.addPixmap(PortraitPixmap(index, ratio));
  return icon;
}

QIcon ToolbarImage(int index) { return QIcon(QStringLiteral(":/toolbar/%1.svg").arg(index)); }

QIcon ArrowIcon(Arrow arrow) {
  static const char* names[] = {"left", "right", "up", "down"};
  const QString name = QString::fromLatin1(names[static_cast<int>(arrow)]);
  QIcon icon;
  icon.addFile(QStringLiteral(":/arrows/%1.svg").arg(name), QSize(16, 16), QIcon::Normal);
  icon.addFile(QStringLiteral(":/arrows/%1-disabled.svg").arg(name), QSize(16, 16), QIcon::Disabled);
  return icon;
}

QIcon WindowIcon() { return QIcon(QStringLiteral(":/app/icon.svg")); }

}  // namespace Artwork

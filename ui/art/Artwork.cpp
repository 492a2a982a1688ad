#include "ui/art/Artwork.h"

#include <QHash>
#include <QImage>
#include <QResource>
#include <QtEndian>

namespace Artwork {

// The pictures are raw pixel files made from the SVG drawings when the
// program is built, each at 1x and 2x (name.argb, name@2x.argb); see
// tools/rasterize_art.cpp for the layout.
namespace {

QImage ReadRaw(const QString& resource) {
  const QResource file(resource);
  const QByteArray bytes = file.uncompressedData();
  if (bytes.size() < 8) return {};
  const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
  const quint32 width = qFromLittleEndian<quint32>(data);
  const quint32 height = qFromLittleEndian<quint32>(data + 4);
  if (width == 0 || height == 0 || width > 4096 || height > 4096 ||
      static_cast<qint64>(bytes.size()) != 8 + qint64{width} * height * 4) {
    return {};
  }
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < image.height(); ++y) {
    const uchar* row = data + 8 + static_cast<qsizetype>(y) * width * 4;
    auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
    for (quint32 x = 0; x < width; ++x) line[x] = qFromLittleEndian<quint32>(row + x * 4);
  }
  return image;
}

QPixmap RawPixmap(const QString& resource, qreal ratio) {
  QPixmap pixmap = QPixmap::fromImage(ReadRaw(resource));
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

// Both scales, so the icon is crisp on a 1x and a 2x screen alike.
void AddPicture(QIcon& icon, const QString& name, QIcon::Mode mode = QIcon::Normal) {
  icon.addPixmap(RawPixmap(QStringLiteral(":/%1.argb").arg(name), 1), mode);
  icon.addPixmap(RawPixmap(QStringLiteral(":/%1@2x.argb").arg(name), 2), mode);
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

QIcon Picture(const QString& name) {
  QIcon icon;
  AddPicture(icon, name);
  return icon;
}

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
    // The drawing at or above the screen's scale, scaled to it exactly: an
    // icon gives the 1x drawing unscaled at 125 % and 150 %, which shows it
    // two thirds small beside the text.
    constexpr int Side = 24;
    const int side = qRound(Side * ratio);
    QImage image = ReadRaw(QStringLiteral(":/portraits/%1%2.argb").arg(index).arg(side <= Side ? "" : "@2x"));
    if (!image.isNull() && image.width() != side) {
      image = image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
  }
  made.insert(key, pixmap);
  return pixmap;
}

QIcon Portrait(int index) { return Picture(QStringLiteral("portraits/%1").arg(index)); }

QIcon ToolbarImage(int index) { return Picture(QStringLiteral("toolbar/%1").arg(index)); }

QIcon ArrowIcon(Arrow arrow) {
  static const char* names[] = {"left", "right", "up", "down"};
  const QString name = QStringLiteral("arrows/%1").arg(QString::fromLatin1(names[static_cast<int>(arrow)]));
  QIcon icon;
  AddPicture(icon, name);
  AddPicture(icon, name + "-disabled", QIcon::Disabled);
  return icon;
}

QIcon WindowIcon() {
  QIcon icon;
  // The sizes window managers and task bars ask for; larger ones come from the desktop's own icon.
  for (int side : {16, 32, 48, 64}) icon.addPixmap(RawPixmap(QStringLiteral(":/app/icon-%1.argb").arg(side), 1));
  return icon;
}

}  // namespace Artwork

// Build tool: renders an SVG picture into raw pixel files at 1x and 2x
// (name.argb, name@2x.argb), so the program shows crisp pictures on any
// screen without parsing SVG or decoding an image format at run time.
//   rasterize_art INPUT.svg OUTPUT.argb [SIDE...]
// With SIDEs (square pictures such as the window icon), one file per side is
// written instead, named OUTPUT-SIDE.argb.
//
// The file: width and height as 32-bit little-endian numbers, then the rows
// of premultiplied ARGB pixels, each a 32-bit little-endian number (Qt's
// ARGB32_Premultiplied on the little-endian machines the program is built
// for). ui/Artwork.cpp reads it.

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

namespace {

bool Write(const QImage& image, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QByteArray bytes;
  const auto put = [&bytes](quint32 value) {
    const quint32 little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
  };
  put(static_cast<quint32>(image.width()));
  put(static_cast<quint32>(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) put(line[x]);
  }
  return file.write(bytes) == bytes.size() && file.flush();
}

bool Render(QSvgRenderer& renderer, QSize size, const QString& path) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  if (!Write(image, path)) {
    std::fprintf(stderr, "rasterize_art: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: rasterize_art INPUT.svg OUTPUT.argb [SIDE...]\n");
    return 2;
  }
  // No application object: the drawings hold no text (their lettering is
  // outlines), so no font, no display and no platform plugin is needed.
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "rasterize_art: cannot read %s\n", argv[1]);
    return 1;
  }
  const QString output = QString::fromLocal8Bit(argv[2]);
  const QString base = output.left(output.lastIndexOf('.'));
  const QString suffix = output.mid(output.lastIndexOf('.'));
  if (argc > 3) {
    for (int i = 3; i < argc; ++i) {
      const int side = QString::fromLatin1(argv[i]).toInt();
      if (!Render(renderer, QSize(side, side), base + "-" + QString::number(side) + suffix)) return 1;
    }
    return 0;
  }
  const QSize size = renderer.defaultSize();
  return Render(renderer, size, output) && Render(renderer, size * 2, base + "@2x" + suffix) ? 0 : 1;
}

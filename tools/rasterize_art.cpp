// Build tool: renders an SVG picture into PNG files at 1x and 2x (name.png,
// name@2x.png), so the program shows crisp pictures on any screen without
// parsing SVG at run time.
//   rasterize_art INPUT.svg OUTPUT.png [SIDE...]
// With SIDEs (square pictures such as the window icon), one PNG per side is
// written instead, named OUTPUT-SIDE.png.

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

bool Render(QSvgRenderer& renderer, QSize size, const QString& path) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  if (!image.save(path, "PNG")) {
    std::fprintf(stderr, "rasterize_art: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: rasterize_art INPUT.svg OUTPUT.png [SIDE...]\n");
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
  const QString base = output.left(output.size() - 4);  // without ".png"
  if (argc > 3) {
    for (int i = 3; i < argc; ++i) {
      const int side = QString::fromLatin1(argv[i]).toInt();
      if (!Render(renderer, QSize(side, side), base + "-" + QString::number(side) + ".png")) return 1;
    }
    return 0;
  }
  const QSize size = renderer.defaultSize();
  return Render(renderer, size, output) && Render(renderer, size * 2, base + "@2x.png") ? 0 : 1;
}

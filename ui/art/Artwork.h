#pragma once
// ui/art/ holds the drawings (SVG, rasterised when the program is built) and
// their loader; it includes Qt Gui only.
//
// The program's pictures, from the resource file.

#include <QIcon>
#include <QPixmap>

namespace Artwork {

// A picture by its name under ui/art, without ".svg" ("about/logo"), at 1x
// and 2x; a null icon when there is no such picture.
QIcon Picture(const QString& name);

// The 24 x 24 portrait list: 0 village (General), 1 flask and sword (Items),
// 2..5 Vela, Kiri, Bram, Zolt in colour, 6..9 the same four in gray.
inline constexpr int PortraitCount = 10;
QIcon Portrait(int index);
QPixmap PortraitPixmap(int index, qreal devicePixelRatio);

// The 16 x 16 tool bar list: 0 open, 1 revert, 2 save, 3 save as, 4 exit,
// 5 copy save, 6 unused, 7 help, 8 about.
inline constexpr int ToolbarImageCount = 9;
QIcon ToolbarImage(int index);

enum class Arrow { Left, Right, Up, Down };
// With its own picture for the disabled state.
QIcon ArrowIcon(Arrow arrow);

QIcon WindowIcon();

}  // namespace Artwork

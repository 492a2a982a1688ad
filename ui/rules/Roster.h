#pragma once
// Where the party roster puts its pictures: the shown characters stand in a
// row centred in a strip of the given width, spaced evenly.

#include <array>

namespace Roster {

inline constexpr int PictureWidth = 24;

// Left edges of the four pictures for a slider position 0..3; the entries of
// hidden characters are unused.
std::array<int, 4> PictureLefts(int stripWidth, int position);

}  // namespace Roster

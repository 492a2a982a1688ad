/*
 * Computes left edges symmetric about the strip's middle.
 */
#include "ui/rules/Roster.h"

namespace Roster {

std::array<int, 4> PictureLefts(int stripWidth, int position) {
  const int h = stripWidth / 2;
  const int a = stripWidth / 6;
  // Neighbours start a + 24 apart, up to rounding: width 240 gives a 40, d 44, e 76, D 108, so
  // position 3 yields 12, 76, 140, 204.
  const int d = (a + 48) / 2;
  const int e = (2 * a + 72) / 2;
  const int D = (3 * a + 96) / 2;
  switch (position) {
    case 0: return {h - 12, 0, 0, 0};
    case 1: return {h - d, h + d - 24, 0, 0};
    case 2: return {h - e, h - 12, h + e - 24, 0};
    default: return {h - D, h - d, h + d - 24, h + D - 24};
  }
}

}  // namespace Roster

/*
 * Holds fixed spell lists by character and kind, and builds a label from the start of one.
 */
#include "ui/rules/Spells.h"

#include <QCoreApplication>

namespace Spells {

QStringList List(int character, Kind kind) {
  const bool battle = kind == Kind::Battle;
  switch (character) {
    case 0: return battle ? QStringList{"MEND", "ARC", "VEIL", "SEAR", "NOVA"} : QStringList{"MEND", "HOP"};
    case 1: return battle ? QStringList{"CURE", "RIME", "WARD", "GALE"} : QStringList{"CURE", "LUME", "WARP"};
    case 3:
      return battle ? QStringList{"SEAR", "TREM", "HUSH", "VOLT", "DOOM"}
                    : QStringList{"CURE", "WARP", "TREM", "SAFE", "HOME"};
    default: return {};
  }
}

QString Label(int character, Kind kind, int known) {
  if (known <= 0) return QCoreApplication::translate("Spells", "Nothing");
  // mid stops at the list's end, so character 0 on Map with 5 gives "MEND - HOP". An empty list
  // gives an empty text, not "Nothing".
  return List(character, kind).mid(0, known).join(QStringLiteral(" - "));
}

}  // namespace Spells

#pragma once
// Spell names the characters learn, in the order the game teaches them. The
// label under a magic slider at position k names the first k of its list.

#include <QString>
#include <QStringList>

namespace Spells {

enum class Kind { Battle, Map };

// The list of a character (0 Vela, 1 Kiri, 3 Zolt; Bram has none).
QStringList List(int character, Kind kind);

// "Nothing" for 0, else the first k names joined by " - ".
QString Label(int character, Kind kind, int known);

}  // namespace Spells

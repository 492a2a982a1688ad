#pragma once
// The label of a save slot, as the slot tabs and the Copy Save dialog show
// it: the slot number, then " - " and the title when there is one.

#include <QString>

#include <string>

// Ready to be a caption: a '&' in the title is shown as it is, not taken as a
// mnemonic marker.
inline QString SlotLabel(int number, const std::string& title) {
  if (title.empty()) return QString::number(number);
  return QString::number(number) + " - " + QString::fromLatin1(title).replace('&', QStringLiteral("&&"));
}

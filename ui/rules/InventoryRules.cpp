#include "ui/rules/InventoryRules.h"

#include <algorithm>
#include <cstdlib>

namespace Inventory {

QString CountCaption(int count, Wording wording) {
  if (count < 0 || count > Capacity) return {};
  if (count == Capacity) return QString::number(Capacity) + " items (full)";
  if (count == 0) {
    switch (wording) {
      case Wording::Shown: return QStringLiteral("No items");
      case Wording::Inserted: return QStringLiteral("No item");
      case Wording::Deleted: return QStringLiteral("No Item");
    }
  }
  if (count == 1) return wording == Wording::Deleted ? QStringLiteral("1 Item") : QStringLiteral("1 item");
  return QString::number(count) + QStringLiteral(" items");
}

QString SelectionCaption(int selected) {
  if (selected == 0) return QStringLiteral("No items selected");
  if (selected == 1) return QStringLiteral("1 item selected");
  return QString::number(selected) + QStringLiteral(" items selected");
}

QString ChangeAnnouncement(Change change, const QStringList& names) {
  if (names.isEmpty()) return {};
  QString what;
  switch (change) {
    case Change::Added: what = QStringLiteral("added"); break;
    case Change::Deleted: what = QStringLiteral("deleted"); break;
    case Change::MovedUp: what = QStringLiteral("moved up"); break;
    case Change::MovedDown: what = QStringLiteral("moved down"); break;
  }
  return names.join(QStringLiteral(", ")) + QLatin1Char(' ') + what;
}

int RowToKeepCurrent(const QStringList& before, const QStringList& after, int current) {
  if (after.isEmpty()) return -1;
  qsizetype first = 0;
  while (first < before.size() && first < after.size() && before[first] == after[first]) ++first;
  if (after.size() > before.size()) return static_cast<int>(first);
  if (after.size() == before.size() && current >= 0 && current < before.size()) {
    // The current item where it is now, the nearest of its name.
    int best = -1;
    for (int row = 0; row < after.size(); ++row) {
      if (after[row] == before[current] && (best < 0 || std::abs(row - current) < std::abs(best - current))) best = row;
    }
    if (best >= 0) return best;
  }
  return static_cast<int>(std::min(first, after.size() - 1));
}

QString FullAnnouncement() { return QStringLiteral("the inventory is full: nothing added"); }

}  // namespace Inventory

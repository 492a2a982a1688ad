/*
 * Words the captions and announcements of the owned-items list and picks the row that stays
 * current after its contents change. The functions keep no state and work from the counts or name
 * lists passed in.
 */
#include "ui/rules/InventoryRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

namespace Inventory {

QString CountCaption(int count, Wording wording) {
  // A negative count gives the null string as well.
  if (count < 0 || count > Capacity) return {};
  if (count == Capacity) return QCoreApplication::translate("Inventory", "%1 items (full)").arg(Capacity);
  if (count == 0) {
    // The wording matters only for 0 and 1; other counts read the same after any operation.
    switch (wording) {
      case Wording::Shown: return QCoreApplication::translate("Inventory", "No items");
      case Wording::Inserted: return QCoreApplication::translate("Inventory", "No item");
      case Wording::Deleted: return QCoreApplication::translate("Inventory", "No Item");
    }
  }
  if (count == 1)
    return wording == Wording::Deleted ? QCoreApplication::translate("Inventory", "1 Item")
                                       : QCoreApplication::translate("Inventory", "1 item");
  return QCoreApplication::translate("Inventory", "%1 items").arg(count);
}

QString SelectionCaption(int selected) {
  if (selected == 0) return QCoreApplication::translate("Inventory", "No items selected");
  if (selected == 1) return QCoreApplication::translate("Inventory", "1 item selected");
  return QCoreApplication::translate("Inventory", "%1 items selected").arg(selected);
}

QString ChangeAnnouncement(Change change, const QStringList& names) {
  if (names.isEmpty()) return {};
  QString what;
  switch (change) {
    case Change::Added: what = QCoreApplication::translate("Inventory", "%1 added"); break;
    case Change::Deleted: what = QCoreApplication::translate("Inventory", "%1 deleted"); break;
    case Change::MovedUp: what = QCoreApplication::translate("Inventory", "%1 moved up"); break;
    case Change::MovedDown: what = QCoreApplication::translate("Inventory", "%1 moved down"); break;
  }
  return what.arg(names.join(QStringLiteral(", ")));
}

int RowToKeepCurrent(const QStringList& before, const QStringList& after, int current) {
  if (after.isEmpty()) return -1;
  // Length of the common start: A, B, C against A, C gives 1, the row where the lists part.
  qsizetype first = 0;
  while (first < before.size() && first < after.size() && before[first] == after[first]) ++first;
  if (after.size() > before.size()) return static_cast<int>(first);
  if (after.size() == before.size() && current >= 0 && current < before.size()) {
    // The current item where it is now, the nearest of its name.
    int best = -1;
    for (int row = 0; row < after.size(); ++row) {
      // Names can repeat, so the nearest row wins: with A, B, A turned into A, A, B and current 2,
      // row 1 is taken, not 0. A tie keeps the upper row.
      if (after[row] == before[current] && (best < 0 || std::abs(row - current) < std::abs(best - current))) best = row;
    }
    if (best >= 0) return best;
  }
  // Removing the tail leaves first one past the end: A, B, C to A, B gives 2, cut to row 1.
  return static_cast<int>(std::min(first, after.size() - 1));
}

QString FullAnnouncement() { return QCoreApplication::translate("Inventory", "the inventory is full: nothing added"); }

}  // namespace Inventory

#include "ui/rules/InventoryRules.h"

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

QString FullAnnouncement() { return QStringLiteral("the inventory is full: nothing added"); }

}  // namespace Inventory

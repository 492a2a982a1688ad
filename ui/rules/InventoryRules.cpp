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

}  // namespace Inventory

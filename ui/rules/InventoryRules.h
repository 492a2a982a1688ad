#pragma once
// ui/rules/ holds the rules the controls follow without any widget (numbers,
// typed text, the inventory, the roster, spells, slot labels); it includes Qt
// Core and the model only.
//
// The rules of the inventory editor that do not need a widget.

#include <QString>
#include <QStringList>

#include "model/CVsave.h"

namespace Inventory {

inline constexpr int Capacity = InventorySize;  // the slot's, from the model

// N rows owned plus S rows to insert must fit in a slot.
inline bool Fits(int owned, int selected) { return owned + selected <= Capacity; }

// The owned-items count, in the wording of the operation that wrote it.
enum class Wording { Shown, Inserted, Deleted };
// Returns a null QString for a count above the capacity: the caption stays.
QString CountCaption(int count, Wording wording);

QString SelectionCaption(int selected);

// What a screen reader is told after a command on the owned items: the
// names it touched ("Steel Saber added", "Steel Saber, Iron Shield deleted",
// "Steel Saber moved up"), or why an add changed nothing.
enum class Change { Added, Deleted, MovedUp, MovedDown };
QString ChangeAnnouncement(Change change, const QStringList& names);
QString FullAnnouncement();

// Row index before which a drop at a point inserts: the row under the point,
// or `rows` (append) when the point is below the last row. rowAt is -1 when no
// row is under the point.
inline int DropPosition(int rowAt, int rows) { return rowAt >= 0 ? rowAt : rows; }

// The row to make current when the owned items change from before to after
// by an undo or redo, current being the current row before (-1: none): an
// item that came back or was added (the first row that differs); after a
// move, the item that was current, where it is now; after a removal, the
// row where the removed ones were. -1 for an empty list.
int RowToKeepCurrent(const QStringList& before, const QStringList& after, int current);

}  // namespace Inventory

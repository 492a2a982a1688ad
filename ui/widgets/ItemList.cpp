/*
 * Starts drags of the selected rows and limits what the list reports while unfocused or hidden. A
 * drag runs from the OnStartDrag callback, through the cursor chosen by then, to a blocking exec,
 * during which DragSource names this list.
 */
#include "ui/widgets/ItemList.h"

#include <QDrag>
#include <QIcon>
#include <QMimeData>

#include <algorithm>

#include "ui/art/Artwork.h"

TItemList::TItemList(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDropIndicatorShown(false);
}

QPixmap TItemList::CursorPixmap(DragCursorKind kind) {
  const QString name = kind == DragCursorKind::SingleItem ? "cursors/drag-one" : "cursors/drag-many";
  return Artwork::Picture(name).pixmap(QSize(32, 32));
}

QList<int> TItemList::SelectedRows() const {
  QList<int> rows;
  for (const QModelIndex& index : selectionModel()->selectedRows()) rows.append(index.row());
  // The selection model promises no row order, so the rows are sorted.
  std::sort(rows.begin(), rows.end());
  return rows;
}

void TItemList::startDrag(Qt::DropActions) {
  const QModelIndexList indexes = selectionModel()->selectedRows();
  if (indexes.isEmpty()) return;
  // The callback may still set the cursor, which is read below; the rows must stay as they are,
  // since indexes is already taken.
  if (OnStartDrag) OnStartDrag();
  auto* drag = new QDrag(this);
  drag->setMimeData(model()->mimeData(indexes));
  const QPixmap cursor = CursorPixmap(dragCursor_);
  drag->setDragCursor(cursor, Qt::CopyAction);
  drag->setDragCursor(cursor, Qt::MoveAction);
  // Rows are never moved out by the drag itself: the drop handler decides.
  const DragScope scope(this);
  drag->exec(Qt::CopyAction, Qt::CopyAction);
}

void TItemList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  if (hasFocus()) {
    QListWidget::currentChanged(current, previous);
  } else {
    QAbstractItemView::currentChanged(current, previous);  // all but the list's focus event
  }
}

void TItemList::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  // Visibility is tested here, not focus, so a shown list still reports its selection while the
  // focus is elsewhere.
  if (isVisible()) {
    QListWidget::selectionChanged(selected, deselected);
  } else {
    QAbstractItemView::selectionChanged(selected, deselected);  // all but the list's selection events
  }
}

#pragma once
// Drags between the item lists as a mouse would, without a mouse: the drag
// events sent to the target's viewport, and the drop.

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>

#include <memory>

#include "ui/widgets/ItemList.h"

// Sends a drag from source over target's viewport at point, and drops it
// there when drop is true. Returns whether the target accepted the drag. A
// null source is a drag from another program: it carries only text.
inline bool DragItems(TItemList* source, TItemList* target, QPoint point, bool drop) {
  const TItemList::DragScope scope(source);
  std::unique_ptr<QMimeData> data(source ? source->model()->mimeData(source->selectionModel()->selectedRows())
                                         : new QMimeData);
  if (!source) data->setText("Iron Blade");
  QDragEnterEvent enter(point, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target->viewport(), &enter);
  QDragMoveEvent move(point, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target->viewport(), &move);
  const bool accepted = enter.isAccepted() && move.isAccepted();
  if (drop) {
    QDropEvent dropEvent(QPointF(point), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target->viewport(), &dropEvent);
  }
  return accepted;
}

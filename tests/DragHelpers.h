#pragma once
// Drags as a mouse would, without a mouse: between the item lists (the drag
// events sent to the target's viewport, and the drop), and files from a
// file manager onto the window.

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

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

inline std::unique_ptr<QMimeData> Urls(const QList<QUrl>& urls) {
  auto data = std::make_unique<QMimeData>();
  data->setUrls(urls);
  return data;
}

// Drags data over target and drops it there, as a file manager would.
// Returns whether the window accepted the drag.
inline bool DragAndDrop(QWidget* target, const QMimeData* data) {
  const QPoint point = target->rect().center();
  QDragEnterEvent enter(point, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDragMoveEvent move(point, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &move);
  const bool accepted = move.isAccepted();
  QDropEvent drop(QPointF(point), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, data, Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  QCoreApplication::processEvents();  // the file opens once the drop is over
  return accepted;
}

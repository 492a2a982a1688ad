#pragma once
// A list box of item names that starts drags of its selected rows by itself.
// What a drop does is decided by the window (it filters the drag events of
// the list's viewport); this class only starts the drag with the cursor that
// the window chose for it.

#include <QListWidget>

#include <functional>

class TItemList : public QListWidget {
 public:
  enum class DragCursorKind { SingleItem, MultipleItems };

  explicit TItemList(QWidget* parent = nullptr);

  // Called when a drag starts, before the cursor is used (OnStartDrag).
  std::function<void()> OnStartDrag;
  void SetDragCursor(DragCursorKind kind) { dragCursor_ = kind; }
  DragCursorKind DragCursor() const { return dragCursor_; }
  static QPixmap CursorPixmap(DragCursorKind kind);

  QList<int> SelectedRows() const;

 protected:
  void startDrag(Qt::DropActions supportedActions) override;

 private:
  DragCursorKind dragCursor_ = DragCursorKind::SingleItem;
};

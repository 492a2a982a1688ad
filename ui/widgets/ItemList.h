#pragma once
// ui/widgets/ holds reusable widgets (check box, focus mark, item list,
// notice bar, page control, spread label); they include Qt Widgets, the
// artwork and nothing of the window.
//
// A list box of item names that starts drags of its selected rows by itself.
// What a drop does is decided by the Items page (TInventoryPage filters the
// drag events of the list's viewport); this class only starts the drag with
// the cursor that the page chose for it.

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

  // The list a drag in progress started from, or null. Drop targets ask this
  // rather than the event, which knows its source only for a real drag.
  static TItemList* DragSource() { return dragSource_; }
  class DragScope {
   public:
    explicit DragScope(TItemList* source) : previous_(dragSource_) { dragSource_ = source; }
    ~DragScope() { dragSource_ = previous_; }
    DragScope(const DragScope&) = delete;
    DragScope& operator=(const DragScope&) = delete;

   private:
    TItemList* previous_;
  };

 protected:
  void startDrag(Qt::DropActions supportedActions) override;
  // A list changed while it has no focus (refilled for another slot, on a
  // hidden page) must not make a screen reader announce one of its rows:
  // Qt's list reports every new current row as focused.
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

 private:
  DragCursorKind dragCursor_ = DragCursorKind::SingleItem;
  static inline TItemList* dragSource_ = nullptr;
};

// The inventory editor: the owned list (lbxItemsTem) and the catalogue list
// (lbxItemsTodos), Add, Delete, move up and down, and drag and drop between
// the two lists. Changes stay in the owned list until StoreSlot.

#include <QDropEvent>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include "ui/art/Artwork.h"
#include "ui/rules/InventoryRules.h"
#include "ui/widgets/ItemList.h"
#include "ui/desktop/Platform.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui_MainWindow.h"
#include "ui_InventoryPage.h"

using Platform::Guard;

void TfrmPri::ConnectInventory() {
  connect(items_->btnAdd, &QToolButton::clicked, this, Guard(this, [this] { btnAddClick(); }));
  connect(items_->btnDel, &QToolButton::clicked, this, Guard(this, [this] { btnDelClick(); }));
  connect(items_->btnMcima, &QToolButton::clicked, this, Guard(this, [this] { btnMcimaClick(); }));
  connect(items_->btnMbaixo, &QToolButton::clicked, this, Guard(this, [this] { btnMbaixoClick(); }));
  // The program never changes the catalogue list's selection after creation,
  // so every selection change is the user's.
  connect(items_->lbxItemsTodos, &QListWidget::itemSelectionChanged, this, Guard(this, [this] { lbxItemsTodosClick(); }));
  items_->lbxItemsTem->OnStartDrag = [this] { Platform::RunGuarded(this, [this] { lbxItemsTemStartDrag(); }); };
  items_->lbxItemsTodos->OnStartDrag = [this] { Platform::RunGuarded(this, [this] { lbxItemsTodosStartDrag(); }); };
  items_->lbxItemsTem->installEventFilter(this);
  items_->lbxItemsTem->viewport()->installEventFilter(this);
  items_->lbxItemsTodos->viewport()->installEventFilter(this);
}

// The arrows are loaded when the Items page is first shown, not at start.
void TfrmPri::LoadArrowsWhenShown() {
  if (ui->PgCtrlPri->currentWidget() != ui->tabItens || !items_->btnAdd->icon().isNull()) return;
  items_->btnAdd->setIcon(Artwork::ArrowIcon(Artwork::Arrow::Left));
  items_->btnDel->setIcon(Artwork::ArrowIcon(Artwork::Arrow::Right));
  items_->btnMcima->setIcon(Artwork::ArrowIcon(Artwork::Arrow::Up));
  items_->btnMbaixo->setIcon(Artwork::ArrowIcon(Artwork::Arrow::Down));
}

// A list with rows always has a focused row: the first one until the user
// moves the focus mark. Add inserts after it and Delete selects at it, so
// they must not depend on whether the user has clicked into the list yet.
void TfrmPri::KeepFocusedRow() {
  TItemList* owned = items_->lbxItemsTem;
  if (owned->count() > 0 && owned->currentRow() < 0) owned->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void TfrmPri::WriteCount(const QString& caption) {
  if (!caption.isNull()) items_->lbItemCount->setText(caption);
}

void TfrmPri::InsertSelectedItems(int position) {
  TItemList* owned = items_->lbxItemsTem;
  const QList<QListWidgetItem*> chosen = items_->lbxItemsTodos->selectedItems();
  if (!Inventory::Fits(owned->count(), static_cast<int>(chosen.size()))) return;  // refused: nothing changes
  owned->clearSelection();
  // In the catalogue list's own (sorted) order, whatever order they were picked in.
  for (int row = 0; row < items_->lbxItemsTodos->count(); ++row) {
    QListWidgetItem* item = items_->lbxItemsTodos->item(row);
    if (!item->isSelected()) continue;
    owned->insertItem(position, item->text());
    owned->item(position)->setSelected(true);
    ++position;
  }
  KeepFocusedRow();
  WriteCount(Inventory::CountCaption(owned->count(), Inventory::Wording::Inserted));
}

void TfrmPri::DeleteSelectedItems() {
  TItemList* owned = items_->lbxItemsTem;
  for (int row = owned->count() - 1; row >= 0; --row) {
    if (owned->item(row)->isSelected()) delete owned->takeItem(row);
  }
  owned->clearSelection();
  KeepFocusedRow();
  WriteCount(Inventory::CountCaption(owned->count(), Inventory::Wording::Deleted));
}

void TfrmPri::btnAddClick() {
  TItemList* owned = items_->lbxItemsTem;
  InsertSelectedItems(owned->count() > 0 ? owned->currentRow() + 1 : 0);
}

void TfrmPri::btnDelClick() {
  TItemList* owned = items_->lbxItemsTem;
  int focused = owned->currentRow();
  DeleteSelectedItems();
  focused = std::min(focused, owned->count() - 1);
  if (focused >= 0) owned->item(focused)->setSelected(true);
}

void TfrmPri::MoveSelectedRows(int step) {
  TItemList* owned = items_->lbxItemsTem;
  const QList<int> selected = owned->SelectedRows();
  const int edge = step < 0 ? 0 : owned->count() - 1;
  if (selected.isEmpty() || selected.contains(edge)) return;
  QListWidgetItem* current = owned->currentItem();
  // Walk away from the edge the rows move towards, so each moves exactly once.
  QList<int> order = selected;
  if (step > 0) std::reverse(order.begin(), order.end());
  for (int row : order) {
    QListWidgetItem* item = owned->takeItem(row);
    owned->insertItem(row + step, item);
    item->setSelected(true);
  }
  if (current) owned->setCurrentItem(current, QItemSelectionModel::NoUpdate);
}

void TfrmPri::btnMcimaClick() { MoveSelectedRows(-1); }
void TfrmPri::btnMbaixoClick() { MoveSelectedRows(+1); }

bool TfrmPri::lbxItemsTemDragOver(QObject* source) {
  return source == items_->lbxItemsTodos &&
         Inventory::Fits(items_->lbxItemsTem->count(), static_cast<int>(items_->lbxItemsTodos->selectedItems().size()));
}

void TfrmPri::lbxItemsTemDragDrop(QObject* source, const QPoint& point) {
  if (source != items_->lbxItemsTodos) return;
  TItemList* owned = items_->lbxItemsTem;
  InsertSelectedItems(Inventory::DropPosition(owned->indexAt(point).row(), owned->count()));
}

bool TfrmPri::lbxItemsTodosDragOver(QObject* source) { return source == items_->lbxItemsTem; }

void TfrmPri::lbxItemsTodosDragDrop(QObject* source) {
  if (source == items_->lbxItemsTem) DeleteSelectedItems();
}

namespace {
TItemList::DragCursorKind CursorFor(const TItemList* list) {
  return list->selectedItems().size() <= 1 ? TItemList::DragCursorKind::SingleItem
                                             : TItemList::DragCursorKind::MultipleItems;
}
}  // namespace

void TfrmPri::lbxItemsTemStartDrag() { items_->lbxItemsTem->SetDragCursor(CursorFor(items_->lbxItemsTem)); }
void TfrmPri::lbxItemsTodosStartDrag() { items_->lbxItemsTodos->SetDragCursor(CursorFor(items_->lbxItemsTodos)); }

void TfrmPri::lbxItemsTemKeyUp(int key) {
  if (key == Qt::Key_Delete) DeleteSelectedItems();
}

void TfrmPri::lbxItemsTodosClick() {
  items_->lbItemSelCont->setText(Inventory::SelectionCaption(static_cast<int>(items_->lbxItemsTodos->selectedItems().size())));
}

bool TfrmPri::FilterDragEvent(TItemList* list, QEvent* event) {
  // A drag from outside the window (a file manager) is a file to open.
  const bool fromOutside = TItemList::DragSource() == nullptr;
  if (fromOutside && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop)) {
    return FilterFileDrop(event);
  }
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      const bool accepted = list == items_->lbxItemsTem ? lbxItemsTemDragOver(TItemList::DragSource()) : lbxItemsTodosDragOver(TItemList::DragSource());
      if (accepted) {
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
      } else {
        drag->ignore();  // the no-drop cursor
      }
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (list == items_->lbxItemsTem) {
        lbxItemsTemDragDrop(TItemList::DragSource(), drop->position().toPoint());
      } else {
        lbxItemsTodosDragDrop(TItemList::DragSource());
      }
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      return true;
    }
    default:
      return false;
  }
}

// The inventory editor: the owned list (lbxItemsTem) and the catalogue list
// (lbxItemsTodos), Add, Delete, move up and down, and drag and drop between
// the two lists. Changes stay in the owned list until StoreSlot.

#include <QDropEvent>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include "Artwork.h"
#include "InventoryRules.h"
#include "ItemList.h"
#include "Platform.h"
#include "UPri.h"
#include "ui_UPri.h"

using Platform::Guard;

void TfrmPri::ConnectInventory() {
  // The arrows are loaded when the Items page is first shown, not at start.
  connect(ui->PgCtrlPri, &QTabWidget::currentChanged, this, [this](int) {
    if (ui->PgCtrlPri->currentWidget() != ui->tabItens || !ui->btnAdd->icon().isNull()) return;
    ui->btnAdd->setIcon(Artwork::ArrowIcon(Artwork::Arrow::Left));
    ui->btnDel->setIcon(Artwork::ArrowIcon(Artwork::Arrow::Right));
    ui->btnMcima->setIcon(Artwork::ArrowIcon(Artwork::Arrow::Up));
    ui->btnMbaixo->setIcon(Artwork::ArrowIcon(Artwork::Arrow::Down));
  });
  connect(ui->btnAdd, &QToolButton::clicked, this, Guard(this, [this] { btnAddClick(); }));
  connect(ui->btnDel, &QToolButton::clicked, this, Guard(this, [this] { btnDelClick(); }));
  connect(ui->btnMcima, &QToolButton::clicked, this, Guard(this, [this] { btnMcimaClick(); }));
  connect(ui->btnMbaixo, &QToolButton::clicked, this, Guard(this, [this] { btnMbaixoClick(); }));
  // The program never changes the catalogue list's selection after creation,
  // so every selection change is the user's.
  connect(ui->lbxItemsTodos, &QListWidget::itemSelectionChanged, this, Guard(this, [this] { lbxItemsTodosClick(); }));
  ui->lbxItemsTem->OnStartDrag = [this] { Platform::RunGuarded(this, [this] { lbxItemsTemStartDrag(); }); };
  ui->lbxItemsTodos->OnStartDrag = [this] { Platform::RunGuarded(this, [this] { lbxItemsTodosStartDrag(); }); };
  ui->lbxItemsTem->installEventFilter(this);
  ui->lbxItemsTem->viewport()->installEventFilter(this);
  ui->lbxItemsTodos->viewport()->installEventFilter(this);
}

// A list with rows always has a focused row: the first one until the user
// moves the focus mark. Add inserts after it and Delete selects at it, so
// they must not depend on whether the user has clicked into the list yet.
void TfrmPri::KeepFocusedRow() {
  TItemList* owned = ui->lbxItemsTem;
  if (owned->count() > 0 && owned->currentRow() < 0) owned->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void TfrmPri::WriteCount(const QString& caption) {
  if (!caption.isNull()) ui->lbItemCount->setText(caption);
}

void TfrmPri::InsertSelectedItems(int position) {
  TItemList* owned = ui->lbxItemsTem;
  const QList<QListWidgetItem*> chosen = ui->lbxItemsTodos->selectedItems();
  if (!Inventory::Fits(owned->count(), static_cast<int>(chosen.size()))) return;  // refused: nothing changes
  owned->clearSelection();
  // In the catalogue list's own (sorted) order, whatever order they were picked in.
  for (int row = 0; row < ui->lbxItemsTodos->count(); ++row) {
    QListWidgetItem* item = ui->lbxItemsTodos->item(row);
    if (!item->isSelected()) continue;
    owned->insertItem(position, item->text());
    owned->item(position)->setSelected(true);
    ++position;
  }
  KeepFocusedRow();
  WriteCount(Inventory::CountCaption(owned->count(), Inventory::Wording::Inserted));
}

void TfrmPri::DeleteSelectedItems() {
  TItemList* owned = ui->lbxItemsTem;
  for (int row = owned->count() - 1; row >= 0; --row) {
    if (owned->item(row)->isSelected()) delete owned->takeItem(row);
  }
  owned->clearSelection();
  KeepFocusedRow();
  WriteCount(Inventory::CountCaption(owned->count(), Inventory::Wording::Deleted));
}

void TfrmPri::btnAddClick() {
  TItemList* owned = ui->lbxItemsTem;
  InsertSelectedItems(owned->count() > 0 ? owned->currentRow() + 1 : 0);
}

void TfrmPri::btnDelClick() {
  TItemList* owned = ui->lbxItemsTem;
  int focused = owned->currentRow();
  DeleteSelectedItems();
  focused = std::min(focused, owned->count() - 1);
  if (focused >= 0) owned->item(focused)->setSelected(true);
}

void TfrmPri::MoveSelectedRows(int step) {
  TItemList* owned = ui->lbxItemsTem;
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
  return source == ui->lbxItemsTodos &&
         Inventory::Fits(ui->lbxItemsTem->count(), static_cast<int>(ui->lbxItemsTodos->selectedItems().size()));
}

void TfrmPri::lbxItemsTemDragDrop(QObject* source, const QPoint& point) {
  if (source != ui->lbxItemsTodos) return;
  TItemList* owned = ui->lbxItemsTem;
  InsertSelectedItems(Inventory::DropPosition(owned->indexAt(point).row(), owned->count()));
}

bool TfrmPri::lbxItemsTodosDragOver(QObject* source) { return source == ui->lbxItemsTem; }

void TfrmPri::lbxItemsTodosDragDrop(QObject* source) {
  if (source == ui->lbxItemsTem) DeleteSelectedItems();
}

namespace {
TItemList::DragCursorKind CursorFor(const TItemList* list) {
  return list->selectedItems().size() <= 1 ? TItemList::DragCursorKind::SingleItem
                                             : TItemList::DragCursorKind::MultipleItems;
}
}  // namespace

void TfrmPri::lbxItemsTemStartDrag() { ui->lbxItemsTem->SetDragCursor(CursorFor(ui->lbxItemsTem)); }
void TfrmPri::lbxItemsTodosStartDrag() { ui->lbxItemsTodos->SetDragCursor(CursorFor(ui->lbxItemsTodos)); }

void TfrmPri::lbxItemsTemKeyUp(int key) {
  if (key == Qt::Key_Delete) DeleteSelectedItems();
}

void TfrmPri::lbxItemsTodosClick() {
  ui->lbItemSelCont->setText(Inventory::SelectionCaption(static_cast<int>(ui->lbxItemsTodos->selectedItems().size())));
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
      const bool accepted = list == ui->lbxItemsTem ? lbxItemsTemDragOver(TItemList::DragSource()) : lbxItemsTodosDragOver(TItemList::DragSource());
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
      if (list == ui->lbxItemsTem) {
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

#include "ui/mainwindow/InventoryPage.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include "ui/art/Artwork.h"
#include "ui/desktop/Accessibility.h"
#include "ui/desktop/Platform.h"
#include "ui/rules/Convert.h"
#include "ui/rules/InventoryRules.h"
#include "ui/widgets/ItemList.h"
#include "ui_InventoryPage.h"

using Platform::Guard;

TInventoryPage::TInventoryPage(QWidget* page, QWidget* owner, std::function<bool(QEvent*)> fileDrop)
    : QObject(page),
      ui(std::make_unique<Ui::TInventoryPage>()),
      page_(page),
      owner_(owner),
      fileDrop_(std::move(fileDrop)) {
  SetUpPageForm(*ui, page);
  connect(ui->btnAdd, &QToolButton::clicked, this, Guard(owner_, [this] { btnAddClick(); }));
  connect(ui->btnDel, &QToolButton::clicked, this, Guard(owner_, [this] { btnDelClick(); }));
  connect(ui->btnMcima, &QToolButton::clicked, this, Guard(owner_, [this] { btnMcimaClick(); }));
  connect(ui->btnMbaixo, &QToolButton::clicked, this, Guard(owner_, [this] { btnMbaixoClick(); }));
  // The program never changes the catalogue list's selection after creation,
  // so every selection change is the user's.
  connect(ui->lbxItemsTodos, &QListWidget::itemSelectionChanged, this, Guard(owner_, [this] { lbxItemsTodosClick(); }));
  ui->lbxItemsTem->OnStartDrag = [this] { Platform::RunGuarded(owner_, [this] { lbxItemsTemStartDrag(); }); };
  ui->lbxItemsTodos->OnStartDrag = [this] { Platform::RunGuarded(owner_, [this] { lbxItemsTodosStartDrag(); }); };
  ui->lbxItemsTem->installEventFilter(this);
  ui->lbxItemsTem->viewport()->installEventFilter(this);
  ui->lbxItemsTodos->viewport()->installEventFilter(this);
  FillCatalogue();
}

TInventoryPage::~TInventoryPage() = default;

void TInventoryPage::FillCatalogue() {
  const QSignalBlocker blocker(ui->lbxItemsTodos);
  for (std::string_view name : ItemNames) ui->lbxItemsTodos->addItem(CatalogueName(name));
  ui->lbxItemsTodos->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

namespace {
QStringList NamesOf(const TPartida& slot) {
  QStringList names;
  for (const std::string& name : slot.Items.GetNames()) names << QString::fromLatin1(name);
  return names;
}
}  // namespace

void TInventoryPage::Show(const TPartida& slot) {
  ui->lbxItemsTem->clear();
  ui->lbxItemsTem->addItems(NamesOf(slot));
  KeepFocusedRow();
  WriteCount(Inventory::CountCaption(ui->lbxItemsTem->count(), Inventory::Wording::Shown));
}

void TInventoryPage::ShowAgain(const TPartida& slot) {
  TItemList* owned = ui->lbxItemsTem;
  const QStringList names = NamesOf(slot);
  QStringList before;
  for (int row = 0; row < owned->count(); ++row) before << owned->item(row)->text();
  if (before != names) {
    // Only what changed is rewritten (each rewrite is an event a screen
    // reader works through), and the item that moved or came back is the
    // current one, selected, as after the command itself.
    const int keep = Inventory::RowToKeepCurrent(before, names, owned->currentRow());
    if (before.size() == names.size()) {
      for (int row = 0; row < names.size(); ++row) {
        if (before[row] != names[row]) owned->item(row)->setText(names[row]);
      }
    } else {
      owned->clear();
      owned->addItems(names);
    }
    if (keep >= 0) owned->setCurrentRow(keep, QItemSelectionModel::ClearAndSelect);
  }
  WriteCount(Inventory::CountCaption(owned->count(), Inventory::Wording::Shown));
}

void TInventoryPage::Store(TPartida& slot) const {
  TStringList names;
  for (int row = 0; row < ui->lbxItemsTem->count(); ++row) {
    names.push_back(ui->lbxItemsTem->item(row)->text().toLatin1().toStdString());
  }
  slot.Items.SetNames(names);
}

void TInventoryPage::SetEnabled(bool enabled) {
  for (QWidget* widget : std::initializer_list<QWidget*>{ui->lbItensDisponiveis, ui->lbItensPossuidos, ui->lbxItemsTem,
                                                         ui->lbxItemsTodos, ui->btnAdd, ui->btnDel, ui->btnMcima,
                                                         ui->btnMbaixo, ui->lbItemCount, ui->lbItemSelCont}) {
    widget->setEnabled(enabled);
  }
}

void TInventoryPage::LoadArrows() {
  if (!ui->btnAdd->icon().isNull()) return;
  ui->btnAdd->setIcon(Artwork::ArrowIcon(Artwork::Arrow::Left));
  ui->btnDel->setIcon(Artwork::ArrowIcon(Artwork::Arrow::Right));
  ui->btnMcima->setIcon(Artwork::ArrowIcon(Artwork::Arrow::Up));
  ui->btnMbaixo->setIcon(Artwork::ArrowIcon(Artwork::Arrow::Down));
}

// A list with rows always has a focused row: the first one until the user
// moves the focus mark. Add inserts after it and Delete selects at it, so
// they must not depend on whether the user has clicked into the list yet.
void TInventoryPage::KeepFocusedRow() {
  TItemList* owned = ui->lbxItemsTem;
  if (owned->count() > 0 && owned->currentRow() < 0) owned->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void TInventoryPage::WriteCount(const QString& caption) {
  if (!caption.isNull()) ui->lbItemCount->setText(caption);
}

void TInventoryPage::InsertSelectedItems(int position) {
  TItemList* owned = ui->lbxItemsTem;
  const QList<QListWidgetItem*> chosen = ui->lbxItemsTodos->selectedItems();
  if (!Inventory::Fits(owned->count(), static_cast<int>(chosen.size()))) {  // refused: nothing changes
    Accessibility::Announce(owned, Inventory::FullAnnouncement());
    return;
  }
  owned->clearSelection();
  QStringList added;
  // In the catalogue list's own (sorted) order, whatever order they were picked in.
  for (int row = 0; row < ui->lbxItemsTodos->count(); ++row) {
    QListWidgetItem* item = ui->lbxItemsTodos->item(row);
    if (!item->isSelected()) continue;
    owned->insertItem(position, item->text());
    owned->item(position)->setSelected(true);
    added << item->text();
    ++position;
  }
  KeepFocusedRow();
  WriteCount(Inventory::CountCaption(owned->count(), Inventory::Wording::Inserted));
  Accessibility::Announce(owned, Inventory::ChangeAnnouncement(Inventory::Change::Added, added));
  if (!added.isEmpty()) emit changed(tr("Add items"));
}

void TInventoryPage::DeleteSelectedItems() {
  TItemList* owned = ui->lbxItemsTem;
  QStringList deleted;
  for (int row = owned->count() - 1; row >= 0; --row) {
    if (!owned->item(row)->isSelected()) continue;
    deleted.prepend(owned->item(row)->text());
    delete owned->takeItem(row);
  }
  owned->clearSelection();
  KeepFocusedRow();
  WriteCount(Inventory::CountCaption(owned->count(), Inventory::Wording::Deleted));
  Accessibility::Announce(owned, Inventory::ChangeAnnouncement(Inventory::Change::Deleted, deleted));
  if (!deleted.isEmpty()) emit changed(tr("Delete items"));
}

void TInventoryPage::btnAddClick() {
  TItemList* owned = ui->lbxItemsTem;
  InsertSelectedItems(owned->count() > 0 ? owned->currentRow() + 1 : 0);
}

void TInventoryPage::btnDelClick() {
  TItemList* owned = ui->lbxItemsTem;
  int focused = owned->currentRow();
  DeleteSelectedItems();
  focused = std::min(focused, owned->count() - 1);
  if (focused >= 0) owned->item(focused)->setSelected(true);
}

void TInventoryPage::MoveSelectedRows(int step) {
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
  QStringList moved;
  for (int row : owned->SelectedRows()) moved << owned->item(row)->text();
  Accessibility::Announce(owned, Inventory::ChangeAnnouncement(
                                     step < 0 ? Inventory::Change::MovedUp : Inventory::Change::MovedDown, moved));
  emit changed(tr("Move items"));
}

void TInventoryPage::btnMcimaClick() { MoveSelectedRows(-1); }
void TInventoryPage::btnMbaixoClick() { MoveSelectedRows(+1); }

bool TInventoryPage::lbxItemsTemDragOver(QObject* source) {
  return source == ui->lbxItemsTodos &&
         Inventory::Fits(ui->lbxItemsTem->count(), static_cast<int>(ui->lbxItemsTodos->selectedItems().size()));
}

void TInventoryPage::lbxItemsTemDragDrop(QObject* source, const QPoint& point) {
  if (source != ui->lbxItemsTodos) return;
  TItemList* owned = ui->lbxItemsTem;
  InsertSelectedItems(Inventory::DropPosition(owned->indexAt(point).row(), owned->count()));
}

bool TInventoryPage::lbxItemsTodosDragOver(QObject* source) { return source == ui->lbxItemsTem; }

void TInventoryPage::lbxItemsTodosDragDrop(QObject* source) {
  if (source == ui->lbxItemsTem) DeleteSelectedItems();
}

namespace {
TItemList::DragCursorKind CursorFor(const TItemList* list) {
  return list->selectedItems().size() <= 1 ? TItemList::DragCursorKind::SingleItem
                                           : TItemList::DragCursorKind::MultipleItems;
}
}  // namespace

void TInventoryPage::lbxItemsTemStartDrag() { ui->lbxItemsTem->SetDragCursor(CursorFor(ui->lbxItemsTem)); }
void TInventoryPage::lbxItemsTodosStartDrag() { ui->lbxItemsTodos->SetDragCursor(CursorFor(ui->lbxItemsTodos)); }

void TInventoryPage::lbxItemsTemKeyUp(int key) {
  if (key == Qt::Key_Delete) DeleteSelectedItems();
}

void TInventoryPage::lbxItemsTodosClick() {
  ui->lbItemSelCont->setText(Inventory::SelectionCaption(static_cast<int>(ui->lbxItemsTodos->selectedItems().size())));
}

bool TInventoryPage::FilterDragEvent(TItemList* list, QEvent* event) {
  // A drag from outside the window (a file manager) is a file to open.
  const bool fromOutside = TItemList::DragSource() == nullptr;
  if (fromOutside &&
      (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop)) {
    return fileDrop_(event);
  }
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      const bool accepted = list == ui->lbxItemsTem ? lbxItemsTemDragOver(TItemList::DragSource())
                                                    : lbxItemsTodosDragOver(TItemList::DragSource());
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
    default: return false;
  }
}

bool TInventoryPage::eventFilter(QObject* watched, QEvent* event) {
  bool consumed = false;
  Platform::RunGuarded(owner_, [&] {
    if (watched == ui->lbxItemsTem && event->type() == QEvent::KeyRelease) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (!key->isAutoRepeat()) lbxItemsTemKeyUp(key->key());
    } else if (watched == ui->lbxItemsTem->viewport()) {
      consumed = FilterDragEvent(ui->lbxItemsTem, event);
    } else if (watched == ui->lbxItemsTodos->viewport()) {
      consumed = FilterDragEvent(ui->lbxItemsTodos, event);
    }
  });
  return consumed || QObject::eventFilter(watched, event);
}

#pragma once
// The Items page of the main window: the owned list (lbxItemsTem) and the
// catalogue list (lbxItemsTodos), Add, Delete, move up and down, and drag and
// drop between the two lists. Changes stay in the owned list until the
// window stores the slot. The window owns the page.

#include <QObject>

#include <functional>
#include <memory>

#include "model/CVsave.h"
#include "ui/mainwindow/SlotPage.h"

namespace Ui {
class TInventoryPage;
}
class QEvent;
class QPoint;
class QWidget;
class TItemList;

class TInventoryPage : public QObject, public TSlotPage {
  Q_OBJECT

 public:
  // Builds the page's controls into page. Errors of the handlers are shown
  // over owner; a drag from outside the window (a file manager's) goes to
  // fileDrop.
  TInventoryPage(QWidget* page, QWidget* owner, std::function<bool(QEvent*)> fileDrop);
  ~TInventoryPage() override;

  void Show(const TPartida& slot) override;
  void ShowAgain(const TPartida& slot) override;
  void Store(TPartida& slot) const override;
  void SetEnabled(bool enabled) override;
  QWidget* Page() const override { return page_; }
  // The arrows are loaded when the page is first shown, not at start.
  void LoadArrows();

 signals:
  // After a command changed the owned items (by button, key or drag): what
  // it did, as an undo step names it ("Add items").
  void changed(const QString& what);

 public:
  // Started by the lists themselves; public for tests, which cannot start a
  // real drag without a mouse.
  void lbxItemsTemStartDrag();
  void lbxItemsTodosStartDrag();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillCatalogue();
  void InsertSelectedItems(int position);
  void DeleteSelectedItems();
  void MoveSelectedRows(int step);
  void KeepFocusedRow();
  void WriteCount(const QString& caption);
  void btnAddClick();
  void btnDelClick();
  void btnMcimaClick();
  void btnMbaixoClick();
  bool lbxItemsTemDragOver(QObject* source);
  void lbxItemsTemDragDrop(QObject* source, const QPoint& point);
  bool lbxItemsTodosDragOver(QObject* source);
  void lbxItemsTodosDragDrop(QObject* source);
  void lbxItemsTemKeyUp(int key);
  void lbxItemsTodosClick();
  bool FilterDragEvent(TItemList* list, QEvent* event);

  std::unique_ptr<Ui::TInventoryPage> ui;
  QWidget* page_;
  QWidget* owner_;
  std::function<bool(QEvent*)> fileDrop_;
};

#pragma once
// Undo, redo and the list of changes for the main window. Every committed
// change (a field left or confirmed, a box ticked, an entry chosen, a slider
// moved, an inventory command, Copy Save, Revert, a restore, a take from a
// version) is stored into the document and recorded as a step of the
// history (TEditHistory). The recorder owns that history, the Undo, Redo and
// Changes... commands, the Changes window and the guard that keeps an undo
// from recording itself; the window keeps frame, commands and slot view and
// tells the recorder what it needs through TEditHost.

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "model/CVsave.h"
#include "ui/dialogs/ChangesDialog.h"
#include "ui/rules/Changes.h"

class QAction;
class QMainWindow;
class QMenu;
class QWidget;
class TEditHistory;
class TInventoryPage;

// What the recorder needs of the window's slot view.
struct TEditHost {
  std::function<bool()> editing;         // a file is open and the pages are built
  std::function<int()> currentSlot;      // 1 to 5
  std::function<TCVsave&()> document;    // the open document
  std::function<void()> storeSlot;       // the controls into the current slot
  std::function<void()> showSlot;        // the slot shown, into the controls again
  std::function<QWidget*()> fieldInUse;  // the focused control of the pages, or null
  // "Level of VELA": what a change of the control is called.
  std::function<QString(QWidget*)> stepName;
  // Shows a slot with the page and control of a field (null: the slot strip).
  std::function<void(int slot, QWidget* control)> goTo;
  // The control that edits a changed field (the Items page for an item).
  std::function<QWidget*(const Changes::TChange&)> controlOf;
  // Changes in the words of the Changes list.
  std::function<QList<TChangeRow>(const std::vector<Changes::TChange>&)> rows;
  // Where a change's control is on screen, as a key that sorts in the
  // form's order: page, then Tab order (an item by its row).
  std::function<int(const Changes::TChange&)> screenOrder;
};

class TEditRecorder : public QObject {
  Q_OBJECT

 public:
  // Puts Undo and Redo at the top of editMenu and Changes... at its end;
  // their shortcuts work anywhere in the window.
  TEditRecorder(QMainWindow* window, QMenu* editMenu, TEditHost host);
  ~TEditRecorder() override;

  // Once the pages are built: every control under pages that edits the
  // document records its committed changes (the Items page's commands by
  // their own names).
  void Watch(QWidget* pages, const TInventoryPage* inventory, QWidget* itemsPage);
  // Nothing is recorded any more: the window is going, and controls that
  // lose the focus then report finished edits.
  void Stop();

  // Stores the slot shown and records a step when the document changed.
  // what names the step (empty: the control's name); mergeable: a further
  // change of the same control while it keeps the focus joins the step.
  void Record(QWidget* control, const QString& what = QString(), bool mergeable = false);
  // Typing not yet committed (the field still has the focus) becomes a step
  // of its own before the history moves.
  void CommitPending();
  // The document as it is now is one step named what, at the slot shown,
  // and the state saved (a Revert, a restore).
  void RecordReloaded(const QString& what);

  // A new document (Open): no steps, and the state is the one saved.
  void Reset(const TImage& state);
  // The document was written: the state is the one saved.
  void MarkSaved(const TImage& state);
  // Whether the document differs from what was last opened or saved.
  bool Modified() const;
  // The document's slots as the history holds them.
  const TImage& State() const;

  // Edit > Changes...: shows the Changes window, refreshed with every step.
  void ShowChanges();

 signals:
  // After every change of the state: a step recorded, undone or redone.
  void changed();

 private:
  void SayWhenNothingLeft(QAction* command, const QString& words);
  void CreateCommands(QMenu* editMenu);
  void Apply(const TImage& state, const QString& control, int slot, const QString& what, bool undone);
  void RefreshChanges();
  std::vector<Changes::TChange> ChangesSinceSaved() const;
  std::vector<Changes::TChange> UnsortedChangesSinceSaved() const;

  QMainWindow* window_;
  TEditHost host_;
  TEditHistory* history_;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  TChangesDialog* changes_ = nullptr;  // made when first asked for; owned by the window
  bool applying_ = false;              // a step is being undone or redone
  // The context of the connections that record edits, deleted by Stop.
  std::unique_ptr<QObject> editWatch_;
};

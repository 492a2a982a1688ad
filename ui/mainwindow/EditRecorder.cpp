// Undo, redo and the list of changes: what the window's edits become.

#include "ui/mainwindow/EditRecorder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QScopeGuard>
#include <QShortcut>
#include <QSlider>
#include <QUndoStack>

#include "ui/desktop/Accessibility.h"
#include "ui/desktop/Platform.h"
#include "ui/mainwindow/EditHistory.h"
#include "ui/mainwindow/InventoryPage.h"
#include "ui/rules/Convert.h"

using Platform::Guard;

TEditRecorder::TEditRecorder(QMainWindow* window, QMenu* editMenu, TEditHost host)
    : QObject(window), window_(window), host_(std::move(host)) {
  history_ = new TEditHistory(this, [this](const TImage& state, const TEditPlace& place, const QString& what,
                                           bool undone) { Apply(state, place.control, place.slot, what, undone); });
  CreateCommands(editMenu);
  // The edits are watched through an object of their own, which Stop
  // deletes first: controls that lose the focus while the window goes must
  // not reach a window half destroyed.
  editWatch_ = std::make_unique<QObject>();
  connect(history_, &TEditHistory::changed, editWatch_.get(), [this] {
    RefreshChanges();
    emit changed();
  });
  // A run of changes of one control (a slider's arrow keys) ends when the
  // focus moves on.
  connect(qApp, &QApplication::focusChanged, editWatch_.get(), [history = history_] { history->EndRun(); });
}

TEditRecorder::~TEditRecorder() = default;

void TEditRecorder::Stop() { editWatch_.reset(); }

void TEditRecorder::CreateCommands(QMenu* editMenu) {
  undo_ = new QAction(tr("&Undo"), window_);
  undo_->setObjectName("acUndo");
  undo_->setShortcuts(QKeySequence::Undo);
  redo_ = new QAction(tr("&Redo"), window_);
  redo_->setObjectName("acRedo");
  redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  auto* changes = new QAction(tr("C&hanges..."), window_);
  changes->setObjectName("acChanges");
  for (QAction* action : {undo_, redo_, changes}) {
    action->setShortcutContext(Qt::WindowShortcut);
    window_->addAction(action);
  }
  QAction* first = editMenu->actions().value(0);
  editMenu->insertActions(first, {undo_, redo_});
  editMenu->insertSeparator(first);
  editMenu->addAction(changes);
  undo_->setEnabled(false);
  redo_->setEnabled(false);
  QUndoStack* stack = history_->Stack();
  connect(stack, &QUndoStack::canUndoChanged, undo_, &QAction::setEnabled);
  connect(stack, &QUndoStack::canRedoChanged, redo_, &QAction::setEnabled);
  connect(stack, &QUndoStack::undoTextChanged, undo_, [undo = undo_](const QString& step) {
    undo->setText(step.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(step));
  });
  connect(stack, &QUndoStack::redoTextChanged, redo_, [redo = redo_](const QString& step) {
    redo->setText(step.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(step));
  });
  connect(undo_, &QAction::triggered, this, Guard(window_, [this] {
            CommitPending();
            history_->Stack()->undo();
          }));
  connect(redo_, &QAction::triggered, this, Guard(window_, [this] {
            CommitPending();
            history_->Stack()->redo();
          }));
  connect(changes, &QAction::triggered, this, Guard(window_, [this] { ShowChanges(); }));
  SayWhenNothingLeft(undo_, tr("Nothing to undo"));
  SayWhenNothingLeft(redo_, tr("Nothing to redo"));
}

// A key of a disabled Undo or Redo does nothing, silently: a screen reader
// user could not tell a missed key from an empty history. Keys of their
// own, on only while the command is off, say so.
void TEditRecorder::SayWhenNothingLeft(QAction* command, const QString& words) {
  auto* keys = new QShortcut(window_);
  keys->setKeys(command->shortcuts());
  keys->setContext(Qt::WindowShortcut);
  keys->setEnabled(!command->isEnabled());
  connect(command, &QAction::enabledChanged, keys, [keys](bool enabled) { keys->setEnabled(!enabled); });
  connect(keys, &QShortcut::activated, this, [this, words] { Accessibility::Announce(window_, words); });
}

void TEditRecorder::Watch(QWidget* pages, const TInventoryPage* inventory, QWidget* itemsPage) {
  auto* undoKeys = new TFieldUndoKeys(this, undo_, redo_);
  for (QLineEdit* edit : pages->findChildren<QLineEdit*>()) {
    if (qobject_cast<QComboBox*>(edit->parentWidget())) continue;
    edit->installEventFilter(undoKeys);
    connect(edit, &QLineEdit::editingFinished, editWatch_.get(), Guard(window_, [this, edit] { Record(edit); }));
  }
  for (QCheckBox* box : pages->findChildren<QCheckBox*>()) {
    connect(box, &QCheckBox::clicked, editWatch_.get(), Guard(window_, [this, box] { Record(box); }));
  }
  // Arrowing through a closed equipment list is one run, as on a slider:
  // one undo step gives back the entry the list had.
  for (QComboBox* list : pages->findChildren<QComboBox*>()) {
    connect(list, &QComboBox::activated, editWatch_.get(),
            Guard(window_, [this, list] { Record(list, QString(), true); }));
  }
  for (QSlider* slider : pages->findChildren<QSlider*>()) {
    connect(slider, &QSlider::valueChanged, editWatch_.get(), Guard(window_, [this, slider] {
              if (slider->hasFocus() || slider->isSliderDown()) Record(slider, QString(), true);
            }));
  }
  connect(inventory, &TInventoryPage::changed, editWatch_.get(),
          Guard(window_, [this, itemsPage](const QString& what) { Record(itemsPage, what); }));
}

void TEditRecorder::Record(QWidget* control, const QString& what, bool mergeable) {
  if (applying_ || !host_.editing()) return;
  try {
    host_.storeSlot();
  } catch (const EConvertError&) {
    return;  // the field has said so when it was left; a save or a slot change says it again
  }
  const TImage state = host_.document().EncodedSlots();
  if (state == history_->State()) return;
  // The step belongs to the slot it changed (Copy Save changes another).
  int slot = host_.currentSlot();
  const auto changed = Changes::Between(*TSlots::Decode(history_->State()), *TSlots::Decode(state));
  if (!changed.empty() && changed.front().slot != slot) {
    slot = changed.front().slot;
    control = nullptr;
  }
  history_->Record(state, what.isEmpty() ? host_.stepName(control) : what,
                   TEditPlace{slot, control ? control->objectName() : QString()}, mergeable);
}

void TEditRecorder::CommitPending() { Record(host_.fieldInUse()); }

void TEditRecorder::RecordReloaded(const QString& what) {
  const TImage state = host_.document().EncodedSlots();
  history_->Record(state, what, TEditPlace{host_.currentSlot(), QString()}, false);
  history_->MarkSaved(state);
}

void TEditRecorder::Reset(const TImage& state) { history_->Reset(state); }
void TEditRecorder::MarkSaved(const TImage& state) { history_->MarkSaved(state); }
bool TEditRecorder::Modified() const { return history_->Modified(); }
const TImage& TEditRecorder::State() const { return history_->State(); }

// An undone or redone step: the state into the document, its place shown
// and the step announced. Showing the place moves the focus and may change
// the slot, which report edits of their own: none is recorded meanwhile.
void TEditRecorder::Apply(const TImage& state, const QString& control, int slot, const QString& what, bool undone) {
  applying_ = true;
  const auto done = qScopeGuard([this] { applying_ = false; });
  TSlots& document = host_.document().Partidas;
  for (int n = 1; n <= SlotCount; ++n) document[n].ReadFrom(state);
  host_.showSlot();
  host_.goTo(slot, control.isEmpty() ? nullptr : window_->findChild<QWidget*>(control));
  Accessibility::Announce(window_, (undone ? tr("%1 undone") : tr("%1 redone")).arg(what));
}

// In the order of the screen (slot, page, the form's order), not the file's.
std::vector<Changes::TChange> TEditRecorder::ChangesSinceSaved() const {
  auto changes = UnsortedChangesSinceSaved();
  std::stable_sort(changes.begin(), changes.end(), [this](const Changes::TChange& a, const Changes::TChange& b) {
    if (a.slot != b.slot) return a.slot < b.slot;
    return host_.screenOrder(a) < host_.screenOrder(b);
  });
  return changes;
}

std::vector<Changes::TChange> TEditRecorder::UnsortedChangesSinceSaved() const {
  return Changes::Between(*TSlots::Decode(history_->Saved()), *TSlots::Decode(history_->State()));
}

void TEditRecorder::ShowChanges() {
  if (changes_ == nullptr) {
    changes_ = new TChangesDialog(window_);
    connect(changes_, &TChangesDialog::goTo, this, Guard(window_, [this](int row) {
              const auto all = ChangesSinceSaved();
              if (row < 0 || row >= static_cast<int>(all.size())) return;
              const Changes::TChange& change = all[static_cast<std::size_t>(row)];
              window_->activateWindow();
              host_.goTo(change.slot, host_.controlOf(change));
            }));
  }
  CommitPending();
  const bool opening = !changes_->isVisible();
  if (opening) changes_->PlaceBeside(window_);
  changes_->show();
  changes_->raise();
  changes_->activateWindow();
  RefreshChanges();
  if (opening) changes_->AnnounceOpened();
}

// The list of changes, in words, refreshed with every step while it is shown.
void TEditRecorder::RefreshChanges() {
  if (changes_ == nullptr || !changes_->isVisible()) return;
  changes_->Show(host_.rows(ChangesSinceSaved()));
}

// Undo, redo and the list of changes: the window records every committed
// change of the document as a step of its history and shows where a step
// happened when it is undone or redone.

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSlider>
#include <QTabBar>
#include <QTreeWidget>
#include <QUndoStack>

#include "ui/desktop/Accessibility.h"
#include "ui/desktop/Platform.h"
#include "ui/dialogs/ChangesDialog.h"
#include "ui/mainwindow/EditHistory.h"
#include "ui/mainwindow/InventoryPage.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/rules/Changes.h"
#include "ui/rules/Convert.h"
#include "ui_MainWindow.h"

using Platform::Guard;

namespace {

// Ctrl+Z in a text field undoes the typing inside it while there is any;
// then the key goes on to the window's Undo (and Redo alike).
class TFieldUndoKeys : public QObject {
 public:
  TFieldUndoKeys(QObject* parent, const QAction* undo, const QAction* redo)
      : QObject(parent), undo_(undo), redo_(redo) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return false;
    auto* edit = static_cast<QLineEdit*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    if (IsKeyOf(undo_, key) || key->matches(QKeySequence::Undo)) return !edit->isUndoAvailable();
    if (IsKeyOf(redo_, key) || key->matches(QKeySequence::Redo)) return !edit->isRedoAvailable();
    return false;
  }

 private:
  static bool IsKeyOf(const QAction* action, const QKeyEvent* key) {
    return action->shortcuts().contains(QKeySequence(key->keyCombination()));
  }
  const QAction* undo_;
  const QAction* redo_;
};

// A control's name as a screen reader says it, without the label's colon.
QString SpokenName(QWidget* control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  QString name = accessible ? accessible->text(QAccessible::Name) : QString();
  name.remove(QLatin1Char('&'));
  if (name.endsWith(QLatin1Char(':'))) name.chop(1);
  return name.trimmed();
}

// The slots of an encoded state.
std::unique_ptr<TSlots> SlotsOf(const TImage& state) {
  auto decoded = std::make_unique<TSlots>();
  for (int n = 1; n <= SlotCount; ++n) (*decoded)[n].ReadFrom(state);
  return decoded;
}

}  // namespace

void TfrmPri::CreateEditCommands() {
  history_ = new TEditHistory(this, [this](const TImage& state, const TEditPlace& place, const QString& what,
                                           bool undone) { ApplyState(state, place, what, undone); });
  undo_ = new QAction("&Undo", this);
  undo_->setObjectName("acUndo");
  undo_->setShortcuts(QKeySequence::Undo);
  redo_ = new QAction("&Redo", this);
  redo_->setObjectName("acRedo");
  redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  auto* changes = new QAction("C&hanges...", this);
  changes->setObjectName("acChanges");
  for (QAction* action : {undo_, redo_, changes}) {
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
  }
  QAction* first = ui->Editar1->actions().value(0);
  ui->Editar1->insertActions(first, {undo_, redo_});
  ui->Editar1->insertSeparator(first);
  ui->Editar1->addAction(changes);
  undo_->setEnabled(false);
  redo_->setEnabled(false);
  QUndoStack* stack = history_->Stack();
  connect(stack, &QUndoStack::canUndoChanged, undo_, &QAction::setEnabled);
  connect(stack, &QUndoStack::canRedoChanged, redo_, &QAction::setEnabled);
  connect(stack, &QUndoStack::undoTextChanged, undo_,
          [undo = undo_](const QString& step) { undo->setText(step.isEmpty() ? "&Undo" : "&Undo " + step); });
  connect(stack, &QUndoStack::redoTextChanged, redo_,
          [redo = redo_](const QString& step) { redo->setText(step.isEmpty() ? "&Redo" : "&Redo " + step); });
  connect(undo_, &QAction::triggered, this, Guard(this, [this] {
            CommitPendingEdit();
            history_->Stack()->undo();
          }));
  connect(redo_, &QAction::triggered, this, Guard(this, [this] {
            CommitPendingEdit();
            history_->Stack()->redo();
          }));
  connect(changes, &QAction::triggered, this, Guard(this, [this] { acChangesExecute(); }));
  // The edits are watched through an object of their own, which the window
  // deletes first: controls that lose the focus while the window goes must
  // not reach a window half destroyed.
  editWatch_ = std::make_unique<QObject>();
  connect(history_, &TEditHistory::changed, editWatch_.get(), [this] { ShowModified(); });
  // A run of changes of one control (a slider's arrow keys) ends when the
  // focus moves on.
  connect(qApp, &QApplication::focusChanged, editWatch_.get(), [history = history_] { history->EndRun(); });
}

// Once the pages are built: every control that edits the document records
// its committed changes.
void TfrmPri::WatchEdits() {
  QWidget* pages = ui->PgCtrlPri;
  auto* undoKeys = new TFieldUndoKeys(this, undo_, redo_);
  for (QLineEdit* edit : pages->findChildren<QLineEdit*>()) {
    if (qobject_cast<QComboBox*>(edit->parentWidget())) continue;
    edit->installEventFilter(undoKeys);
    connect(edit, &QLineEdit::editingFinished, editWatch_.get(), Guard(this, [this, edit] { RecordEdit(edit); }));
  }
  for (QCheckBox* box : pages->findChildren<QCheckBox*>()) {
    connect(box, &QCheckBox::clicked, editWatch_.get(), Guard(this, [this, box] { RecordEdit(box); }));
  }
  for (QComboBox* list : pages->findChildren<QComboBox*>()) {
    connect(list, &QComboBox::activated, editWatch_.get(), Guard(this, [this, list] { RecordEdit(list); }));
  }
  for (QSlider* slider : pages->findChildren<QSlider*>()) {
    connect(slider, &QSlider::valueChanged, editWatch_.get(), Guard(this, [this, slider] {
              if (slider->hasFocus() || slider->isSliderDown()) RecordEdit(slider, QString(), true);
            }));
  }
  connect(inventory_, &TInventoryPage::changed, editWatch_.get(),
          Guard(this, [this](const QString& what) { RecordEdit(ui->tabItens, what); }));
}

TImage TfrmPri::EncodedState() const {
  const TImage& image = FSave->Image;
  TImage state(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(std::min(image.size(), MinimumImageSize)));
  for (int n = 1; n <= SlotCount; ++n) FSave->Partidas[n].WriteTo(state);
  return state;
}

void TfrmPri::RecordEdit(QWidget* control, const QString& what, bool mergeable) {
  if (!FOpened || applying_ || history_ == nullptr || !PagesBuilt()) return;
  try {
    StoreSlot();
  } catch (const EConvertError&) {
    return;  // the field has said so when it was left; a save or a slot change says it again
  }
  const TImage state = EncodedState();
  if (state == history_->State()) return;
  // The step belongs to the slot it changed (Copy Save changes another).
  int slot = FSlot;
  const auto changed = Changes::Between(*SlotsOf(history_->State()), *SlotsOf(state));
  if (!changed.empty() && changed.front().slot != FSlot) {
    slot = changed.front().slot;
    control = nullptr;
  }
  history_->Record(state, what.isEmpty() ? StepName(control) : what,
                   TEditPlace{slot, control ? control->objectName() : QString()}, mergeable);
}

// Typing not yet committed (the field still has the focus) becomes a step of
// its own before the history moves.
void TfrmPri::CommitPendingEdit() {
  QWidget* focused = focusWidget();
  RecordEdit(focused && ui->PgCtrlPri->isAncestorOf(focused) ? focused : nullptr);
}

// "Level of VELA", "Title", "Galdors": what a step changed, by the names the
// controls have for a screen reader and the character page they are on.
QString TfrmPri::StepName(QWidget* control) const {
  if (control == nullptr) return "Edit";
  QString name = SpokenName(control);
  for (const TCharacterControls& who : characters_) {
    if (who.page && who.page->isAncestorOf(control)) {
      const int page = ui->PgCtrlPri->indexOf(who.page);
      return name + " of " + Accessibility::SpokenTabName(ui->PgCtrlPri->tabBar(), page);
    }
  }
  return name.isEmpty() ? "Edit" : name;
}

void TfrmPri::ApplyState(const TImage& state, const TEditPlace& place, const QString& what, bool undone) {
  applying_ = true;
  const auto done = qScopeGuard([this] { applying_ = false; });
  for (int n = 1; n <= SlotCount; ++n) FSave->Partidas[n].ReadFrom(state);
  ShowSlot();
  QWidget* control = place.control.isEmpty() ? nullptr : findChild<QWidget*>(place.control);
  GoTo(place.slot, control);
  Accessibility::Announce(this, what + (undone ? " undone" : " redone"));
}

// Shows a slot, and the page and control of a field (null: the slot strip).
void TfrmPri::GoTo(int slot, QWidget* control) {
  if (slot != FSlot) ui->tabCtrlPartidas->setCurrentIndex(slot - 1);  // stores the slot left, shows this one
  if (control == nullptr) {
    ui->tabCtrlPartidas->setFocus(Qt::OtherFocusReason);
    return;
  }
  for (int page = 0; page < ui->PgCtrlPri->count(); ++page) {
    QWidget* widget = ui->PgCtrlPri->widget(page);
    if (widget == control || widget->isAncestorOf(control)) ui->PgCtrlPri->setCurrentIndex(page);
  }
  if (control == ui->tabItens) control = ui->tabItens->findChild<QWidget*>("lbxItemsTem");
  if (control) control->setFocus(Qt::OtherFocusReason);
}

// The control that edits a changed field (the Items page for an item).
QWidget* TfrmPri::ControlOf(const Changes::TChange& change) const {
  if (change.character >= 0) {
    return characters_[static_cast<std::size_t>(change.character)].fields[static_cast<std::size_t>(change.field)];
  }
  switch (static_cast<Changes::SlotField>(change.field)) {
    case Changes::SlotField::Title: return ui->edTitulo;
    case Changes::SlotField::Saved: return ui->cbSaveExist;
    case Changes::SlotField::Money: return ui->edGaldors;
    case Changes::SlotField::Party: return ui->tbrPerPresente;
    case Changes::SlotField::Item: return ui->tabItens;
  }
  return nullptr;
}

void TfrmPri::ShowModified() {
  setWindowModified(FOpened && history_->Modified());
  if (changes_ == nullptr || !changes_->isVisible()) return;
  // The list of changes, in words, refreshed with every step.
  const auto before = SlotsOf(history_->Saved());
  const auto after = SlotsOf(history_->State());
  QList<TChangeRow> rows;
  for (const Changes::TChange& change : Changes::Between(*before, *after)) {
    TChangeRow row;
    row.slot = ui->tabCtrlPartidas->tabText(change.slot - 1).replace("&&", "&");
    row.before = change.before;
    row.after = change.after;
    if (change.character >= 0) {
      const TCharacterControls& who = characters_[static_cast<std::size_t>(change.character)];
      row.character = Accessibility::SpokenTabName(ui->PgCtrlPri->tabBar(), ui->PgCtrlPri->indexOf(who.page));
    }
    const bool item = change.character < 0 && static_cast<Changes::SlotField>(change.field) == Changes::SlotField::Item;
    row.field = item ? "Item " + QString::number(change.item + 1) : SpokenName(ControlOf(change));
    rows << row;
  }
  changes_->Show(rows);
}

void TfrmPri::acChangesExecute() {
  if (changes_ == nullptr) {
    changes_ = new TChangesDialog(this);
    connect(changes_, &TChangesDialog::goTo, this, Guard(this, [this](int row) {
              const auto all = Changes::Between(*SlotsOf(history_->Saved()), *SlotsOf(history_->State()));
              if (row < 0 || row >= static_cast<int>(all.size())) return;
              const Changes::TChange& change = all[static_cast<std::size_t>(row)];
              activateWindow();
              GoTo(change.slot, ControlOf(change));
            }));
  }
  CommitPendingEdit();
  changes_->show();
  changes_->raise();
  changes_->activateWindow();
  ShowModified();
}

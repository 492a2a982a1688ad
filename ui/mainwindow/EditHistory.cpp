/*
 * Holds the encoded image of the document and turns each new image into an undo step made of the
 * bytes that differ. Record compares the new image with state_, stores it, then pushes a step.
 * Undo and redo run the other way: a step copies one side of its runs over state_ and hands the
 * whole image to TEditHistory::Put, which passes it to the apply_ callback. Steps hold offsets and
 * not whole images, so they are valid only when replayed in stack order.
 */
#include "ui/mainwindow/EditHistory.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QUndoCommand>
#include <QUndoStack>

#include <vector>

namespace {

// The bytes one step changed: runs of (offset, before, after).
struct TRun {
  std::size_t offset = 0;
  TBytes before;
  TBytes after;
};

std::vector<TRun> Difference(const TImage& from, const TImage& to) {
  std::vector<TRun> runs;
  const std::size_t size = std::min(from.size(), to.size());
  for (std::size_t i = 0; i < size; ++i) {
    if (from[i] == to[i]) continue;
    // A byte joins the last run only when it follows it directly. If bytes 4, 5 and 9 differ, 5
    // joins the run at 4 (4 + 1 = 5), while 9 opens a new one (4 + 2 = 6).
    if (runs.empty() || runs.back().offset + runs.back().after.size() != i) runs.push_back({i, {}, {}});
    runs.back().before.push_back(from[i]);
    runs.back().after.push_back(to[i]);
  }
  return runs;
}

}  // namespace

class TEditHistory::TStep : public QUndoCommand {
 public:
  TStep(TEditHistory* history, std::vector<TRun> runs, const QString& what, const TEditPlace& place, bool mergeable)
      : QUndoCommand(what), history_(history), runs_(std::move(runs)), place_(place), mergeable_(mergeable) {}

  void undo() override { Put(true); }
  void redo() override {
    // QUndoStack::push calls redo at once, so the first call must not reach apply_.
    if (first_) {  // the change is already in the document
      first_ = false;
      return;
    }
    Put(false);
  }
  // The stack tries mergeWith only for equal ids other than -1.
  int id() const override { return mergeable_ ? 1 : -1; }
  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = static_cast<const TStep*>(other);
    if (!history_->run_ || next->place_.slot != place_.slot || next->place_.control != place_.control) return false;
    // The merged step goes from this one's before to the other's after.
    TImage state = history_->state_;
    // Both steps are taken back from the newest state. For a byte that went 3, 4, 5, this puts
    // back 4, the next loop 3, and Difference then yields 3 to 5.
    for (const TRun& run : next->runs_) std::copy(run.before.begin(), run.before.end(), state.begin() + run.offset);
    for (auto it = runs_.rbegin(); it != runs_.rend(); ++it) {
      std::copy(it->before.begin(), it->before.end(), state.begin() + it->offset);
    }
    runs_ = Difference(state, history_->state_);
    return true;
  }

 private:
  void Put(bool undone) {
    TImage state = history_->state_;
    for (const TRun& run : runs_) {
      const TBytes& bytes = undone ? run.before : run.after;
      std::copy(bytes.begin(), bytes.end(), state.begin() + run.offset);
    }
    history_->Put(state, place_, text(), undone);
  }

  TEditHistory* history_;
  std::vector<TRun> runs_;
  TEditPlace place_;
  bool mergeable_;
  bool first_ = true;
};

TEditHistory::TEditHistory(QObject* parent, Apply apply)
    : QObject(parent), apply_(std::move(apply)), stack_(new QUndoStack(this)) {
  stack_->setUndoLimit(Limit);
}

TEditHistory::~TEditHistory() = default;

void TEditHistory::Reset(const TImage& state) {
  stack_->clear();
  state_ = saved_ = state;
  run_ = false;
  emit changed();
}

void TEditHistory::MarkSaved(const TImage& state) {
  state_ = saved_ = state;
  emit changed();
}

void TEditHistory::Record(const TImage& state, const QString& what, const TEditPlace& where, bool mergeable) {
  std::vector<TRun> runs = Difference(state_, state);
  if (runs.empty()) return;
  // Must precede the push: mergeWith reads state_ as the result of the new step.
  state_ = state;
  stack_->push(new TStep(this, std::move(runs), what, where, mergeable));
  // Set after the push, during which mergeWith still needs the value left by the previous change.
  run_ = mergeable;
  emit changed();
}

void TEditHistory::Put(const TImage& state, const TEditPlace& place, const QString& what, bool undone) {
  state_ = state;
  // A change made after an undo or redo starts a step of its own.
  run_ = false;
  apply_(state, place, what, undone);
  emit changed();
}

namespace {
bool IsKeyOf(const QAction* action, const QKeyEvent* key) {
  return action->shortcuts().contains(QKeySequence(key->keyCombination()));
}
}  // namespace

// Returning true hides the ShortcutOverride from the field, which would otherwise claim the key,
// so the window's shortcut gets it.
bool TFieldUndoKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return false;
  auto* edit = static_cast<QLineEdit*>(watched);
  auto* key = static_cast<QKeyEvent*>(event);
  if (IsKeyOf(undo_, key) || key->matches(QKeySequence::Undo)) return !edit->isUndoAvailable();
  if (IsKeyOf(redo_, key) || key->matches(QKeySequence::Redo)) return !edit->isRedoAvailable();
  return false;
}

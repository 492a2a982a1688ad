#pragma once
// The window's undo history: every change to the document is a step that
// keeps only the bytes it changed in the encoded slots (what a save would
// write), so a thousand steps take little room. A step knows where it
// happened (slot and control) so that undoing it can show the place.
// Consecutive changes of the same control while it keeps the focus (a
// slider's run of arrow keys, a drag) merge into one step. The history also
// knows whether the document differs from what was last opened or saved.

#include <QObject>
#include <QString>

#include <functional>

#include "model/CVsave.h"

class QAction;
class QUndoStack;

struct TEditPlace {
  int slot = 0;     // 1 to 5
  QString control;  // the object name of the control changed; empty for none
};

class TEditHistory : public QObject {
  Q_OBJECT

 public:
  // apply puts a state into the document and shows the place of the step
  // (undone true for an undo, false for a redo).
  using Apply = std::function<void(const TImage& state, const TEditPlace& place, const QString& what, bool undone)>;
  TEditHistory(QObject* parent, Apply apply);
  ~TEditHistory() override;

  static constexpr int Limit = 1000;

  QUndoStack* Stack() const { return stack_; }
  // A new document (Open): no steps, and the state is the one saved.
  void Reset(const TImage& state);
  // The document was written: the state is the one saved.
  void MarkSaved(const TImage& state);
  // After a change: a step from the last state to this one, when they
  // differ. mergeable: a further change of the same control joins it.
  void Record(const TImage& state, const QString& what, const TEditPlace& where, bool mergeable);
  // Ends a run of merged changes (the focus moved on).
  void EndRun() { run_ = false; }

  const TImage& State() const { return state_; }
  const TImage& Saved() const { return saved_; }
  bool Modified() const { return state_ != saved_; }

 signals:
  // After every change of the state: a step recorded, undone or redone.
  void changed();

 private:
  class TStep;
  void Put(const TImage& state, const TEditPlace& place, const QString& what, bool undone);

  Apply apply_;
  QUndoStack* stack_;
  TImage state_;
  TImage saved_;
  bool run_ = false;
};

// Ctrl+Z in a text field undoes the typing inside it while there is any;
// then the key goes on to the window's Undo (and Redo alike). Installed on
// every text field that edits the document.
class TFieldUndoKeys : public QObject {
 public:
  TFieldUndoKeys(QObject* parent, const QAction* undo, const QAction* redo)
      : QObject(parent), undo_(undo), redo_(redo) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const QAction* undo_;
  const QAction* redo_;
};

#pragma once
// File > Versions...: the open save beside another version of it (the file
// on disk now, its backup, an earlier version the editor kept, or any other
// save), field by field in the words of the Changes list, and the ways to
// take from it: a field, a slot (into the same or another slot number), or
// all five slots. It stays open beside the window; the window does the
// taking, as undoable steps, and shows the differences again.

#include <QDialog>
#include <QList>
#include <QString>

#include "ui/dialogs/ChangesDialog.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

class TVersionsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TVersionsDialog(QWidget* parent);
  // The versions to choose from, in order; the chosen one stays chosen
  // where it still exists.
  void SetSources(const QStringList& labels);
  // The differences between the window and the chosen version (the slot of
  // each row beside it); summary says what is compared. canTake: the
  // version could be read.
  void ShowDifferences(const QString& summary, const QList<TChangeRow>& rows, const QList<int>& rowSlots, bool canTake);
  QListWidget* Sources() const { return sources_; }
  QTreeWidget* Differences() const { return differences_; }

 signals:
  void sourceChosen(int index);
  // A difference row (an index into the rows last shown).
  void takeField(int row);
  // Slot fromSlot of the version into slot intoSlot of the window.
  void takeSlot(int fromSlot, int intoSlot);
  void takeAll();

 private:
  void Enable();

  QListWidget* sources_;
  QLabel* summary_;
  QTreeWidget* differences_;
  QComboBox* fromSlot_;
  QComboBox* intoSlot_;
  QPushButton* takeField_;
  QPushButton* takeSlot_;
  QPushButton* takeAll_;
  QList<int> rowSlots_;
  bool canTake_ = false;
};

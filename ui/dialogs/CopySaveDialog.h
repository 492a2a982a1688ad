#pragma once
// ui/dialogs/ holds the two dialogs, each beside its form; they include the
// model, the desktop glue, the widgets and the artwork, never the main window.
//
// The Copy Save dialog: choose a source and a destination slot; OK copies
// the one over the other in the document (in memory, until the next save).

#include <QDialog>

#include <array>
#include <memory>

#include "model/CVsave.h"

class QButtonGroup;
class QRadioButton;
namespace Ui {
class TfrmCopySave;
}

class TfrmCopySave : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmCopySave(QWidget* owner);
  ~TfrmCopySave() override;

  // Relabels the rows from the document's titles, runs the dialog modally and
  // returns 1 when a slot was copied, 2 otherwise.
  int Execute(TCVsave& document);

  // The slots of the last copy (1 to 5).
  int Source() const;
  int Destination() const;

  void btnOKClick();
  void btnCancelClick();

  // The rows, slot n at index n - 1, for the tests.
  QRadioButton* FromRow(int index) const { return fromRows_[static_cast<std::size_t>(index)]; }
  QRadioButton* ToRow(int index) const { return toRows_[static_cast<std::size_t>(index)]; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::unique_ptr<Ui::TfrmCopySave> ui;
  TCVsave* FSave = nullptr;
  int FResult = 2;
  std::array<QRadioButton*, SlotCount> fromRows_{};
  std::array<QRadioButton*, SlotCount> toRows_{};
  QButtonGroup* fromGroup_;
  QButtonGroup* toGroup_;
};

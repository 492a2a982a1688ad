#pragma once
// Edit > Changes...: every field whose value differs from the file as last
// opened or saved, as a list of slot, character, field, old and new value.
// It stays open beside the window and is refreshed as edits happen; a
// double click or Enter on a row asks the window to show that field.

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QTreeWidget;

struct TChangeRow {
  QString slot;
  QString character;  // empty for a field of the slot itself
  QString field;
  QString before;
  QString after;
};

class TChangesDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TChangesDialog(QWidget* parent);
  void Show(const QList<TChangeRow>& rows);
  // Beside window (to its right, else its left, on its screen): a row's
  // field, shown in the window, stays in sight.
  void PlaceBeside(const QWidget* window);
  // Tells a screen reader how many fields differ and which row is current.
  void AnnounceOpened();
  QTreeWidget* List() const { return list_; }

 signals:
  // The row (an index into the rows last shown) was activated.
  void goTo(int row);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTreeWidget* list_;
  QLabel* summary_;
};

/*
 * Lists changed fields in a modeless dialog and reports which row the user wants to see. Each
 * refresh rebuilds the whole list from the rows passed in and keeps the current position by row
 * number. Activating a row and pressing Enter both end in goTo with an index, which has meaning
 * only against the rows last shown. The summary line and a sentence stored with each row supply
 * the spoken announcement.
 */
#include "ui/dialogs/ChangesDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/desktop/Accessibility.h"
#include "ui/desktop/Language.h"

namespace {
constexpr int SentenceRole = Qt::UserRole;  // a row as one sentence
}  // namespace

TChangesDialog::TChangesDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("frmChanges");
  setWindowTitle(tr("Changes"));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  summary_ = new QLabel(this);
  summary_->setObjectName("lbChangesSummary");
  layout->addWidget(summary_);
  list_ = new QTreeWidget(this);
  list_->setObjectName("lvChanges");
  list_->setAccessibleName(tr("Changes since the file was opened or saved"));
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setHeaderLabels({tr("Slot"), tr("Character"), tr("Field"), tr("Was"), tr("Now")});
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  summary_->setBuddy(list_);
  layout->addWidget(list_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Enter on a row shows its field; it must not press Close as well.
  buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
  buttons->button(QDialogButtonBox::Close)->setDefault(false);
  // The filter sees the list's keys before the list does, so Enter can be handled there and
  // stopped.
  list_->installEventFilter(this);
  layout->addWidget(buttons);
  // Close has the reject role, so its click arrives as rejected.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  connect(list_, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { emit goTo(list_->indexOfTopLevelItem(item)); });
  resize(520, 320);
}

bool TChangesDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Covers the main and the keypad Enter. With no current row the key goes on as usual.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && list_->currentItem() != nullptr) {
      emit goTo(list_->indexOfTopLevelItem(list_->currentItem()));
      return true;  // the key is used: the dialog does not close
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TChangesDialog::PlaceBeside(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  const QScreen* screen = window->screen();
  const QRect room = screen ? screen->availableGeometry() : QRect();
  constexpr int Gap = 8;
  // right() is the last pixel inside the frame, hence the + 1: a frame from 100 to 1099 puts the
  // dialog at 1108.
  QPoint at(frame.right() + 1 + Gap, frame.top());
  // Moves to the left only if the right side is too narrow and the left has room. On a screen 0 to
  // 1919, a frame from 700 to 1699 gives 1708 + 520, which is too far, so x becomes 700 - 8 - 520
  // = 172. If neither side fits, it stays on the right.
  if (room.isValid() && at.x() + width() > room.right() && frame.left() - Gap - width() >= room.left()) {
    at.setX(frame.left() - Gap - width());
  }
  // The inner max keeps the upper bound from falling below the lower one when the dialog is taller
  // than the screen's room, as std::clamp requires.
  if (room.isValid()) at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - height())));
  move(at);
}

// Reads what Show left in the summary and the list, so call it after Show. Without a current row
// only the summary is spoken.
void TChangesDialog::AnnounceOpened() {
  QString said = summary_->text();
  if (const QTreeWidgetItem* current = list_->currentItem()) said += " " + current->data(0, SentenceRole).toString();
  Accessibility::Announce(this, said);
}

void TChangesDialog::Show(const QList<TChangeRow>& rows) {
  // Taken before clear() deletes the items; -1 if no row was current.
  const int current = list_->currentIndex().row();
  list_->clear();
  for (const TChangeRow& row : rows) {
    auto* item = new QTreeWidgetItem(list_, {row.slot, row.character, row.field, row.before, row.after});
    // Orca reads a row cell by cell: each cell says its part once, the
    // old and new values with their meaning ("was 4 characters"). A blank
    // cell (no character) says nothing. The whole row as one sentence is
    // kept for the window's announcement.
    item->setData(1, Qt::AccessibleTextRole, row.character.isEmpty() ? QStringLiteral(" ") : row.character);
    item->setData(3, Qt::AccessibleTextRole, tr("was %1").arg(row.before));
    item->setData(4, Qt::AccessibleTextRole, tr("now %1").arg(row.after));
    // Passing all values in one arg() call replaces the markers in a single pass, so a value that
    // itself contains "%1" is not expanded.
    item->setData(0, SentenceRole,
                  row.character.isEmpty()
                      ? tr("%1, %2: %3 to %4").arg(row.slot, row.field, row.before, row.after)
                      : tr("%1, %2, %3: %4 to %5").arg(row.slot, row.character, row.field, row.before, row.after));
  }
  summary_->setText(rows.isEmpty() ? tr("No changes since the file was opened or saved.")
                    : rows.size() == 1
                        ? tr("1 field differs from the file as opened or saved:")
                        : tr("%1 fields differ from the file as opened or saved:").arg(Language::Number(rows.size())));
  // With row 5 current and 3 rows left, row 2 becomes current; -1 becomes 0. An empty list is
  // skipped because the upper bound would be -1.
  if (!rows.isEmpty()) list_->setCurrentItem(list_->topLevelItem(std::clamp(current, 0, int(rows.size()) - 1)));
}

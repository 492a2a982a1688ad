/*
 * Shows how the window's save differs from another version and turns the user's choices into
 * signals; nothing here changes a document. SetSources fills the list of versions, a chosen row
 * goes out as sourceChosen, and ShowDifferences then replaces the rows, their slots and the
 * permission to take. Row numbers tie these together: a row of the tree, its entry in rowSlots_
 * and the number sent with takeField are the same index.
 */
#include "ui/dialogs/VersionsDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/CVsave.h"

TVersionsDialog::TVersionsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("frmVersions");
  setWindowTitle(tr("Versions"));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  auto* sourcesLabel = new QLabel(tr("&Compare this window with:"), this);
  layout->addWidget(sourcesLabel);
  sources_ = new QListWidget(this);
  sources_->setObjectName("lstVersions");
  sources_->setAccessibleName(tr("Versions to compare with"));
  sourcesLabel->setBuddy(sources_);
  sources_->setMaximumHeight(140);
  layout->addWidget(sources_);

  summary_ = new QLabel(this);
  summary_->setObjectName("lbVersionSummary");
  summary_->setWordWrap(true);
  layout->addWidget(summary_);
  differences_ = new QTreeWidget(this);
  differences_->setObjectName("lvVersionDifferences");
  differences_->setAccessibleName(tr("Fields that differ"));
  differences_->setRootIsDecorated(false);
  differences_->setUniformRowHeights(true);
  differences_->setAllColumnsShowFocus(true);
  differences_->setHeaderLabels({tr("Slot"), tr("Character"), tr("Field"), tr("This window"), tr("That version")});
  differences_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  summary_->setBuddy(differences_);
  layout->addWidget(differences_);

  auto* takeRow = new QHBoxLayout();
  takeField_ = new QPushButton(tr("Take the &field"), this);
  takeField_->setObjectName("btnTakeField");
  takeRow->addWidget(takeField_);
  takeRow->addSpacing(12);
  takeSlot_ = new QPushButton(tr("Take &slot"), this);
  takeSlot_->setObjectName("btnTakeSlot");
  takeRow->addWidget(takeSlot_);
  fromSlot_ = new QComboBox(this);
  fromSlot_->setObjectName("cbFromSlot");
  fromSlot_->setAccessibleName(tr("Slot of that version"));
  auto* into = new QLabel(tr("&into slot"), this);
  intoSlot_ = new QComboBox(this);
  intoSlot_->setObjectName("cbIntoSlot");
  intoSlot_->setAccessibleName(tr("Slot of this window"));
  into->setBuddy(intoSlot_);
  // Both boxes list the slots in order, so a box index is the slot number less one; the handlers
  // below convert in both directions.
  for (int n = 1; n <= SlotCount; ++n) {
    fromSlot_->addItem(QString::number(n));
    intoSlot_->addItem(QString::number(n));
  }
  takeRow->addWidget(fromSlot_);
  takeRow->addWidget(into);
  takeRow->addWidget(intoSlot_);
  takeRow->addSpacing(12);
  takeAll_ = new QPushButton(tr("Take &all five slots"), this);
  takeAll_->setObjectName("btnTakeAll");
  takeRow->addWidget(takeAll_);
  takeRow->addStretch();
  layout->addLayout(takeRow);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  // The list reports row -1 when nothing is current; that is no version and is not passed on.
  connect(sources_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) emit sourceChosen(row);
  });
  // The slot a row belongs to is the slot Take slot takes, from and into.
  connect(differences_, &QTreeWidget::currentItemChanged, this, [this] {
    // With no current row this is -1 and both boxes keep their slots. A row of slot 3 puts both at
    // index 2.
    const int row = differences_->currentIndex().row();
    if (row >= 0 && row < rowSlots_.size()) {
      fromSlot_->setCurrentIndex(rowSlots_[row] - 1);
      intoSlot_->setCurrentIndex(rowSlots_[row] - 1);
    }
    Enable();
  });
  connect(differences_, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { emit takeField(differences_->indexOfTopLevelItem(item)); });
  connect(takeField_, &QPushButton::clicked, this, [this] {
    const int row = differences_->currentIndex().row();
    if (row >= 0) emit takeField(row);
  });
  connect(takeSlot_, &QPushButton::clicked, this,
          [this] { emit takeSlot(fromSlot_->currentIndex() + 1, intoSlot_->currentIndex() + 1); });
  connect(takeAll_, &QPushButton::clicked, this, [this] { emit takeAll(); });
  resize(500, 460);  // narrow enough to sit beside the window on a small screen
  // canTake_ is still false, so the three take buttons start disabled.
  Enable();
}

// The choice is kept by row number, not by label: with row 3 current and two new labels, row 1
// becomes current; with no row current before, row 0.
void TVersionsDialog::SetSources(const QStringList& labels) {
  const int current = std::max(0, sources_->currentRow());
  // Clearing and refilling would otherwise send sourceChosen for rows in passing. The final choice
  // is silent too, so the caller has to bring the differences up to date itself.
  const QSignalBlocker quiet(sources_);
  sources_->clear();
  sources_->addItems(labels);
  if (!labels.isEmpty()) sources_->setCurrentRow(std::min(current, int(labels.size()) - 1));
}

void TVersionsDialog::ShowDifferences(const QString& summary, const QList<TChangeRow>& rows, const QList<int>& rowSlots,
                                      bool canTake) {
  // Read before the tree is cleared, to choose the same position again: when a row drops out, the
  // next one has moved into its place.
  const int current = differences_->currentIndex().row();
  // Set before the rows change, since choosing the current row at the end runs the handler that
  // reads both.
  rowSlots_ = rowSlots;
  canTake_ = canTake;
  {
    // Signals are held back in this block only: the choice of a row after it must be heard, as it
    // sets the two slot boxes.
    const QSignalBlocker quiet(differences_);
    differences_->clear();
    for (const TChangeRow& row : rows) {
      // The item appends itself to the tree, which owns it, so item n stands for rows[n]. One arg
      // call fills all places at once, so a %1 inside a value stays plain text.
      auto* item = new QTreeWidgetItem(differences_, {row.slot, row.character, row.field, row.before, row.after});
      // A screen reader reads the row as one sentence.
      item->setData(0, Qt::AccessibleTextRole,
                    row.character.isEmpty()
                        ? tr("%1, %2: this window %3, that version %4").arg(row.slot, row.field, row.before, row.after)
                        : tr("%1, %2, %3: this window %4, that version %5")
                              .arg(row.slot, row.character, row.field, row.before, row.after));
    }
  }
  summary_->setText(summary);
  // From -1 (nothing was current) this goes to row 0, from row 7 with five rows left to row 4.
  if (!rows.isEmpty())
    differences_->setCurrentItem(differences_->topLevelItem(std::clamp(current, 0, int(rows.size()) - 1)));
  // Needed when there are no rows: then no row becomes current and the handler does not run.
  Enable();
}

// A field needs a current row and the five slots at least one difference. A slot needs neither,
// since it can also go into another slot number.
void TVersionsDialog::Enable() {
  takeField_->setEnabled(canTake_ && differences_->currentIndex().isValid());
  takeSlot_->setEnabled(canTake_);
  takeAll_->setEnabled(canTake_ && differences_->topLevelItemCount() > 0);
}

#include "ui/dialogs/ChangesDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TChangesDialog::TChangesDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("frmChanges");
  setWindowTitle("Changes");
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  summary_ = new QLabel(this);
  summary_->setObjectName("lbChangesSummary");
  layout->addWidget(summary_);
  list_ = new QTreeWidget(this);
  list_->setObjectName("lvChanges");
  list_->setAccessibleName("Changes since the file was opened or saved");
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setHeaderLabels({"Slot", "Character", "Field", "Was", "Now"});
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  summary_->setBuddy(list_);
  layout->addWidget(list_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  connect(list_, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { emit goTo(list_->indexOfTopLevelItem(item)); });
  resize(520, 320);
}

void TChangesDialog::Show(const QList<TChangeRow>& rows) {
  const int current = list_->currentIndex().row();
  list_->clear();
  for (const TChangeRow& row : rows) {
    auto* item = new QTreeWidgetItem(list_, {row.slot, row.character, row.field, row.before, row.after});
    // A screen reader reads the row as one sentence.
    item->setData(0, Qt::AccessibleTextRole,
                  row.slot + ", " + (row.character.isEmpty() ? QString() : row.character + ", ") + row.field + ": " +
                      row.before + " to " + row.after);
  }
  summary_->setText(rows.isEmpty()
                        ? "No changes since the file was opened or saved."
                        : QString::number(rows.size()) + (rows.size() == 1 ? " field differs" : " fields differ") +
                              " from the file as opened or saved:");
  if (!rows.isEmpty()) list_->setCurrentItem(list_->topLevelItem(std::clamp(current, 0, int(rows.size()) - 1)));
}

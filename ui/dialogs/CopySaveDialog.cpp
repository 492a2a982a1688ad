/*
 * Asks for a source and a destination slot and copies one over the other in the document handed to
 * Execute. Execute captions both columns and runs the dialog modally; the OK handler does the
 * copying before the dialog closes. Button ids count from 0 and slots from 1, so the two are
 * converted at the edges.
 */
#include "ui/dialogs/CopySaveDialog.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>

#include "model/CVsave.h"
#include "ui/desktop/Accessibility.h"
#include "ui/desktop/Fonts.h"
#include "ui/desktop/Platform.h"
#include "ui/desktop/TextFit.h"
#include "ui/rules/SlotLabel.h"
#include "ui_CopySaveDialog.h"

namespace {

void CreateRows(QWidget* group, QButtonGroup* buttons, std::array<QRadioButton*, SlotCount>& rows,
                const QString& prefix) {
  for (int i = 0; i < SlotCount; ++i) {
    auto* row = new QRadioButton(QString::number(i + 1), group);
    row->setObjectName(prefix + QString::number(i + 1));
    // Rows are 17 pixels apart: the first starts at y = 16, the second at 33, the third at 50.
    row->setGeometry(8, 16 + 17 * i, 90, 17);
    buttons->addButton(row, i);
    rows[static_cast<std::size_t>(i)] = row;
  }
  // One row is checked from the start, so checkedId() does not return -1 and Source and
  // Destination give a real slot.
  rows[0]->setChecked(true);
}

}  // namespace

TfrmCopySave::TfrmCopySave(QWidget* owner)
    : QDialog(owner),
      ui(std::make_unique<Ui::TfrmCopySave>()),
      fromGroup_(new QButtonGroup(this)),
      toGroup_(new QButtonGroup(this)) {
  setFont(Fonts::Form());
  ui->setupUi(this);
  Accessibility::MarkModal(this);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(216, 136);
  CreateRows(ui->rgDe, fromGroup_, fromRows_, "rgDe");
  CreateRows(ui->rgPara, toGroup_, toRows_, "rgPara");
  TextFit::Widen(this);
  // Enter presses the button that has the focus (both are auto-default);
  // OK is the default while the focus is elsewhere.
  ui->btnOK->setFocus();
  connect(ui->btnOK, &QPushButton::clicked, this, Platform::Guard(this, [this] { btnOKClick(); }));
  connect(ui->btnCancel, &QPushButton::clicked, this, Platform::Guard(this, [this] { btnCancelClick(); }));
}

TfrmCopySave::~TfrmCopySave() = default;

int TfrmCopySave::Execute(TCVsave& document) {
  // Only the address is kept: the document must live until exec() returns, and the OK handler
  // relies on this being set.
  FSave = &document;
  for (int n = 1; n <= SlotCount; ++n) {
    const QString caption = SlotLabel(n, FSave->Partidas[n].Title);
    fromRows_[static_cast<std::size_t>(n - 1)]->setText(caption);
    toRows_[static_cast<std::size_t>(n - 1)]->setText(caption);
  }
  // Set before the dialog runs, so Cancel and closing the window both return 2; only OK changes it
  // to 1.
  FResult = 2;
  exec();
  return FResult;
}

// Id 0 is slot 1, hence the + 1.
int TfrmCopySave::Source() const { return fromGroup_->checkedId() + 1; }
int TfrmCopySave::Destination() const { return toGroup_->checkedId() + 1; }

void TfrmCopySave::btnOKClick() {
  FResult = 1;
  FSave->Partidas[Destination()].CopyFrom(FSave->Partidas[Source()]);
  accept();
}

void TfrmCopySave::btnCancelClick() { reject(); }

void TfrmCopySave::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return;  // Esc is bound to nothing here
  QDialog::keyPressEvent(event);
}

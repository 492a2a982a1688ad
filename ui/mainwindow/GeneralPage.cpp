#include "ui/mainwindow/GeneralPage.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "model/TitleCode.h"
#include "ui/art/Artwork.h"
#include "ui/desktop/Accessibility.h"
#include "ui/desktop/Platform.h"
#include "ui/rules/Convert.h"
#include "ui/rules/Roster.h"
#include "ui/rules/TypedText.h"
#include "ui/widgets/FocusMark.h"
#include "ui_GeneralPage.h"

using Platform::Guard;

namespace {

// Typed into the title: a lower-case letter becomes its capital; the
// characters the game's code knows pass; every other character is discarded.
std::optional<QChar> TitleCharacter(char32_t c) {
  if (c >= 'a' && c <= 'z') c = c - 'a' + 'A';
  if (c < 128 && IsTitleCharacter(static_cast<char>(c))) return QChar(c);
  return std::nullopt;
}

// Focus that moves to a popup or another window is no exit from the title.
bool LeavesField(const QFocusEvent* event) {
  return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

}  // namespace

TGeneralPage::TGeneralPage(QWidget* page, QWidget* owner, TFocusMark* focusMark)
    : QObject(page), ui(std::make_unique<Ui::TGeneralPage>()), page_(page) {
  ui->setupUi(page);
  // The limits the file sets, from the model.
  ui->edTitulo->setMaxLength(static_cast<int>(TitleMaxLength));
  ui->edTitulo->setToolTip(WithMaximum(ui->edTitulo->toolTip(), TitleMaxLength));
  for (const TSlotNumberField& field : SlotNumberFields) {
    if (field.word == &TPartida::Galdors) {
      ui->edGaldors->setToolTip(WithMaximum(ui->edGaldors->toolTip(), LargestOfWidth(field.width)));
    }
  }
  ui->tbrPerPresente->setMaximum(CharacterCount - 1);  // positions 0 to 3: one to four travellers
  // Positions 0 to 3 are one to four travellers; the number says how many.
  Accessibility::SetSpokenNumberOffset(ui->tbrPerPresente, 1);
  focusMark->Watch(ui->tbrPerPresente);
  // The roster's pictures are named after their characters.
  pictures_ = {ui->imgVE, ui->imgKI, ui->imgBR, ui->imgZO};
  names_ = {ui->lbVE, ui->lbKI, ui->lbBR, ui->lbZO};
  for (int i = 0; i < CharacterCount; ++i) pictures_[i]->setAccessibleName(names_[i]->text());
  ui->edTitulo->installEventFilter(this);
  connect(ui->tbrPerPresente, &QSlider::valueChanged, this,
          Guard(owner, [this](int position) { LayoutRoster(position); }));
  LayoutRoster(CharacterCount - 1);
}

TGeneralPage::~TGeneralPage() = default;

void TGeneralPage::Show(const TPartida& slot) {
  // Only a value that differs is set: each setText is a text event a screen
  // reader works through, and an undo shows the whole slot again.
  SetTextIfOther(ui->edGaldors, QString::number(slot.Galdors));
  SetTextIfOther(ui->edTitulo, QString::fromLatin1(slot.Title));
  ui->tbrPerPresente->setValue(slot.Party);  // a value above 3 shows as 3
  LayoutRoster(ui->tbrPerPresente->value());
  ui->cbSaveExist->setChecked(slot.IsSaved());
}

void TGeneralPage::Store(TPartida& slot) const {
  slot.Title = Title();
  slot.Galdors = static_cast<std::uint16_t>(StrToInt(ui->edGaldors->text()));
  slot.Party = static_cast<std::uint8_t>(ui->tbrPerPresente->value());
  slot.SetSaved(ui->cbSaveExist->isChecked());
}

void TGeneralPage::SetEnabled(bool enabled) {
  for (QWidget* widget : std::initializer_list<QWidget*>{ui->edGaldors, ui->edTitulo, ui->lbNome, ui->cbSaveExist,
                                                         ui->lbGaldors, ui->tbrPerPresente, ui->lbPerPresentes}) {
    widget->setEnabled(enabled);
  }
  DrawRosterPictures(enabled);
  for (QLabel* name : names_) name->setEnabled(enabled);
}

QList<QLineEdit*> TGeneralPage::NumberFields(std::size_t width) const {
  return width == 2 ? QList<QLineEdit*>{ui->edGaldors} : QList<QLineEdit*>{};
}

// Titles are 8-bit text. A character that has no 8-bit code (only pasting
// brings one) is written as one blank cell, like every other unknown
// character; one character, not one UTF-16 unit, so an emoji is one cell.
std::string TGeneralPage::Title() const {
  std::string bytes;
  for (const char32_t c : ui->edTitulo->text().toUcs4()) bytes += c < 256 ? static_cast<char>(c) : ' ';
  return bytes;
}

QWidget* TGeneralPage::Control(Changes::SlotField field) const {
  switch (field) {
    case Changes::SlotField::Title: return ui->edTitulo;
    case Changes::SlotField::Saved: return ui->cbSaveExist;
    case Changes::SlotField::Money: return ui->edGaldors;
    case Changes::SlotField::Party: return ui->tbrPerPresente;
    case Changes::SlotField::Item: break;
  }
  return nullptr;
}

bool TGeneralPage::eventFilter(QObject* watched, QEvent* event) {
  bool consumed = false;
  Platform::RunGuarded(page_, [&] {
    if (watched != ui->edTitulo) return;
    consumed = TypedText::Filter(ui->edTitulo, event, &TitleCharacter);
    if (event->type() == QEvent::FocusOut && LeavesField(static_cast<QFocusEvent*>(event))) emit titleLeft();
  });
  return consumed || QObject::eventFilter(watched, event);
}

// ---- Party roster ---------------------------------------------------------

void TGeneralPage::LayoutRoster(int position) {
  const auto lefts = Roster::PictureLefts(ui->pnPerPre->width(), position);
  for (int i = 0; i < CharacterCount; ++i) {
    const bool shown = i <= position;
    pictures_[i]->setVisible(shown);
    names_[i]->setVisible(shown);
    if (!shown) continue;  // hidden ones keep their last place
    const int left = lefts[static_cast<std::size_t>(i)];
    pictures_[i]->move(left, pictures_[i]->y());
    // Each name stands centred under its picture.
    names_[i]->move(left + Roster::PictureWidth / 2 - names_[i]->width() / 2, names_[i]->y());
  }
  // The slider's position 0 to 3 is one to four travellers: a screen reader
  // hears how many and who.
  QStringList travelling;
  for (int i = 0; i <= position && i < CharacterCount; ++i) travelling << names_[i]->text();
  const QString who = travelling.join(", ");
  Accessibility::SetSpokenValue(ui->tbrPerPresente, travelling.size() == 1
                                                        ? tr("%1 character: %2").arg(travelling.size()).arg(who)
                                                        : tr("%1 characters: %2").arg(travelling.size()).arg(who));
}

void TGeneralPage::DrawRosterPictures(bool colour) {
  for (int i = 0; i < CharacterCount; ++i) {
    pictures_[i]->setPixmap(Artwork::PortraitPixmap((colour ? 2 : 6) + i, page_->devicePixelRatioF()));
    pictures_[i]->update();
  }
}

// The slot view: ShowSlot and StoreSlot, the slot tabs, the title field, the
// four character pages and the party roster.

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>

#include "model/TitleCode.h"
#include "ui/art/Artwork.h"
#include "ui/desktop/Accessibility.h"
#include "ui/desktop/Platform.h"
#include "ui/mainwindow/InventoryPage.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/NumericFields.h"
#include "ui/rules/Convert.h"
#include "ui/rules/InventoryRules.h"
#include "ui/rules/Roster.h"
#include "ui/rules/SlotLabel.h"
#include "ui_MainWindow.h"

using Platform::Guard;

namespace {

// Titles are 8-bit text. A character that has no 8-bit code (only pasting
// brings one) is written as one blank cell, like every other unknown
// character; one character, not one UTF-16 unit, so an emoji is one cell.
std::string TitleBytes(const QString& text) {
  std::string bytes;
  for (const char32_t c : text.toUcs4()) bytes += c < 256 ? static_cast<char>(c) : ' ';
  return bytes;
}

void SelectByText(QComboBox* list, const std::string& name) {
  list->setCurrentIndex(list->findText(QString::fromLatin1(name), Qt::MatchFixedString));
}

std::string SelectedText(const QComboBox* list) {
  return list->currentIndex() < 0 ? std::string() : list->currentText().toLatin1().toStdString();
}

}  // namespace

void TfrmPri::ConnectSlotView() {
  connect(ui->tabCtrlPartidas, &QTabBar::currentChanged, this,
          Guard(this, [this](int index) { tabCtrlPartidasChange(index); }));
  ui->edTitulo->installEventFilter(this);
  connect(ui->tbrPerPresente, &QSlider::valueChanged, this, Guard(this, [this](int) { tbrPerPresenteChange(); }));
  connect(ui->PgCtrlPri, &QTabWidget::currentChanged, this, Guard(this, [this](int) {
            BuildPages();
            if (ui->PgCtrlPri->currentWidget() == ui->tabItens) inventory_->LoadArrows();
          }));
}

void TfrmPri::ShowSlot() {
  BuildPages();
  for (int n = 1; n <= SlotCount; ++n) SetSlotLabel(n, SlotLabel(n, FSave->Partidas[n].Title));
  TPartida& slot = FSave->Partidas[FSlot];
  ui->edGaldors->setText(QString::number(slot.Galdors));
  ui->edTitulo->setText(QString::fromLatin1(slot.Title));

  inventory_->Show(slot.Items.GetNames());

  ui->tbrPerPresente->setValue(slot.Party);  // a value above 3 shows as 3
  LayoutRoster(ui->tbrPerPresente->value());
  ui->cbSaveExist->setChecked(slot.IsSaved());
  for (int i = 0; i < CharacterCount; ++i) ShowCharacter(i);
}

void TfrmPri::StoreSlot() {
  if (!FOpened) return;
  numericFields_->NormaliseFocused(focusWidget());
  TPartida& slot = FSave->Partidas[FSlot];
  slot.Title = TitleBytes(ui->edTitulo->text());
  slot.Galdors = static_cast<std::uint16_t>(StrToInt(ui->edGaldors->text()));
  slot.Party = static_cast<std::uint8_t>(ui->tbrPerPresente->value());
  slot.SetSaved(ui->cbSaveExist->isChecked());
  slot.Items.SetNames(inventory_->Names());
  for (int i = 0; i < CharacterCount; ++i) StoreCharacter(i);
}

void TfrmPri::tabCtrlPartidasChange(int index) {
  // The tab bar has already moved on; FSlot still names the slot being left.
  try {
    StoreSlot();
  } catch (...) {
    // The slot left could not be stored: stay on it, so that the controls and
    // the selected tab keep describing the same slot.
    const QSignalBlocker blocker(ui->tabCtrlPartidas);
    ui->tabCtrlPartidas->setCurrentIndex(FSlot - 1);
    throw;
  }
  FSlot = index + 1;
  ShowSlot();
}

// Typed into the title: a lower-case letter becomes its capital; the
// characters the game's code knows pass; every other character is discarded.
std::optional<QChar> TfrmPri::TitleCharacter(char32_t c) {
  if (c >= 'a' && c <= 'z') c = c - 'a' + 'A';
  if (c < 128 && IsTitleCharacter(static_cast<char>(c))) return QChar(c);
  return std::nullopt;
}

// A changed label is announced, so a screen reader does not keep the old one.
void TfrmPri::SetSlotLabel(int slot, const QString& label) {
  QTabBar* tabs = ui->tabCtrlPartidas;
  if (tabs->tabText(slot - 1) == label) return;
  tabs->setTabText(slot - 1, label);
  Accessibility::TabTextChanged(tabs, slot - 1);
}

void TfrmPri::edTituloExit() {
  if (FSlot < 1) return;
  SetSlotLabel(FSlot, SlotLabel(FSlot, TitleBytes(ui->edTitulo->text())));
}

// ---- Characters -----------------------------------------------------------

void TfrmPri::ConnectCharacters() {
  for (int i = 0; i < CharacterCount; ++i) {
    const TCharacterControls& who = characters_[static_cast<std::size_t>(i)];
    for (const Spells::Kind kind : {Spells::Kind::Battle, Spells::Kind::Map}) {
      if (QSlider* slider = who.Magic(kind)) {
        connect(slider, &QSlider::valueChanged, this,
                Guard(this, [this, i, kind](int) { MagicSliderChange(i, kind); }));
      }
    }
  }
}

void TfrmPri::FillEquipmentLists() {
  // Each list starts with a single blank: no equipment. Each name goes to
  // the lists of all four characters before the next name.
  const auto lists = [this](std::size_t f) {
    QList<QComboBox*> found;
    for (const TCharacterControls& who : characters_) found << static_cast<QComboBox*>(who.fields[f]);
    return found;
  };
  for (std::size_t f = 0; f < CharacterFields.size(); ++f) {
    if (CharacterFields[f].kind != TFieldKind::Equipment) continue;
    for (QComboBox* list : lists(f)) list->addItem(QStringLiteral(" "));
  }
  for (std::size_t f = 0; f < CharacterFields.size(); ++f) {
    const TCharacterField& field = CharacterFields[f];
    if (field.kind != TFieldKind::Equipment) continue;
    for (int code = field.items.first; code <= field.items.last; ++code) {
      const std::string_view name = ItemNames[static_cast<std::size_t>(code - 1)];
      for (QComboBox* list : lists(f)) list->addItem(CatalogueName(name));
    }
    for (QComboBox* list : lists(f)) {
      list->model()->sort(0, Qt::AscendingOrder);                               // the blank entry sorts first
      list->setItemData(0, QStringLiteral("No item"), Qt::AccessibleTextRole);  // shown blank, spoken
      list->setCurrentIndex(-1);
    }
  }
}

void TfrmPri::ShowCharacter(int index) {
  const TPersonagem& character = FSave->Partidas[FSlot].Personagens[static_cast<std::size_t>(index)];
  const TCharacterControls& who = characters_[static_cast<std::size_t>(index)];
  for (std::size_t f = 0; f < CharacterFields.size(); ++f) {
    const TCharacterField& field = CharacterFields[f];
    QWidget* control = who.fields[f];
    if (control == nullptr) continue;
    switch (field.kind) {
      case TFieldKind::Flag: static_cast<QCheckBox*>(control)->setChecked(character.Get(field) == 1); break;
      case TFieldKind::Number: static_cast<QLineEdit*>(control)->setText(QString::number(character.Get(field))); break;
      case TFieldKind::Equipment:
        SelectByText(static_cast<QComboBox*>(control), character.EquipmentNameOf(field));
        break;
      // A count above the maximum shows at the maximum.
      case TFieldKind::SpellCount: static_cast<QSlider*>(control)->setValue(character.Get(field)); break;
      case TFieldKind::Opaque: break;
    }
  }
  for (const Spells::Kind kind : {Spells::Kind::Battle, Spells::Kind::Map}) {
    if (who.Magic(kind)) MagicSliderChange(index, kind);
  }
}

void TfrmPri::StoreCharacter(int index) {
  TPersonagem& character = FSave->Partidas[FSlot].Personagens[static_cast<std::size_t>(index)];
  const TCharacterControls& who = characters_[static_cast<std::size_t>(index)];
  // Numbers first: a field that does not convert stops the store before
  // anything else of the character changed.
  for (const TFieldKind kind : {TFieldKind::Number, TFieldKind::Flag, TFieldKind::Equipment, TFieldKind::SpellCount}) {
    for (std::size_t f = 0; f < CharacterFields.size(); ++f) {
      const TCharacterField& field = CharacterFields[f];
      QWidget* control = who.fields[f];
      // Bram knows no magic: his two counts pass through untouched.
      if (field.kind != kind || control == nullptr) continue;
      switch (kind) {
        case TFieldKind::Number:
          character.Set(field, static_cast<std::uint16_t>(StrToInt(static_cast<QLineEdit*>(control)->text())));
          break;
        case TFieldKind::Flag: character.Set(field, static_cast<QCheckBox*>(control)->isChecked() ? 1 : 0); break;
        case TFieldKind::Equipment:
          character.SetEquipmentName(field, SelectedText(static_cast<QComboBox*>(control)));
          break;
        case TFieldKind::SpellCount:
          character.SetSpellCount(field, static_cast<std::uint8_t>(static_cast<QSlider*>(control)->value()));
          break;
        case TFieldKind::Opaque: break;
      }
    }
  }
}

void TfrmPri::MagicSliderChange(int index, Spells::Kind kind) {
  const TCharacterControls& who = characters_[static_cast<std::size_t>(index)];
  QSlider* slider = who.Magic(kind);
  QLabel* label = kind == Spells::Kind::Battle ? who.battleNames : who.mapNames;
  label->setText(Spells::Label(index, kind, slider->value()));
  // A screen reader speaks the spells, not the slider's number.
  Accessibility::SetSpokenValue(slider, label->text());
}

// ---- Party roster ---------------------------------------------------------

void TfrmPri::tbrPerPresenteChange() { LayoutRoster(ui->tbrPerPresente->value()); }

void TfrmPri::LayoutRosterLabel(QLabel* label, int pictureLeft) {
  // Each name stands centred under its picture.
  label->move(pictureLeft + Roster::PictureWidth / 2 - label->width() / 2, label->y());
}

void TfrmPri::LayoutRoster(int position) {
  QLabel* pictures[] = {ui->imgVE, ui->imgKI, ui->imgBR, ui->imgZO};
  QLabel* names[] = {ui->lbVE, ui->lbKI, ui->lbBR, ui->lbZO};
  const auto lefts = Roster::PictureLefts(ui->pnPerPre->width(), position);
  for (int i = 0; i < CharacterCount; ++i) {
    const bool shown = i <= position;
    pictures[i]->setVisible(shown);
    names[i]->setVisible(shown);
    if (!shown) continue;  // hidden ones keep their last place
    pictures[i]->move(lefts[static_cast<std::size_t>(i)], pictures[i]->y());
    LayoutRosterLabel(names[i], lefts[static_cast<std::size_t>(i)]);
  }
  // The slider's position 0 to 3 is one to four travellers: a screen reader
  // hears how many and who.
  QStringList travelling;
  for (int i = 0; i <= position && i < CharacterCount; ++i) travelling << names[i]->text();
  Accessibility::SetSpokenValue(ui->tbrPerPresente, QString("%1 %2: %3")
                                                        .arg(travelling.size())
                                                        .arg(travelling.size() == 1 ? "character" : "characters")
                                                        .arg(travelling.join(", ")));
}

void TfrmPri::DrawRosterPictures(bool colour) {
  QLabel* pictures[] = {ui->imgVE, ui->imgKI, ui->imgBR, ui->imgZO};
  for (int i = 0; i < CharacterCount; ++i) {
    pictures[i]->setPixmap(Artwork::PortraitPixmap((colour ? 2 : 6) + i, devicePixelRatioF()));
    pictures[i]->update();
  }
}

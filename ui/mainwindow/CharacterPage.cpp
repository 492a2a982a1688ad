/*
 * Ties the controls of one character's form to that character's record, driven by the
 * CharacterFields table. Build gives the controls their final names and keeps each one in fields_
 * at its field's table index; FillEquipmentLists needs those pointers, so it runs second. Show
 * copies the record into the controls and Store copies them back, both skipping fields whose entry
 * is null. The spell labels follow the sliders, through a signal and once more at the end of Show.
 */
#include "ui/mainwindow/CharacterPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "ui/desktop/Accessibility.h"
#include "ui/desktop/Platform.h"
#include "ui/rules/Convert.h"
#include "ui/widgets/FocusMark.h"
#include "ui_CharacterPage.h"

using Platform::Guard;

namespace {

// How the form's names are filled in: XX in a control's name becomes the
// character's code, Xx in the eight statistic labels' names its label code
// (Kiri's are spelled lbKiEner), {name} in a hint the character's name.
struct TCharacterNames {
  const char* code;
  const char* labelCode;
  const char* name;
};
// In the order of the page index, which also picks the character's entry in MagicLimits and in
// Personagens; the orders must agree.
constexpr std::array<TCharacterNames, CharacterCount> Names{{
    {"VE", "VE", "Vela"},
    {"KI", "Ki", "Kiri"},
    {"BR", "BR", "Bram"},
    {"ZO", "ZO", "Zolt"},
}};

// The first letters of a field's control name (cb in cbVEVivo).
QString ControlPrefix(TFieldKind kind) {
  // The prefix, the character's code and the field's role make the name Build searches for. It
  // also vouches for the control's class: the casts by field kind elsewhere are unchecked.
  switch (kind) {
    case TFieldKind::Flag: return QStringLiteral("cb");
    case TFieldKind::Number: return QStringLiteral("ed");
    case TFieldKind::Equipment: return QStringLiteral("cbx");
    case TFieldKind::SpellCount: return QStringLiteral("tb");
    case TFieldKind::Opaque: break;
  }
  return {};
}

// The match ignores case. A name that is not in the list gives index -1, which leaves nothing
// selected.
void SelectByText(QComboBox* list, const std::string& name) {
  list->setCurrentIndex(list->findText(QString::fromLatin1(name), Qt::MatchFixedString));
}

// No selection gives an empty string, while the blank entry gives its single space.
std::string SelectedText(const QComboBox* list) {
  return list->currentIndex() < 0 ? std::string() : list->currentText().toLatin1().toStdString();
}

}  // namespace

TCharacterPage::TCharacterPage(QWidget* page, int index, QWidget* owner, TFocusMark* focusMark)
    : QObject(page), page_(page), index_(index) {
  Build(owner, focusMark);
  FillEquipmentLists();
}

TCharacterPage::~TCharacterPage() = default;

void TCharacterPage::Build(QWidget* owner, TFocusMark* focusMark) {
  const TCharacterNames& names = Names[static_cast<std::size_t>(index_)];
  Ui::TCharacterPage form;
  // The page keeps the object name it came with, whatever setting up the form does to it.
  const QString pageName = page_->objectName();
  SetUpPageForm(form, page_);
  page_->setObjectName(pageName);

  const TMagicLimits limits = MagicLimits[static_cast<std::size_t>(index_)];
  // Deleted before the searches below, so the sliders and labels are not found, their pointers
  // stay null, and Show, Store and Magic pass the character's magic by.
  if (limits.battle == 0 && limits.map == 0) {
    // No magic at all: the page has no magic controls.
    for (QWidget* magic : std::initializer_list<QWidget*>{form.lbXXMagiBat, form.tbXXMagBat, form.lbXXNomeMagBat,
                                                          form.lbXXMagiMap, form.tbXXMagMap, form.lbXXNomeMagMap}) {
      delete magic;
    }
  } else {
    // Set before any record is shown, because a slider cuts a value down to its maximum.
    form.tbXXMagBat->setMaximum(limits.battle);
    form.tbXXMagMap->setMaximum(limits.map);
    focusMark->Watch(form.tbXXMagBat);
    focusMark->Watch(form.tbXXMagMap);
  }
  // Must come before the fields are looked up, which goes by the final names: tbXXMagBat is
  // tbVEMagBat on Vela's page. The replacement minds case, so XX and Xx stay apart.
  for (QWidget* control : page_->findChildren<QWidget*>()) {
    control->setObjectName(control->objectName().replace("XX", names.code).replace("Xx", names.labelCode));
    control->setToolTip(control->toolTip().replace("{name}", names.name));
  }
  for (std::size_t f = 0; f < CharacterFields.size(); ++f) {
    const TCharacterField& field = CharacterFields[f];
    // An empty role marks a field without a control; its entry stays null.
    if (*field.role == '\0') continue;
    fields_[f] = page_->findChild<QWidget*>(ControlPrefix(field.kind) + names.code + field.role);
    if (fields_[f] && field.kind == TFieldKind::Number) {
      fields_[f]->setToolTip(WithMaximum(fields_[f]->toolTip(), LargestOfWidth(field.width)));
    }
  }
  // Null where the labels were deleted above; ShowSpells is then not called, as there is no slider
  // either.
  battleNames_ = page_->findChild<QLabel*>(QString("lb") + names.code + "NomeMagBat");
  mapNames_ = page_->findChild<QLabel*>(QString("lb") + names.code + "NomeMagMap");
  for (const Spells::Kind kind : {Spells::Kind::Battle, Spells::Kind::Map}) {
    if (QSlider* slider = Magic(kind)) {
      connect(slider, &QSlider::valueChanged, this, Guard(owner, [this, kind](int) { ShowSpells(kind); }));
    }
  }
}

// Each list starts with a single blank: no equipment.
void TCharacterPage::FillEquipmentLists() {
  for (std::size_t f = 0; f < CharacterFields.size(); ++f) {
    const TCharacterField& field = CharacterFields[f];
    if (field.kind != TFieldKind::Equipment) continue;
    // Used without a null check, so an equipment field in the table must have its combo box in the
    // form.
    auto* list = static_cast<QComboBox*>(fields_[f]);
    list->addItem(QStringLiteral(" "));
    // Item codes count from 1 and ItemNames from 0: code 1 is the name at index 0.
    for (int code = field.items.first; code <= field.items.last; ++code) {
      list->addItem(CatalogueName(ItemNames[static_cast<std::size_t>(code - 1)]));
    }
    // After the sort a row number no longer says anything about the item code, which is why
    // equipment is shown and stored by its text.
    list->model()->sort(0, Qt::AscendingOrder);                   // the blank entry sorts first
    list->setItemData(0, tr("No item"), Qt::AccessibleTextRole);  // shown blank, spoken
    // A combo box selects its first entry as soon as it gets one; this takes that back until a
    // record is shown.
    list->setCurrentIndex(-1);
  }
}

QList<QLineEdit*> TCharacterPage::NumberFields(std::size_t width) const {
  QList<QLineEdit*> found;
  for (std::size_t f = 0; f < CharacterFields.size(); ++f) {
    if (CharacterFields[f].kind == TFieldKind::Number && CharacterFields[f].width == width) {
      found << static_cast<QLineEdit*>(fields_[f]);
    }
  }
  return found;
}

// Finds the slider through the table: the battle kind looks for a spell count marked battle, the
// map kind for one not so marked. Null when the character has no magic.
QSlider* TCharacterPage::Magic(Spells::Kind kind) const {
  for (std::size_t f = 0; f < CharacterFields.size(); ++f) {
    const TCharacterField& field = CharacterFields[f];
    if (field.kind == TFieldKind::SpellCount && field.battle == (kind == Spells::Kind::Battle)) {
      return static_cast<QSlider*>(fields_[f]);
    }
  }
  return nullptr;
}

void TCharacterPage::Show(const TPartida& slot) {
  const TPersonagem& character = slot.Personagens[static_cast<std::size_t>(index_)];
  for (std::size_t f = 0; f < CharacterFields.size(); ++f) {
    const TCharacterField& field = CharacterFields[f];
    QWidget* control = fields_[f];
    if (control == nullptr) continue;
    switch (field.kind) {
      // Only the value 1 shows as checked.
      case TFieldKind::Flag: static_cast<QCheckBox*>(control)->setChecked(character.Get(field) == 1); break;
      // Only a value that differs is set (see SetTextIfOther).
      case TFieldKind::Number:
        SetTextIfOther(static_cast<QLineEdit*>(control), QString::number(character.Get(field)));
        break;
      case TFieldKind::Equipment:
        SelectByText(static_cast<QComboBox*>(control), character.EquipmentNameOf(field));
        break;
      // A count above the maximum shows at the maximum.
      case TFieldKind::SpellCount: static_cast<QSlider*>(control)->setValue(character.Get(field)); break;
      case TFieldKind::Opaque: break;
    }
  }
  // A slider signals only when its value changes. If it already stood at the new count, as with 0
  // on a fresh page, the label would otherwise keep its old text.
  for (const Spells::Kind kind : {Spells::Kind::Battle, Spells::Kind::Map}) {
    if (Magic(kind)) ShowSpells(kind);
  }
}

void TCharacterPage::Store(TPartida& slot) const {
  TPersonagem& character = slot.Personagens[static_cast<std::size_t>(index_)];
  // Numbers first: a field that does not convert stops the store before
  // anything else of the character changed.
  for (const TFieldKind kind : {TFieldKind::Number, TFieldKind::Flag, TFieldKind::Equipment, TFieldKind::SpellCount}) {
    // The whole table is walked once for each kind, so the order of the kinds above decides what
    // is written first, not the order of the table.
    for (std::size_t f = 0; f < CharacterFields.size(); ++f) {
      const TCharacterField& field = CharacterFields[f];
      QWidget* control = fields_[f];
      // Bram knows no magic: his two counts pass through untouched.
      if (field.kind != kind || control == nullptr) continue;
      switch (kind) {
        case TFieldKind::Number:
          // Text that is no number makes StrToInt throw, and the exception leaves Store for the
          // caller to handle.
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

// Reaches the controls at every depth, but leaves the page widget's own state alone.
void TCharacterPage::SetEnabled(bool enabled) {
  for (QWidget* widget : page_->findChildren<QWidget*>()) widget->setEnabled(enabled);
}

// Call only when Magic(kind) is not null, as both callers check: slider and label are used
// unchecked. In the slider's signal, value() is already the new count.
void TCharacterPage::ShowSpells(Spells::Kind kind) {
  QSlider* slider = Magic(kind);
  QLabel* label = kind == Spells::Kind::Battle ? battleNames_ : mapNames_;
  label->setText(Spells::Label(index_, kind, slider->value()));
  // A screen reader speaks the spells, not the slider's number.
  Accessibility::SetSpokenValue(slider, label->text());
}

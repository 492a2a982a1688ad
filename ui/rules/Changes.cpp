/*
 * Finds the differences between two sets of slots and copies single ones across. Between walks the
 * slots in ascending order and passes each value, put into words, to Add, which keeps only pairs
 * whose words differ. Each change records where it was found, and Take uses that place, not the
 * words, to copy the stored value. SlotsThatDiffer reduces the same list to slot numbers.
 */
#include "ui/rules/Changes.h"

#include <QCoreApplication>

#include <algorithm>

#include "ui/rules/Spells.h"

namespace Changes {

namespace {

QString YesNo(bool value) {
  return value ? QCoreApplication::translate("Changes", "yes") : QCoreApplication::translate("Changes", "no");
}

QString ItemInWords(const std::string& name) {
  // An empty name and a single blank read the same, so a difference between those two is not
  // reported.
  return name.empty() || name == " " ? QCoreApplication::translate("Changes", "No item") : QString::fromLatin1(name);
}

// A character field's value in words.
QString CharacterValue(const TPersonagem& who, int character, const TCharacterField& field) {
  switch (field.kind) {
    // Only 1 reads as yes; 0 against 2 is therefore no change.
    case TFieldKind::Flag: return YesNo(who.Get(field) == 1);
    case TFieldKind::Equipment: return ItemInWords(who.EquipmentNameOf(field));
    case TFieldKind::SpellCount:
      return Spells::Label(character, field.battle ? Spells::Kind::Battle : Spells::Kind::Map, who.Get(field));
    case TFieldKind::Number:
    case TFieldKind::Opaque: break;
  }
  return QString::number(who.Get(field));
}

void Add(std::vector<TChange>& into, TChange change, const QString& before, const QString& after) {
  // Equality is judged on the words: party values 3 and 5 both read "4 characters" and give no
  // change.
  if (before == after) return;
  change.before = before;
  change.after = after;
  into.push_back(change);
}

// The travellers of a party value in words ("3 characters"); values above 3
// are four travellers, as the roster shows them.
QString PartyInWords(int party) {
  // The stored value is one less than the number of travellers: 0 gives 1, 3 gives 4, and 7 is
  // held to 3 and also gives 4.
  const int travelling = std::clamp(party, 0, CharacterCount - 1) + 1;
  return travelling == 1 ? QCoreApplication::translate("Changes", "1 character")
                         : QCoreApplication::translate("Changes", "%1 characters").arg(travelling);
}

}  // namespace

std::vector<TChange> Between(const TSlots& before, const TSlots& after) {
  std::vector<TChange> changes;
  for (int n = 1; n <= SlotCount; ++n) {
    const TPartida& a = before[n];
    const TPartida& b = after[n];
    // Leaves character at its default, which has to be below 0, since Take treats 0 and above as a
    // character's field.
    const auto slotField = [n](SlotField field) {
      TChange change;
      change.slot = n;
      change.slotField = field;
      return change;
    };
    Add(changes, slotField(SlotField::Title), QString::fromLatin1(a.Title), QString::fromLatin1(b.Title));
    Add(changes, slotField(SlotField::Saved), YesNo(a.IsSaved()), YesNo(b.IsSaved()));
    Add(changes, slotField(SlotField::Money), QString::number(a.Galdors), QString::number(b.Galdors));
    Add(changes, slotField(SlotField::Party), PartyInWords(a.Party), PartyInWords(b.Party));
    for (int i = 0; i < InventorySize; ++i) {
      const auto name = [i](const TCVItems& items) {
        // Past the end of the shorter list the text is empty. Lists are compared place by place,
        // so A, B, C against B, C gives three changes: A to B, B to C, and C to nothing.
        return i < items.Count ? ItemInWords(ItemNameOf(items.Codes[static_cast<std::size_t>(i)])) : QString();
      };
      TChange item = slotField(SlotField::Item);
      item.item = i;
      Add(changes, item, name(a.Items), name(b.Items));
    }
    for (int c = 0; c < CharacterCount; ++c) {
      const TPersonagem& x = a.Personagens[static_cast<std::size_t>(c)];
      const TPersonagem& y = b.Personagens[static_cast<std::size_t>(c)];
      for (std::size_t f = 0; f < CharacterFields.size(); ++f) {
        const TCharacterField& field = CharacterFields[f];
        if (field.kind == TFieldKind::Opaque) continue;  // never edited
        TChange change;
        change.slot = n;
        change.character = c;
        change.characterField = f;
        Add(changes, change, CharacterValue(x, c, field), CharacterValue(y, c, field));
      }
    }
  }
  return changes;
}

void Take(const TChange& change, const TSlots& from, TSlots& into) {
  const TPartida& source = from[change.slot];
  TPartida& target = into[change.slot];
  if (change.character >= 0) {
    const TCharacterField& field = CharacterFields.at(change.characterField);
    const auto c = static_cast<std::size_t>(change.character);
    // Copies the stored number, so a value that the words round off or merge with another arrives
    // exactly.
    target.Personagens[c].Set(field, source.Personagens[c].Get(field));
    return;
  }
  switch (change.slotField) {
    case SlotField::Title: target.Title = source.Title; break;
    case SlotField::Saved: target.Saved = source.Saved; break;
    case SlotField::Money: target.Galdors = source.Galdors; break;
    case SlotField::Party: target.Party = source.Party; break;
    // A place in the list means little alone once items have shifted, so the whole list is copied,
    // which settles the slot's other item changes too.
    case SlotField::Item: target.Items.CopyFrom(source.Items); break;
  }
}

std::vector<int> SlotsThatDiffer(const TSlots& one, const TSlots& other) {
  std::vector<int> differing;
  for (const TChange& change : Between(one, other)) {
    // Between returns changes grouped by ascending slot, so comparing with the last number is
    // enough: changes in slots 2, 2 and 5 give 2 and 5.
    if (differing.empty() || differing.back() != change.slot) differing.push_back(change.slot);
  }
  return differing;
}

}  // namespace Changes

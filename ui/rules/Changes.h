#pragma once
// What differs between two states of the five slots, field by field, with
// the values in words (item and spell names, not codes). The character
// fields come from the model's table (CharacterFields); the slot's own
// fields are its title, Saved, money, travellers and owned items.

#include <QString>

#include <vector>

#include "model/CVsave.h"

namespace Changes {

// A field of the slot itself (character -1 in a change).
enum class SlotField { Title, Saved, Money, Party, Item };

// One changed field: a field of the slot itself (character -1, slotField)
// or of one of its characters (character 0 to 3, characterField).
struct TChange {
  int slot = 0;                            // 1 to 5
  int character = -1;                      // 0 to 3, or -1 for a field of the slot itself
  SlotField slotField = SlotField::Title;  // the slot's field, when character is -1
  std::size_t characterField = 0;          // the CharacterFields index, when character is 0 to 3
  int item = -1;                           // the owned item's position (0 to 23) for SlotField::Item
  bool IsItem() const { return character < 0 && slotField == SlotField::Item; }
  QString before;
  QString after;
};

std::vector<TChange> Between(const TSlots& before, const TSlots& after);

// Puts into `into` the value the change's field has in `from`. An owned
// item stands for the whole list of owned items, which is taken whole.
void Take(const TChange& change, const TSlots& from, TSlots& into);

// The slots (1 to 5) in which two states differ.
std::vector<int> SlotsThatDiffer(const TSlots& one, const TSlots& other);

}  // namespace Changes

#include "model/ItemCatalogue.h"

#include <charconv>

// Position is the code: "Linen Tunic" at index 15 is code 16, so inserting or reordering a name
// shifts the codes after it.
const std::array<std::string_view, ItemCount> ItemNames = {
    // Weapons, codes 1..15
    "Oak Cudgel",
    "Bronze Dagger",
    "Iron Blade",
    "Hunting Spear",
    "Steel Saber",
    "War Hammer",
    "Thorn Whip",
    "Silver Rapier",
    "Ember Axe",
    "Frost Lance",
    "Moon Sickle",
    "Storm Glaive",
    "Rune Falchion",
    "Dusk Katana",
    "Crimson Edge",
    // Armours, codes 16..24
    "Linen Tunic",
    "Hide Vest",
    "Chain Shirt",
    "Scale Coat",
    "Silk Robe",
    "Plate Armour",
    "Mystic Mantle",
    "Dragon Mail",
    "Aurora Plate",
    // Shields, codes 25..32
    "Wood Buckler",
    "Iron Targe",
    "Tower Shield",
    "Mirror Shield",
    "Ember Aegis",
    "Rune Ward",
    "Frost Guard",
    "Star Bulwark",
    // Other items, codes 33..64
    "Herb Leaf",
    "Tonic Flask",
    "Elixir",
    "Ether Drop",
    "Phoenix Quill",
    "Antidote",
    "Smelling Salt",
    "Eye Drops",
    "Warp Stone",
    "Lantern Oil",
    "Rope Coil",
    "Bronze Key",
    "Silver Key",
    "Vault Key",
    "Old Map",
    "Sun Medallion",
    "Moon Amulet",
    "Star Pendant",
    "Ruby Shard",
    "Opal Shard",
    "Iron Ore",
    "Sea Shell",
    "Tent Kit",
    "Smoke Bomb",
    "Fire Scroll",
    "Ice Scroll",
    "Bolt Scroll",
    "Power Seed",
    "Guard Seed",
    "Speed Seed",
    "Lucky Coin",
    "Crown Relic",
};

namespace {
// '#' and digits never occur in catalogue names, so a stand-in cannot collide.
constexpr std::string_view StandInPrefix = "Unknown #";
}  // namespace

std::uint8_t ItemCodeOf(std::string_view name, TItemRange range) {
  for (int code = range.first; code <= range.last; ++code) {
    // The index is unchecked, so the range must stay within 1 to ItemCount.
    if (ItemNames[code - 1] == name) return static_cast<std::uint8_t>(code);
  }
  return 0;
}

std::string ItemNameOf(std::uint8_t code) {
  if (code >= 1 && code <= ItemCount) return std::string(ItemNames[code - 1]);
  // Code 0 lands here too, as "Unknown #0", which StandInCode does not map back.
  return std::string(StandInPrefix) + std::to_string(code);
}

std::optional<std::uint8_t> StandInCode(std::string_view name) {
  if (!name.starts_with(StandInPrefix)) return std::nullopt;
  const std::string_view digits = name.substr(StandInPrefix.size());
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Parsing must use up all the digits: "Unknown #70x" stops early and is refused.
  if (ec != std::errc{} || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
  // Codes up to 64 have real names, and above 255 the cast would wrap, turning 326 into 70.
  if (value <= ItemCount || value > 255) return std::nullopt;
  if (ItemNameOf(static_cast<std::uint8_t>(value)) != name) return std::nullopt;  // no "Unknown #070"
  return static_cast<std::uint8_t>(value);
}

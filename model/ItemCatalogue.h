#pragma once
// The game's item catalogue: code n (1..64) has the name ItemNames[n - 1].
// Weapons, armours and shields are contiguous code ranges; everything above 32
// is an ordinary item that only ever appears in an inventory.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int ItemCount = 64;
extern const std::array<std::string_view, ItemCount> ItemNames;

struct TItemRange {
  std::uint8_t first;
  std::uint8_t last;
};

inline constexpr TItemRange WeaponCodes{1, 15};
inline constexpr TItemRange ArmourCodes{16, 24};
inline constexpr TItemRange ShieldCodes{25, 32};
inline constexpr TItemRange AllItemCodes{1, 64};

// Exact, case-sensitive search of one code range; 0 when the name is not there.
std::uint8_t ItemCodeOf(std::string_view name, TItemRange range);

// A file may hold codes the catalogue does not know (above 64). They keep a
// stand-in name that is in no category and maps back to the same code, so that
// showing and storing an inventory never rewrites a byte the user left alone.
std::string ItemNameOf(std::uint8_t code);
std::optional<std::uint8_t> StandInCode(std::string_view name);

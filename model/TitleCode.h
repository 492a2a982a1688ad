#pragma once
// The game's character code for slot titles. A title block is 36 bytes: a row of
// 18 mark bytes, then a row of 18 glyph bytes. Character k (1..5) uses mark byte
// 4 + 2k and glyph byte 22 + 2k; the other 26 bytes belong to the game.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

inline constexpr std::size_t TitleBlockSize = 36;
inline constexpr std::size_t TitleMaxLength = 5;

// Whether the code has a character of its own for c (a blank is no
// character: it is what every unknown character becomes). The window's
// title field accepts exactly these.
bool IsTitleCharacter(char c);

std::string DecodeTitle(std::span<const std::uint8_t, TitleBlockSize> block);

// Writes only the ten title bytes. Characters past the fifth are ignored.
void EncodeTitle(std::span<std::uint8_t, TitleBlockSize> block, const std::string& title);

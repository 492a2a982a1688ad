/*
 * Translates five-character titles between text and a block's two byte rows. Both directions go
 * cell by cell, one mark and one glyph byte at shared offsets. EncodeChar also decides which
 * characters count as valid, so its table and DecodeCell's must change together.
 */
#include "model/TitleCode.h"

namespace {

constexpr std::uint8_t Blank = 0xC0;

constexpr std::size_t MarkOffset(std::size_t k) { return 4 + 2 * k; }
constexpr std::size_t GlyphOffset(std::size_t k) { return 22 + 2 * k; }

char DecodeCell(std::uint8_t mark, std::uint8_t glyph) {
  // Quotes sit in the mark row beside a blank glyph; with any other glyph the mark is ignored.
  if (glyph == Blank) {
    if (mark == 0xE5) return '\'';
    if (mark == 0xEB) return '"';
    return ' ';
  }
  if (glyph >= 0xC1 && glyph <= 0xCA) return static_cast<char>(glyph - 0x91);
  // 0xCB - 0x8A = 0x41, 'A'.
  if (glyph >= 0xCB && glyph <= 0xE4) return static_cast<char>(glyph - 0x8A);
  switch (glyph) {
    case 0xE5: return ',';
    case 0xE6: return ';';
    case 0xE7: return '.';
    case 0xE8: return '!';
    case 0xE9: return '?';
    case 0xEA: return '-';
    // Wraps modulo 256: glyph 0x00 gives 0x76, 'v', which EncodeChar would turn into a blank.
    default: return static_cast<char>(static_cast<std::uint8_t>(glyph - 0x8A));
  }
}

struct Cell {
  std::uint8_t mark;
  std::uint8_t glyph;
};

Cell EncodeChar(char c) {
  switch (c) {
    case '!': return {Blank, 0xE8};
    case '"': return {0xEB, Blank};
    case '\'': return {0xE5, Blank};
    case ',': return {Blank, 0xE5};
    case '-': return {Blank, 0xEA};
    case '.': return {Blank, 0xE7};
    case ';': return {Blank, 0xE6};
    case '?': return {Blank, 0xE9};
    default: break;
  }
  if (c >= '0' && c <= '9') return {Blank, static_cast<std::uint8_t>(c + 0x91)};
  if (c >= 'A' && c <= 'Z') return {Blank, static_cast<std::uint8_t>(c + 0x8A)};
  return {Blank, Blank};
}

}  // namespace

bool IsTitleCharacter(char c) {
  // Space and lower-case letters encode as two blanks, so they are refused.
  const Cell cell = EncodeChar(c);
  return cell.mark != Blank || cell.glyph != Blank;
}

std::string DecodeTitle(std::span<const std::uint8_t, TitleBlockSize> block) {
  std::string title;
  for (std::size_t k = 1; k <= TitleMaxLength; ++k) {
    title += DecodeCell(block[MarkOffset(k)], block[GlyphOffset(k)]);
  }
  while (!title.empty() && title.back() == ' ') title.pop_back();
  return title;
}

void EncodeTitle(std::span<std::uint8_t, TitleBlockSize> block, const std::string& title) {
  for (std::size_t k = 1; k <= TitleMaxLength; ++k) {
    // Padding clears a longer earlier title: "AB" blanks cells 3 to 5.
    const Cell cell = k <= title.size() ? EncodeChar(title[k - 1]) : Cell{Blank, Blank};
    block[MarkOffset(k)] = cell.mark;
    block[GlyphOffset(k)] = cell.glyph;
  }
}

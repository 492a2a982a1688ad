#pragma once
// The one builder of save images for the tests, the fuzzers' seeds and the
// real-display helpers: images generated from a seed, so nothing needs a
// binary fixture. Its offsets are written out from the format's description,
// apart from the model's tables, so that a wrong table is caught. No Qt.

#include <cstdint>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/CVsave.h"

namespace TestImages {

inline constexpr std::string_view Signature = "CRIMSON VAULT         BACKUP RAMPROGRAMMED BY          KARO TELM";

inline std::size_t TitleBlock(int slot) { return 238 + 36 * static_cast<std::size_t>(slot); }
inline std::size_t SavedFlag(int slot) { return 512 + static_cast<std::size_t>(slot); }
inline std::size_t Record(int slot, int character) {
  return 1024 * static_cast<std::size_t>(slot) + 256 + 16 * static_cast<std::size_t>(character);
}
inline std::size_t Inventory(int slot) { return 1024 * static_cast<std::size_t>(slot) + 448; }
inline std::size_t Money(int slot) { return 1024 * static_cast<std::size_t>(slot) + 480; }
// A little-endian 16-bit field of an image (money).
inline int Word(const TImage& image, std::size_t offset) { return image[offset] | image[offset + 1] << 8; }
// The money of a slot in an image.
inline std::uint16_t MoneyIn(const TImage& image, int slot) {
  return static_cast<std::uint16_t>(Word(image, Money(slot)));
}
inline std::size_t PartyByte(int slot) { return 1024 * static_cast<std::size_t>(slot) + 496; }
// The bytes of a title block that hold the title: the two rows of five
// characters, each character in the second byte of its pair.
inline bool IsTitleCharacter(std::size_t inBlock) {
  return (inBlock >= 6 && inBlock <= 14 && inBlock % 2 == 0) || (inBlock >= 24 && inBlock <= 32 && inBlock % 2 == 0);
}

// Which bytes of an image of size bytes the document interprets: the Saved
// flags, the character records, items, money and party size, and the
// titles' characters. Every other byte must be written back as read.
inline std::vector<bool> ModelledBytes(std::size_t size) {
  std::vector<bool> modelled(size, false);
  const auto mark = [&](std::size_t at, std::size_t count) {
    for (std::size_t i = at; i < at + count && i < size; ++i) modelled[i] = true;
  };
  for (int s = 1; s <= 5; ++s) {
    mark(SavedFlag(s), 1);
    mark(Record(s, 0), 4 * 16);
    mark(Inventory(s), 24);
    mark(Money(s), 2);
    mark(PartyByte(s), 1);
    for (std::size_t k = 0; k < 36; ++k) {
      if (IsTitleCharacter(k)) mark(TitleBlock(s) + k, 1);
    }
  }
  return modelled;
}

// Whether a byte of an image lies in a title (which a save writes back in
// the encoder's form, not always as read).
inline bool IsTitleByte(std::size_t offset) {
  for (int s = 1; s <= 5; ++s) {
    if (offset >= TitleBlock(s) && offset < TitleBlock(s) + 36) return IsTitleCharacter(offset - TitleBlock(s));
  }
  return false;
}

// The character record's field held in member, as the window finds it in
// the model's table to show and store it.
inline const TCharacterField& FieldOf(std::uint8_t TPersonagem::*member) {
  for (const TCharacterField& field : CharacterFields) {
    if (field.byte == member) return field;
  }
  throw std::logic_error("no field holds that member");
}

// Random bytes everywhere, then the signature.
inline TImage Random(std::size_t size, std::uint32_t seed) {
  std::mt19937 random(seed);
  TImage image(size);
  for (auto& byte : image) byte = static_cast<std::uint8_t>(random());
  std::copy(Signature.begin(), Signature.end(), image.begin());
  return image;
}

// A plausible save: random filler, titles in the encoder's form, catalogue
// codes in the inventories and equipment, small party values.
inline TImage Plausible(std::uint32_t seed, std::size_t size = 16384) {
  std::mt19937 random(seed);
  TImage image = Random(size, seed);
  const char* titles[] = {"HERO", "", "A'B\"C", "12345", "Z-9?!"};
  for (int s = 1; s <= 5; ++s) {
    std::span<std::uint8_t, 36> block(image.data() + TitleBlock(s), 36);
    EncodeTitle(block, titles[s - 1]);
    image[SavedFlag(s)] = static_cast<std::uint8_t>(random() % 2);
    image[PartyByte(s)] = static_cast<std::uint8_t>(random() % 4);
    const int count = static_cast<int>(random() % 25);
    for (int p = 0; p < 24; ++p) {
      image[Inventory(s) + p] = p < count ? static_cast<std::uint8_t>(1 + random() % 64) : 0;
    }
    for (int c = 0; c < 4; ++c) {
      const std::size_t r = Record(s, c);
      image[r + 0] = static_cast<std::uint8_t>(random() % 2);
      image[r + 10] = static_cast<std::uint8_t>(random() % 16);
      image[r + 11] = static_cast<std::uint8_t>(random() % 2 ? 16 + random() % 9 : 0);
      image[r + 12] = static_cast<std::uint8_t>(random() % 2 ? 25 + random() % 8 : 0);
      // Magic counts within what each character can learn (Bram's are his own).
      const int battleLimit[] = {5, 4, 255, 5}, mapLimit[] = {2, 3, 255, 5};
      image[r + 14] = static_cast<std::uint8_t>(random() % (battleLimit[c] + 1));
      image[r + 15] = static_cast<std::uint8_t>(random() % (mapLimit[c] + 1));
    }
  }
  return image;
}

// The image that saving an opened image must produce: the same bytes, except
// title blocks, which come back in the encoder's form for their decoded title.
inline TImage Canonical(TImage image) {
  for (int s = 1; s <= 5; ++s) {
    std::span<std::uint8_t, 36> block(image.data() + TitleBlock(s), 36);
    EncodeTitle(block, DecodeTitle(block));
  }
  return image;
}

// The image of the real-display tests: random filler, titles SLOT1 to
// SLOT5, every slot saved with four travellers and six items (codes 33 to
// 38), every character alive with the same statistics and nothing equipped.
inline TImage Showcase() {
  TImage image = Random(16384, 2024);
  for (int s = 1; s <= 5; ++s) {
    EncodeTitle(std::span<std::uint8_t, 36>(image.data() + TitleBlock(s), 36), "SLOT" + std::to_string(s));
    image[SavedFlag(s)] = 1;
    image[PartyByte(s)] = 3;
    for (int p = 0; p < 24; ++p) image[Inventory(s) + p] = static_cast<std::uint8_t>(p < 6 ? 33 + p : 0);
    for (int c = 0; c < 4; ++c) {
      // Byte 13, which the editor does not show, keeps its filler.
      const std::uint8_t record[13] = {1, 50, 20, 0x10, 0x27, 12, 80, 40, 30, 25, 0, 0, 0};
      std::copy(record, record + 13, image.begin() + static_cast<std::ptrdiff_t>(Record(s, c)));
      image[Record(s, c) + 14] = 0;
      image[Record(s, c) + 15] = 0;
    }
  }
  return image;
}

}  // namespace TestImages

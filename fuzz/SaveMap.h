#pragma once
// Which bytes of a save image the document interprets, worked out from the
// file map independently of the model's own code.

#include <cstddef>
#include <vector>

inline std::vector<bool> ModelledBytes(std::size_t size) {
  std::vector<bool> modelled(size, false);
  const auto mark = [&](std::size_t at, std::size_t count) {
    for (std::size_t i = at; i < at + count && i < size; ++i) modelled[i] = true;
  };
  for (std::size_t s = 1; s <= 5; ++s) {
    mark(512 + s, 1);
    mark(1024 * s + 256, 64);
    mark(1024 * s + 448, 24);
    mark(1024 * s + 480, 2);
    mark(1024 * s + 496, 1);
    for (std::size_t k = 1; k <= 5; ++k) {
      mark(238 + 36 * s + 4 + 2 * k, 1);
      mark(238 + 36 * s + 22 + 2 * k, 1);
    }
  }
  return modelled;
}

inline bool IsTitleByte(std::size_t offset) {
  for (std::size_t s = 1; s <= 5; ++s) {
    const std::size_t block = 238 + 36 * s;
    if (offset < block || offset >= block + 36) continue;
    const std::size_t k = offset - block;
    return (k >= 6 && k <= 14 && k % 2 == 0) || (k >= 24 && k <= 32 && k % 2 == 0);
  }
  return false;
}

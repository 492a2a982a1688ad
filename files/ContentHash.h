#pragma once
// A 64-bit hash of a file's content (XXH3, from libxxhash), the same however
// the bytes are split into pieces: it tells a file whose content changed from
// one only touched.

#include <cstdint>
#include <memory>
#include <span>

class TContentHash {
 public:
  TContentHash();
  ~TContentHash();
  TContentHash(const TContentHash&) = delete;
  TContentHash& operator=(const TContentHash&) = delete;

  void Add(std::span<const std::uint8_t> bytes);
  std::uint64_t Value() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

std::uint64_t HashOf(std::span<const std::uint8_t> bytes);

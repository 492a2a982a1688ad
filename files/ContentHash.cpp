#include "files/ContentHash.h"

#include <xxhash.h>

#include <new>

void TContentHash::Free::operator()(XXH3_state_s* state) const { XXH3_freeState(state); }

TContentHash::TContentHash() : state_(XXH3_createState()) {
  if (!state_ || XXH3_64bits_reset(state_.get()) != XXH_OK) throw std::bad_alloc();
}

TContentHash::~TContentHash() = default;

void TContentHash::Add(std::span<const std::uint8_t> bytes) {
  XXH3_64bits_update(state_.get(), bytes.data(), bytes.size());
}

std::uint64_t TContentHash::Value() const { return XXH3_64bits_digest(state_.get()); }

std::uint64_t HashOf(std::span<const std::uint8_t> bytes) { return XXH3_64bits(bytes.data(), bytes.size()); }

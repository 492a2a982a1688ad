#include "files/ContentHash.h"

// xxHash compiled in from its header: the same code on every system, and
// the bulk of the hashing (ContentHashAvx2.cpp) can be built for the wider
// vector unit most processors have, chosen when the program runs. Every
// implementation gives the same values.
#define XXH_INLINE_ALL
#include <xxhash.h>

#include <new>

#include "files/ContentHashAvx2.h"

namespace {

bool HasAvx2() {
#if defined(CVSE_HASH_AVX2)
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
#else
  return false;
#endif
}

}  // namespace

struct TContentHash::State {
  XXH3_state_t xxh3;
};

TContentHash::TContentHash() : state_(std::make_unique<State>()) {
  if (XXH3_64bits_reset(&state_->xxh3) != XXH_OK) throw std::bad_alloc();
}

TContentHash::~TContentHash() = default;

void TContentHash::Add(std::span<const std::uint8_t> bytes) {
#if defined(CVSE_HASH_AVX2)
  if (HasAvx2()) return ContentHashAvx2::Update(&state_->xxh3, bytes.data(), bytes.size());
#endif
  XXH3_64bits_update(&state_->xxh3, bytes.data(), bytes.size());
}

std::uint64_t TContentHash::Value() const { return XXH3_64bits_digest(&state_->xxh3); }

std::uint64_t HashOf(std::span<const std::uint8_t> bytes) {
#if defined(CVSE_HASH_AVX2)
  if (HasAvx2()) return ContentHashAvx2::Hash(bytes.data(), bytes.size());
#endif
  return XXH3_64bits(bytes.data(), bytes.size());
}

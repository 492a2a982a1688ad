#include "files/ContentHash.h"

#if defined(CVSE_XXHASH_INLINE)
#define XXH_INLINE_ALL  // the library's header alone, where no built library is at hand (cross builds)
#endif
#include <xxhash.h>

#include <new>

struct TContentHash::State {
  XXH3_state_t* xxh3 = XXH3_createState();
  ~State() { XXH3_freeState(xxh3); }
};

TContentHash::TContentHash() : state_(std::make_unique<State>()) {
  if (!state_->xxh3 || XXH3_64bits_reset(state_->xxh3) != XXH_OK) throw std::bad_alloc();
}

TContentHash::~TContentHash() = default;

void TContentHash::Add(std::span<const std::uint8_t> bytes) {
  XXH3_64bits_update(state_->xxh3, bytes.data(), bytes.size());
}

std::uint64_t TContentHash::Value() const { return XXH3_64bits_digest(state_->xxh3); }

std::uint64_t HashOf(std::span<const std::uint8_t> bytes) { return XXH3_64bits(bytes.data(), bytes.size()); }

#pragma once
// The content hash's bulk work for processors with AVX2, built apart with
// the flags for it and called only where the processor has it. Internal to
// files/.

#include <cstddef>
#include <cstdint>

namespace ContentHashAvx2 {

// XXH3, 64 bits: the same values as the default build.
std::uint64_t Hash(const void* bytes, std::size_t size);
// Adds bytes to a state made by the default build (an XXH3_state_t).
void Update(void* state, const void* bytes, std::size_t size);

}  // namespace ContentHashAvx2

// Built with -mavx2: nothing here but xxHash's own static functions, so no
// code built for AVX2 can be shared with (and run by) the rest of the
// program on a processor without it.
#include "files/ContentHashAvx2.h"

#define XXH_INLINE_ALL
#define XXH_VECTOR XXH_AVX2
#include <xxhash.h>

namespace ContentHashAvx2 {

std::uint64_t Hash(const void* bytes, std::size_t size) { return XXH3_64bits(bytes, size); }

void Update(void* state, const void* bytes, std::size_t size) {
  XXH3_64bits_update(static_cast<XXH3_state_t*>(state), bytes, size);
}

}  // namespace ContentHashAvx2

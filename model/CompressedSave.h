#pragma once
// The compressed form some emulator front ends write saves in: a chunked
// zlib container. A 20-byte header (the 8 bytes "#RZIPv", version 1, "#"; the
// chunk size as a 32-bit little-endian number; the whole data's size as a
// 64-bit little-endian number), then per chunk its compressed size as a
// 32-bit little-endian number and that many bytes of one zlib stream holding
// at most one chunk of the data.
//
// The container is outside input: every declared size is checked against a
// bound before anything is allocated, and more or less data than declared
// is damage, never guessed around.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "files/SafeFile.h"

namespace CompressedSave {

inline constexpr std::size_t HeaderSize = 20;
inline constexpr std::size_t MagicSize = 8;
inline constexpr std::uint8_t Magic[MagicSize] = {'#', 'R', 'Z', 'I', 'P', 'v', 1, '#'};
inline constexpr std::uint32_t DefaultChunkSize = 131072;
// No save comes near these; a file that declares more is refused before
// anything is allocated. zlib cannot shrink data beyond about 1032 to 1, so
// the data's size is also bounded by the file's.
inline constexpr std::uint32_t LargestChunk = std::uint32_t{64} << 20;
inline constexpr std::uint64_t LargestData = std::uint64_t{64} << 20;
inline constexpr std::uint64_t LargestRatio = 1100;
// The largest compressed file read at all.
inline constexpr std::uint64_t LargestFile = LargestData;

// Why a file in this form cannot be read, in words for the user.
class EDamaged : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether the bytes start with the container's 8-byte mark (any version:
// "#RZIPv" and "#" around the version byte).
bool LooksCompressed(std::span<const std::uint8_t> head);
// The chunk size a container's header declares, when the header is whole
// and the size within bounds.
std::optional<std::uint32_t> DeclaredChunkSize(std::span<const std::uint8_t> head);

struct TDecoded {
  TBytes data;
  std::uint32_t chunkSize = DefaultChunkSize;
};
// The data the container holds, with its chunk size. Throws EDamaged.
TDecoded Decode(std::span<const std::uint8_t> file);
// A container whose writer was stopped before it wrote the data's size into
// the header (a front end writing in place writes 0 there first, then the
// chunks, then the size): the data its chunks hold when they are whole,
// each a complete zlib stream of a whole chunk (the last one of at most a
// chunk) and the file ending with the last one, and the header declaring
// less than that. Nothing beyond whole chunks is taken. Throws EDamaged.
TDecoded DecodeCutShort(std::span<const std::uint8_t> file);
// The data in the container, in chunks of chunkSize (1 to LargestChunk),
// each deflated at zlib's level 6.
TBytes Encode(std::span<const std::uint8_t> data, std::uint32_t chunkSize = DefaultChunkSize);

}  // namespace CompressedSave

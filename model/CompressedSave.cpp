/*
 * Reads and writes a save's compressed container: a header with a mark, a chunk size and a total
 * data size, then zlib streams, each behind its 4-byte length. Decode takes the header at its word
 * and requires the chunks to match it exactly, while DecodeCutShort follows the chunks to the end
 * of the file and accepts only data that outgrew the declared total. Both walk the file with one
 * offset that never passes its end, and hand each stream to a helper that inflates it in a single
 * call. Bad content raises EDamaged and a lack of memory raises std::bad_alloc, so callers can
 * tell the two apart. Encode writes the layout that Decode reads.
 */
#include "model/CompressedSave.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <new>

#include "files/Words.h"

namespace CompressedSave {

namespace {

// Affects only the size and speed of writing: zlib inflates a stream of any level, so changing it
// leaves existing files readable.
constexpr int Level = 6;

// Lowest byte first: 00 40 00 00 gives 0x4000, or 16384. Each byte is widened before the shift,
// since shifting an int by 32 or more would be undefined. There is no bounds check here, so
// callers first make sure that at + width lies inside bytes.
std::uint64_t ReadLittle(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t width) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < width; ++i) value |= std::uint64_t{bytes[at + i]} << (8 * i);
  return value;
}

// The inverse of ReadLittle: 300 in width 4 becomes 2C 01 00 00. Bits beyond width bytes are
// dropped.
void AppendLittle(TBytes& out, std::uint64_t value, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

[[noreturn]] void Damaged(const std::string& why) { throw EDamaged(why); }

// Loops count chunks from 0, messages from 1.
std::size_t ChunkNumber(std::size_t index) { return index + 1; }

// One chunk's zlib stream set up to inflate into `into`, ended with the
// object.
struct TInflating {
  TInflating(std::span<const std::uint8_t> stream, std::span<std::uint8_t> into) {
    // When this throws, the destructor does not run, which is right because no stream was set up
    // to be ended.
    if (inflateInit(&z) != Z_OK) throw std::bad_alloc();
    z.next_in = const_cast<Bytef*>(stream.data());  // zlib's interface is not const, it only reads
    // The narrowing loses nothing: a stream's length comes from a 4-byte field.
    z.avail_in = static_cast<uInt>(stream.size());
    z.next_out = into.data();
    z.avail_out = static_cast<uInt>(into.size());
  }
  ~TInflating() { inflateEnd(&z); }
  // A copy would share zlib's internal state and end it twice.
  TInflating(const TInflating&) = delete;
  TInflating& operator=(const TInflating&) = delete;
  // Zeroed because inflateInit reads the allocator fields: null ones select zlib's own allocator.
  z_stream z{};
};

// Inflates one chunk's zlib stream into exactly `into` (its expected size):
// the stream must end there, use every byte it was given, and hold no more.
void InflateChunk(std::span<const std::uint8_t> stream, std::span<std::uint8_t> into, std::size_t index) {
  TInflating inflating(stream, into);
  z_stream& z = inflating.z;
  // The whole input and the whole output buffer are present, so Z_FINISH can ask for the complete
  // stream in one call.
  int result = inflate(&z, Z_FINISH);
  if (result == Z_STREAM_END) {
    if (z.avail_out != 0) {
      Damaged(Words::Say("Save", "chunk %1 holds %2 bytes where %3 were expected")
                  .Arg(ChunkNumber(index))
                  .Arg(into.size() - z.avail_out)
                  .Arg(into.size()));
    }
    if (z.avail_in != 0)
      Damaged(Words::Say("Save", "chunk %1 has %2 bytes after its data").Arg(ChunkNumber(index)).Arg(z.avail_in));
    return;
  }
  // zlib gives no message for a stream that needs a preset dictionary.
  if (result == Z_NEED_DICT) {
    Damaged(Words::Say("Save", "chunk %1 is not valid zlib data (it needs a preset dictionary, which saves never use)")
                .Arg(ChunkNumber(index)));
  }
  if (result == Z_DATA_ERROR || result == Z_STREAM_ERROR) {
    Damaged(Words::Say("Save", "chunk %1 is not valid zlib data (%2)")
                .Arg(ChunkNumber(index))
                .Arg(z.msg != nullptr ? std::string(z.msg) : Words::Say("Save", "unknown error").str()));
  }
  // Running out of memory says nothing about the file, so it is not reported as damage.
  if (result == Z_MEM_ERROR) throw std::bad_alloc();
  // Z_BUF_ERROR: the output is full while the stream goes on, or the input
  // ran out before the stream ended.
  if (z.avail_out == 0 && z.avail_in != 0) {
    // A spare byte of output shows whether more data follows. With 4096 bytes expected and 4097 in
    // the stream, the extra byte lands in probe and avail_out falls to 0; if the stream merely had
    // its end left to read, probe stays unused and the chunk is accepted.
    std::uint8_t probe = 0;
    z.next_out = &probe;
    z.avail_out = 1;
    result = inflate(&z, Z_FINISH);
    if (result != Z_STREAM_END || z.avail_out == 0) {
      Damaged(Words::Say("Save", "chunk %1 holds more than the %2 bytes expected")
                  .Arg(ChunkNumber(index))
                  .Arg(into.size()));
    }
    if (z.avail_in != 0)
      Damaged(Words::Say("Save", "chunk %1 has %2 bytes after its data").Arg(ChunkNumber(index)).Arg(z.avail_in));
    return;
  }
  Damaged(Words::Say("Save", "chunk %1 ends in the middle of its zlib data").Arg(ChunkNumber(index)));
}

// Inflates one chunk's zlib stream into `into`, which it may fill only in
// part; returns how many bytes it holds. The stream must end, use every byte
// it was given, and hold no more than `into` takes.
std::size_t InflateAtMost(std::span<const std::uint8_t> stream, std::span<std::uint8_t> into, std::size_t index) {
  TInflating inflating(stream, into);
  z_stream& z = inflating.z;
  const int result = inflate(&z, Z_FINISH);
  if (result == Z_MEM_ERROR) throw std::bad_alloc();
  // Unlike InflateChunk, a full buffer needs no second try here: anything but a finished stream is
  // refused with one message.
  if (result != Z_STREAM_END)
    Damaged(Words::Say("Save", "chunk %1 is not a whole zlib stream of at most one chunk").Arg(ChunkNumber(index)));
  if (z.avail_in != 0)
    Damaged(Words::Say("Save", "chunk %1 has %2 bytes after its data").Arg(ChunkNumber(index)).Arg(z.avail_in));
  // What was not left over: a 4096-byte buffer with 1000 bytes still free held 3096.
  return into.size() - z.avail_out;
}

}  // namespace

// Byte 6 of the mark is the version and is skipped, so a container of another version still counts
// as compressed and Decode can name that version in its message.
bool LooksCompressed(std::span<const std::uint8_t> head) {
  if (head.size() < MagicSize) return false;
  for (std::size_t i = 0; i < MagicSize; ++i) {
    if (i != 6 && head[i] != Magic[i]) return false;
  }
  return true;
}

// Needs only the header, not the chunks. It does not compare the version byte, so a value here
// does not mean that Decode will accept the file.
std::optional<std::uint32_t> DeclaredChunkSize(std::span<const std::uint8_t> head) {
  if (head.size() < HeaderSize || !LooksCompressed(head)) return std::nullopt;
  const std::uint64_t chunkSize = ReadLittle(head, 8, 4);
  if (chunkSize == 0 || chunkSize > LargestChunk) return std::nullopt;
  return static_cast<std::uint32_t>(chunkSize);
}

TDecoded Decode(std::span<const std::uint8_t> file) {
  if (file.size() < HeaderSize) {
    Damaged(Words::Say("Save", "its header is cut short (%1 of %2 bytes)").Arg(file.size()).Arg(HeaderSize));
  }
  if (!LooksCompressed(file)) Damaged(Words::Say("Save", "it does not start with the mark of the compressed form"));
  if (file[6] != Magic[6]) Damaged(Words::Say("Save", "its version %1 is not known (only 1 is)").Arg(file[6]));
  const std::uint64_t chunkSize = ReadLittle(file, 8, 4);
  const std::uint64_t total = ReadLittle(file, 12, 8);
  if (chunkSize == 0) Damaged(Words::Say("Save", "its chunk size is 0"));
  if (chunkSize > LargestChunk) Damaged(Words::Say("Save", "its chunk size of %1 bytes is too large").Arg(chunkSize));
  // Cannot wrap below zero, as shorter files were refused above.
  const std::uint64_t bodySize = file.size() - HeaderSize;
  // Must come before the resize below, or a few header bytes could demand a huge allocation.
  if (total > LargestData || total > bodySize * LargestRatio) {
    Damaged(Words::Say("Save", "it declares %1 bytes of data, more than its %2 bytes can hold")
                .Arg(total)
                .Arg(file.size()));
  }

  TDecoded decoded;
  decoded.chunkSize = static_cast<std::uint32_t>(chunkSize);
  decoded.data.resize(static_cast<std::size_t>(total));
  std::size_t at = HeaderSize;
  std::size_t done = 0;
  // Runs until the declared total is reached, so a total of 0 reads no chunk. At the top of each
  // pass, at is no larger than file.size(), which keeps the subtractions below from wrapping.
  for (std::size_t index = 0; done < total; ++index) {
    if (file.size() - at < 4) {
      Damaged(
          Words::Say("Save", "chunk %1 is missing (%2 of %3 bytes read)").Arg(ChunkNumber(index)).Arg(done).Arg(total));
    }
    const std::uint64_t size = ReadLittle(file, at, 4);
    at += 4;
    if (size == 0) Damaged(Words::Say("Save", "chunk %1 is empty").Arg(ChunkNumber(index)));
    // Compared with what remains rather than by adding to at, so the sum cannot overflow and
    // subspan stays in range.
    if (size > file.size() - at) {
      Damaged(Words::Say("Save", "chunk %1 is cut short (%2 of %3 bytes)")
                  .Arg(ChunkNumber(index))
                  .Arg(file.size() - at)
                  .Arg(size));
    }
    // Every chunk but the last must be full. A total of 10000 with chunks of 4096 expects 4096,
    // 4096 and then 1808.
    const std::size_t expected = static_cast<std::size_t>(std::min<std::uint64_t>(chunkSize, total - done));
    InflateChunk(file.subspan(at, static_cast<std::size_t>(size)), std::span(decoded.data).subspan(done, expected),
                 index);
    at += static_cast<std::size_t>(size);
    done += expected;
  }
  // Trailing bytes are refused here; they are also what a file looks like when its header declares
  // less than its chunks hold, the case DecodeCutShort takes.
  if (at != file.size()) {
    Damaged(Words::Say("Save", "%1 bytes follow the last chunk, beyond the %2 bytes declared")
                .Arg(file.size() - at)
                .Arg(total));
  }
  return decoded;
}

TDecoded DecodeCutShort(std::span<const std::uint8_t> file) {
  if (file.size() < HeaderSize || !LooksCompressed(file) || file[6] != Magic[6]) {
    Damaged(Words::Say("Save", "it is not a container of the known version"));
  }
  if (file.size() > LargestFile) Damaged(Words::Say("Save", "it is larger than any save"));
  const std::uint64_t chunkSize = ReadLittle(file, 8, 4);
  const std::uint64_t declared = ReadLittle(file, 12, 8);
  if (chunkSize == 0 || chunkSize > LargestChunk)
    Damaged(Words::Say("Save", "its chunk size of %1 bytes is out of range").Arg(chunkSize));
  TDecoded decoded;
  decoded.chunkSize = static_cast<std::uint32_t>(chunkSize);
  // Bounded by what the file can hold, as Decode bounds the declared size,
  // before anything is allocated: a chunk that would inflate past it is
  // damage all the same.
  const std::uint64_t bodySize = file.size() - HeaderSize;
  TBytes chunk(static_cast<std::size_t>(std::min(chunkSize, bodySize * LargestRatio)));
  std::size_t at = HeaderSize;
  bool lastSeen = false;
  // The end of the file, not the declared total, ends this loop, so the last chunk must finish
  // exactly there.
  for (std::size_t index = 0; at < file.size(); ++index) {
    // Tested on the next pass, so a short chunk is accepted only when nothing follows it.
    if (lastSeen) Damaged(Words::Say("Save", "a chunk shorter than the chunk size is not the last one"));
    if (file.size() - at < 4) Damaged(Words::Say("Save", "chunk %1 is cut short").Arg(ChunkNumber(index)));
    const std::uint64_t size = ReadLittle(file, at, 4);
    at += 4;
    if (size == 0 || size > file.size() - at)
      Damaged(Words::Say("Save", "chunk %1 is cut short or empty").Arg(ChunkNumber(index)));
    const std::size_t got = InflateAtMost(file.subspan(at, static_cast<std::size_t>(size)), chunk, index);
    if (got == 0) Damaged(Words::Say("Save", "chunk %1 is empty").Arg(ChunkNumber(index)));
    // The total is not known beforehand, so the limit is checked before each append.
    if (decoded.data.size() + got > LargestData) Damaged(Words::Say("Save", "it holds more data than any save"));
    decoded.data.insert(decoded.data.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
    // With chunks of 4096, one that yields 4096 may be followed by another, one that yields 1808
    // may not.
    lastSeen = got < chunkSize;
    at += static_cast<std::size_t>(size);
  }
  // A header declaring 0 over 16384 bytes of chunks passes. One declaring 16384 or more over the
  // same chunks is refused, since its total does not lag behind the data.
  if (decoded.data.size() <= declared) Damaged(Words::Say("Save", "its chunks hold no more than the header declares"));
  return decoded;
}

// Empty data gives a header without chunks, which Decode reads back as empty. A chunk size outside
// the range Decode accepts is the caller's error, hence invalid_argument and not EDamaged.
TBytes Encode(std::span<const std::uint8_t> data, std::uint32_t chunkSize) {
  if (chunkSize == 0 || chunkSize > LargestChunk) throw std::invalid_argument("chunk size out of range");
  TBytes out;
  out.insert(out.end(), std::begin(Magic), std::end(Magic));
  AppendLittle(out, chunkSize, 4);
  AppendLittle(out, data.size(), 8);
  // compressBound gives the worst case for a full chunk, so one buffer serves every piece, even
  // data that does not shrink.
  TBytes buffer(compressBound(chunkSize));
  for (std::size_t done = 0; done < data.size();) {
    const std::size_t piece = std::min<std::size_t>(chunkSize, data.size() - done);
    // Set anew for each piece: compress2 takes the buffer's capacity in size and replaces it with
    // the compressed length.
    uLongf size = static_cast<uLongf>(buffer.size());
    const int result = compress2(buffer.data(), &size, data.data() + done, static_cast<uLong>(piece), Level);
    if (result == Z_MEM_ERROR) throw std::bad_alloc();
    if (result != Z_OK) throw std::logic_error("zlib could not compress a chunk");
    AppendLittle(out, size, 4);
    out.insert(out.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size));
    done += piece;
  }
  return out;
}

}  // namespace CompressedSave

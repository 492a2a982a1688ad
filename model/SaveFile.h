#pragma once
// Whole-file reads and safe writes, with the file and the operating system's
// reason in every error so the user learns why a file could not be used.

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

class EFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An allocator that leaves new bytes uninitialised: a buffer about to be
// filled by read() need not be zero-filled first (a 1 GiB file would be
// written twice).
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UninitialisedAllocator<U>;
  };
  UninitialisedAllocator() = default;
  template <class U>
  UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
  template <class U>
  void construct(U* place) noexcept {
    ::new (static_cast<void*>(place)) U;
  }
  template <class U, class... Args>
  void construct(U* place, Args&&... args) {
    ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
  }
};

using TBytes = std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;

// A 64-bit hash of a byte sequence, the same however the bytes are split into
// pieces; used to tell a file whose content changed from one only touched.
class TContentHash {
 public:
  void Add(std::span<const std::uint8_t> bytes);
  std::uint64_t Value() const;

 private:
  // Four independent lanes over 32-byte blocks, so the hash keeps up with
  // reading the file; bytes short of a block wait in pending_.
  void Block(const std::uint8_t* block);
  std::uint64_t lanes_[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull,
                             0x082EFA98EC4E6C89ull};
  std::uint8_t pending_[32] = {};
  std::size_t pendingBytes_ = 0;
  std::uint64_t length_ = 0;
};
std::uint64_t HashOf(std::span<const std::uint8_t> bytes);

// What a file was when the program last read or wrote it.
struct TFileStamp {
  bool known = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modifiedNs = 0;
  std::uint64_t hash = 0;

  // Same file, same size, same modification time: taken as unchanged without
  // reading it.
  bool SameMetadata(const TFileStamp& other) const {
    return known && other.known && device == other.device && inode == other.inode && size == other.size &&
           modifiedNs == other.modifiedNs;
  }
};

// The stamp of the file at path as it is now, without its hash (following
// symbolic links). Unknown when the file does not exist; throws EFileError
// for any other failure.
TFileStamp StampOf(const std::string& path);

// Reads the regular file at path whole, but only when it is at least
// minimumSize bytes long and starts with prefix: a file that fails is
// rejected (nullopt) after reading only its first bytes, whatever its size.
// stamp receives what the file was when read. Throws EFileError naming the
// file and the reason.
std::optional<TBytes> ReadFileIf(const std::string& path, std::size_t minimumSize,
                                 std::span<const std::uint8_t> prefix, TFileStamp* stamp = nullptr);
// Whether the file at path passes the same test, reading only its first bytes.
bool FilePasses(const std::string& path, std::size_t minimumSize, std::span<const std::uint8_t> prefix);
// The content hash of the file at path, read in pieces.
std::uint64_t HashFile(const std::string& path);

// Reads a regular file whole. Throws EFileError naming the file and the reason.
TBytes ReadWholeFile(const std::string& path);

// Writes data to the file at path so that a failure never leaves a damaged
// file (see SaveFile.cpp for the two ways) and returns the stamp of the file
// written. A file with no write permission at all is refused, also for root.
// A symbolic link at path stays a link and the file it points to is written.
TFileStamp WriteFileSafely(const std::string& path, std::span<const std::uint8_t> data);

// Copies source over destination (replacing it) by the same safe write, in
// pieces. A symbolic link at destination is replaced itself, never followed.
void CopyFileReplacing(const std::string& source, const std::string& destination);

// Test seam: lets a test make a system call of the write path fail or spoil
// the bytes written, to prove the checks that guard against it. Unused (null)
// in the program.
namespace FileFaults {

enum class Call { CreateTemporary, Write, Fsync, Close, Link, Rename, Truncate };

class Injector {
 public:
  virtual ~Injector() = default;
  // Called before the call; a non-zero result makes it fail with that errno.
  // path is the file the call works on (for Rename, the temporary file).
  virtual int Before(Call call, const std::string& path) = 0;
  // May change the bytes about to be written.
  virtual void Spoil(std::span<std::uint8_t> bytes) { (void)bytes; }
};

void Install(Injector* injector);

}  // namespace FileFaults

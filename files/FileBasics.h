#pragma once
// The file layer's vocabulary, shared by its policy (SafeFile.h) and the
// per-system layers (FileSystem.h): its errors, its byte buffers, the stamp
// of a file as last read or written, and the test seam for faults.

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/ContentHash.h"

class EFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file no longer held what the caller agreed to write over when the
// write was about to replace it: nothing was written.
class EFileChanged : public EFileError {
 public:
  using EFileError::EFileError;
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

// What a file was when the program last read or wrote it. Fixed-width
// fields: the stamp means the same on every system.
struct TFileStamp {
  bool known = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedNs = 0;
  std::int64_t takenNs = 0;  // the clock when the stamp was taken
  std::uint64_t hash = 0;    // the content's hash, where the content was read

  // Same file, same size, same modification time.
  bool SameMetadata(const TFileStamp& other) const {
    return known && other.known && device == other.device && inode == other.inode && size == other.size &&
           modifiedNs == other.modifiedNs;
  }
  // Whether an unchanged modification time proves nothing: on file systems
  // with a coarse clock (2 s on FAT and exFAT, where emulators keep saves on
  // SD cards; 1 s on ext4 with small inodes) another program can rewrite the
  // file within the same tick, leaving size and time as stamped. A stamp
  // taken less than the coarsest tick after the last change is "racy", as
  // version-control tools call it, and only the content can settle it.
  bool Racy() const { return takenNs - modifiedNs < CoarsestClockNs; }
  // Files up to this size are compared by content whatever their stamps say:
  // reading a save takes well under a millisecond.
  static constexpr std::int64_t ContentCheckLimit = std::int64_t{1} << 20;
  static constexpr std::int64_t CoarsestClockNs = 2'000'000'000;
};

// Test seam: lets a test make a system call of the write path fail or spoil
// the bytes written, to prove the checks that guard against it. Unused (null)
// in the program.
namespace FileFaults {

enum class Call {
  CreateTemporary,  // the folder of the target
  CreateUnnamed,    // an unnamed temporary file in that folder (fails over to a named one)
  Read,             // reading a file (path: the file read)
  Write,
  Fsync,
  Close,
  Link,
  Rename,
  Truncate,
  Chown,       // keeping the owner and group on the temporary file
  Chmod,       // keeping the permission bits on it
  Reserve,     // making sure the space for a write in place exists
  Repair,      // writing the previous content back after a failed write in place
  AccessList,  // giving a new file the access list of the file it stands for
};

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

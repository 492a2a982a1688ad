#include "SaveFile.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>
#include <random>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Pieces in which files are copied, compared and hashed: the memory a save
// needs beside the image stays fixed whatever the file's size.
constexpr std::size_t PieceSize = std::size_t{1} << 20;

FileFaults::Injector* injector = nullptr;

// Runs the test seam before a system call; false (with errno set) when the
// test wants the call to fail.
bool Allowed(FileFaults::Call call, const std::string& path) {
  if (injector == nullptr) return true;
  const int error = injector->Before(call, path);
  if (error == 0) return true;
  errno = error;
  return false;
}

[[noreturn]] void Fail(const std::string& verb, const std::string& path, int error) {
  throw EFileError(verb + " \"" + path + "\": " + std::strerror(error));
}

[[noreturn]] void Fail(const std::string& verb, const std::string& path, const std::string& reason) {
  throw EFileError(verb + " \"" + path + "\": " + reason);
}

const std::string CannotWrite = "Cannot write";
const std::string CannotRead = "Cannot read";

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }
  void reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // Closing can report a delayed write error, so it is checked on the write path.
  int close(const std::string& path) {
    const bool allowed = Allowed(FileFaults::Call::Close, path);
    const int saved = errno;
    const int rc = ::close(fd_);
    fd_ = -1;
    if (!allowed) {
      errno = saved;
      return -1;
    }
    return rc;
  }

 private:
  int fd_;
};

std::int64_t ModifiedNs(const struct stat& st) {
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

TFileStamp StampFrom(const struct stat& st) {
  TFileStamp stamp;
  stamp.known = true;
  stamp.device = st.st_dev;
  stamp.inode = st.st_ino;
  stamp.size = st.st_size;
  stamp.modifiedNs = ModifiedNs(st);
  return stamp;
}

// Reads until count bytes are in or the file ends; returns the bytes read.
std::size_t ReadFully(int fd, std::uint8_t* into, std::size_t count, off_t offset, const std::string& path) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::pread(fd, into + done, count - done, offset + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(CannotRead, path, errno);
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

// Opens a regular file for reading. O_NONBLOCK keeps a FIFO from blocking the
// open; only regular files are read, so no device is ever touched.
int OpenRegular(const std::string& path, struct stat& st) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) Fail(CannotRead, path, errno);
  FileDescriptor guard(fd);
  if (::fstat(fd, &st) != 0) Fail(CannotRead, path, errno);
  if (S_ISDIR(st.st_mode)) Fail(CannotRead, path, EISDIR);
  if (!S_ISREG(st.st_mode)) Fail(CannotRead, path, "Not a regular file");
  return guard.release();
}

bool HeadPasses(int fd, const struct stat& st, std::size_t minimumSize, std::span<const std::uint8_t> prefix,
                const std::string& path) {
  if (static_cast<std::uintmax_t>(st.st_size) < minimumSize) return false;
  std::uint8_t head[256];
  if (prefix.size() > sizeof head) throw std::logic_error("file test prefix too long");
  if (ReadFully(fd, head, prefix.size(), 0, path) != prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), head);
}

// Where the bytes of a write come from: the image in memory, or another file
// read in pieces (the backup copy).
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::size_t Size() const = 0;
  // The bytes at offset, at most scratch.size() of them; may point into scratch.
  virtual std::span<const std::uint8_t> Piece(std::size_t offset, std::span<std::uint8_t> scratch) const = 0;
};

class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::span<const std::uint8_t> data) : data_(data) {}
  std::size_t Size() const override { return data_.size(); }
  std::span<const std::uint8_t> Piece(std::size_t offset, std::span<std::uint8_t> scratch) const override {
    return data_.subspan(offset, std::min(scratch.size(), data_.size() - offset));
  }

 private:
  std::span<const std::uint8_t> data_;
};

class FileSource : public ByteSource {
 public:
  explicit FileSource(const std::string& path) : path_(path) {
    struct stat st {};
    fd_.reset(OpenRegular(path, st));
    size_ = static_cast<std::size_t>(st.st_size);
  }
  std::size_t Size() const override { return size_; }
  std::span<const std::uint8_t> Piece(std::size_t offset, std::span<std::uint8_t> scratch) const override {
    const std::size_t want = std::min(scratch.size(), size_ - offset);
    const std::size_t got = ReadFully(fd_.get(), scratch.data(), want, static_cast<off_t>(offset), path_);
    if (got != want) Fail(CannotRead, path_, "the file became shorter while it was copied");
    return scratch.first(got);
  }

 private:
  std::string path_;
  FileDescriptor fd_;
  std::size_t size_ = 0;
};

// Writes the source at offset 0 of fd; highWater receives how far the file may
// have been changed, also when a write fails midway.
void WriteSource(int fd, const ByteSource& source, const std::string& path, std::size_t& highWater) {
  std::vector<std::uint8_t> scratch(std::min(PieceSize, std::max<std::size_t>(source.Size(), 1)));
  std::vector<std::uint8_t> spoiled;
  for (std::size_t offset = 0; offset < source.Size();) {
    std::span<const std::uint8_t> piece = source.Piece(offset, scratch);
    if (injector != nullptr) {
      spoiled.assign(piece.begin(), piece.end());
      injector->Spoil(spoiled);
      piece = spoiled;
    }
    std::size_t done = 0;
    while (done < piece.size()) {
      highWater = std::max(highWater, offset + piece.size());
      if (!Allowed(FileFaults::Call::Write, path)) Fail(CannotWrite, path, errno);
      const ssize_t n = ::pwrite(fd, piece.data() + done, piece.size() - done, static_cast<off_t>(offset + done));
      if (n < 0) {
        if (errno == EINTR) continue;
        Fail(CannotWrite, path, errno);
      }
      done += static_cast<std::size_t>(n);
    }
    offset += piece.size();
  }
}

void Flush(int fd, const std::string& path) {
  if (!Allowed(FileFaults::Call::Fsync, path) || ::fsync(fd) != 0) Fail(CannotWrite, path, errno);
}

// Reads the written file back in pieces and compares it with the source, so a
// write the disk or the file system spoiled is caught before it counts.
// Returns the content hash of what is on disk.
std::uint64_t VerifyContent(int fd, const ByteSource& source, const std::string& path) {
  const std::size_t pieceSize = std::min(PieceSize, std::max<std::size_t>(source.Size(), 1));
  std::vector<std::uint8_t> expected(pieceSize), actual(pieceSize);
  TContentHash hash;
  std::size_t offset = 0;
  for (;;) {
    const std::size_t got = ReadFully(fd, actual.data(), actual.size(), static_cast<off_t>(offset), path);
    if (got == 0) break;
    if (offset + got > source.Size()) Fail(CannotWrite, path, "the file read back is longer than the data written");
    const std::span<const std::uint8_t> piece = source.Piece(offset, std::span(expected).first(got));
    if (piece.size() != got || !std::equal(piece.begin(), piece.end(), actual.begin())) {
      Fail(CannotWrite, path, "the data read back differs from the data written");
    }
    hash.Add(piece);
    offset += got;
  }
  if (offset != source.Size()) Fail(CannotWrite, path, "the file read back is shorter than the data written");
  return hash.Value();
}

// Follows a chain of symbolic links to the file that is finally written, so
// that the link itself is kept. A target that does not exist yet is fine.
fs::path FinalTarget(const fs::path& path) {
  fs::path current = path;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    const auto status = fs::symlink_status(current, ec);
    if (ec || !fs::is_symlink(status)) return current;
    const fs::path link = fs::read_symlink(current, ec);
    if (ec) return current;
    current = link.is_absolute() ? link : current.parent_path() / link;
  }
  Fail(CannotWrite, path.string(), ELOOP);
}

fs::path FolderOf(const fs::path& target) { return target.has_parent_path() ? target.parent_path() : fs::path("."); }

// A name for the temporary file beside the target. It stays well below the
// 255-byte limit of a name whatever the target's name is: at most 48 bytes of
// it (cut at a character boundary), so every legal name can be saved.
fs::path TemporaryName(const fs::path& target) {
  static std::mt19937_64 random{std::random_device{}()};
  std::string stem = target.filename().string();
  if (stem.size() > 48) {
    std::size_t cut = 48;
    while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;  // no half UTF-8 character
    stem.resize(cut);
  }
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(random()));
  return FolderOf(target) / ("." + stem + suffix);
}

// Holds back the catchable termination signals while it lives.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t termination;
    sigemptyset(&termination);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) sigaddset(&termination, signal);
    pthread_sigmask(SIG_BLOCK, &termination, &previous_);
  }
  ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// The temporary file a save is written to before it replaces the target.
// Where the file system allows it, it has no name (O_TMPFILE) until it is
// complete, so a save killed halfway leaves nothing behind; elsewhere it is a
// hidden file beside the target, removed on every failure.
class TemporaryFile {
 public:
  // Returns false, with errno set, when the folder accepts no new file.
  bool Create(const fs::path& target) {
    target_ = target;
    const fs::path folder = FolderOf(target);
    if (!Allowed(FileFaults::Call::CreateTemporary, folder.string())) return false;
    // Giving an unnamed file a name goes through /proc/self/fd.
    if (::access("/proc/self/fd", X_OK) == 0) {
      const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
      if (fd >= 0) {
        fd_.reset(fd);
        return true;
      }
      if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) return false;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
      const fs::path candidate = TemporaryName(target);
      // 0666 lets the umask decide the mode of a new file, as for any other program.
      const int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd >= 0) {
        fd_.reset(fd);
        name_ = candidate;
        return true;
      }
      if (errno != EEXIST) return false;
    }
    errno = EEXIST;
    return false;
  }
  TemporaryFile() = default;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (!name_.empty()) ::unlink(name_.c_str());
  }

  int fd() const { return fd_.get(); }

  // Gives the file its name (if it has none yet), closes it and renames it
  // over the target: the one moment the target changes, all at once.
  void ReplaceTarget(const std::string& shownPath) {
    // The unnamed file is named through a second descriptor, so the checked
    // close comes first and the name lives only between two system calls.
    FileDescriptor unnamed(name_.empty() ? ::dup(fd_.get()) : -1);
    if (name_.empty() && unnamed.get() < 0) Fail(CannotWrite, shownPath, errno);
    if (fd_.close(shownPath) != 0) Fail(CannotWrite, shownPath, errno);
    // A termination request (a closed terminal, a logout) waits until the
    // named file has been renamed; only SIGKILL can still land in between.
    const SignalsHeld held;
    if (name_.empty()) {
      const std::string self = "/proc/self/fd/" + std::to_string(unnamed.get());
      for (int attempt = 0; name_.empty(); ++attempt) {
        const fs::path candidate = TemporaryName(target_);
        if (!Allowed(FileFaults::Call::Link, candidate.string())) Fail(CannotWrite, shownPath, errno);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
          name_ = candidate;
        } else if (errno != EEXIST || attempt == 100) {
          Fail(CannotWrite, shownPath, errno);
        }
      }
    }
    if (!Allowed(FileFaults::Call::Rename, name_.string()) || ::rename(name_.c_str(), target_.c_str()) != 0) {
      Fail(CannotWrite, shownPath, errno);
    }
    name_.clear();
  }

 private:
  FileDescriptor fd_;
  fs::path target_;
  fs::path name_;
};

bool HasExtendedAttributes(const fs::path& file) {
  const ssize_t size = ::listxattr(file.c_str(), nullptr, 0);
  return size > 0;
}

// The existing file's metadata that a replacement must keep, read before
// anything is written.
struct Existing {
  bool exists = false;
  struct stat st {};
};

Existing Inspect(const fs::path& target, bool followLinks, const std::string& shownPath) {
  Existing existing;
  const int rc = followLinks ? ::stat(target.c_str(), &existing.st) : ::lstat(target.c_str(), &existing.st);
  if (rc != 0) {
    if (errno != ENOENT) Fail(CannotWrite, shownPath, errno);
    return existing;
  }
  // A symbolic link that is not followed (the backup) is simply replaced.
  if (S_ISLNK(existing.st.st_mode)) return existing;
  existing.exists = true;
  if (S_ISDIR(existing.st.st_mode)) Fail(CannotWrite, shownPath, EISDIR);
  if (!S_ISREG(existing.st.st_mode)) Fail(CannotWrite, shownPath, "Not a regular file");
  // A file the user made read-only stays unchanged for every user: root
  // could replace it, but the user said no.
  if ((existing.st.st_mode & 0222) == 0) Fail(CannotWrite, shownPath, "the file is read-only");
  if (::access(target.c_str(), W_OK) != 0) Fail(CannotWrite, shownPath, errno);
  return existing;
}

// Makes the temporary file carry the target's owner, group and permissions.
// False when they cannot be kept (another user's file), which rules out
// replacing the file by a rename.
bool TakeOverMetadata(int fd, const struct stat& st) {
  if (::fchown(fd, st.st_uid, st.st_gid) != 0) return false;
  // After fchown, which may clear set-id bits.
  if (::fchmod(fd, st.st_mode & 07777) != 0) return false;
  struct stat now {};
  return ::fstat(fd, &now) == 0 && now.st_uid == st.st_uid && now.st_gid == st.st_gid &&
         (now.st_mode & 07777) == (st.st_mode & 07777);
}

// Writes the source into the existing file itself, for the files a rename
// would damage. The previous content is read first; when a step fails after
// the file began to change, it is written back before the error is reported.
std::uint64_t WriteInPlace(const fs::path& target, const ByteSource& source, bool followLinks,
                           const std::string& shownPath) {
  FileDescriptor fd(::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW)));
  if (fd.get() < 0) Fail(CannotWrite, shownPath, errno);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) Fail(CannotWrite, shownPath, errno);
  if (!S_ISREG(st.st_mode)) Fail(CannotWrite, shownPath, "Not a regular file");

  TBytes previous;
  try {
    previous.resize(static_cast<std::size_t>(st.st_size));
  } catch (const std::bad_alloc&) {
    Fail(CannotWrite, shownPath, "not enough memory to keep the previous content (" + std::to_string(st.st_size) + " bytes)");
  }
  if (ReadFully(fd.get(), previous.data(), previous.size(), 0, shownPath) != previous.size()) {
    Fail(CannotWrite, shownPath, "the file became shorter while it was read");
  }

  std::size_t highWater = 0;
  try {
    WriteSource(fd.get(), source, shownPath, highWater);
    if (!Allowed(FileFaults::Call::Truncate, shownPath) || ::ftruncate(fd.get(), static_cast<off_t>(source.Size())) != 0) {
      Fail(CannotWrite, shownPath, errno);
    }
    highWater = std::max(highWater, previous.size());
    Flush(fd.get(), shownPath);
    const std::uint64_t hash = VerifyContent(fd.get(), source, shownPath);
    if (fd.close(shownPath) != 0) Fail(CannotWrite, shownPath, errno);
    return hash;
  } catch (const EFileError& error) {
    if (highWater == 0) throw;
    // A failed close has already given up the descriptor.
    if (fd.get() < 0) fd.reset(::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW)));
    // Only the bytes that may have changed are written back, so a limit on
    // the file's size that stopped the write does not stop the repair.
    const MemorySource old(std::span<const std::uint8_t>(previous).first(std::min(highWater, previous.size())));
    std::size_t ignored = 0;
    bool restored = fd.get() >= 0;
    FileFaults::Injector* const testFaults = injector;
    injector = nullptr;  // a test's fault is for the save, not for the repair
    try {
      if (restored) {
        WriteSource(fd.get(), old, shownPath, ignored);
        restored = ::ftruncate(fd.get(), st.st_size) == 0 && ::fsync(fd.get()) == 0;
      }
    } catch (const EFileError&) {
      restored = false;
    }
    injector = testFaults;
    if (restored) throw;
    throw EFileError(std::string(error.what()) + "; the previous content could not be written back");
  }
}

TFileStamp Write(const std::string& path, const ByteSource& source, bool followLinks) {
  const fs::path target = followLinks ? FinalTarget(fs::path(path)) : fs::path(path);
  const Existing existing = Inspect(target, followLinks, path);

  // Replacing through a verified temporary file and a rename is preferred:
  // the target changes in one step, so a crash, a full disk or a kill at any
  // moment leaves the old file or the new one whole, never a mixture. But a
  // rename makes a new file; it is only used when the new file can be all the
  // old one was: the folder takes a new file, the old file has one name (a
  // rename would split a hard link), its owner and group can be kept, and it
  // carries no extended attributes (ACLs, labels) that would be lost.
  // Otherwise the file is written in place, with the old content kept in
  // memory to repair it.
  const bool mayRename = !existing.exists || (existing.st.st_nlink == 1 && !HasExtendedAttributes(target));
  if (mayRename) {
    TemporaryFile temp;
    if (temp.Create(target)) {
      if (!existing.exists || TakeOverMetadata(temp.fd(), existing.st)) {
        std::size_t highWater = 0;
        WriteSource(temp.fd(), source, path, highWater);
        Flush(temp.fd(), path);
        const std::uint64_t hash = VerifyContent(temp.fd(), source, path);
        temp.ReplaceTarget(path);
        TFileStamp stamp = StampOf(target.string());
        stamp.hash = hash;
        return stamp;
      }
    } else if (!existing.exists || (errno != EACCES && errno != EPERM)) {
      // No file to write into: the folder's refusal is the reason.
      const int error = errno;
      Fail(CannotWrite, path, std::string("cannot create a file in the folder \"") + FolderOf(target).string() +
                                  "\": " + std::strerror(error));
    }
  }
  const std::uint64_t hash = WriteInPlace(target, source, followLinks, path);
  TFileStamp stamp = StampOf(target.string());
  stamp.hash = hash;
  return stamp;
}

}  // namespace

namespace {
constexpr std::uint64_t Prime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t Prime2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t RotateLeft(std::uint64_t x, int bits) { return (x << bits) | (x >> (64 - bits)); }
std::uint64_t Word(const std::uint8_t* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}
}  // namespace

void TContentHash::Block(const std::uint8_t* block) {
  for (int lane = 0; lane < 4; ++lane) {
    lanes_[lane] = RotateLeft(lanes_[lane] + Word(block + 8 * lane) * Prime2, 31) * Prime1;
  }
}

void TContentHash::Add(std::span<const std::uint8_t> bytes) {
  length_ += bytes.size();
  const std::uint8_t* next = bytes.data();
  std::size_t left = bytes.size();
  if (pendingBytes_ > 0) {
    const std::size_t take = std::min(left, sizeof pending_ - pendingBytes_);
    std::memcpy(pending_ + pendingBytes_, next, take);
    pendingBytes_ += take;
    next += take;
    left -= take;
    if (pendingBytes_ < sizeof pending_) return;
    Block(pending_);
    pendingBytes_ = 0;
  }
  for (; left >= sizeof pending_; next += sizeof pending_, left -= sizeof pending_) Block(next);
  std::memcpy(pending_, next, left);
  pendingBytes_ = left;
}

std::uint64_t TContentHash::Value() const {
  std::uint64_t h = RotateLeft(lanes_[0], 1) + RotateLeft(lanes_[1], 7) + RotateLeft(lanes_[2], 12) + RotateLeft(lanes_[3], 18);
  h ^= length_ * Prime1;
  for (std::size_t i = 0; i < pendingBytes_; ++i) h = RotateLeft(h ^ (pending_[i] * Prime2), 11) * Prime1;
  h ^= h >> 33;
  h *= Prime2;
  h ^= h >> 29;
  return h;
}

std::uint64_t HashOf(std::span<const std::uint8_t> bytes) {
  TContentHash hash;
  hash.Add(bytes);
  return hash.Value();
}

TFileStamp StampOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {};
    Fail(CannotRead, path, errno);
  }
  return StampFrom(st);
}

std::optional<TBytes> ReadFileIf(const std::string& path, std::size_t minimumSize, std::span<const std::uint8_t> prefix,
                                 TFileStamp* stamp) {
  struct stat st {};
  FileDescriptor fd(OpenRegular(path, st));
  if (!HeadPasses(fd.get(), st, minimumSize, prefix, path)) return std::nullopt;

  // Read straight into a buffer of the file's size. A file that grew since
  // fstat is read on to its end; one that shrank is trimmed.
  TBytes data;
  try {
    data.resize(static_cast<std::size_t>(st.st_size));
  } catch (const std::bad_alloc&) {
    Fail(CannotRead, path, "not enough memory to load a file of " + std::to_string(st.st_size) + " bytes");
  }
  std::size_t done = ReadFully(fd.get(), data.data(), data.size(), 0, path);
  for (;;) {
    std::uint8_t probe[4096];
    const std::size_t n = ReadFully(fd.get(), probe, sizeof probe, static_cast<off_t>(done), path);
    if (n == 0) break;
    data.insert(data.end(), probe, probe + n);
    done += n;
  }
  data.resize(done);
  // Checked again on what was read: the file may have changed meanwhile.
  if (data.size() < minimumSize || !std::equal(prefix.begin(), prefix.end(), data.begin())) return std::nullopt;
  if (stamp != nullptr) {
    struct stat now {};
    *stamp = StampFrom(::fstat(fd.get(), &now) == 0 ? now : st);
    stamp->hash = HashOf(data);
  }
  return data;
}

bool FilePasses(const std::string& path, std::size_t minimumSize, std::span<const std::uint8_t> prefix) {
  struct stat st {};
  FileDescriptor fd(OpenRegular(path, st));
  return HeadPasses(fd.get(), st, minimumSize, prefix, path);
}

std::uint64_t HashFile(const std::string& path) {
  const FileSource source(path);
  std::vector<std::uint8_t> scratch(std::min(PieceSize, std::max<std::size_t>(source.Size(), 1)));
  TContentHash hash;
  for (std::size_t offset = 0; offset < source.Size();) {
    const auto piece = source.Piece(offset, scratch);
    hash.Add(piece);
    offset += piece.size();
  }
  return hash.Value();
}

TBytes ReadWholeFile(const std::string& path) { return *ReadFileIf(path, 0, {}); }

TFileStamp WriteFileSafely(const std::string& path, std::span<const std::uint8_t> data) {
  return Write(path, MemorySource(data), true);
}

void CopyFileReplacing(const std::string& source, const std::string& destination) {
  try {
    Write(destination, FileSource(source), false);
  } catch (const EFileError& error) {
    throw EFileError("Cannot create the copy \"" + destination + "\": " + error.what());
  }
}

namespace FileFaults {
void Install(Injector* installed) { injector = installed; }
}  // namespace FileFaults

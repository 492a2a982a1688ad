#include "files/SafeFile.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <mutex>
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

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

TFileStamp StampFrom(const struct stat& st) {
  TFileStamp stamp;
  stamp.known = true;
  stamp.device = static_cast<std::uint64_t>(st.st_dev);
  stamp.inode = static_cast<std::uint64_t>(st.st_ino);
  stamp.size = static_cast<std::int64_t>(st.st_size);
  stamp.modifiedNs = ModifiedNs(st);
  stamp.takenNs = NowNs();
  return stamp;
}

// Reads until count bytes are in or the file ends; returns the bytes read.
std::size_t ReadFully(int fd, std::uint8_t* into, std::size_t count, off_t offset, const std::string& path) {
  std::size_t done = 0;
  while (done < count) {
    if (!Allowed(FileFaults::Call::Read, path)) Fail(CannotRead, path, errno);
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
    fd_.reset(OpenRegular(path, st_));
    size_ = static_cast<std::size_t>(st_.st_size);
  }
  std::size_t Size() const override { return size_; }
  std::span<const std::uint8_t> Piece(std::size_t offset, std::span<std::uint8_t> scratch) const override {
    const std::size_t want = std::min(scratch.size(), size_ - offset);
    const std::size_t got = ReadFully(fd_.get(), scratch.data(), want, static_cast<off_t>(offset), path_);
    if (got != want) Fail(CannotRead, path_, "the file became shorter while it was copied");
    return scratch.first(got);
  }
  const struct stat& Stat() const { return st_; }
  TFileStamp StampNow() const {
    struct stat now {};
    if (::fstat(fd_.get(), &now) != 0) Fail(CannotRead, path_, errno);
    return StampFrom(now);
  }

 private:
  std::string path_;
  FileDescriptor fd_;
  struct stat st_ {};
  std::size_t size_ = 0;
};

std::uint64_t HashOfSource(const ByteSource& source) {
  std::vector<std::uint8_t> scratch(std::min(PieceSize, std::max<std::size_t>(source.Size(), 1)));
  TContentHash hash;
  for (std::size_t offset = 0; offset < source.Size();) {
    const auto piece = source.Piece(offset, scratch);
    hash.Add(piece);
    offset += piece.size();
  }
  return hash.Value();
}

// Writes the source at offset 0 of fd; highWater receives how far the file may
// have been changed, also when a write fails midway. The test seam may spoil
// the bytes of a save, never those of a repair.
void WriteSource(int fd, const ByteSource& source, const std::string& path, std::size_t& highWater,
                 bool spoilable = true) {
  std::vector<std::uint8_t> scratch(std::min(PieceSize, std::max<std::size_t>(source.Size(), 1)));
  std::vector<std::uint8_t> spoiled;
  for (std::size_t offset = 0; offset < source.Size();) {
    std::span<const std::uint8_t> piece = source.Piece(offset, scratch);
    if (injector != nullptr && spoilable) {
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

bool Holds(int fd, const ByteSource& source, const std::string& path) {
  try {
    VerifyContent(fd, source, path);
    return true;
  } catch (const EFileError&) {
    return false;
  }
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

// A name for a temporary file beside the target. It stays well below the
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

// Holds back the catchable termination signals (a closed terminal, a logout,
// Ctrl+C, kill) while any write lives, for the whole process: a signal may be
// delivered to any of the threads Qt starts, so blocking it in the writing
// thread alone is not enough. A signal that arrives meanwhile is noted and
// raised again once the last write is over, with the handlers the program
// had before. Only SIGKILL (and power loss) can still stop a write midway.
class TerminationHeld {
 public:
  TerminationHeld() {
    const std::lock_guard lock(mutex_);
    if (depth_++ > 0) return;
    arrived_ = 0;
    struct sigaction deferring {};
    deferring.sa_handler = &Defer;
    sigfillset(&deferring.sa_mask);
    deferring.sa_flags = SA_RESTART;  // the write's own system calls go on undisturbed
    for (std::size_t i = 0; i < Signals.size(); ++i) {
      installed_[i] = false;
      if (::sigaction(Signals[i], nullptr, &previous_[i]) != 0) continue;
      // A signal the program ignores needs no holding.
      if (!(previous_[i].sa_flags & SA_SIGINFO) && previous_[i].sa_handler == SIG_IGN) continue;
      installed_[i] = ::sigaction(Signals[i], &deferring, nullptr) == 0;
    }
  }
  ~TerminationHeld() {
    int arrived = 0;
    {
      const std::lock_guard lock(mutex_);
      if (--depth_ > 0) return;
      for (std::size_t i = 0; i < Signals.size(); ++i) {
        if (installed_[i]) ::sigaction(Signals[i], &previous_[i], nullptr);
      }
      arrived = arrived_;
      arrived_ = 0;
    }
    if (arrived != 0) ::raise(arrived);
  }
  TerminationHeld(const TerminationHeld&) = delete;
  TerminationHeld& operator=(const TerminationHeld&) = delete;

 private:
  static void Defer(int signal) { arrived_ = signal; }

  static constexpr std::array<int, 4> Signals{SIGTERM, SIGINT, SIGHUP, SIGQUIT};
  static inline std::mutex mutex_;
  static inline int depth_ = 0;
  static inline volatile std::sig_atomic_t arrived_ = 0;
  static inline std::array<struct sigaction, 4> previous_{};
  static inline std::array<bool, 4> installed_{};
};

// A temporary file beside the target. Where the file system allows it, it
// has no name (O_TMPFILE) until it is complete, so a write killed halfway
// leaves nothing behind; elsewhere it is a hidden file beside the target,
// removed on every failure (and kept from termination requests by
// TerminationHeld).
class TemporaryFile {
 public:
  TemporaryFile() = default;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (!name_.empty()) ::unlink(name_.c_str());
  }

  // Returns false, with errno set, when the folder accepts no new file.
  // mode is the mode a new file asks for (the umask still applies).
  bool Create(const fs::path& target, mode_t mode = 0666) {
    target_ = target;
    const fs::path folder = FolderOf(target);
    if (!Allowed(FileFaults::Call::CreateTemporary, folder.string())) return false;
    // Giving an unnamed file a name goes through /proc/self/fd.
    if (::access("/proc/self/fd", X_OK) == 0) {
      const int fd = Allowed(FileFaults::Call::CreateUnnamed, folder.string())
                         ? ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode)
                         : -1;
      if (fd >= 0) {
        fd_.reset(fd);
        return true;
      }
      if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) return false;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
      const fs::path candidate = TemporaryName(target);
      const int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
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

  int fd() const { return fd_.get(); }
  const fs::path& Name() const { return name_; }

  // Gives an unnamed file its name: from then on it survives the process.
  void GiveName(const std::string& shownPath) { GiveName(fd_.get(), shownPath); }

  // Leaves the named file where it is when this object goes.
  void Keep() { name_.clear(); }

  // Gives the file its name (if it has none yet), closes it and renames it
  // over the target: the one moment the target changes, all at once.
  void ReplaceTarget(const std::string& shownPath) {
    // The unnamed file is named through a second descriptor, so the checked
    // close comes first and the name lives only between two system calls.
    FileDescriptor unnamed(name_.empty() ? ::dup(fd_.get()) : -1);
    if (name_.empty() && unnamed.get() < 0) Fail(CannotWrite, shownPath, errno);
    if (fd_.close(shownPath) != 0) Fail(CannotWrite, shownPath, errno);
    GiveName(unnamed.get(), shownPath);
    if (!Allowed(FileFaults::Call::Rename, name_.string()) || ::rename(name_.c_str(), target_.c_str()) != 0) {
      Fail(CannotWrite, shownPath, errno);
    }
    name_.clear();
  }

 private:
  void GiveName(int fd, const std::string& shownPath) {
    if (!name_.empty()) return;
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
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

  FileDescriptor fd_;
  fs::path target_;
  fs::path name_;
};

// Flushes the folder's entry for a renamed file, so the rename itself
// survives a power loss. Best effort: the file has already been replaced,
// and a failure here must not tell the user that the save failed.
void FlushFolder(const fs::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0 || !Allowed(FileFaults::Call::FsyncFolder, folder.string())) return;
  [[maybe_unused]] const int ignored = ::fsync(fd.get());
}

// Copies the target's extended attributes to the temporary file. Only the
// user namespace is copied (a browser's download tag, a desktop's comment);
// false when the target carries any other (ACLs, security labels) or a copy
// fails: the rename would lose it, so the file is written in place.
bool CopyExtendedAttributes(const fs::path& target, int fd) {
  ssize_t size = ::listxattr(target.c_str(), nullptr, 0);
  if (size < 0) return errno == ENOTSUP || errno == ENOSYS;  // no attributes on this file system
  if (size == 0) return true;
  std::vector<char> names(static_cast<std::size_t>(size));
  size = ::listxattr(target.c_str(), names.data(), names.size());
  if (size < 0) return false;
  for (std::size_t at = 0; at < static_cast<std::size_t>(size);) {
    const std::string name(names.data() + at);
    at += name.size() + 1;
    if (!name.starts_with("user.")) return false;
    const ssize_t length = ::getxattr(target.c_str(), name.c_str(), nullptr, 0);
    if (length < 0) return false;
    std::vector<char> value(static_cast<std::size_t>(length));
    const ssize_t got = ::getxattr(target.c_str(), name.c_str(), value.data(), value.size());
    if (got != length || ::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0) return false;
  }
  return true;
}

// A file system without owners or modes (FAT through FUSE, some network
// shares) has nothing to keep.
bool NothingToKeep(int error) { return error == ENOSYS || error == EOPNOTSUPP; }

// Makes the temporary file carry the target's owner, group, permissions and
// extended attributes. False when they cannot be kept (another user's file,
// an ACL), which rules out replacing the file by a rename.
bool TakeOverMetadata(int fd, const struct stat& st, const fs::path& target) {
  bool keepOwner = true, keepMode = true;
  if (!Allowed(FileFaults::Call::Chown, target.string()) || ::fchown(fd, st.st_uid, st.st_gid) != 0) {
    if (!NothingToKeep(errno)) return false;
    keepOwner = false;
  }
  // After fchown, which may clear set-id bits.
  if (!Allowed(FileFaults::Call::Chmod, target.string()) || ::fchmod(fd, st.st_mode & 07777) != 0) {
    if (!NothingToKeep(errno)) return false;
    keepMode = false;
  }
  struct stat now {};
  if (::fstat(fd, &now) != 0) return false;
  if (keepOwner && (now.st_uid != st.st_uid || now.st_gid != st.st_gid)) return false;
  if (keepMode && (now.st_mode & 07777) != (st.st_mode & 07777)) return false;
  return CopyExtendedAttributes(target, fd);
}

// Gives a backup the permission bits and, where the user may, the group of
// the file it copies: a private save keeps a private backup. Group
// permissions are dropped when the group could not be given, so they never
// reach another group.
void TakeOverPermissions(int fd, const struct stat& source) {
  mode_t mode = source.st_mode & 0777;
  struct stat now {};
  if (::fchown(fd, static_cast<uid_t>(-1), source.st_gid) != 0 || ::fstat(fd, &now) != 0 ||
      now.st_gid != source.st_gid) {
    mode &= ~mode_t{0070};
  }
  [[maybe_unused]] const int ignored = ::fchmod(fd, mode);
}

bool FolderIsAppendOnly(const fs::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK));
  int flags = 0;
  return fd.get() >= 0 && ::ioctl(fd.get(), FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_APPEND_FL) != 0;
}

// The existing file's metadata that a replacement must keep, read before
// anything is written.
struct Existing {
  bool exists = false;
  struct stat st {};
};

Existing Inspect(const fs::path& target, bool followLinks, bool willWriteInto, const std::string& shownPath) {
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
  if (!willWriteInto) {
    if (::access(target.c_str(), W_OK) != 0) Fail(CannotWrite, shownPath, errno);
    return existing;
  }
  // Opening it for writing (without changing it) is the one test that also
  // knows immutable and append-only files and every other refusal the
  // system has, so a refused save is refused before anything is written.
  const FileDescriptor probe(::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (probe.get() < 0) Fail(CannotWrite, shownPath, errno);
  return existing;
}

bool CopyOnWrite(int fd) {
  struct statfs fsInfo {};
  if (::fstatfs(fd, &fsInfo) != 0) return false;
  const auto type = static_cast<unsigned long>(fsInfo.f_type);
  return type == BTRFS_SUPER_MAGIC || type == 0x2fc12fc1ul /* ZFS */ || type == 0xca451a4eul /* bcachefs */;
}

[[noreturn]] void NotEnoughSpace(const std::string& shownPath, std::size_t needed) {
  Fail(CannotWrite, shownPath,
       "there is not enough free space to write the file in place (" + std::to_string(needed) +
           " bytes needed); the file was not changed");
}

// Makes sure a write in place cannot run out of space midway, where neither
// the new nor the old content would be whole: the growth is reserved, and
// on a copy-on-write file system, which writes even overwritten bytes to new
// blocks, the whole new size must be free.
void ReserveSpace(int fd, std::size_t oldSize, std::size_t newSize, const std::string& shownPath) {
  if (!Allowed(FileFaults::Call::Reserve, shownPath)) {
    if (errno == ENOSPC || errno == EDQUOT) NotEnoughSpace(shownPath, newSize);
    Fail(CannotWrite, shownPath, errno);
  }
  if (newSize > oldSize &&
      ::fallocate(fd, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(oldSize), static_cast<off_t>(newSize - oldSize)) != 0 &&
      (errno == ENOSPC || errno == EDQUOT)) {
    NotEnoughSpace(shownPath, newSize - oldSize);
  }
  struct statvfs space {};
  if (CopyOnWrite(fd) && ::fstatvfs(fd, &space) == 0 &&
      static_cast<std::uintmax_t>(space.f_bavail) * space.f_frsize < newSize) {
    NotEnoughSpace(shownPath, newSize);
  }
}

// Keeps the previous content in a hidden file beside the target while it is
// written in place, so even SIGKILL or a power loss midway leaves a whole
// copy to recover from. The copy is named only once it is complete. Where
// the folder takes no new file there is no copy (false); a disk too full for
// it is too full for the write, which is refused.
bool KeepPreviousContent(TemporaryFile& copy, const fs::path& target, std::span<const std::uint8_t> previous,
                         const std::string& shownPath) {
  const auto tooFull = [](int error) { return error == ENOSPC || error == EDQUOT; };
  if (!copy.Create(target, 0600)) {
    if (tooFull(errno)) NotEnoughSpace(shownPath, previous.size());
    return false;
  }
  for (std::size_t done = 0; done < previous.size();) {
    const ssize_t n = ::pwrite(copy.fd(), previous.data() + done, previous.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      if (tooFull(errno)) NotEnoughSpace(shownPath, previous.size());
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(copy.fd()) != 0) {
    if (tooFull(errno)) NotEnoughSpace(shownPath, previous.size());
    return false;
  }
  try {
    copy.GiveName(shownPath);
  } catch (const EFileError&) {
    return false;
  }
  return true;
}

// Writes the source into the existing file itself, for the files a rename
// would damage. The previous content is read first (and kept in a hidden
// copy where the folder allows); when a step fails after the file began to
// change, it is written back before the error is reported, and the message
// says what the file holds afterwards, as read back.
std::uint64_t WriteInPlace(const fs::path& target, const ByteSource& source, bool followLinks,
                           const std::string& shownPath, const TWriteChecks& checks, bool mayKeepCopy) {
  const int openFlags = O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (followLinks ? 0 : O_NOFOLLOW);
  FileDescriptor fd(::open(target.c_str(), openFlags));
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
  if (checks.beforeReplace) checks.beforeReplace(HashOfSource(source));
  ReserveSpace(fd.get(), previous.size(), source.Size(), shownPath);
  TemporaryFile copy;
  const bool kept = mayKeepCopy && KeepPreviousContent(copy, target, previous, shownPath);

  std::size_t highWater = 0;
  try {
    WriteSource(fd.get(), source, shownPath, highWater);
    // Unchanged sizes are not truncated: some file systems (FAT through FUSE) refuse it.
    if (source.Size() != previous.size()) {
      highWater = std::max(highWater, previous.size());
      if (!Allowed(FileFaults::Call::Truncate, shownPath) ||
          ::ftruncate(fd.get(), static_cast<off_t>(source.Size())) != 0) {
        Fail(CannotWrite, shownPath, errno);
      }
    }
    Flush(fd.get(), shownPath);
    const std::uint64_t hash = VerifyContent(fd.get(), source, shownPath);
    if (fd.close(shownPath) != 0) Fail(CannotWrite, shownPath, errno);
    return hash;
  } catch (const EFileError& error) {
    if (highWater == 0) throw;
    // A failed close has already given up the descriptor.
    if (fd.get() < 0) fd.reset(::open(target.c_str(), openFlags));
    if (fd.get() < 0) {
      const std::string copyName = copy.Name().string();
      if (kept) copy.Keep();
      throw EFileError(std::string(error.what()) + "; the file could not be opened again to check it" +
                       (kept ? "; its previous content is kept in \"" + copyName + "\"" : std::string()));
    }
    // Only the bytes that may have changed are written back, so a limit on
    // the file's size that stopped the write does not stop the repair.
    const MemorySource old(std::span<const std::uint8_t>(previous).first(std::min(highWater, previous.size())));
    try {
      if (!Allowed(FileFaults::Call::Repair, shownPath)) Fail(CannotWrite, shownPath, errno);
      std::size_t ignored = 0;
      WriteSource(fd.get(), old, shownPath, ignored, false);
      struct stat now {};
      if (::fstat(fd.get(), &now) == 0 && now.st_size != st.st_size) {
        if (!Allowed(FileFaults::Call::Truncate, shownPath) || ::ftruncate(fd.get(), st.st_size) != 0) {
          Fail(CannotWrite, shownPath, errno);
        }
      }
      Flush(fd.get(), shownPath);
    } catch (const EFileError&) {
      // Whether the repair worked is told by what the file holds, below.
    }
    // What the file holds now, read back: the user must not be told the file
    // is damaged when it is whole, nor the other way round.
    if (Holds(fd.get(), MemorySource(previous), shownPath)) throw;
    if (Holds(fd.get(), source, shownPath)) {
      throw EFileError(std::string(error.what()) + "; the file nevertheless holds the new content in full");
    }
    const std::string copyName = copy.Name().string();
    if (kept) copy.Keep();
    throw EFileError(std::string(error.what()) + "; the previous content could not be written back" +
                     (kept ? " and is kept in \"" + copyName + "\"" : std::string()));
  }
}

enum class Purpose { Save, Backup };

TFileStamp Write(const std::string& path, const ByteSource& source, Purpose purpose, const TWriteChecks& checks,
                 const struct stat* copiedFrom = nullptr) {
  const TerminationHeld held;
  const bool followLinks = purpose == Purpose::Save;
  const fs::path target = followLinks ? FinalTarget(fs::path(path)) : fs::path(path);
  const Existing existing = Inspect(target, followLinks, purpose == Purpose::Save, path);
  if (checks.checked) checks.checked();

  // Replacing through a verified temporary file and a rename is preferred:
  // the target changes in one step, so a crash, a full disk or a kill at any
  // moment leaves the old file or the new one whole, never a mixture. But a
  // rename makes a new file; a save only uses it when the new file can be all
  // the old one was: the folder takes a new file and lets it replace the old
  // one (not append-only), the old file has one name (a rename would split a
  // hard link), and its owner, group, permissions and extended attributes can
  // be kept. Otherwise the file is written in place, with the old content
  // kept to repair it. A backup is always a new file: whatever was at its
  // name before (a link to another file too) is replaced, never written into.
  const fs::path folder = FolderOf(target);
  const bool appendOnly = FolderIsAppendOnly(folder);
  const bool mayRename = purpose == Purpose::Backup || ((!existing.exists || existing.st.st_nlink == 1) && !appendOnly);
  if (mayRename) {
    TemporaryFile temp;
    if (temp.Create(target)) {
      bool metadataKept = true;
      if (purpose == Purpose::Backup) {
        if (copiedFrom != nullptr) TakeOverPermissions(temp.fd(), *copiedFrom);
      } else if (existing.exists) {
        metadataKept = TakeOverMetadata(temp.fd(), existing.st, target);
      }
      if (metadataKept) {
        std::size_t highWater = 0;
        WriteSource(temp.fd(), source, path, highWater);
        Flush(temp.fd(), path);
        const std::uint64_t hash = VerifyContent(temp.fd(), source, path);
        if (checks.beforeReplace) checks.beforeReplace(hash);
        temp.ReplaceTarget(path);
        FlushFolder(folder);
        TFileStamp stamp = StampOf(target.string());
        stamp.hash = hash;
        return stamp;
      }
    } else if (!existing.exists || purpose == Purpose::Backup || (errno != EACCES && errno != EPERM)) {
      // No file to write into: the folder's refusal is the reason.
      const int error = errno;
      Fail(CannotWrite, path, std::string("cannot create a file in the folder \"") + folder.string() +
                                  "\": " + std::strerror(error));
    }
  }
  // A folder that only takes new names could never remove the hidden copy.
  const std::uint64_t hash = WriteInPlace(target, source, followLinks, path, checks, !appendOnly);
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

TFileStamp StampOf(const std::string& path, bool withContent) {
  if (!withContent) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
      if (errno == ENOENT || errno == ENOTDIR) return {};
      Fail(CannotRead, path, errno);
    }
    return StampFrom(st);
  }
  if (!StampOf(path).known) return {};
  const FileSource source(path);
  const std::uint64_t hash = HashOfSource(source);
  // The metadata after the read: a change meanwhile shows in the stamp.
  TFileStamp stamp = source.StampNow();
  stamp.hash = hash;
  return stamp;
}

bool StillAsStamped(const std::string& path, const TFileStamp& stamp) {
  const TFileStamp now = StampOf(path);
  if (!stamp.known || !now.known) return stamp.known == now.known;
  if (now.size != stamp.size) return false;
  if (now.SameMetadata(stamp) && stamp.size > TFileStamp::ContentCheckLimit && !stamp.Racy()) return true;
  return HashFile(path) == stamp.hash;
}

std::optional<TBytes> ReadFileIf(const std::string& path, std::size_t minimumSize, std::span<const std::uint8_t> prefix,
                                 TFileStamp* stamp) {
  struct stat st {};
  FileDescriptor fd(OpenRegular(path, st));
  if (!HeadPasses(fd.get(), st, minimumSize, prefix, path)) return std::nullopt;

  // Read straight into a buffer of the file's size. A file that shrank is
  // trimmed; one that grew since fstat is read on, but only by a bounded
  // amount: a file that keeps growing (a log, a device's image being
  // written) is refused rather than followed until memory runs out.
  TBytes data;
  try {
    data.resize(static_cast<std::size_t>(st.st_size));
  } catch (const std::bad_alloc&) {
    Fail(CannotRead, path, "not enough memory to load a file of " + std::to_string(st.st_size) + " bytes");
  }
  std::size_t done = ReadFully(fd.get(), data.data(), data.size(), 0, path);
  const std::size_t growthAllowed = std::max<std::size_t>(data.size(), std::size_t{1} << 20);
  for (std::size_t grown = 0;;) {
    std::uint8_t probe[4096];
    const std::size_t n = ReadFully(fd.get(), probe, sizeof probe, static_cast<off_t>(done), path);
    if (n == 0) break;
    grown += n;
    if (grown > growthAllowed) Fail(CannotRead, path, "the file keeps growing while it is read");
    data.insert(data.end(), probe, probe + n);
    done += n;
  }
  data.resize(done);
  // Checked again on what was read: the file may have changed meanwhile.
  if (data.size() < minimumSize || !std::equal(prefix.begin(), prefix.end(), data.begin())) return std::nullopt;
  if (stamp != nullptr) {
    // Taken after the read, so a change during it shows in the stamp.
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

std::uint64_t HashFile(const std::string& path) { return HashOfSource(FileSource(path)); }

TBytes ReadWholeFile(const std::string& path) { return *ReadFileIf(path, 0, {}); }

TFileStamp WriteFileSafely(const std::string& path, std::span<const std::uint8_t> data, const TWriteChecks& checks) {
  return Write(path, MemorySource(data), Purpose::Save, checks);
}

std::uint64_t CopyFileReplacing(const std::string& source, const std::string& destination,
                                const TFileStamp* expected) {
  try {
    const FileSource from(source);
    TWriteChecks checks;
    checks.beforeReplace = [&](std::uint64_t hash) {
      if (expected != nullptr && (!expected->known || hash != expected->hash)) {
        throw EFileChanged("Another program changed the file \"" + source + "\" while its copy was made");
      }
    };
    return Write(destination, from, Purpose::Backup, checks, &from.Stat()).hash;
  } catch (const EFileChanged&) {
    throw;
  } catch (const EFileError& error) {
    // A source rewritten during the copy fails the copy's read-back: that is
    // the change, not a fault of the disk.
    if (expected != nullptr && !StillAsStamped(source, *expected)) {
      throw EFileChanged("Another program changed the file \"" + source + "\" while its copy was made");
    }
    throw EFileError("Cannot create the copy \"" + destination + "\": " + error.what());
  }
}

bool NameFitsWithSuffix(const std::string& path, const std::string& suffix) {
  const fs::path target(path);
  const long longest = ::pathconf(FolderOf(target).c_str(), _PC_NAME_MAX);
  const std::size_t limit = longest > 0 ? static_cast<std::size_t>(longest) : 255;
  return target.filename().string().size() + suffix.size() <= limit;
}

namespace FileFaults {
void Install(Injector* installed) { injector = installed; }
}  // namespace FileFaults

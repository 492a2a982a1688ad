// The file layer's system calls on Linux (and other POSIX systems where they
// exist): file descriptors, O_TMPFILE named through /proc/self/fd, owners,
// modes and extended attributes, folder flags, space reservation, signals.

#include <dirent.h>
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
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "files/FileSystem.h"
#include "files/Words.h"

namespace fs = std::filesystem;

namespace FileSystem {

struct TFile::Handle {
  int fd = -1;
  std::uint64_t openedSize = 0;
  ~Handle() {
    if (fd >= 0) ::close(fd);
  }
};

struct TTarget::Native {
  struct stat st {};
};

namespace {

std::int64_t ModifiedNs(const struct stat& st) {
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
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

// A name for a temporary file beside the target. It stays well below the
// 255-byte limit of a name whatever the target's name is: at most 48 bytes of
// it (cut at a character boundary), so every legal name can be saved.
constexpr std::size_t TemporaryStemBytes = 48;

std::string TemporaryName(const std::string& target) {
  static std::mt19937_64 random{std::random_device{}()};
  std::string stem = NameOf(target);
  if (stem.size() > TemporaryStemBytes) {
    std::size_t cut = TemporaryStemBytes;
    while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;  // no half UTF-8 character
    stem.resize(cut);
  }
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(random()));
  return (fs::path(FolderOf(target)) / ("." + stem + suffix)).string();
}

// Copies the target's extended attributes to the temporary file. Only the
// user namespace is copied (a browser's download tag, a desktop's comment);
// false when the target carries any other (ACLs, security labels) or a copy
// fails: the rename would lose it, so the file is written in place.
bool CopyExtendedAttributes(const std::string& target, int fd) {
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

// The access list of a file is an extended attribute of the system
// namespace; a new file takes one from its folder's default list.
constexpr const char* AccessList = "system.posix_acl_access";

// Gives the new file exactly the access list the original has, or none when
// it has none, whatever the folder's default list gave it: a save must not
// become readable by more people because it was saved. read(buffer, size)
// reads the original's list as getxattr does. False when that cannot be
// made so.
template <class Read>
bool MatchAccessList(int fd, const Read& read) {
  const ssize_t length = read(nullptr, 0);
  if (length < 0) {
    if (errno != ENODATA && errno != ENOTSUP && errno != ENOSYS) return false;
    return ::fremovexattr(fd, AccessList) == 0 || errno == ENODATA || errno == ENOTSUP || errno == ENOSYS;
  }
  std::vector<char> list(static_cast<std::size_t>(length));
  return read(list.data(), list.size()) == length && ::fsetxattr(fd, AccessList, list.data(), list.size(), 0) == 0;
}

bool MatchAccessList(int fd, int originalFd) {
  return MatchAccessList(fd,
                         [&](char* into, std::size_t size) { return ::fgetxattr(originalFd, AccessList, into, size); });
}

bool MatchAccessList(int fd, const std::string& original) {
  return MatchAccessList(
      fd, [&](char* into, std::size_t size) { return ::getxattr(original.c_str(), AccessList, into, size); });
}

// Room kept for a copy-on-write file system's own records of a write.
constexpr std::uint64_t CopyOnWriteMetadata = std::uint64_t{1} << 20;

bool CopyOnWrite(int fd) {
  struct statfs fsInfo {};
  if (::fstatfs(fd, &fsInfo) != 0) return false;
  const auto type = static_cast<unsigned long>(fsInfo.f_type);
  return type == BTRFS_SUPER_MAGIC || type == 0x2fc12fc1ul /* ZFS */ || type == 0xca451a4eul /* bcachefs */;
}

// ntfs-3g replaces an existing file by renaming it first to its own name plus
// 19 characters, a name NTFS cannot hold past 236 characters: the length
// wraps around, the old file stays behind under a short stray name (every
// later save then fails with "File exists") or the rename fails. Any FUSE
// file system may be ntfs-3g, so for such names there the replacing is done
// in ntfs-3g's own order with a name that fits.
constexpr std::size_t LongestNameNtfs3gReplaces = 236;
constexpr unsigned long FuseMagic = 0x65735546ul;

bool RenameOverMayFail(const std::string& target) {
  if (NameOf(target).size() <= LongestNameNtfs3gReplaces) return false;
  struct statfs fsInfo {};
  return ::statfs(FolderOf(target).c_str(), &fsInfo) == 0 && static_cast<unsigned long>(fsInfo.f_type) == FuseMagic;
}

// NTFS's own attributes (read-only, hidden, system, archive) as ntfs-3g
// shows them: not listed among the extended attributes, read by this name.
constexpr const char* NtfsAttributes = "system.ntfs_attrib_be";
constexpr std::uint32_t NtfsReadOnly = 0x1;

std::optional<std::uint32_t> NtfsAttributesOf(const std::string& path, bool followLinks) {
  std::array<unsigned char, 4> be{};
  const ssize_t got = followLinks ? ::getxattr(path.c_str(), NtfsAttributes, be.data(), be.size())
                                  : ::lgetxattr(path.c_str(), NtfsAttributes, be.data(), be.size());
  if (got != static_cast<ssize_t>(be.size())) return std::nullopt;
  return (std::uint32_t{be[0]} << 24) | (std::uint32_t{be[1]} << 16) | (std::uint32_t{be[2]} << 8) | be[3];
}

// The file's own flags (immutable, append-only), where the file system has them.
std::optional<int> FileFlagsOf(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  int flags = 0;
  const bool known = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  ::close(fd);
  return known ? std::optional<int>(flags) : std::nullopt;
}

}  // namespace

// ---- Errors -----------------------------------------------------------------

TError LastError() { return errno; }
void SetLastError(TError error) { errno = error; }
std::string Describe(TError error) { return std::strerror(error); }
bool IsRefusal(TError error) { return error == EACCES || error == EPERM; }
bool IsNoSpace(TError error) { return error == ENOSPC || error == EDQUOT; }
bool IsMissing(TError error) { return error == ENOENT || error == ENOTDIR; }
bool IsUnsupported(TError error) { return error == ENOSYS || error == EOPNOTSUPP; }

// ---- Open files ---------------------------------------------------------------

TFile::TFile() = default;
TFile::TFile(TFile&& other) noexcept = default;
TFile& TFile::operator=(TFile&& other) noexcept = default;
TFile::~TFile() = default;

TFile TFile::OpenToRead(const std::string& path) {
  // O_NONBLOCK keeps a FIFO from blocking the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) Fail(CannotRead, path, errno);
  TFile file;
  file.handle_ = std::make_unique<Handle>();
  file.handle_->fd = fd;
  struct stat st {};
  if (::fstat(fd, &st) != 0) Fail(CannotRead, path, errno);
  if (S_ISDIR(st.st_mode)) Refuse(CannotRead, path, TRefusal::Folder);
  if (!S_ISREG(st.st_mode)) Refuse(CannotRead, path, TRefusal::NotAFile);
  file.handle_->openedSize = static_cast<std::uint64_t>(st.st_size);
  return file;
}

TFile TFile::OpenOwnToRead(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY);
  if (fd < 0)
    Fail(CannotRead, path, errno == ELOOP ? Words::Say("Files", "it is a symbolic link").str() : Describe(errno));
  TFile file;
  file.handle_ = std::make_unique<Handle>();
  file.handle_->fd = fd;
  struct stat st {};
  if (::fstat(fd, &st) != 0) Fail(CannotRead, path, errno);
  if (!S_ISREG(st.st_mode)) Refuse(CannotRead, path, TRefusal::NotAFile);
  if (st.st_uid != ::geteuid()) Fail(CannotRead, path, Words::Say("Files", "it belongs to another user"));
  file.handle_->openedSize = static_cast<std::uint64_t>(st.st_size);
  return file;
}

TFile TFile::OpenToWrite(const std::string& path, bool followLinks, const std::string& shownPath) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (followLinks ? 0 : O_NOFOLLOW));
  if (fd < 0) Fail(CannotWrite, shownPath, errno);
  TFile file;
  file.handle_ = std::make_unique<Handle>();
  file.handle_->fd = fd;
  struct stat st {};
  if (::fstat(fd, &st) != 0) Fail(CannotWrite, shownPath, errno);
  if (!S_ISREG(st.st_mode)) Refuse(CannotWrite, shownPath, TRefusal::NotAFile);
  file.handle_->openedSize = static_cast<std::uint64_t>(st.st_size);
  return file;
}

bool TFile::IsOpen() const { return handle_ && handle_->fd >= 0; }
std::uint64_t TFile::OpenedSize() const { return handle_->openedSize; }

std::uint64_t TFile::Size(const std::string& shownPath) const {
  struct stat st {};
  if (::fstat(handle_->fd, &st) != 0) Fail(CannotRead, shownPath, errno);
  return static_cast<std::uint64_t>(st.st_size);
}

TFileStamp TFile::Stamp(const std::string& shownPath) const {
  struct stat st {};
  if (::fstat(handle_->fd, &st) != 0) Fail(CannotRead, shownPath, errno);
  return StampFrom(st);
}

std::size_t TFile::ReadAt(std::uint8_t* into, std::size_t count, std::uint64_t offset,
                          const std::string& shownPath) const {
  std::size_t done = 0;
  while (done < count) {
    if (!Allowed(FileFaults::Call::Read, shownPath)) Fail(CannotRead, shownPath, errno);
    const ssize_t n = ::pread(handle_->fd, into + done, count - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(CannotRead, shownPath, errno);
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

TError TFile::TryWriteAt(const std::uint8_t* bytes, std::size_t count, std::uint64_t offset) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::pwrite(handle_->fd, bytes + done, count - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

void TFile::Flush(const std::string& shownPath) {
  if (!Allowed(FileFaults::Call::Fsync, shownPath) || ::fsync(handle_->fd) != 0) Fail(CannotWrite, shownPath, errno);
}

void TFile::Truncate(std::uint64_t size, const std::string& shownPath) {
  if (!Allowed(FileFaults::Call::Truncate, shownPath) || ::ftruncate(handle_->fd, static_cast<off_t>(size)) != 0) {
    Fail(CannotWrite, shownPath, errno);
  }
}

TError TFile::CloseNow() { return ::close(std::exchange(handle_->fd, -1)) == 0 ? 0 : errno; }

// The growth is reserved, and on a copy-on-write file system, which writes
// even overwritten bytes to new blocks, the whole new size must be free.
std::uint64_t TFile::Shortfall(std::uint64_t oldSize, std::uint64_t newSize, std::uint64_t keptCopy) {
  if (newSize > oldSize && ::fallocate(handle_->fd, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(oldSize),
                                       static_cast<off_t>(newSize - oldSize)) != 0) {
    // ext4 keeps what it allocated before it ran out.
    if (IsNoSpace(errno)) {
      GiveBackReserved();
      return newSize - oldSize;
    }
    // A file system that cannot reserve (exFAT through FUSE, some network
    // mounts) is asked how much is free instead, before any byte changes.
    struct statvfs space {};
    if (::fstatvfs(handle_->fd, &space) == 0 &&
        static_cast<std::uintmax_t>(space.f_bavail) * space.f_frsize < newSize - oldSize) {
      return newSize - oldSize;
    }
  }
  // Copy-on-write file systems write the whole new content to new room and
  // the kept copy takes room too; their metadata grows with both.
  struct statvfs space {};
  const std::uint64_t needed = newSize + keptCopy + CopyOnWriteMetadata;
  if (CopyOnWrite(handle_->fd) && ::fstatvfs(handle_->fd, &space) == 0 &&
      static_cast<std::uintmax_t>(space.f_bavail) * space.f_frsize < needed) {
    return needed;
  }
  return 0;
}

// A cut at the file's own size frees the blocks allocated past its end
// (ext4 and xfs keep them until then); the content is not touched.
void TFile::GiveBackReserved() {
  struct stat st {};
  if (::fstat(handle_->fd, &st) == 0) {
    [[maybe_unused]] const int ignored = ::ftruncate(handle_->fd, st.st_size);
  }
}

// ---- Targets ------------------------------------------------------------------

TTarget Inspect(const std::string& target, bool followLinks, bool willWriteInto, const std::string& shownPath) {
  TTarget existing;
  auto native = std::make_shared<TTarget::Native>();
  struct stat& st = native->st;
  const int rc = followLinks ? ::stat(target.c_str(), &st) : ::lstat(target.c_str(), &st);
  if (rc != 0) {
    if (errno != ENOENT) Fail(CannotWrite, shownPath, errno);
    return existing;
  }
  // A symbolic link that is not followed (the backup) is simply replaced.
  if (S_ISLNK(st.st_mode)) return existing;
  if (S_ISDIR(st.st_mode)) Refuse(CannotWrite, shownPath, TRefusal::Folder);
  if (!S_ISREG(st.st_mode)) Refuse(CannotWrite, shownPath, TRefusal::NotAFile);
  // No write permission for anyone: the user made it read-only. NTFS
  // through ntfs-3g shows every file writable and keeps the user's word in
  // its read-only attribute.
  const auto attributes = NtfsAttributesOf(target, followLinks);
  if ((st.st_mode & 0222) == 0 || (attributes && (*attributes & NtfsReadOnly))) {
    Refuse(CannotWrite, shownPath, TRefusal::ReadOnly);
  }
  if (!willWriteInto) {
    if (::access(target.c_str(), W_OK) != 0) Fail(CannotWrite, shownPath, errno);
  } else {
    // Opening it for writing (without changing it) is the one test that also
    // knows immutable and append-only files and every other refusal the
    // system has, so a refused save is refused before anything is written.
    const int probe = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (probe < 0) {
      const TError error = errno;
      // "Operation not permitted" alone does not tell the user which mark to take off.
      if (error == EPERM) {
        if (const auto flags = FileFlagsOf(target)) {
          if (*flags & FS_IMMUTABLE_FL) Refuse(CannotWrite, shownPath, TRefusal::Immutable);
          if (*flags & FS_APPEND_FL) Refuse(CannotWrite, shownPath, TRefusal::AppendOnly);
        }
      }
      Fail(CannotWrite, shownPath, error);
    }
    ::close(probe);
  }
  existing.exists = true;
  existing.links = static_cast<std::uint32_t>(st.st_nlink);
  existing.native = std::move(native);
  return existing;
}

// A file system without owners or modes (FAT through FUSE, some network
// shares) says "not supported": it has nothing to keep.
bool TakeOverMetadata(TFile& temporary, const TTarget& existing, const std::string& target) {
  const struct stat& st = existing.native->st;
  const int fd = temporary.handle_->fd;
  bool keepOwner = true, keepMode = true;
  if (!Allowed(FileFaults::Call::Chown, target) || ::fchown(fd, st.st_uid, st.st_gid) != 0) {
    if (!IsUnsupported(errno)) return false;
    keepOwner = false;
  }
  // A folder's default access list must not widen the file: the new one
  // gets none where the target has none (the target's own list rules out the
  // rename below, with the other attributes outside the user namespace).
  if (!Allowed(FileFaults::Call::AccessList, target) || !MatchAccessList(fd, target)) return false;
  // After fchown, which may clear set-id bits, and after the access list,
  // whose mask the group bits would otherwise stand for.
  if (!Allowed(FileFaults::Call::Chmod, target) || ::fchmod(fd, st.st_mode & 07777) != 0) {
    if (!IsUnsupported(errno)) return false;
    keepMode = false;
  }
  struct stat now {};
  if (::fstat(fd, &now) != 0) return false;
  if (keepOwner && (now.st_uid != st.st_uid || now.st_gid != st.st_gid)) return false;
  if (keepMode && (now.st_mode & 07777) != (st.st_mode & 07777)) return false;
  if (!CopyExtendedAttributes(target, fd)) return false;
  // Hidden, system and archive on NTFS (read-only was refused before).
  const auto attributes = NtfsAttributesOf(target, true);
  if (!attributes) return true;
  const std::array<unsigned char, 4> be{
      static_cast<unsigned char>(*attributes >> 24), static_cast<unsigned char>(*attributes >> 16),
      static_cast<unsigned char>(*attributes >> 8), static_cast<unsigned char>(*attributes)};
  return ::fsetxattr(fd, NtfsAttributes, be.data(), be.size(), 0) == 0;
}

// Group permissions are dropped when the group could not be given, so they
// never reach another group. The copy gets the source's access list exactly,
// or none; where that cannot be done, group and others lose their access.
void TakeOverPermissions(TFile& copy, const TFile& source, const std::string& shownPath) {
  struct stat from {};
  if (::fstat(source.handle_->fd, &from) != 0) return;
  const int fd = copy.handle_->fd;
  mode_t mode = from.st_mode & 0777;
  struct stat now {};
  if (::fchown(fd, static_cast<uid_t>(-1), from.st_gid) != 0 || ::fstat(fd, &now) != 0 || now.st_gid != from.st_gid) {
    mode &= ~mode_t{0070};
  }
  if (!Allowed(FileFaults::Call::AccessList, shownPath) || !MatchAccessList(fd, source.handle_->fd)) {
    ::fremovexattr(fd, AccessList);
    mode &= ~mode_t{0077};
  }
  [[maybe_unused]] const int ignored = ::fchmod(fd, mode);
}

// ---- Temporary files ----------------------------------------------------------

TTemporaryFile::TTemporaryFile() = default;

TTemporaryFile::~TTemporaryFile() {
  if (!name_.empty()) ::unlink(name_.c_str());
}

// A private file is the user's alone: a default access list the folder
// would hand down to it (a named user's read access) is taken off.
void TTemporaryFile::KeepPrivate(bool privateFile) {
  if (!privateFile) return;
  const int fd = file_.handle_->fd;
  ::fremovexattr(fd, AccessList);  // none there is as good
  [[maybe_unused]] const int ignored = ::fchmod(fd, 0600);
}

bool TTemporaryFile::Create(const std::string& target, bool privateFile, bool unnamedOnly) {
  target_ = target;
  const std::string folder = FolderOf(target);
  // 0666 lets the umask decide the mode of a new file, as for any other program.
  const mode_t mode = privateFile ? 0600 : 0666;
  if (!Allowed(FileFaults::Call::CreateTemporary, folder)) return false;
  // Giving an unnamed file a name goes through /proc/self/fd.
  if (::access("/proc/self/fd", X_OK) == 0) {
    const int fd = Allowed(FileFaults::Call::CreateUnnamed, folder)
                       ? ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode)
                       : -1;
    if (fd >= 0) {
      file_.handle_ = std::make_unique<TFile::Handle>();
      file_.handle_->fd = fd;
      KeepPrivate(privateFile);
      return true;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) return false;
  }
  if (unnamedOnly) {
    errno = EOPNOTSUPP;
    return false;
  }
  int fd = -1;
  name_ = TakeFreeName([&] { return TemporaryName(target); },
                       [&](const std::string& candidate) {
                         fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
                         return fd >= 0;
                       });
  if (name_.empty()) return false;
  file_.handle_ = std::make_unique<TFile::Handle>();
  file_.handle_->fd = fd;
  KeepPrivate(privateFile);
  return true;
}

namespace {

// Links the unnamed file open at fd to a fresh hidden name beside target.
std::string LinkUnnamed(int fd, const std::string& target, const std::string& shownPath) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  const std::string name =
      TakeFreeName([&] { return TemporaryName(target); },
                   [&](const std::string& candidate) {
                     return Allowed(FileFaults::Call::Link, candidate) &&
                            ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0;
                   });
  if (name.empty()) Fail(CannotWrite, shownPath, errno);
  return name;
}

}  // namespace

void TTemporaryFile::GiveName(const std::string& shownPath) {
  if (name_.empty()) name_ = LinkUnnamed(file_.handle_->fd, target_, shownPath);
}

void TTemporaryFile::NameForRecovery(const std::string& shownPath) {
  static std::mt19937_64 random{std::random_device{}()};
  const std::string self = "/proc/self/fd/" + std::to_string(file_.handle_->fd);
  const std::string name =
      TakeFreeName([&] { return RecoveryCopyName(target_, random()); },
                   [&](const std::string& candidate) {
                     if (name_.empty()) {
                       return Allowed(FileFaults::Call::Link, candidate) &&
                              ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0;
                     }
                     // A rename would replace a file of that name.
                     if (::access(candidate.c_str(), F_OK) == 0) {
                       errno = EEXIST;
                       return false;
                     }
                     return ::rename(name_.c_str(), candidate.c_str()) == 0;
                   });
  if (name.empty()) Fail(CannotWrite, shownPath, errno);
  name_ = name;
}

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

bool RemoveFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

// Only names that hold the target's whole name: a shortened one could be
// another file's.
std::vector<std::string> LeftoverTemporaries(const std::string& target) {
  std::vector<std::string> found;
  const std::string stem = NameOf(target);
  if (stem.size() > TemporaryStemBytes) return found;
  const std::string prefix = "." + stem + ".";
  for (const std::string& name : NamesIn(FolderOf(target))) {
    if (name.size() != prefix.size() + 20 || !name.starts_with(prefix) || !name.ends_with(".tmp")) continue;
    const std::string digits = name.substr(prefix.size(), 16);
    if (std::all_of(digits.begin(), digits.end(),
                    [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
      found.push_back((fs::path(FolderOf(target)) / name).string());
    }
  }
  return found;
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return;
  ::fsync(fd);  // a folder some file systems cannot sync is as durable as they make it
  ::close(fd);
}

std::string FullPathOf(const std::string& path) {
  char* resolved = ::realpath(FolderOf(path).c_str(), nullptr);
  if (resolved == nullptr) return (fs::absolute(fs::path(FolderOf(path))) / NameOf(path)).string();
  const std::string folder = resolved;
  std::free(resolved);
  return folder + (folder.ends_with('/') ? "" : "/") + NameOf(path);
}

namespace {
// Only a folder of the user's own, which nobody else can write into.
bool PrivateFolder(const std::string& folder) {
  struct stat st {};
  return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         (st.st_mode & 0022) == 0;
}
}  // namespace

std::string UserFolder(TUserFolder kind, bool make) {
  // XDG's state home keeps what should outlast a restart but is not the
  // user's document; its data home, what the user keeps.
  const char* variable = kind == TUserFolder::State ? "XDG_STATE_HOME" : "XDG_DATA_HOME";
  const char* fallback = kind == TUserFolder::State ? "/.local/state" : "/.local/share";
  std::string base;
  if (const char* set = std::getenv(variable); set != nullptr && set[0] == '/') {
    base = set;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    base = std::string(home) + fallback;
  } else {
    return {};
  }
  const std::string folder = base + "/cvsaveeditor";
  if (make) {
    std::error_code ignored;
    fs::create_directories(base, ignored);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
  }
  return PrivateFolder(folder) ? folder : std::string();
}

bool MakePrivateFolder(const std::string& folder) {
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  return PrivateFolder(folder);
}

void TTemporaryFile::NameAsTarget(const std::string& shownPath) {
  if (!name_.empty()) Fail(CannotWrite, shownPath, Words::Say("Files", "the new file already has a name"));
  TFile unnamed;
  unnamed.handle_ = std::make_unique<TFile::Handle>();
  unnamed.handle_->fd = ::dup(file_.handle_->fd);
  if (unnamed.handle_->fd < 0) Fail(CannotWrite, shownPath, errno);
  file_.Close(shownPath);
  const std::string self = "/proc/self/fd/" + std::to_string(unnamed.handle_->fd);
  if (!Allowed(FileFaults::Call::Link, target_) ||
      ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target_.c_str(), AT_SYMLINK_FOLLOW) != 0) {
    Fail(CannotWrite, shownPath, errno);
  }
}

namespace {

// Exchanges two names in one step; false, with errno set, where the file
// system cannot (ENOSYS, EINVAL on file systems without it).
bool Exchange(const std::string& one, const std::string& other) {
  return ::renameat2(AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE) == 0;
}

bool CannotExchange(int error) { return error == ENOSYS || error == EINVAL || error == EOPNOTSUPP; }

}  // namespace

void TTemporaryFile::ReplaceTarget(const std::string& shownPath,
                                   const std::function<bool(const TFile& cameOut)>& cameOutAsAgreed) {
  // The unnamed file is named through a second descriptor, so the checked
  // close comes first and the name lives only between two system calls.
  TFile unnamed;
  if (name_.empty()) {
    unnamed.handle_ = std::make_unique<TFile::Handle>();
    unnamed.handle_->fd = ::dup(file_.handle_->fd);
    if (unnamed.handle_->fd < 0) Fail(CannotWrite, shownPath, errno);
  }
  file_.Close(shownPath);
  if (name_.empty()) name_ = LinkUnnamed(unnamed.handle_->fd, target_, shownPath);
  const bool allowed = Allowed(FileFaults::Call::Rename, name_);
  const TError injected = errno;
  // Exchanged rather than renamed over, so that the version the new file
  // replaced is seen, not guessed: another program may have put a newer
  // one there after the last look.
  if (cameOutAsAgreed && !RenameOverMayFail(target_)) {
    if (!allowed) Fail(CannotWrite, shownPath, injected);
    if (Exchange(name_, target_)) {
      bool agreed = false;
      try {
        agreed = cameOutAsAgreed(TFile::OpenToRead(name_));
      } catch (const EFileError&) {
        agreed = false;  // unreadable: not shown to be the version agreed to
      }
      if (agreed) {
        ::unlink(name_.c_str());
        name_.clear();
        return;
      }
      // Put back; the new file is removed with this object.
      if (!Exchange(name_, target_)) {
        const TError error = errno;
        const std::string kept = std::exchange(name_, std::string());
        Fail(CannotWrite, shownPath,
             Words::Say("Files",
                        "another program wrote the file while it was saved, and its version could not be put "
                        "back (%1); it is kept in \"%2\"")
                 .Arg(Describe(error))
                 .Arg(kept));
      }
      throw EFileChanged(
          Words::Say("Files", "Another program changed the file \"%1\" while it was being saved").Arg(shownPath));
    }
    if (!CannotExchange(errno) && errno != ENOENT) Fail(CannotWrite, shownPath, errno);
  }
  // The old file moved aside under a short hidden name, the new one given
  // the free name, the old one removed; the old one goes back on a failure.
  std::string aside;
  if (RenameOverMayFail(target_) && ::access(target_.c_str(), F_OK) == 0) {
    aside = TemporaryName(target_);
    if (::rename(target_.c_str(), aside.c_str()) != 0) Fail(CannotWrite, shownPath, errno);
  }
  if (!allowed || ::rename(name_.c_str(), target_.c_str()) != 0) {
    const TError error = allowed ? errno : injected;
    if (!aside.empty()) ::rename(aside.c_str(), target_.c_str());
    Fail(CannotWrite, shownPath, error);
  }
  if (!aside.empty()) ::unlink(aside.c_str());
  name_.clear();
}

// ---- Folders and names ----------------------------------------------------------

bool TakesOnlyNewNames(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  int flags = 0;
  const bool appendOnly = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_APPEND_FL) != 0;
  ::close(fd);
  return appendOnly;
}

std::string FinalTarget(const std::string& path) {
  fs::path current = path;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    const auto status = fs::symlink_status(current, ec);
    if (ec || !fs::is_symlink(status)) return current.string();
    const fs::path link = fs::read_symlink(current, ec);
    if (ec) return current.string();
    current = link.is_absolute() ? link : current.parent_path() / link;
  }
  Fail(CannotWrite, path, ELOOP);
}

std::string FolderOf(const std::string& path) {
  const fs::path target(path);
  return target.has_parent_path() ? target.parent_path().string() : std::string(".");
}

std::string NameOf(const std::string& path) { return fs::path(path).filename().string(); }

bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::size_t LongestName(const std::string& folder) {
  const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return longest > 0 ? static_cast<std::size_t>(longest) : 255;
}

bool IsNameTaken(TError error) { return error == EEXIST; }

TFileStamp StampOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (IsMissing(errno)) return {};
    Fail(CannotRead, path, errno);
  }
  return StampFrom(st);
}

// ---- Termination requests ---------------------------------------------------------

// A signal may be delivered to any of the threads Qt starts, so blocking it
// in the writing thread alone is not enough: a handler that notes it is
// installed for the whole process, and the signal is raised again, with the
// handlers the program had before, once the last holder goes. Only SIGKILL
// (and power loss) can still stop a write midway.
namespace {

constexpr std::array<int, 4> HeldSignals{SIGTERM, SIGINT, SIGHUP, SIGQUIT};
std::mutex heldMutex;
int heldDepth = 0;
volatile std::sig_atomic_t heldArrived = 0;
std::array<struct sigaction, HeldSignals.size()> heldPrevious{};
std::array<bool, HeldSignals.size()> heldInstalled{};

void Defer(int signal) { heldArrived = signal; }

}  // namespace

void LetFileSizeLimitFail() {
  // SIGXFSZ's default action ends the process: the window and its edits
  // would go, and a write in place would stop with the file half new. Ignored,
  // the write fails with EFBIG and the repair runs. Set before every write
  // (one system call): whatever changed it meanwhile, a save is never ended.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

TTerminationHeld::TTerminationHeld() {
  const std::lock_guard lock(heldMutex);
  if (heldDepth++ > 0) return;
  heldArrived = 0;
  struct sigaction deferring {};
  deferring.sa_handler = &Defer;
  sigfillset(&deferring.sa_mask);
  deferring.sa_flags = SA_RESTART;  // the write's own system calls go on undisturbed
  for (std::size_t i = 0; i < HeldSignals.size(); ++i) {
    heldInstalled[i] = false;
    if (::sigaction(HeldSignals[i], nullptr, &heldPrevious[i]) != 0) continue;
    // A signal the program ignores needs no holding.
    if (!(heldPrevious[i].sa_flags & SA_SIGINFO) && heldPrevious[i].sa_handler == SIG_IGN) continue;
    heldInstalled[i] = ::sigaction(HeldSignals[i], &deferring, nullptr) == 0;
  }
}

TTerminationHeld::~TTerminationHeld() {
  int arrived = 0;
  {
    const std::lock_guard lock(heldMutex);
    if (--heldDepth > 0) return;
    for (std::size_t i = 0; i < HeldSignals.size(); ++i) {
      if (heldInstalled[i]) ::sigaction(HeldSignals[i], &heldPrevious[i], nullptr);
    }
    arrived = heldArrived;
    heldArrived = 0;
  }
  if (arrived != 0) ::raise(arrived);
}

}  // namespace FileSystem

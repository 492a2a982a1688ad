#pragma once
// What the file layer needs of the operating system, in its own terms: open
// files, temporary files beside a target, what a target is and what of it a
// new file can keep, termination requests held back. The portable policy
// (SafeFile.cpp) uses only this; each system implements it in a file of its
// own (FileSystem_posix.cpp, FileSystem_win.cpp), chosen by CMake. Internal
// to files/.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "files/FileBasics.h"
#include "files/Words.h"

namespace FileSystem {

// The system's number for an error (errno on POSIX), and what it means to
// the policy.
using TError = int;
TError LastError();
void SetLastError(TError error);
std::string Describe(TError error);
bool IsRefusal(TError error);      // permission denied, not permitted
bool IsNoSpace(TError error);      // disk full, quota exceeded
bool IsMissing(TError error);      // no such file or folder
bool IsUnsupported(TError error);  // the file system has no such thing

// Translated where a message is made (Fail), so marked here only.
inline const std::string CannotRead = QT_TRANSLATE_NOOP("Files", "Cannot read");
inline const std::string CannotWrite = QT_TRANSLATE_NOOP("Files", "Cannot write");
inline const std::string CannotRemove = QT_TRANSLATE_NOOP("Files", "Cannot remove");

// Throws EFileError: `verb "path": reason`.
[[noreturn]] void Fail(const std::string& verb, const std::string& path, TError error);
[[noreturn]] void Fail(const std::string& verb, const std::string& path, const std::string& reason);

// What the file layer never reads or writes, found by a system layer; the
// policy words the refusal the same on every system.
enum class TRefusal {
  Folder,      // a folder where a file was expected
  NotAFile,    // a device, a pipe, anything but a regular file on a disk
  ReadOnly,    // the user marked the file read-only (for every user, root too)
  Immutable,   // marked so that nobody may change it (chattr +i)
  AppendOnly,  // marked so that it may only grow (chattr +a)
};
[[noreturn]] void Refuse(const std::string& verb, const std::string& path, TRefusal why);
// Throws the "not enough free space" error for a write in place. Defined
// with the policy.
[[noreturn]] void NotEnoughSpace(const std::string& shownPath, std::uint64_t needed);

// The clock, in nanoseconds since 1970, when a stamp is taken. Defined
// with the policy.
std::int64_t NowNs();

// Tries fresh names (each from name()) until take(candidate) makes one, for
// as long as take fails only because the name is taken (IsNameTaken), at
// most NameAttempts times. Returns the name made; empty, with the last
// error set, when none was. Defined with the policy.
inline constexpr int NameAttempts = 100;
bool IsNameTaken(TError error);
std::string TakeFreeName(const std::function<std::string()>& name, const std::function<bool(const std::string&)>& take);

// The test seam: false, with the last error set, when a test makes the call
// fail. Defined with the policy.
bool Allowed(FileFaults::Call call, const std::string& path);

// An open regular file. Every failing call throws EFileError naming
// shownPath, except where it says otherwise.
class TFile {
 public:
  TFile();
  TFile(TFile&& other) noexcept;
  TFile& operator=(TFile&& other) noexcept;
  TFile(const TFile&) = delete;
  TFile& operator=(const TFile&) = delete;
  ~TFile();

  // Only regular files: no device or pipe is ever opened for good, and a
  // pipe's open never blocks.
  static TFile OpenToRead(const std::string& path);
  // For writing in place, without changing it; followLinks false refuses a
  // symbolic link.
  static TFile OpenToWrite(const std::string& path, bool followLinks, const std::string& shownPath);
  // A file the editor itself left for the user (a recovery copy), which
  // anyone who may write the folder could have planted: never through a
  // symbolic link, only a regular file the user owns, never blocking.
  static TFile OpenOwnToRead(const std::string& path);

  bool IsOpen() const;
  // The size when it was opened (known from the open's own checks), and now.
  std::uint64_t OpenedSize() const;
  std::uint64_t Size(const std::string& shownPath) const;
  // The file's stamp now, without its hash.
  TFileStamp Stamp(const std::string& shownPath) const;
  // Reads up to count bytes at offset; fewer only at the end of the file.
  std::size_t ReadAt(std::uint8_t* into, std::size_t count, std::uint64_t offset, const std::string& shownPath) const;
  // Writes all count bytes at offset; an error number instead of throwing.
  TError TryWriteAt(const std::uint8_t* bytes, std::size_t count, std::uint64_t offset);
  void Flush(const std::string& shownPath);
  void Truncate(std::uint64_t size, const std::string& shownPath);
  // Closing can report a delayed write error, so it is checked. Defined
  // with the policy, over CloseNow.
  void Close(const std::string& shownPath);
  // Makes sure writing newSize bytes over a file of oldSize cannot run out
  // of space midway, with room for keptCopy bytes more (the copy of the
  // previous content) where the file system needs it for the same write
  // (copy-on-write: the new data takes new room before the old is freed);
  // throws the "not enough free space" error otherwise. Defined with the
  // policy, over Shortfall.
  void ReserveForWrite(std::uint64_t oldSize, std::uint64_t newSize, std::uint64_t keptCopy,
                       const std::string& shownPath);
  // Gives back the room reserved past the file's end when the write does
  // not happen after all: a refused save must not leave the disk fuller.
  void GiveBackReserved();

 private:
  // Closes the file; 0, or the system's error.
  TError CloseNow();
  // Reserves what it can for the write ReserveForWrite describes; the bytes
  // of free space the write needs when there are fewer, zero otherwise.
  std::uint64_t Shortfall(std::uint64_t oldSize, std::uint64_t newSize, std::uint64_t keptCopy);

  friend class TTemporaryFile;
  friend bool TakeOverMetadata(TFile& temporary, const struct TTarget& existing, const std::string& target);
  friend void TakeOverPermissions(TFile& copy, const TFile& source, const std::string& shownPath);
  struct Handle;
  std::unique_ptr<Handle> handle_;
};

// What is at the path a write goes to, read before anything is written.
struct TTarget {
  bool exists = false;  // a symbolic link that is not followed counts as none: it is replaced
  std::uint32_t links = 0;
  // The system's own description, for TakeOverMetadata.
  struct Native;
  std::shared_ptr<const Native> native;
};
// Refuses (EFileError) a folder, a device, a file without any write
// permission (for every user), and, with willWriteInto, any file the system
// would not let this process write (immutable, append-only, permissions).
TTarget Inspect(const std::string& target, bool followLinks, bool willWriteInto, const std::string& shownPath);

// A temporary file beside a target. Where the system allows, it has no name
// until GiveName or ReplaceTarget, so a process killed halfway leaves
// nothing; elsewhere it is a hidden named file, removed when this object
// goes unless kept.
class TTemporaryFile {
 public:
  TTemporaryFile();
  ~TTemporaryFile();
  TTemporaryFile(const TTemporaryFile&) = delete;
  TTemporaryFile& operator=(const TTemporaryFile&) = delete;

  // False, with the last error set, when the folder takes no new file.
  // privateFile: a copy of a file only its owner may read. On POSIX the
  // copy is readable by the user only (a folder's default access list is
  // not handed down to it); on Windows it takes the folder's access list,
  // as the save itself did.
  // unnamedOnly: only a file without a name (false where the system cannot
  // make one), for a folder where a name once made can never be removed.
  bool Create(const std::string& target, bool privateFile = false, bool unnamedOnly = false);
  TFile& File() { return file_; }
  const std::string& Name() const { return name_; }
  // Gives an unnamed file its name: from then on it outlives the process.
  void GiveName(const std::string& shownPath);
  // Gives the finished copy of a file's previous content the name players
  // see and the editor looks for (RecoveryCopyName), in one step, so a file
  // of that name is always whole.
  void NameForRecovery(const std::string& shownPath);
  // Leaves the named file where it is when this object goes.
  void Keep() { name_.clear(); }
  // Gives an unnamed file the target's own name (the target must not exist)
  // and closes it (checked): a new file appears whole, without a rename.
  void NameAsTarget(const std::string& shownPath);
  // Names the file if needed, closes it (checked) and renames it over the
  // target: the one moment the target changes, all at once. With
  // cameOutAsAgreed, where the file system can exchange two names in one
  // step, the target is exchanged with the new file instead and what came
  // out is shown to cameOutAsAgreed: false puts it back and throws
  // EFileChanged (another program put a newer version there meanwhile).
  // Elsewhere the caller's own check before the rename is all there is.
  void ReplaceTarget(const std::string& shownPath,
                     const std::function<bool(const TFile& cameOut)>& cameOutAsAgreed = nullptr);

 private:
  void KeepPrivate(bool privateFile);

  TFile file_;
  std::string target_;
  std::string name_;
};

// Makes the temporary file carry everything the existing target has (owner,
// group, permissions, extended attributes). False when something cannot be
// kept, which rules out replacing the target by a rename.
bool TakeOverMetadata(TFile& temporary, const TTarget& existing, const std::string& target);
// Gives a copy (named shownPath) the permission bits, the access list and,
// where the user may, the group of the file it copies. Where the group
// cannot be given, the group loses its access; where the list cannot be,
// group and others do.
void TakeOverPermissions(TFile& copy, const TFile& source, const std::string& shownPath);

// The name of a copy of target's previous content kept while target is
// written in place ("game.srm.recovery-<number>.tmp", beside it), and what
// every such name starts with. Defined with the policy.
std::string RecoveryCopyName(const std::string& target, std::uint64_t number);
std::string RecoveryCopyPrefix(const std::string& target);
// A file called name in the folder of target.
std::string Beside(const std::string& target, const std::string& name);
// The names in a folder (not "." or ".."); empty when it cannot be read.
std::vector<std::string> NamesIn(const std::string& folder);
// Removes a file; false, with the last error set, when it cannot.
bool RemoveFile(const std::string& path);
// The hidden temporary files beside target that a save of target killed
// before its rename may have left, by their names alone (where the names
// say which file they were for).
std::vector<std::string> LeftoverTemporaries(const std::string& target);
// Makes the names in a folder as they are now (a file removed or named)
// outlast a power loss; nothing where the system does that itself.
void SyncFolder(const std::string& folder);
// The path with its folder made absolute (links in the folder resolved
// where the system has them): one save, however it was named.
std::string FullPathOf(const std::string& path);
// The user's own folders for what the editor keeps between runs, readable
// by the user alone; made when missing if make, else empty then, as when
// there is none. State: recovery copies of saves whose folder takes no new
// file. Data: the earlier versions of saves.
enum class TUserFolder { State, Data };
std::string UserFolder(TUserFolder kind, bool make);
inline std::string StateFolder(bool make) { return UserFolder(TUserFolder::State, make); }
// A folder of the user's own inside one of those (made when missing, for
// the user alone); false when it cannot be.
bool MakePrivateFolder(const std::string& folder);

// A folder that takes new names but lets none be removed or replaced.
bool TakesOnlyNewNames(const std::string& folder);
// The file a chain of symbolic links at path ends at (path itself when it is
// no link); the link itself is then kept.
std::string FinalTarget(const std::string& path);
std::string FolderOf(const std::string& path);
// Whether a folder is at path (following links).
bool IsFolder(const std::string& path);
std::string NameOf(const std::string& path);
// The longest name, in bytes, the folder takes.
std::size_t LongestName(const std::string& folder);
// The stamp of the file at path (following links); unknown when there is none.
TFileStamp StampOf(const std::string& path);

// Makes a write past the process's file-size limit (ulimit -f, a service's
// LimitFSIZE=) fail with an error like any other write, instead of a signal
// that ends the program in the middle of a save. For the whole process,
// from the first write on (and again at each); nothing where the system has
// no such signal.
void LetFileSizeLimitFail();

// Holds back the catchable termination requests while any instance lives,
// for the whole process; one that arrived meanwhile takes effect after the
// last instance goes.
class TTerminationHeld {
 public:
  TTerminationHeld();
  ~TTerminationHeld();
  TTerminationHeld(const TTerminationHeld&) = delete;
  TTerminationHeld& operator=(const TTerminationHeld&) = delete;
};

}  // namespace FileSystem

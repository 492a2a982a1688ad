#pragma once
// The file layer: whole-file reads and safe writes, with the file and the
// operating system's reason in every error so the user learns why a file
// could not be used. It includes nothing but the standard library (no Qt, no
// model); the system's own calls live in one source file per system.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/FileBasics.h"

// The stamp of the file at path as it is now (following symbolic links);
// withContent also reads the file for its hash, taking the metadata after
// the read so that a change meanwhile never hides behind the stamp. Unknown
// when the file does not exist; throws EFileError for any other failure.
TFileStamp StampOf(const std::string& path, bool withContent = false);

// Whether the file at path still holds what stamp describes: the same content
// (an unknown stamp: still no file). Same metadata settles it without reading
// only for a large file whose stamp is not racy. Asked before a write, so a
// file that cannot be read to tell is reported as one that cannot be written.
bool StillAsStamped(const std::string& path, const TFileStamp& stamp);

// Reads the regular file at path whole, but only when it is at least
// minimumSize bytes long and starts with prefix: a file that fails is
// rejected (nullopt) after reading only its first bytes, whatever its size.
// stamp receives what the file was when read. Throws EFileError naming the
// file and the reason.
std::optional<TBytes> ReadFileIf(const std::string& path, std::size_t minimumSize, std::span<const std::uint8_t> prefix,
                                 TFileStamp* stamp = nullptr);
// The first bytes of the regular file at path (at most count of them) and
// its size: enough to tell what a file is without reading it whole.
struct TFileHead {
  std::uint64_t size = 0;
  TBytes bytes;
};
TFileHead ReadFileHead(const std::string& path, std::size_t count);
// Whether the file at path passes the same test, reading only its first bytes.
bool FilePasses(const std::string& path, std::size_t minimumSize, std::span<const std::uint8_t> prefix);
// The content hash of the file at path, read in pieces.
std::uint64_t HashFile(const std::string& path);

// Whether a folder is at path (following links).
bool IsFolderAt(const std::string& path);

// Reads a regular file whole. Throws EFileError naming the file and the reason.
TBytes ReadWholeFile(const std::string& path);

// Steps of a safe write the caller can take part in.
struct TWriteChecks {
  // Runs once the target passed every check of the write (writable, a regular
  // file, not read-only) and before anything is written: the backup is made
  // here, so a refused save touches no backup.
  std::function<void()> checked;
  // Runs right before the new content takes the target's place (the rename,
  // or the first byte written in place), with the hash of that content. It
  // may throw (EFileChanged) to stop the write; the target is then untouched.
  std::function<void(std::uint64_t)> beforeReplace;
  // Whether the file the new content replaced, given its content hash, was
  // the version agreed to. Where the system can exchange two names in one
  // step, the file is exchanged rather than renamed over and this is asked
  // of what actually came out: false puts that file back and stops the
  // write with EFileChanged. Elsewhere beforeReplace is the last look.
  std::function<bool(std::uint64_t)> replacedAsAgreed;
};

// Writes data to the file at path so that a failure never leaves a damaged
// file (see SafeFile.cpp for the two ways) and returns the stamp of the file
// written. A file the user marked read-only is refused, for every user.
// A symbolic link at path stays a link and the file it points to is written.
// On POSIX: read-only means no write permission for anyone (or NTFS's
// read-only attribute through ntfs-3g), refused also for root; termination
// requests (SIGTERM, SIGINT, SIGHUP, SIGQUIT) wait until the write is over;
// a write past the process's file-size limit fails with an error (SIGXFSZ is
// ignored from the first write on). On Windows: read-only is the file's
// attribute; nothing is held back (an ended process leaves the same safe
// state as a power loss).
TFileStamp WriteFileSafely(const std::string& path, std::span<const std::uint8_t> data,
                           const TWriteChecks& checks = {});

// Copies source to destination as a new file put in place by a rename: a
// file, a hard link or a symbolic link at destination is replaced, never
// written into or followed. The copy gets the source's permission bits and,
// where the user may give it, its group. With expected, the copy replaces
// destination only when the bytes copied are the content expected describes
// (EFileChanged otherwise, destination untouched). Returns the copy's hash.
std::uint64_t CopyFileReplacing(const std::string& source, const std::string& destination,
                                const TFileStamp* expected = nullptr);

// A copy of a file's previous content that a write in place stopped by a
// kill or a power loss left behind ("game.srm.recovery-<8 hex digits>.tmp"
// beside it, or in StateFolder() where its folder takes no new file),
// proven to be the editor's own: a record at its end names the file it was
// made for and holds the hashes of the content kept and of the content the
// write was putting in its place. Anything else of such a name is ignored,
// never offered, never removed.
struct TRecoveryCopy {
  std::string path;         // the copy itself
  std::string target;       // the full path of the file it was made for
  std::int64_t madeNs = 0;  // when the write began, ns since 1970
  std::uint64_t size = 0;   // the previous content kept
  std::uint64_t hash = 0;
  std::uint64_t newSize = 0;  // what the write was putting in its place
  std::uint64_t newHash = 0;
};
// The proven copies of the file at path, oldest first. Never throws for a
// copy that fails its proof: it is left out.
std::vector<TRecoveryCopy> RecoveryCopiesOf(const std::string& path);
// The previous content a copy keeps, proven again as it is read; EFileError
// when it no longer proves itself.
TBytes ReadRecoveryCopy(const TRecoveryCopy& copy);
// Writes a copy's content back into the file itself, so its links, owner
// and access list stay, reads it back, then removes the copy. What the file
// held is kept first, as a new file beside it ("game.srm.before-restore-
// <date>-<time>", or in StateFolder()); returns that file's path. Nothing is
// written when it cannot be kept.
std::string RestoreFromCopy(const std::string& path, const TRecoveryCopy& copy);
// Removes a recovery copy the user chose not to use.
void RemoveRecoveryCopy(const TRecoveryCopy& copy);

// Whether a file named name + suffix fits in the folder of path (names are
// limited, usually to 255 bytes).
bool NameFitsWithSuffix(const std::string& path, const std::string& suffix);

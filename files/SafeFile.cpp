// The safe way to read and write a file, the same on every system: what is
// tested before a file is read, how a write is verified, when a file is
// replaced by a rename and when it is written in place, how a failed write
// in place is repaired, how a backup is made. The system calls are behind
// FileSystem.h.

#include "files/SafeFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <new>
#include <optional>
#include <utility>

#include "files/FileSystem.h"
#include "files/Words.h"

using namespace FileSystem;

namespace {

// Pieces in which files are copied, compared and hashed: the memory a save
// needs beside the image stays fixed whatever the file's size.
constexpr std::size_t PieceSize = std::size_t{1} << 20;

FileFaults::Injector* injector = nullptr;

// A buffer for pieces, taken from a few kept for the thread: a save of a
// megabyte would otherwise allocate, zero-fill and fault in fresh pages for
// every piece buffer, every time, which costs as much as writing it. Each
// holder has its own buffer, so pieces in use at once never share one.
class TPieceBuffer {
 public:
  explicit TPieceBuffer(std::size_t size) {
    if (Kept().empty()) {
      buffer_ = std::make_unique<TBytes>();
    } else {
      buffer_ = std::move(Kept().back());
      Kept().pop_back();
    }
    if (buffer_->size() < size) buffer_->resize(size);  // not zero-filled
    size_ = size;
  }
  ~TPieceBuffer() {
    // At most a piece's size is kept: a larger buffer (a copy's content) goes.
    if (buffer_->size() <= PieceSize) Kept().push_back(std::move(buffer_));
  }
  TPieceBuffer(const TPieceBuffer&) = delete;
  TPieceBuffer& operator=(const TPieceBuffer&) = delete;
  std::span<std::uint8_t> Bytes() { return std::span(*buffer_).first(size_); }

 private:
  static std::vector<std::unique_ptr<TBytes>>& Kept() {
    thread_local std::vector<std::unique_ptr<TBytes>> kept;
    return kept;
  }
  std::unique_ptr<TBytes> buffer_;
  std::size_t size_ = 0;
};

std::size_t PieceFor(std::uint64_t size) {
  return static_cast<std::size_t>(std::min<std::uint64_t>(PieceSize, std::max<std::uint64_t>(size, 1)));
}

bool HeadPasses(const TFile& file, std::size_t minimumSize, std::span<const std::uint8_t> prefix,
                const std::string& path) {
  if (file.OpenedSize() < minimumSize) return false;
  std::uint8_t head[256];
  if (prefix.size() > sizeof head) throw std::logic_error("file test prefix too long");
  if (file.ReadAt(head, prefix.size(), 0, path) != prefix.size()) return false;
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
  explicit FileSource(const std::string& path)
      : path_(path), file_(TFile::OpenToRead(path)), size_(static_cast<std::size_t>(file_.OpenedSize())) {}
  std::size_t Size() const override { return size_; }
  std::span<const std::uint8_t> Piece(std::size_t offset, std::span<std::uint8_t> scratch) const override {
    const std::size_t want = std::min(scratch.size(), size_ - offset);
    const std::size_t got = file_.ReadAt(scratch.data(), want, offset, path_);
    if (got != want) Fail(CannotRead, path_, Words::Say("Files", "the file became shorter while it was copied"));
    return scratch.first(got);
  }
  const TFile& File() const { return file_; }

 private:
  std::string path_;
  TFile file_;
  std::size_t size_ = 0;
};

std::uint64_t HashOfOpenFile(const TFile& file, const std::string& path) {
  TPieceBuffer buffer(PieceSize);
  const std::span<std::uint8_t> scratch = buffer.Bytes();
  TContentHash hash;
  for (std::uint64_t offset = 0;;) {
    const std::size_t got = file.ReadAt(scratch.data(), scratch.size(), offset, path);
    if (got == 0) return hash.Value();
    hash.Add(std::span(scratch).first(got));
    offset += got;
  }
}

std::uint64_t HashOfSource(const ByteSource& source) {
  TPieceBuffer buffer(PieceFor(source.Size()));
  const std::span<std::uint8_t> scratch = buffer.Bytes();
  TContentHash hash;
  for (std::size_t offset = 0; offset < source.Size();) {
    const auto piece = source.Piece(offset, scratch);
    hash.Add(piece);
    offset += piece.size();
  }
  return hash.Value();
}

// Writes the source at offset 0 of file; highWater receives how far the file
// may have been changed, also when a write fails midway. The test seam may
// spoil the bytes of a save, never those of a repair.
void WriteSource(TFile& file, const ByteSource& source, const std::string& path, std::size_t& highWater,
                 bool spoilable = true) {
  TPieceBuffer buffer(PieceFor(source.Size()));
  const std::span<std::uint8_t> scratch = buffer.Bytes();
  std::vector<std::uint8_t> spoiled;
  for (std::size_t offset = 0; offset < source.Size();) {
    std::span<const std::uint8_t> piece = source.Piece(offset, scratch);
    if (injector != nullptr && spoilable) {
      spoiled.assign(piece.begin(), piece.end());
      injector->Spoil(spoiled);
      piece = spoiled;
    }
    highWater = std::max(highWater, offset + piece.size());
    if (!Allowed(FileFaults::Call::Write, path)) Fail(CannotWrite, path, LastError());
    if (const TError error = file.TryWriteAt(piece.data(), piece.size(), offset)) Fail(CannotWrite, path, error);
    offset += piece.size();
  }
}

// Reads the written file back in pieces and compares it with the source, so a
// write the disk or the file system spoiled is caught before it counts.
// Returns the content hash of what is on disk.
std::uint64_t VerifyContent(const TFile& file, const ByteSource& source, const std::string& path) {
  TPieceBuffer expectedBuffer(PieceFor(source.Size())), actualBuffer(PieceFor(source.Size()));
  const std::span<std::uint8_t> expected = expectedBuffer.Bytes(), actual = actualBuffer.Bytes();
  TContentHash hash;
  std::size_t offset = 0;
  for (;;) {
    const std::size_t got = file.ReadAt(actual.data(), actual.size(), offset, path);
    if (got == 0) break;
    if (offset + got > source.Size())
      Fail(CannotWrite, path, Words::Say("Files", "the file read back is longer than the data written"));
    const std::span<const std::uint8_t> piece = source.Piece(offset, std::span(expected).first(got));
    if (piece.size() != got || !std::equal(piece.begin(), piece.end(), actual.begin())) {
      Fail(CannotWrite, path, Words::Say("Files", "the data read back differs from the data written"));
    }
    hash.Add(piece);
    offset += got;
  }
  if (offset != source.Size())
    Fail(CannotWrite, path, Words::Say("Files", "the file read back is shorter than the data written"));
  return hash.Value();
}

bool Holds(const TFile& file, const ByteSource& source, const std::string& path) {
  try {
    VerifyContent(file, source, path);
    return true;
  } catch (const EFileError&) {
    return false;
  }
}

// ---- Recovery copies ---------------------------------------------------------

// The record at the end of a recovery copy, after the previous content:
//   "CVSECOPY", size, hash, newSize, newHash, madeNs (8 bytes each, little
//   endian), the target's full path (its length in 4 bytes, then its bytes),
//   the record's own length (4 bytes), "CVSECEND".
// A file of a copy's name is the editor's own copy of a file only when the
// record is whole, names that file and the content has the hash it states.
constexpr char CopyMark[] = "CVSECOPY";
constexpr char CopyEndMark[] = "CVSECEND";
constexpr std::size_t MarkSize = 8;
constexpr std::size_t RecordFixedSize = MarkSize + 5 * 8 + 4 + 4 + MarkSize;
constexpr std::size_t LongestRecord = RecordFixedSize + 32768;
// Larger than any save: a file of a copy's name beyond it is not read.
constexpr std::uint64_t LargestCopiedContent = std::uint64_t{1} << 30;

void PutNumber(TBytes& into, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) into.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint64_t GetNumber(std::span<const std::uint8_t> from, std::size_t at, int bytes) {
  std::uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= std::uint64_t{from[at + static_cast<std::size_t>(i)]} << (8 * i);
  return value;
}

TBytes CopyRecord(const TRecoveryCopy& copy, const std::string& fullTarget) {
  TBytes record;
  record.insert(record.end(), CopyMark, CopyMark + MarkSize);
  for (const std::uint64_t number :
       {copy.size, copy.hash, copy.newSize, copy.newHash, static_cast<std::uint64_t>(copy.madeNs)}) {
    PutNumber(record, number, 8);
  }
  PutNumber(record, fullTarget.size(), 4);
  record.insert(record.end(), fullTarget.begin(), fullTarget.end());
  PutNumber(record, record.size() + 4 + MarkSize, 4);
  record.insert(record.end(), CopyEndMark, CopyEndMark + MarkSize);
  return record;
}

// The copy at path, when it proves itself the editor's own copy of the
// file whose full path is fullTarget; content, when given, receives what it
// keeps. Nothing else about the file is trusted: a link, a file of another
// user, a FIFO or a folder is refused by the open, a file of another size
// than its record states or of another content is refused after reading.
std::optional<TRecoveryCopy> ProvenCopy(const std::string& path, const std::string& fullTarget,
                                        TBytes* content = nullptr) {
  try {
    const TFile file = TFile::OpenOwnToRead(path);
    const std::uint64_t fileSize = file.OpenedSize();
    if (fileSize < RecordFixedSize || fileSize > LargestCopiedContent + LongestRecord) return std::nullopt;
    std::uint8_t tail[4 + MarkSize];
    if (file.ReadAt(tail, sizeof tail, fileSize - sizeof tail, path) != sizeof tail) return std::nullopt;
    if (!std::equal(CopyEndMark, CopyEndMark + MarkSize, tail + 4)) return std::nullopt;
    const std::size_t recordSize = static_cast<std::size_t>(GetNumber(tail, 0, 4));
    if (recordSize < RecordFixedSize || recordSize > LongestRecord || recordSize > fileSize) return std::nullopt;
    TBytes record(recordSize);
    if (file.ReadAt(record.data(), record.size(), fileSize - recordSize, path) != recordSize) return std::nullopt;
    if (!std::equal(CopyMark, CopyMark + MarkSize, record.begin())) return std::nullopt;
    TRecoveryCopy copy;
    copy.path = path;
    copy.target = fullTarget;
    copy.size = GetNumber(record, MarkSize, 8);
    copy.hash = GetNumber(record, MarkSize + 8, 8);
    copy.newSize = GetNumber(record, MarkSize + 16, 8);
    copy.newHash = GetNumber(record, MarkSize + 24, 8);
    copy.madeNs = static_cast<std::int64_t>(GetNumber(record, MarkSize + 32, 8));
    const std::size_t nameSize = static_cast<std::size_t>(GetNumber(record, MarkSize + 40, 4));
    if (nameSize != recordSize - RecordFixedSize || copy.size != fileSize - recordSize) return std::nullopt;
    const auto name = std::span<const std::uint8_t>(record).subspan(MarkSize + 44, nameSize);
    if (!std::equal(name.begin(), name.end(), fullTarget.begin(), fullTarget.end())) return std::nullopt;
    // The content, read in pieces against its hash.
    TBytes kept;
    if (content != nullptr) kept.resize(static_cast<std::size_t>(copy.size));
    TPieceBuffer buffer(PieceFor(copy.size));
    const std::span<std::uint8_t> piece = buffer.Bytes();
    TContentHash hash;
    for (std::uint64_t offset = 0; offset < copy.size;) {
      const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(piece.size(), copy.size - offset));
      if (file.ReadAt(piece.data(), want, offset, path) != want) return std::nullopt;
      hash.Add(std::span(piece).first(want));
      if (content != nullptr) std::copy_n(piece.begin(), want, kept.begin() + static_cast<std::ptrdiff_t>(offset));
      offset += want;
    }
    if (hash.Value() != copy.hash) return std::nullopt;
    if (content != nullptr) *content = std::move(kept);
    return copy;
  } catch (const std::exception&) {
    return std::nullopt;  // unreadable, a link, not a file, another user's: not a copy of the editor's
  }
}

// Where the copies of a file whose folder takes no new file are kept: the
// user's state folder, under a name made of the file's full path.
std::string StateCopyStem(const std::string& fullTarget, bool make) {
  const std::string folder = StateFolder(make);
  if (folder.empty()) return {};
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(fullTarget.data()),
                                            fullTarget.size());
  char stem[24];
  std::snprintf(stem, sizeof stem, "%016llx", static_cast<unsigned long long>(HashOf(bytes)));
  return Beside(folder + "/x", stem);
}

// Whether name is prefix, eight hex digits and ".tmp": a copy's name.
bool NamedLikeCopy(const std::string& name, const std::string& prefix) {
  if (name.size() != prefix.size() + 12 || !name.starts_with(prefix) || !name.ends_with(".tmp")) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end() - 4,
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Writes the previous content and its record into a new copy for target
// and names it; false, with the last error set, when the folder takes no
// new file or the copy cannot be finished. A disk too full for the copy is
// too full for the write, which is refused.
bool WriteCopy(TTemporaryFile& copy, const std::string& target, std::span<const std::uint8_t> previous,
               const TBytes& record, const std::string& shownPath) {
  if (!copy.Create(target, true)) {
    if (IsNoSpace(LastError())) NotEnoughSpace(shownPath, previous.size());
    return false;
  }
  for (const auto& [bytes, offset] :
       {std::pair(std::span<const std::uint8_t>(previous), std::uint64_t{0}),
        std::pair(std::span<const std::uint8_t>(record), std::uint64_t{previous.size()})}) {
    if (const TError error = copy.File().TryWriteAt(bytes.data(), bytes.size(), offset)) {
      if (IsNoSpace(error)) NotEnoughSpace(shownPath, previous.size() + record.size());
      SetLastError(error);
      return false;
    }
  }
  try {
    copy.File().Flush(shownPath);
    copy.NameForRecovery(shownPath);
  } catch (const EFileError&) {
    return false;
  }
  return true;
}

// Where a write in place keeps the previous content meanwhile.
enum class CopyPlace {
  Beside,       // beside the target, or in the state folder where its folder takes no new file
  StateFolder,  // the target's folder could never remove it (append-only)
  None,         // a restore: the copy it restores stays until it is done
};

// Keeps the previous content in a copy while the target is written in
// place, so even SIGKILL or a power loss midway leaves a whole copy to
// recover from, which the editor offers at the next Open. The copy lies
// beside the target; where that folder takes no new file (or none could
// ever be removed from it), in the user's state folder. The copy is named
// only once it is complete. False when there is no copy.
bool KeepPreviousContent(std::optional<TTemporaryFile>& copy, const std::string& target,
                         std::span<const std::uint8_t> previous, std::uint64_t newSize, std::uint64_t newHash,
                         CopyPlace place, const std::string& shownPath) {
  if (place == CopyPlace::None) return false;
  TRecoveryCopy made;
  made.size = previous.size();
  made.hash = HashOf(previous);
  made.newSize = newSize;
  made.newHash = newHash;
  made.madeNs = NowNs();
  const std::string full = FullPathOf(target);
  const TBytes record = CopyRecord(made, full);
  if (place == CopyPlace::Beside && WriteCopy(copy.emplace(), target, previous, record, shownPath)) return true;
  const std::string stem = StateCopyStem(full, true);
  if (stem.empty()) return false;
  return WriteCopy(copy.emplace(), stem, previous, record, shownPath);
}

// Writes the source into the existing file itself, for the files a rename
// would damage. The previous content is read first (and kept in a hidden
// copy where the folder allows); when a step fails after the file began to
// change, it is written back before the error is reported, and the message
// says what the file holds afterwards, as read back.
std::uint64_t WriteInPlace(const std::string& target, const ByteSource& source, bool followLinks,
                           const std::string& shownPath, const TWriteChecks& checks, CopyPlace copyPlace) {
  TFile file = TFile::OpenToWrite(target, followLinks, shownPath);
  const std::uint64_t oldSize = file.OpenedSize();
  TBytes previous;
  try {
    previous.resize(static_cast<std::size_t>(oldSize));
  } catch (const std::bad_alloc&) {
    Fail(CannotWrite, shownPath,
         Words::Say("Files", "not enough memory to keep the previous content (%1 bytes)").Arg(oldSize));
  }
  if (file.ReadAt(previous.data(), previous.size(), 0, shownPath) != previous.size()) {
    Fail(CannotWrite, shownPath, Words::Say("Files", "the file became shorter while it was read"));
  }
  const std::uint64_t newHash = HashOfSource(source);
  if (checks.beforeReplace) checks.beforeReplace(newHash);
  std::optional<TTemporaryFile> copy;
  bool kept = false;
  try {
    file.ReserveForWrite(previous.size(), source.Size(), previous.size(), shownPath);
    kept = KeepPreviousContent(copy, target, previous, source.Size(), newHash, copyPlace, shownPath);
  } catch (const EFileError&) {
    file.GiveBackReserved();  // refused before a byte changed: the disk as it was too
    throw;
  }

  std::size_t highWater = 0;
  try {
    WriteSource(file, source, shownPath, highWater);
    // Unchanged sizes are not truncated: some file systems (FAT through FUSE) refuse it.
    if (source.Size() != previous.size()) {
      highWater = std::max(highWater, previous.size());
      file.Truncate(source.Size(), shownPath);
    }
    file.Flush(shownPath);
    const std::uint64_t hash = VerifyContent(file, source, shownPath);
    file.Close(shownPath);
    if (kept) {
      // The copy goes with the finished write, for good: one that came back
      // after a power loss would be offered for a file that needs none.
      const std::string folder = FolderOf(copy->Name());
      copy.reset();
      SyncFolder(folder);
    }
    return hash;
  } catch (const EFileError& error) {
    if (highWater == 0) throw;
    // Where the previous content can still be found, when the file lost it.
    const auto previousContent = [&] {
      if (!kept) return Words::Say("Files", "could not be written back").str();
      const std::string where = Words::Say("Files", " is kept in \"%1\"").Arg(copy->Name()).str();
      copy->Keep();
      return where;
    };
    // A failed close has already given up the file.
    if (!file.IsOpen()) {
      try {
        file = TFile::OpenToWrite(target, followLinks, shownPath);
      } catch (const EFileError&) {
        throw EFileError(
            std::string(error.what()) +
            Words::Say("Files", "; the file could not be opened again to check it; its previous content ") +
            (kept ? previousContent() : Words::Say("Files", "may be lost").str()));
      }
    }
    // Only the bytes that may have changed are written back, so a limit on
    // the file's size that stopped the write does not stop the repair.
    const MemorySource old(std::span<const std::uint8_t>(previous).first(std::min(highWater, previous.size())));
    try {
      if (!Allowed(FileFaults::Call::Repair, shownPath)) Fail(CannotWrite, shownPath, LastError());
      std::size_t ignored = 0;
      WriteSource(file, old, shownPath, ignored, false);
      if (file.Size(shownPath) != previous.size()) file.Truncate(previous.size(), shownPath);
      file.Flush(shownPath);
    } catch (const EFileError&) {
      // Whether the repair worked is told by what the file holds, below.
    }
    // What the file holds now, read back: the user must not be told the file
    // is damaged when it is whole, nor the other way round.
    if (Holds(file, MemorySource(previous), shownPath)) {
      throw EFileError(std::string(error.what()) +
                       Words::Say("Files", "; the file was not changed (its previous content was written back)"));
    }
    if (Holds(file, source, shownPath)) {
      throw EFileError(std::string(error.what()) +
                       Words::Say("Files", "; the file nevertheless holds the new content in full"));
    }
    throw EFileError(std::string(error.what()) +
                     Words::Say("Files", "; the previous content could not be written back") +
                     (kept ? Words::Say("Files", " and") + previousContent() : std::string()));
  }
}

enum class Purpose { Save, Backup };

// A save killed between writing its hidden temporary file and renaming it
// (where the system cannot make the file without a name) leaves a full copy
// of the content it was writing; the next save of the same file removes
// such files when they are provably a save's: named for this file, a
// regular file of the user's own, not a link, and untouched for longer than
// any save takes, so another program's save under way is never disturbed.
constexpr std::int64_t LeftoverAgeNs = std::int64_t{10} * 60 * 1'000'000'000;

void RemoveLeftovers(const std::string& target) {
  for (const std::string& leftover : LeftoverTemporaries(target)) {
    try {
      const TFile file = TFile::OpenOwnToRead(leftover);
      if (NowNs() - file.Stamp(leftover).modifiedNs < LeftoverAgeNs) continue;
    } catch (const EFileError&) {
      continue;  // not a file of the user's own: not the editor's
    }
    RemoveFile(leftover);
  }
}

TFileStamp Write(const std::string& path, const ByteSource& source, Purpose purpose, const TWriteChecks& checks,
                 const TFile* copiedFrom = nullptr) {
  LetFileSizeLimitFail();
  const TTerminationHeld held;
  const bool followLinks = purpose == Purpose::Save;
  const std::string target = followLinks ? FinalTarget(path) : path;
  const TTarget existing = Inspect(target, followLinks, purpose == Purpose::Save, path);
  if (purpose == Purpose::Save) RemoveLeftovers(target);
  if (checks.checked) checks.checked();

  // Replacing through a verified temporary file and a rename is preferred:
  // the target changes in one step, so a crash, a full disk or a kill at any
  // moment leaves the old file or the new one whole, never a mixture. But a
  // rename makes a new file; a save only uses it when the new file can be all
  // the old one was: the folder takes a new file and lets it replace the old
  // one (not append-only), the old file has one name (a rename would split a
  // hard link), and everything the system keeps about it can be kept.
  // Otherwise the file is written in place, with the old content kept to
  // repair it. A backup is always a new file: whatever was at its name before
  // (a link to another file too) is replaced, never written into.
  const std::string folder = FolderOf(target);
  const bool onlyNewNames = TakesOnlyNewNames(folder);
  const bool mayRename = purpose == Purpose::Backup || ((!existing.exists || existing.links == 1) && !onlyNewNames);
  // A folder that takes only new names (append-only) lets nothing be
  // replaced or removed: a backup there is made only as a new name, from an
  // unnamed file named once complete, so nothing is left that could never
  // be removed.
  const bool asNewName = purpose == Purpose::Backup && onlyNewNames;
  if (asNewName && existing.exists) {
    Fail(CannotWrite, path,
         Words::Say("Files",
                    "the folder \"%1\" takes only new files (append-only), so the file there cannot be replaced")
             .Arg(folder));
  }
  if (mayRename) {
    TTemporaryFile temp;
    if (temp.Create(target, false, asNewName)) {
      bool metadataKept = true;
      if (purpose == Purpose::Backup) {
        if (copiedFrom != nullptr) TakeOverPermissions(temp.File(), *copiedFrom, path);
      } else if (existing.exists) {
        metadataKept = TakeOverMetadata(temp.File(), existing, target);
        // Removed since it was looked at (while the backup or the earlier
        // version was made): not a file to write into, but a change the
        // caller agreed to nothing about.
        if (!metadataKept && !FileSystem::StampOf(target).known) {
          throw EFileChanged(
              Words::Say("Files", "Another program removed the file \"%1\" while it was being saved").Arg(path));
        }
      }
      if (metadataKept) {
        std::size_t highWater = 0;
        WriteSource(temp.File(), source, path, highWater);
        temp.File().Flush(path);
        const std::uint64_t hash = VerifyContent(temp.File(), source, path);
        if (checks.beforeReplace) checks.beforeReplace(hash);
        if (asNewName) {
          temp.NameAsTarget(path);
        } else {
          temp.ReplaceTarget(path, checks.replacedAsAgreed ? std::function([&](const TFile& cameOut) {
                               return checks.replacedAsAgreed(HashOfOpenFile(cameOut, path));
                             })
                                                           : nullptr);
        }
        TFileStamp stamp = FileSystem::StampOf(target);
        stamp.hash = hash;
        return stamp;
      }
    } else if (asNewName && IsUnsupported(LastError())) {
      Fail(CannotWrite, path,
           Words::Say("Files",
                      "the folder \"%1\" takes only new files (append-only), and this file system "
                      "cannot make a file that is named only once it is complete")
               .Arg(folder));
    } else if (!existing.exists || purpose == Purpose::Backup || !IsRefusal(LastError())) {
      // No file to write into: the folder's refusal is the reason.
      const TError error = LastError();
      Fail(CannotWrite, path,
           Words::Say("Files", "cannot create a file in the folder \"%1\": %2").Arg(folder).Arg(Describe(error)));
    }
  }
  // A folder that only takes new names could never remove the copy.
  const std::uint64_t hash = WriteInPlace(target, source, followLinks, path, checks,
                                          onlyNewNames ? CopyPlace::StateFolder : CopyPlace::Beside);
  TFileStamp stamp = FileSystem::StampOf(target);
  stamp.hash = hash;
  return stamp;
}

}  // namespace

namespace FileSystem {

std::string RecoveryCopyPrefix(const std::string& target) {
  // Shortened so that the suffix fits in any folder's longest name.
  std::string stem = NameOf(target);
  if (stem.size() > 200) {
    std::size_t cut = 200;
    while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;  // no half UTF-8 character
    stem.resize(cut);
  }
  return stem + ".recovery-";
}

// A file called name in the folder of target.
std::string Beside(const std::string& target, const std::string& name) {
  const std::string folder = FolderOf(target);
  if (folder == ".") return name;
  const bool separated = folder.back() == '/' || folder.back() == '\\';
  return folder + (separated ? "" : "/") + name;
}

std::string RecoveryCopyName(const std::string& target, std::uint64_t number) {
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, "%08llx.tmp", static_cast<unsigned long long>(number & 0xFFFFFFFFu));
  return Beside(target, RecoveryCopyPrefix(target) + suffix);
}

[[noreturn]] void Refuse(const std::string& verb, const std::string& path, TRefusal why) {
  switch (why) {
    case TRefusal::Folder: Fail(verb, path, Words::Say("Files", "Is a directory"));
    case TRefusal::NotAFile: Fail(verb, path, Words::Say("Files", "Not a regular file"));
    case TRefusal::ReadOnly: Fail(verb, path, Words::Say("Files", "the file is read-only"));
    case TRefusal::Immutable:
      Fail(verb, path,
           Words::Say("Files",
                      "the file is marked immutable (chattr +i), so nobody may change it until the mark is removed"));
    case TRefusal::AppendOnly:
      Fail(verb, path,
           Words::Say("Files",
                      "the file is marked append-only (chattr +a), so it can only grow and cannot be rewritten"));
  }
  Fail(verb, path, Words::Say("Files", "Not a regular file"));
}

[[noreturn]] void NotEnoughSpace(const std::string& shownPath, std::uint64_t needed) {
  Fail(CannotWrite, shownPath,
       Words::Say("Files",
                  "there is not enough free space to write the file in place (%1 bytes needed); "
                  "the file was not changed")
           .Arg(needed));
}

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string TakeFreeName(const std::function<std::string()>& name,
                         const std::function<bool(const std::string&)>& take) {
  for (int attempt = 0; attempt < NameAttempts; ++attempt) {
    const std::string candidate = name();
    if (take(candidate)) return candidate;
    if (!IsNameTaken(LastError())) return {};
  }
  return {};
}

// A fault a test plants still closes the file, then fails as the close
// would have.
void TFile::Close(const std::string& shownPath) {
  const bool allowed = Allowed(FileFaults::Call::Close, shownPath);
  const TError injected = LastError();
  const TError error = CloseNow();
  if (!allowed) Fail(CannotWrite, shownPath, injected);
  if (error != 0) Fail(CannotWrite, shownPath, error);
}

void TFile::ReserveForWrite(std::uint64_t oldSize, std::uint64_t newSize, std::uint64_t keptCopy,
                            const std::string& shownPath) {
  if (!Allowed(FileFaults::Call::Reserve, shownPath)) {
    if (IsNoSpace(LastError())) NotEnoughSpace(shownPath, newSize);
    Fail(CannotWrite, shownPath, LastError());
  }
  if (const std::uint64_t needed = Shortfall(oldSize, newSize, keptCopy); needed != 0) {
    GiveBackReserved();
    NotEnoughSpace(shownPath, needed);
  }
}

bool Allowed(FileFaults::Call call, const std::string& path) {
  if (injector == nullptr) return true;
  const int error = injector->Before(call, path);
  if (error == 0) return true;
  SetLastError(error);
  return false;
}

void Fail(const std::string& verb, const std::string& path, TError error) { Fail(verb, path, Describe(error)); }

void Fail(const std::string& verb, const std::string& path, const std::string& reason) {
  // The verb is one of the layer's own (CannotRead, ...), marked for
  // translation where it is defined; the frame stays as it is, since the
  // reason is found again after its quote and colon.
  throw EFileError(Words::Say("Files", verb.c_str()) + " \"" + path + "\": " + reason);
}

}  // namespace FileSystem

TFileStamp StampOf(const std::string& path, bool withContent) {
  if (!withContent) return FileSystem::StampOf(path);
  if (!FileSystem::StampOf(path).known) return {};
  const FileSource source(path);
  const std::uint64_t hash = HashOfSource(source);
  // The metadata after the read: a change meanwhile shows in the stamp.
  TFileStamp stamp = source.File().Stamp(path);
  stamp.hash = hash;
  return stamp;
}

bool StillAsStamped(const std::string& path, const TFileStamp& stamp) {
  // Asked before a write: a file that cannot be read to compare it (another
  // program holds it without sharing) is a save that cannot go ahead.
  try {
    const TFileStamp now = FileSystem::StampOf(path);
    if (!stamp.known || !now.known) return stamp.known == now.known;
    if (now.size != stamp.size) return false;
    if (now.SameMetadata(stamp) && stamp.size > TFileStamp::ContentCheckLimit && !stamp.Racy()) return true;
    return HashFile(path) == stamp.hash;
  } catch (const EFileChanged&) {
    throw;
  } catch (const EFileError& error) {
    const std::string what = error.what();
    const std::string reason = what.substr(what.find("\": ") == std::string::npos ? 0 : what.find("\": ") + 3);
    Fail(CannotWrite, path,
         Words::Say("Files", "it could not be read to compare it with the file as opened: %1").Arg(reason));
  }
}

std::optional<TBytes> ReadFileIf(const std::string& path, std::size_t minimumSize, std::span<const std::uint8_t> prefix,
                                 TFileStamp* stamp) {
  const TFile file = TFile::OpenToRead(path);
  if (!HeadPasses(file, minimumSize, prefix, path)) return std::nullopt;

  // Read straight into a buffer of the file's size. A file that shrank is
  // trimmed; one that grew since is read on, but only by a bounded amount: a
  // file that keeps growing (a log, a device's image being written) is
  // refused rather than followed until memory runs out.
  const std::uint64_t size = file.OpenedSize();
  TBytes data;
  try {
    data.resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    Fail(CannotRead, path, Words::Say("Files", "not enough memory to load a file of %1 bytes").Arg(size));
  }
  std::size_t done = file.ReadAt(data.data(), data.size(), 0, path);
  const std::size_t growthAllowed = std::max<std::size_t>(data.size(), std::size_t{1} << 20);
  for (std::size_t grown = 0;;) {
    std::uint8_t probe[4096];
    const std::size_t n = file.ReadAt(probe, sizeof probe, done, path);
    if (n == 0) break;
    grown += n;
    if (grown > growthAllowed) Fail(CannotRead, path, Words::Say("Files", "the file keeps growing while it is read"));
    data.insert(data.end(), probe, probe + n);
    done += n;
  }
  data.resize(done);
  // Checked again on what was read: the file may have changed meanwhile.
  if (data.size() < minimumSize || !std::equal(prefix.begin(), prefix.end(), data.begin())) return std::nullopt;
  if (stamp != nullptr) {
    // Taken after the read, so a change during it shows in the stamp.
    *stamp = file.Stamp(path);
    stamp->hash = HashOf(data);
  }
  return data;
}

TFileHead ReadFileHead(const std::string& path, std::size_t count) {
  const TFile file = TFile::OpenToRead(path);
  TFileHead head;
  head.size = file.OpenedSize();
  head.bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(count, head.size)));
  head.bytes.resize(file.ReadAt(head.bytes.data(), head.bytes.size(), 0, path));
  return head;
}

bool FilePasses(const std::string& path, std::size_t minimumSize, std::span<const std::uint8_t> prefix) {
  return HeadPasses(TFile::OpenToRead(path), minimumSize, prefix, path);
}

std::uint64_t HashFile(const std::string& path) { return HashOfSource(FileSource(path)); }

bool IsFolderAt(const std::string& path) { return FileSystem::IsFolder(path); }

TBytes ReadWholeFile(const std::string& path) { return *ReadFileIf(path, 0, {}); }

TFileStamp WriteFileSafely(const std::string& path, std::span<const std::uint8_t> data, const TWriteChecks& checks) {
  return Write(path, MemorySource(data), Purpose::Save, checks);
}

std::uint64_t CopyFileReplacing(const std::string& source, const std::string& destination, const TFileStamp* expected) {
  const auto changed = [&] {
    return EFileChanged(
        Words::Say("Files", "Another program changed the file \"%1\" while its copy was made").Arg(source));
  };
  try {
    const FileSource from(source);
    TWriteChecks checks;
    checks.beforeReplace = [&](std::uint64_t hash) {
      if (expected != nullptr && (!expected->known || hash != expected->hash)) throw changed();
    };
    return Write(destination, from, Purpose::Backup, checks, &from.File()).hash;
  } catch (const EFileChanged&) {
    throw;
  } catch (const EFileError& error) {
    // A source rewritten during the copy fails the copy's read-back: that is
    // the change, not a fault of the disk.
    if (expected != nullptr && !StillAsStamped(source, *expected)) throw changed();
    throw EFileError(Words::Say("Files", "Cannot create the copy \"%1\": %2").Arg(destination).Arg(error.what()));
  }
}

std::vector<TRecoveryCopy> RecoveryCopiesOf(const std::string& path) {
  std::vector<TRecoveryCopy> copies;
  try {
    const std::string target = FinalTarget(path);
    const std::string full = FullPathOf(target);
    const auto lookIn = [&](const std::string& besideOf) {
      const std::string prefix = NameOf(besideOf).empty() ? std::string() : RecoveryCopyPrefix(besideOf);
      for (const std::string& name : NamesIn(FolderOf(besideOf))) {
        if (!NamedLikeCopy(name, prefix)) continue;
        if (auto copy = ProvenCopy(Beside(besideOf, name), full)) copies.push_back(std::move(*copy));
      }
    };
    lookIn(target);
    if (const std::string stem = StateCopyStem(full, false); !stem.empty()) lookIn(stem);
  } catch (const std::exception&) {
    // A name that cannot be followed (a loop of links) has no copies.
  }
  std::sort(copies.begin(), copies.end(),
            [](const TRecoveryCopy& a, const TRecoveryCopy& b) { return a.madeNs < b.madeNs; });
  return copies;
}

TBytes ReadRecoveryCopy(const TRecoveryCopy& copy) {
  TBytes content;
  const auto proven = ProvenCopy(copy.path, copy.target, &content);
  if (!proven || proven->hash != copy.hash || proven->madeNs != copy.madeNs) {
    Fail(CannotRead, copy.path, Words::Say("Files", "it no longer holds the copy of the file's previous content"));
  }
  return content;
}

namespace {

// The name of a file kept beside stem: stem + ".before-restore-<local date
// and time>", with a number added when that is taken.
std::string KeptName(const std::string& stem, int attempt) {
  const std::time_t now = std::time(nullptr);
  char when[32] = "";
  if (const std::tm* local = std::localtime(&now)) std::strftime(when, sizeof when, "%Y%m%d-%H%M%S", local);
  return stem + ".before-restore-" + when + (attempt == 0 ? "" : "-" + std::to_string(attempt));
}

// Keeps what the file at target holds as a new file beside it or, where its
// folder takes no new file, in the state folder. Returns its path; empty
// when there is no file to keep.
std::string KeepReplaced(const std::string& target, const std::string& shownPath) {
  if (!FileSystem::StampOf(target).known) return {};
  std::string failure;
  for (const bool inStateFolder : {false, true}) {
    const std::string stem = inStateFolder ? StateCopyStem(FullPathOf(target), true) : target;
    if (stem.empty()) continue;
    for (int attempt = 0; attempt < 10; ++attempt) {
      const std::string kept = KeptName(stem, attempt);
      if (!NameFitsWithSuffix(kept, "")) break;
      if (FileSystem::StampOf(kept).known) continue;  // taken: another name
      try {
        CopyFileReplacing(target, kept);
        return kept;
      } catch (const EFileError& error) {
        failure = error.what();
        break;
      }
    }
  }
  Fail(CannotWrite, shownPath,
       Words::Say("Files",
                  "what the file holds now could not be kept before the copy is written back, so nothing was written") +
           (failure.empty() ? std::string() : " (" + failure + ")"));
}

}  // namespace

std::string RestoreFromCopy(const std::string& path, const TRecoveryCopy& copy) {
  LetFileSizeLimitFail();
  const TTerminationHeld held;
  const TBytes content = ReadRecoveryCopy(copy);
  const std::string target = FinalTarget(path);
  Inspect(target, true, true, path);
  const std::string kept = KeepReplaced(target, path);
  // Into the file itself: its links, owner and access list stay. A failure
  // midway is repaired as for any write in place; the copy stays until the
  // file holds its content, read back.
  WriteInPlace(target, MemorySource(content), true, path, {}, CopyPlace::None);
  RemoveRecoveryCopy(copy);
  return kept;
}

void RemoveRecoveryCopy(const TRecoveryCopy& copy) {
  if (!RemoveFile(copy.path) && !IsMissing(LastError())) Fail(CannotRemove, copy.path, LastError());
  // Gone for good: after a power loss a copy that came back would be
  // offered again for a file that no longer needs it.
  SyncFolder(FolderOf(copy.path));
}

bool NameFitsWithSuffix(const std::string& path, const std::string& suffix) {
  return NameOf(path).size() + suffix.size() <= LongestName(FolderOf(path));
}

namespace FileFaults {
void Install(Injector* installed) { injector = installed; }
}  // namespace FileFaults

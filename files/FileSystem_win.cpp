// The file layer's system calls on Windows: file handles opened by UTF-16
// names (long paths allowed), identity by volume serial and file index,
// ReplaceFileW over an existing file (it keeps the target's ACL, owner,
// attributes and streams) and MoveFileExW for a new one, a short hidden
// temporary name beside the target, retries while another program holds the
// file without delete sharing, and the system's own messages.

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <utility>

#include "files/FileSystem.h"
#include "files/Words.h"

namespace FileSystem {

struct TFile::Handle {
  HANDLE handle = INVALID_HANDLE_VALUE;
  std::uint64_t openedSize = 0;
  ~Handle() {
    if (handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
  }
};

// ReplaceFileW carries over all a replaced file has: nothing to note.
struct TTarget::Native {};

namespace {

// How long another program (an emulator, a virus scanner, a sync client)
// may hold a file without delete sharing before the save gives up.
constexpr int SharingRetries = 20;
constexpr auto SharingPause = std::chrono::milliseconds(50);

std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

std::string Narrow(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int length =
      ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), length, nullptr, nullptr);
  return utf8;
}

// A name the system takes at any length: absolute paths get the \\?\ form,
// which also turns off the system's own rewriting of the name. A drive or
// share path written in the device form (\\.\C:\..., \\.\UNC\...) names
// the same file as without it; it is not a share called ".".
std::wstring SystemName(const std::string& path) {
  std::wstring wide = Wide(path);
  std::replace(wide.begin(), wide.end(), L'/', L'\\');
  if (wide.starts_with(L"\\\\.\\")) {
    const std::wstring rest = wide.substr(4);
    const bool driveAfter = rest.size() >= 3 && rest[1] == L':' && rest[2] == L'\\';
    if (driveAfter) wide = rest;
    if (rest.starts_with(L"UNC\\")) wide = L"\\\\" + rest.substr(4);
  }
  const bool drive = wide.size() >= 3 && wide[1] == L':' && wide[2] == L'\\';
  const bool share = wide.size() >= 2 && wide[0] == L'\\' && wide[1] == L'\\' && (wide.size() < 3 || wide[2] != L'?');
  if (drive) return L"\\\\?\\" + wide;
  if (share) return L"\\\\?\\UNC\\" + wide.substr(2);
  return wide;
}

std::int64_t NanosecondsSince1970(const FILETIME& time) {
  ULARGE_INTEGER ticks;
  ticks.LowPart = time.dwLowDateTime;
  ticks.HighPart = time.dwHighDateTime;
  constexpr std::uint64_t From1601To1970 = 116444736000000000ull;  // in 100 ns
  return (static_cast<std::int64_t>(ticks.QuadPart) - static_cast<std::int64_t>(From1601To1970)) * 100;
}

TFileStamp StampFrom(const BY_HANDLE_FILE_INFORMATION& info) {
  TFileStamp stamp;
  stamp.known = true;
  stamp.device = info.dwVolumeSerialNumber;
  stamp.inode = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  stamp.size = static_cast<std::int64_t>((static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
  stamp.modifiedNs = NanosecondsSince1970(info.ftLastWriteTime);
  stamp.takenNs = NowNs();
  return stamp;
}

// Opens with every sharing mode, retrying briefly while another program
// holds the file without sharing it.
HANDLE Open(const std::string& path, DWORD access, DWORD disposition, DWORD flags = FILE_ATTRIBUTE_NORMAL) {
  const std::wstring name = SystemName(path);
  for (int attempt = 0;; ++attempt) {
    const HANDLE handle = ::CreateFileW(name.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, disposition, flags, nullptr);
    if (handle != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_SHARING_VIOLATION || attempt == SharingRetries) {
      return handle;
    }
    std::this_thread::sleep_for(SharingPause);
  }
}

// Only files on a disk: CON, NUL, pipes and devices are refused. Returns
// the file's size.
std::uint64_t RequireDiskFile(HANDLE handle, const std::string& verb, const std::string& path) {
  if (::GetFileType(handle) != FILE_TYPE_DISK) Refuse(verb, path, TRefusal::NotAFile);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(handle, &info)) Fail(verb, path, ::GetLastError());
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) Refuse(verb, path, TRefusal::Folder);
  return (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
}

// Where a read or write at position starts, for ReadFile and WriteFile.
OVERLAPPED At(std::uint64_t position) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(position);
  at.OffsetHigh = static_cast<DWORD>(position >> 32);
  return at;
}

std::string TemporaryName(const std::string& target) {
  static std::mt19937 random{std::random_device{}()};
  char name[32];
  std::snprintf(name, sizeof name, "~cvse%08x.tmp", static_cast<unsigned>(random()));
  const std::string folder = FolderOf(target);
  if (folder == ".") return name;
  // A drive's root ("D:\\") ends in its separator already.
  const bool separated = folder.back() == '\\' || folder.back() == '/';
  return folder + (separated ? "" : "\\") + name;
}

}  // namespace

// ---- Errors -----------------------------------------------------------------

TError LastError() { return static_cast<TError>(::GetLastError()); }
void SetLastError(TError error) { ::SetLastError(static_cast<DWORD>(error)); }

std::string Describe(TError error) {
  wchar_t* text = nullptr;
  const DWORD length =
      ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, static_cast<DWORD>(error), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message = length > 0 && text ? std::wstring(text, length) : L"Error " + std::to_wstring(error);
  if (text) ::LocalFree(text);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L'.')) {
    message.pop_back();
  }
  return Narrow(message);
}

bool IsRefusal(TError error) { return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT; }
bool IsNoSpace(TError error) { return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL; }
bool IsMissing(TError error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }
bool IsUnsupported(TError error) { return error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION; }

// ---- Open files ---------------------------------------------------------------

TFile::TFile() = default;
TFile::TFile(TFile&& other) noexcept = default;
TFile& TFile::operator=(TFile&& other) noexcept = default;
TFile::~TFile() = default;

namespace {
// A folder cannot be opened as a file; the system says only "access denied".
[[noreturn]] void FailToOpen(const std::string& verb, const std::string& path) {
  const TError error = LastError();
  const DWORD attributes = ::GetFileAttributesW(SystemName(path).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    Refuse(verb, path, TRefusal::Folder);
  }
  Fail(verb, path, error);
}
}  // namespace

TFile TFile::OpenToRead(const std::string& path) {
  const HANDLE handle = Open(path, GENERIC_READ, OPEN_EXISTING);
  if (handle == INVALID_HANDLE_VALUE) FailToOpen(CannotRead, path);
  TFile file;
  file.handle_ = std::make_unique<Handle>();
  file.handle_->handle = handle;
  file.handle_->openedSize = RequireDiskFile(handle, CannotRead, path);
  return file;
}

// The folders a save sits in belong to their user on Windows (an access
// list decides who may write there), so only a link is refused here.
TFile TFile::OpenOwnToRead(const std::string& path) {
  const HANDLE handle = Open(path, GENERIC_READ, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT);
  if (handle == INVALID_HANDLE_VALUE) FailToOpen(CannotRead, path);
  TFile file;
  file.handle_ = std::make_unique<Handle>();
  file.handle_->handle = handle;
  BY_HANDLE_FILE_INFORMATION info{};
  if (::GetFileInformationByHandle(handle, &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    Fail(CannotRead, path, Words::Say("Files", "it is a symbolic link"));
  }
  file.handle_->openedSize = RequireDiskFile(handle, CannotRead, path);
  return file;
}

TFile TFile::OpenToWrite(const std::string& path, bool /*followLinks*/, const std::string& shownPath) {
  const HANDLE handle = Open(path, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
  if (handle == INVALID_HANDLE_VALUE) FailToOpen(CannotWrite, shownPath);
  TFile file;
  file.handle_ = std::make_unique<Handle>();
  file.handle_->handle = handle;
  file.handle_->openedSize = RequireDiskFile(handle, CannotWrite, shownPath);
  return file;
}

bool TFile::IsOpen() const { return handle_ && handle_->handle != INVALID_HANDLE_VALUE; }
std::uint64_t TFile::OpenedSize() const { return handle_->openedSize; }

std::uint64_t TFile::Size(const std::string& shownPath) const {
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(handle_->handle, &size)) Fail(CannotRead, shownPath, LastError());
  return static_cast<std::uint64_t>(size.QuadPart);
}

TFileStamp TFile::Stamp(const std::string& shownPath) const {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(handle_->handle, &info)) Fail(CannotRead, shownPath, LastError());
  return StampFrom(info);
}

std::size_t TFile::ReadAt(std::uint8_t* into, std::size_t count, std::uint64_t offset,
                          const std::string& shownPath) const {
  std::size_t done = 0;
  while (done < count) {
    if (!Allowed(FileFaults::Call::Read, shownPath)) Fail(CannotRead, shownPath, LastError());
    OVERLAPPED at = At(offset + done);
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
    DWORD got = 0;
    if (!::ReadFile(handle_->handle, into + done, want, &got, &at)) {
      if (::GetLastError() == ERROR_HANDLE_EOF) break;
      Fail(CannotRead, shownPath, LastError());
    }
    if (got == 0) break;
    done += got;
  }
  return done;
}

TError TFile::TryWriteAt(const std::uint8_t* bytes, std::size_t count, std::uint64_t offset) {
  std::size_t done = 0;
  while (done < count) {
    OVERLAPPED at = At(offset + done);
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
    DWORD written = 0;
    if (!::WriteFile(handle_->handle, bytes + done, want, &written, &at)) return LastError();
    done += written;
  }
  return 0;
}

void TFile::Flush(const std::string& shownPath) {
  if (!Allowed(FileFaults::Call::Fsync, shownPath) || !::FlushFileBuffers(handle_->handle)) {
    Fail(CannotWrite, shownPath, LastError());
  }
}

void TFile::Truncate(std::uint64_t size, const std::string& shownPath) {
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
  if (!Allowed(FileFaults::Call::Truncate, shownPath) ||
      !::SetFileInformationByHandle(handle_->handle, FileEndOfFileInfo, &end, sizeof end)) {
    Fail(CannotWrite, shownPath, LastError());
  }
}

TError TFile::CloseNow() {
  return ::CloseHandle(std::exchange(handle_->handle, INVALID_HANDLE_VALUE)) != 0 ? 0 : LastError();
}

// NTFS and FAT overwrite in place: only the growth needs free space (the
// kept copy is a file of its own, refused by itself when it does not fit).
std::uint64_t TFile::Shortfall(std::uint64_t oldSize, std::uint64_t newSize, std::uint64_t /*keptCopy*/) {
  if (newSize <= oldSize) return 0;
  // The free space of the volume the file is on.
  std::wstring path(32768, L'\0');
  const DWORD length = ::GetFinalPathNameByHandleW(handle_->handle, path.data(), static_cast<DWORD>(path.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  if (length == 0 || length >= path.size()) return 0;
  path.resize(length);
  std::wstring volume(path.size() + 1, L'\0');
  ULARGE_INTEGER free{};
  if (::GetVolumePathNameW(path.c_str(), volume.data(), static_cast<DWORD>(volume.size())) &&
      ::GetDiskFreeSpaceExW(volume.c_str(), &free, nullptr, nullptr) && free.QuadPart < newSize - oldSize) {
    return newSize - oldSize;
  }
  return 0;
}

// Nothing is reserved on Windows: the free space is only asked.
void TFile::GiveBackReserved() {}

// ---- Targets ------------------------------------------------------------------

TTarget Inspect(const std::string& target, bool /*followLinks*/, bool willWriteInto, const std::string& shownPath) {
  TTarget existing;
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(SystemName(target).c_str(), GetFileExInfoStandard, &data)) {
    const TError error = LastError();
    if (IsMissing(error)) return existing;
    Fail(CannotWrite, shownPath, error);
  }
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) Refuse(CannotWrite, shownPath, TRefusal::Folder);
  // The read-only attribute is the user's word, for every user.
  if (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) Refuse(CannotWrite, shownPath, TRefusal::ReadOnly);
  const HANDLE probe = Open(target, willWriteInto ? GENERIC_READ | GENERIC_WRITE : FILE_READ_ATTRIBUTES, OPEN_EXISTING);
  if (probe == INVALID_HANDLE_VALUE) Fail(CannotWrite, shownPath, LastError());
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = ::GetFileType(probe) == FILE_TYPE_DISK && ::GetFileInformationByHandle(probe, &info);
  ::CloseHandle(probe);
  if (!known) Refuse(CannotWrite, shownPath, TRefusal::NotAFile);
  existing.exists = true;
  existing.links = info.nNumberOfLinks;
  existing.native = std::make_shared<TTarget::Native>();
  return existing;
}

// ReplaceFileW itself carries the target's ACL, owner, attributes and
// streams over to the replacement.
bool TakeOverMetadata(TFile&, const TTarget&, const std::string&) { return true; }

// A new file in the folder inherits the folder's permissions, as the save did.
void TakeOverPermissions(TFile&, const TFile&, const std::string&) {}

// ---- Temporary files ----------------------------------------------------------

TTemporaryFile::TTemporaryFile() = default;

TTemporaryFile::~TTemporaryFile() {
  file_ = TFile();
  if (!name_.empty()) ::DeleteFileW(SystemName(name_).c_str());
}

// The folder's permissions are inherited, as the save's were.
void TTemporaryFile::KeepPrivate(bool) {}

bool TTemporaryFile::Create(const std::string& target, bool /*privateFile*/, bool unnamedOnly) {
  target_ = target;
  // Every file has a name from the start on Windows.
  if (unnamedOnly) {
    ::SetLastError(ERROR_NOT_SUPPORTED);
    return false;
  }
  if (!Allowed(FileFaults::Call::CreateTemporary, FolderOf(target))) return false;
  HANDLE handle = INVALID_HANDLE_VALUE;
  name_ = TakeFreeName([&] { return TemporaryName(target); },
                       [&](const std::string& candidate) {
                         handle = ::CreateFileW(SystemName(candidate).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                                                FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                                FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY, nullptr);
                         return handle != INVALID_HANDLE_VALUE;
                       });
  if (name_.empty()) return false;
  file_.handle_ = std::make_unique<TFile::Handle>();
  file_.handle_->handle = handle;
  return true;
}

// Named from the start on Windows.
void TTemporaryFile::GiveName(const std::string&) {}

void TTemporaryFile::NameForRecovery(const std::string& shownPath) {
  static std::mt19937_64 random{std::random_device{}()};
  file_.Close(shownPath);
  const std::string name = TakeFreeName([&] { return RecoveryCopyName(target_, random()); },
                                        [&](const std::string& candidate) {
                                          return ::MoveFileExW(SystemName(name_).c_str(), SystemName(candidate).c_str(),
                                                               MOVEFILE_WRITE_THROUGH) != 0;
                                        });
  if (name.empty()) Fail(CannotWrite, shownPath, LastError());
  // Shown as any file: players must find it.
  ::SetFileAttributesW(SystemName(name).c_str(), FILE_ATTRIBUTE_ARCHIVE);
  name_ = name;
}

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found{};
  const std::wstring base = SystemName(folder);
  const bool separated = !base.empty() && (base.back() == L'\\' || base.back() == L'/');
  const HANDLE search = ::FindFirstFileW((base + (separated ? L"*" : L"\\*")).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(Narrow(name));
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return names;
}

bool RemoveFile(const std::string& path) { return ::DeleteFileW(SystemName(path).c_str()) != 0; }

// The temporary names on Windows do not say which save they were for.
std::vector<std::string> LeftoverTemporaries(const std::string&) { return {}; }

// NTFS journals its names: a removal or a rename outlasts a power loss.
void SyncFolder(const std::string&) {}

std::string FullPathOf(const std::string& path) {
  const std::wstring name = SystemName(path);
  const DWORD length = ::GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
  if (length == 0) return path;
  std::wstring full(length, L'\0');
  const DWORD written = ::GetFullPathNameW(name.c_str(), length, full.data(), nullptr);
  if (written == 0 || written >= length) return path;
  full.resize(written);
  if (full.starts_with(L"\\\\?\\UNC\\"))
    full = L"\\\\" + full.substr(8);
  else if (full.starts_with(L"\\\\?\\"))
    full = full.substr(4);
  return Narrow(full);
}

std::string UserFolder(TUserFolder kind, bool make) {
  // The local (not roaming) application data folder: copies and versions of
  // saves are this machine's business.
  const DWORD length = ::GetEnvironmentVariableW(L"LOCALAPPDATA", nullptr, 0);
  if (length == 0) return {};
  std::wstring base(length, L'\0');
  base.resize(::GetEnvironmentVariableW(L"LOCALAPPDATA", base.data(), length));
  if (base.empty()) return {};
  const std::string app = Narrow(base) + "\\cvsaveeditor";
  const std::string folder = app + (kind == TUserFolder::State ? "\\state" : "\\data");
  if (make && !MakePrivateFolder(app)) return {};
  if (make && !MakePrivateFolder(folder)) return {};
  const DWORD attributes = ::GetFileAttributesW(SystemName(folder).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return {};
  return folder;
}

// The folders under the user's profile take its access list: the user's own.
bool MakePrivateFolder(const std::string& folder) {
  return ::CreateDirectoryW(SystemName(folder).c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS;
}

// Never asked for: no Windows folder takes only new names.
void TTemporaryFile::NameAsTarget(const std::string& shownPath) {
  Fail(CannotWrite, shownPath, static_cast<TError>(ERROR_NOT_SUPPORTED));
}

// Windows has no exchange of two names: the caller's check before the
// replace is all there is.
void TTemporaryFile::ReplaceTarget(const std::string& shownPath, const std::function<bool(const TFile&)>&) {
  file_.Close(shownPath);
  if (!Allowed(FileFaults::Call::Rename, name_)) Fail(CannotWrite, shownPath, LastError());
  const std::wstring from = SystemName(name_), to = SystemName(target_);
  const DWORD targetAttributes = ::GetFileAttributesW(to.c_str());
  const bool targetExists = targetAttributes != INVALID_FILE_ATTRIBUTES;
  // The temporary file was made hidden and temporary so that nobody trips
  // over it; under the save's name it must show as the save did (a new file
  // as any new file does), or Explorer, emulators' file pickers and the Open
  // dialog stop listing the save. ReplaceFileW does not reliably carry the
  // replaced file's attributes over, so they are set here.
  const DWORD keptAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                               FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_OFFLINE;
  // A changed file carries the archive mark, as any file written on Windows.
  const DWORD attributes = (targetExists ? targetAttributes & keptAttributes : 0) | FILE_ATTRIBUTE_ARCHIVE;
  if (!::SetFileAttributesW(from.c_str(), attributes)) {
    Fail(CannotWrite, shownPath, LastError());
  }
  for (int attempt = 0;; ++attempt) {
    // Held by another program without delete sharing: wait for it before
    // trying, as a failed replace can leave the system's own temporary file.
    if (targetExists) {
      const HANDLE probe = ::CreateFileW(to.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
      if (probe == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_SHARING_VIOLATION) {
        if (attempt == SharingRetries) Fail(CannotWrite, shownPath, static_cast<TError>(ERROR_SHARING_VIOLATION));
        std::this_thread::sleep_for(SharingPause);
        continue;
      }
      if (probe != INVALID_HANDLE_VALUE) ::CloseHandle(probe);
    }
    const bool done = targetExists ? ::ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                                                    nullptr, nullptr) != 0
                                   : ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
    if (done) break;
    const DWORD error = ::GetLastError();
    if ((error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED) && attempt < SharingRetries) {
      std::this_thread::sleep_for(SharingPause);
      continue;
    }
    // ReplaceFileW tells apart a target it left untouched from one it
    // already moved away; only the second needs saying.
    if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
      Fail(CannotWrite, shownPath,
           Words::Say("Files", "the new content could not be moved into place; it is kept in \"%1\"").Arg(name_));
    }
    Fail(CannotWrite, shownPath, static_cast<TError>(error));
  }
  name_.clear();
}

// ---- Folders and names ----------------------------------------------------------

bool TakesOnlyNewNames(const std::string&) { return false; }

std::string FinalTarget(const std::string& path) { return path; }

std::string FolderOf(const std::string& path) {
  const std::size_t cut = path.find_last_of("/\\");
  if (cut == std::string::npos) return ".";
  if (cut == 0 || (cut == 2 && path[1] == ':')) return path.substr(0, cut + 1);
  return path.substr(0, cut);
}

std::string NameOf(const std::string& path) {
  const std::size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool IsFolder(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(SystemName(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::size_t LongestName(const std::string&) { return 255; }

bool IsNameTaken(TError error) { return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS; }

TFileStamp StampOf(const std::string& path) {
  const HANDLE handle = Open(path, FILE_READ_ATTRIBUTES, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
  if (handle == INVALID_HANDLE_VALUE) {
    if (IsMissing(LastError())) return {};
    Fail(CannotRead, path, LastError());
  }
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = ::GetFileInformationByHandle(handle, &info);
  const TError error = LastError();
  ::CloseHandle(handle);
  if (!known) Fail(CannotRead, path, error);
  return StampFrom(info);
}

// ---- Termination requests ---------------------------------------------------------

// Windows has no file-size signal: a write past a quota fails as any other.
void LetFileSizeLimitFail() {}

// A Windows program without a console gets no termination signals; ending
// the session is asked of the window, which can refuse.
TTerminationHeld::TTerminationHeld() = default;
TTerminationHeld::~TTerminationHeld() = default;

}  // namespace FileSystem

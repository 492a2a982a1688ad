#include "files/Versions.h"

#include <algorithm>
#include <cstdio>

#include "files/FileSystem.h"
#include "files/SafeFile.h"
#include "files/Words.h"

using namespace FileSystem;

namespace {

constexpr const char* Suffix = ".version";

// The store's folder for the file whose full path is full; empty when
// there is none (and, unless make, when it was never made).
std::string StoreOf(const std::string& full, bool make) {
  const std::string data = UserFolder(TUserFolder::Data, make);
  if (data.empty()) return {};
  const std::string versions = Beside(data + "/x", "versions");
  if (make && !MakePrivateFolder(versions)) return {};
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(full.data()), full.size());
  char name[24];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(HashOf(bytes)));
  const std::string store = Beside(versions + "/x", name);
  if (make && !MakePrivateFolder(store)) return {};
  return store;
}

// The file that names the save a store is for: two full paths with the
// same hash never share versions.
std::string NameFile(const std::string& store) { return Beside(store + "/x", "path"); }

bool StoreIsFor(const std::string& store, const std::string& full) {
  try {
    const TBytes named = ReadWholeFile(NameFile(store));
    return std::equal(named.begin(), named.end(), full.begin(), full.end());
  } catch (const EFileError&) {
    return false;
  }
}

std::vector<TVersion> VersionsIn(const std::string& store) {
  std::vector<TVersion> versions;
  for (const std::string& name : NamesIn(store)) {
    if (!name.ends_with(Suffix) || name.size() != 20 + std::string(Suffix).size()) continue;
    if (!std::all_of(name.begin(), name.begin() + 20, [](char c) { return c >= '0' && c <= '9'; })) continue;
    TVersion version;
    version.path = Beside(store + "/x", name);
    version.madeNs = std::stoll(name.substr(0, 20));
    const TFileStamp stamp = FileSystem::StampOf(version.path);
    if (!stamp.known) continue;
    version.size = static_cast<std::uint64_t>(stamp.size);
    versions.push_back(version);
  }
  std::sort(versions.begin(), versions.end(), [](const TVersion& a, const TVersion& b) { return a.madeNs > b.madeNs; });
  return versions;
}

}  // namespace

void KeepVersion(const std::string& path) {
  const std::string target = FinalTarget(path);
  const TFileStamp now = FileSystem::StampOf(target);
  if (!now.known || static_cast<std::uint64_t>(now.size) > VersionBytesKept) return;
  const std::string full = FullPathOf(target);
  const std::string store = StoreOf(full, true);
  if (store.empty()) Fail(CannotWrite, path, Words::Say("Files", "the folder for its earlier versions cannot be made"));
  if (!StoreIsFor(store, full)) {
    // A new store names its save; one that names another save is not used.
    if (FileSystem::StampOf(NameFile(store)).known) {
      Fail(CannotWrite, path, Words::Say("Files", "its versions' folder \"%1\" belongs to another file").Arg(store));
    }
    WriteFileSafely(NameFile(store), std::span(reinterpret_cast<const std::uint8_t*>(full.data()), full.size()));
  }
  // The same content as the newest version (a save of an unchanged file):
  // nothing new to keep.
  const std::vector<TVersion> kept = VersionsIn(store);
  if (!kept.empty() && kept.front().size == static_cast<std::uint64_t>(now.size) &&
      HashFile(kept.front().path) == HashFile(target)) {
    return;
  }
  char name[40];
  std::snprintf(name, sizeof name, "%020lld%s", static_cast<long long>(NowNs()), Suffix);
  CopyFileReplacing(target, Beside(store + "/x", name));
  // The newest are kept, within both bounds; the one just kept always.
  std::uint64_t bytes = 0;
  std::size_t count = 0;
  for (const TVersion& version : VersionsIn(store)) {
    ++count;
    bytes += version.size;
    if (count > 1 && (count > VersionsKept || bytes > VersionBytesKept)) RemoveFile(version.path);
  }
}

std::vector<TVersion> VersionsOf(const std::string& path) {
  try {
    const std::string full = FullPathOf(FinalTarget(path));
    const std::string store = StoreOf(full, false);
    if (store.empty() || !StoreIsFor(store, full)) return {};
    return VersionsIn(store);
  } catch (const std::exception&) {
    return {};  // no store, or one that cannot be read: no versions to show
  }
}

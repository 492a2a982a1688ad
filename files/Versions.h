#pragma once
// The earlier versions of a save: before every Save the editor keeps what
// the file holds, in its own form, in the user's data folder
// (UserFolder(Data)/versions), one folder per save named by its full path
// (the path itself kept beside the versions). Bounded: the newest
// VersionsKept versions, and no more than VersionBytesKept bytes of them,
// per save; the oldest go first. Plain C++ and the file layer, like SafeFile.

#include <cstdint>
#include <string>
#include <vector>

#include "files/FileBasics.h"

inline constexpr std::size_t VersionsKept = 50;
inline constexpr std::uint64_t VersionBytesKept = std::uint64_t{20} << 20;

struct TVersion {
  std::string path;         // the kept copy
  std::int64_t madeNs = 0;  // when it was kept (the Save that replaced it)
  std::uint64_t size = 0;
};

// Keeps what the file at path holds now as its newest version, then drops
// the oldest beyond the bounds. Nothing for a missing file or one larger
// than VersionBytesKept (no version of it could be kept). Throws EFileError
// when the store cannot be written.
void KeepVersion(const std::string& path);
// The versions kept of the file at path, newest first.
std::vector<TVersion> VersionsOf(const std::string& path);

#pragma once
// Whole-file reads and crash-safe writes, with the operating system's reason in
// every error so the user learns why a file could not be used.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

class EFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a regular file whole. Throws EFileError naming the file and the reason.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

// Replaces the file at path with data so that the old content survives any
// failure: the bytes go to a temporary file in the same folder, are flushed to
// disk and read back before the temporary is renamed over the target. An
// existing target keeps its permissions; a symbolic link stays a link and the
// file it points to is replaced. Throws EFileError naming the file and the reason.
void WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& data);

// Copies source over destination (replacing it) by the same safe write.
void CopyFileReplacing(const std::string& source, const std::string& destination);

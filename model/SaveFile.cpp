#include "SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& verb, const std::string& path, int error) {
  throw EFileError(verb + " \"" + path + "\": " + std::strerror(error));
}

[[noreturn]] void Fail(const std::string& verb, const std::string& path, const std::string& reason) {
  throw EFileError(verb + " \"" + path + "\": " + reason);
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closing can report a delayed write error, so it is checked on the write path.
  int close() {
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc;
  }

 private:
  int fd_;
};

std::vector<std::uint8_t> ReadAll(const std::string& path, const std::string& verb) {
  // O_NONBLOCK keeps a FIFO from blocking the open; only regular files are read.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) Fail(verb, path, errno);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) Fail(verb, path, errno);
  if (S_ISDIR(st.st_mode)) Fail(verb, path, EISDIR);
  if (!S_ISREG(st.st_mode)) Fail(verb, path, "Not a regular file");

  // Read straight into a buffer of the file's size. A file that grew since
  // fstat is read on to its end; one that shrank is trimmed.
  std::vector<std::uint8_t> data(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  for (;;) {
    std::uint8_t probe[4096];
    const bool full = done == data.size();
    std::uint8_t* into = full ? probe : data.data() + done;
    const std::size_t room = full ? sizeof probe : data.size() - done;
    const ssize_t n = ::read(fd.get(), into, room);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(verb, path, errno);
    }
    if (n == 0) break;
    if (full) data.insert(data.end(), probe, probe + n);
    done += static_cast<std::size_t>(n);
  }
  data.resize(done);
  return data;
}

void WriteAll(int fd, const std::vector<std::uint8_t>& data, const std::string& path) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("Cannot write", path, errno);
    }
    done += static_cast<std::size_t>(n);
  }
}

// Reads the written file back in chunks and compares it with what was meant
// to be written, without holding a second copy of a large image.
void VerifyContent(const std::string& written, const std::vector<std::uint8_t>& data, const std::string& shownPath) {
  FileDescriptor fd(::open(written.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) Fail("Cannot write", shownPath, errno);
  std::vector<std::uint8_t> chunk(std::min<std::size_t>(data.size() + 1, 1 << 20));
  std::size_t done = 0;
  for (;;) {
    const ssize_t n = ::read(fd.get(), chunk.data(), chunk.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("Cannot write", shownPath, errno);
    }
    if (n == 0) break;
    const auto count = static_cast<std::size_t>(n);
    if (done + count > data.size() || std::memcmp(chunk.data(), data.data() + done, count) != 0) {
      Fail("Cannot write", shownPath, "the data read back differs from the data written");
    }
    done += count;
  }
  if (done != data.size()) Fail("Cannot write", shownPath, "the file read back is shorter than the data written");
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
  Fail("Cannot write", path.string(), ELOOP);
}

// Removes the temporary file unless the rename has taken it over.
class TemporaryFile {
 public:
  explicit TemporaryFile(fs::path path) : path_(std::move(path)) {}
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  const fs::path& path() const { return path_; }
  void release() { path_.clear(); }

 private:
  fs::path path_;
};

int CreateExclusive(const fs::path& target, fs::path& created, const std::string& shownPath) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name(1, '.');
    name += target.filename().string();
    name += '.';
    name += std::to_string(random() % 1000000000);
    name += ".tmp";
    const fs::path candidate = folder / name;
    // 0666 lets the umask decide the mode of a new file, as for any other program.
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      created = candidate;
      return fd;
    }
    if (errno != EEXIST) Fail("Cannot write", shownPath, errno);
  }
  Fail("Cannot write", shownPath, EEXIST);
}

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) { return ReadAll(path, "Cannot read"); }

void WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& data) {
  const fs::path target = FinalTarget(fs::path(path));

  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) Fail("Cannot write", path, EISDIR);
  if (exists && !S_ISREG(existing.st_mode)) Fail("Cannot write", path, "Not a regular file");
  // Replacing through a rename would get past a file the user made read-only.
  if (exists && ::access(target.c_str(), W_OK) != 0) Fail("Cannot write", path, errno);

  fs::path tempPath;
  FileDescriptor fd(CreateExclusive(target, tempPath, path));
  TemporaryFile temp(tempPath);

  if (exists) {
    if (::fchmod(fd.get(), existing.st_mode & 07777) != 0) Fail("Cannot write", path, errno);
    // Keeping the owner only works for root; everyone else owns what they write.
    [[maybe_unused]] const int ignored = ::fchown(fd.get(), existing.st_uid, existing.st_gid);
  }
  WriteAll(fd.get(), data, path);
  if (::fsync(fd.get()) != 0) Fail("Cannot write", path, errno);
  if (fd.close() != 0) Fail("Cannot write", path, errno);

  VerifyContent(temp.path().string(), data, path);

  if (::rename(temp.path().c_str(), target.c_str()) != 0) Fail("Cannot write", path, errno);
  temp.release();

  // The folder is not synced after the rename: its content is already on disk
  // and the rename is atomic, so a crash leaves either the old file or the new
  // one whole; syncing the folder would only make the new name durable sooner,
  // at the price of a second disk flush on every save.
}

void CopyFileReplacing(const std::string& source, const std::string& destination) {
  try {
    WriteFileAtomically(destination, ReadAll(source, "Cannot read"));
  } catch (const EFileError& error) {
    throw EFileError("Cannot create the copy \"" + destination + "\": " + error.what());
  }
}

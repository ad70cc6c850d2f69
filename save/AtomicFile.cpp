#include "save/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace game::atomicfile {

namespace {

std::string Describe(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view contents) {
  // A write may take only part of the data: if 4 of 10 bytes go out, the loop continues with the
  // other 6. An interrupted call is repeated.
  while (!contents.empty()) {
    ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(size_t(written));
  }
  return true;
}

bool WriteDurably(const std::string& path, std::string_view contents, std::string& error) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = Describe("cannot create", path);
    return false;
  }
  bool ok = WriteAll(fd, contents);
  if (!ok) error = Describe("cannot write", path);
  // Has to finish before the rename, or a power cut could leave the new name on incomplete data.
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    error = Describe("cannot flush", path);
  }
  // close() can report a delayed write error (network file systems).
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = Describe("cannot close", path);
  }
  return ok;
}

// Makes the rename itself survive a power cut. The new file is already in place, so a failure
// here is no reason to call the save failed.
void FlushFolder(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  // A bare file name such as "save.xml" has no parent path, so the current folder is flushed.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool Replace(const std::string& path, std::string_view contents, std::string& error) {
  // The name is fixed, so calls for the same path must not overlap. A leftover from a crash is
  // simply truncated.
  const std::string temp = path + ".tmp";
  if (!WriteDurably(temp, contents, error)) {
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = Describe("cannot replace", path);
    ::unlink(temp.c_str());
    return false;
  }
  FlushFolder(path);
  return true;
}

std::optional<std::string> Read(const std::string& path, size_t maxBytes, std::string& error, ReadFailure& failure) {
  failure = ReadFailure::CannotRead;
  // Non-blocking, so opening a FIFO without a writer returns at once.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = Describe("cannot open", path);
    return std::nullopt;
  }
  struct CloseOnReturn {
    int fd;
    ~CloseOnReturn() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    error = Describe("cannot examine", path);
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    failure = ReadFailure::NotAFile;
    error = path + " is not a regular file";
    return std::nullopt;
  }
  std::string contents;
  char buffer[65536];
  // One byte past the limit tells a file that grew while it was read.
  while (contents.size() <= maxBytes) {
    ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, maxBytes + 1 - contents.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = Describe("cannot read", path);
      return std::nullopt;
    }
    if (got == 0) return contents;
    contents.append(buffer, size_t(got));
  }
  failure = ReadFailure::TooLarge;
  error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
  return std::nullopt;
}

}  // namespace game::atomicfile

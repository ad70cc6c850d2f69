#include "platform/core/KeptAside.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {
constexpr int kMaxKept = 1000;
}  // namespace

bool RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // File systems without the flag: a hard link fails when the name is taken.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

std::optional<std::string> MoveAside(const std::string& path, const std::string& suffix, std::string& error) {
  for (int number = 1; number <= kMaxKept; ++number) {
    std::string kept = path + suffix;
    // Appended, not "." + to_string(...): g++ 12 at -O3 warns falsely on a literal plus a temporary.
    if (number > 1) kept.append(".").append(std::to_string(number));
    if (RenameNoReplace(path, kept)) return kept;
    if (errno != EEXIST) {
      error = "cannot move it to " + kept + ": " + std::strerror(errno);
      return std::nullopt;
    }
  }
  error = std::to_string(kMaxKept) + " files are kept aside already";
  return std::nullopt;
}

}  // namespace platform
